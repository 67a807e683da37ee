// Who sits where: sitting down, standing up and leaving, and the turning of the seats that brings me to the bottom.
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Table/Animations/AniMySeatPointer.h"
#include "Classes/Table/Common/GameSound.h"
#include "Classes/Table/Common/SeatPlaces.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Classes/Table/Widgets/GameBottomUI.h"
#include "Classes/Table/Widgets/GameClockVEZ.h"
#include "Classes/Table/Widgets/GameInfoVEZ.h"
#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"

using namespace engine;

namespace {

constexpr char kSeatSound[] = "table_sitdown_or_standup.mp3";
constexpr int kTooPoorToastSeconds = 3;
constexpr float kSecondsFromSeatToSeat = 0.3f;

// Past every seat on the way, so that the avatars go round the table and not across it.
std::vector<ActionPtr> walkRound(UISeat from, int places) {
    std::vector<ActionPtr> moves;
    // The sign of places gives the direction. For -2 the stops are one and then two places back,
    // 0.6 seconds in all; for 0 there are no moves.
    for (int step = 1; step <= std::abs(places); ++step) {
        moves.push_back(action::moveTo(kSecondsFromSeatToSeat, kSeatAnchors[from.turnedBy(places < 0 ? -step : step)]));
    }
    return moves;
}

} // namespace

void GamePlayLayerVEZ::ChangeAvatarScore(UISeat seat, std::int64_t chips) {
    avatarAt(seat).setScoreStr(Utility::GetSimpleNum(chips, false));
}

void GamePlayLayerVEZ::seatEverybody() {
    // Must come first: UserEnterTable finds each avatar's place on the screen through this
    // mapping.
    ConvertAllSeatID();
    for (const LogicSeat seat : occupiedSeats()) UserEnterTable(*userAt(seat), true);
}

void GamePlayLayerVEZ::UserEnterTable(const SuserFullInfo& user, bool starting) {
    if (!starting) UpdateSitdownSpState();
    const std::optional<LogicSeat> seat = LogicSeat::of(user.m_iSeatID);
    if (!seat) return;

    const UISeat place = GetUISeatFromLogic(*seat);
    AvatarControl& avatar = avatarAt(place);
    avatar.setPosition(kSeatAnchors[place]);
    avatar.setVisible(true);
    // Shaded until a hand includes the user.
    avatar.SetShadow(true);
    avatar.setGrey(false);
    avatar.DeleteLosesp();
    avatar.AutoDeleteWinsp();
    // Writes the plain name, which also removes an action word that stood in its place.
    ChangeAvatarName(place, user.m_strNickName, kWhite);
    ChangeAvatarScore(place, chipsInPlay(user));
    avatar.setAvatarWithUrl(user.m_strAvatar, AvatarControl::headPictureOf(user.m_uUserID, user.m_iAvatarIndex));
}

void GamePlayLayerVEZ::UserExitTable(int tableID, LogicSeat seat) {
    // News of another table must not clear a place at mine.
    if (tableID != clientState().m_MyUserInfo.m_iTableID) return;

    const UISeat place = GetUISeatFromLogic(seat);
    ShowAvatar(place, false);
    UpdateSitdownSpState();
    clearPlace(place);
    m_pClock->HideClock(place);
    if (myLogicSeat()) return;

    m_pActionBar->ShowGameBtn(false, false);
    m_pInfo->OnShowCardHint(false);
    m_pSeatPointer->OnStop();
}

void GamePlayLayerVEZ::onSeatLeft(int tableID, int seatID) {
    const std::optional<LogicSeat> seat = LogicSeat::of(seatID);
    // LogicSeat::of gives nothing for a number that is no seat, and then there is no place to
    // clear.
    if (!seat || tableID != clientState().m_MyUserInfo.m_iTableID) return;
    UserExitTable(tableID, *seat);
    OnShowAvatarGift(false, GetUISeatFromLogic(*seat));
    // Done here and not in UserExitTable, which also runs for players who stay when the seats
    // turn: redrawSeat still needs their state then.
    m_tableInfo.m_iSeatState[*seat] = SeatState::NotInHand;
}

void GamePlayLayerVEZ::CallBackEnterSeatBC(const GameServer::GameServerEnterSeatBC& arrival) {
    // A newcomer may take the seat of somebody who left without a word: only those at the table keep their heads, so
    // that each who sits down gets one that none of them has, and a hall that seats one stranger after another leaves
    // nothing behind.
    std::vector<std::uint64_t> atTable{clientState().m_MyUserInfo.m_uUserID};
    for (const auto& [seatID, seated] : clientState().m_mapMyTableUserInfo) atTable.push_back(seated.m_uUserID);
    AvatarControl::RemoveAllHeadIndex(atTable);

    const std::optional<LogicSeat> seat = LogicSeat::of(arrival.seatid());
    const SuserFullInfo* user = seat ? userAt(*seat) : nullptr;
    // Nothing is drawn and no sound is played when the seat number is invalid or the client state
    // has nobody in that seat.
    if (!user) return;

    UserEnterTable(*user, false);
    OnShowAvatarGift(true, GetUISeatFromLogic(*seat), arrival.basicuserinfo().newgiftid());
    PlayGameSound(kSeatSound);
}

void GamePlayLayerVEZ::CallBackLeaveSeatBC(const GameServer::GameServerLeaveSeatBC& departure) {
    AvatarControl::RemoveHeadIndex(departure.userid());
    onSeatLeft(departure.tableid(), departure.seatid());
    PlayGameSound(kSeatSound);
}

void GamePlayLayerVEZ::CallBackLeaveSeatRes(const GameServer::GameServerLeaveSeatResponse& response) {
    if (response.result() == GameServer::RESULT_SUCCESS) {
        OnShakeHandCard(kMyUISeat, false);
        onSeatLeft(response.tableid(), response.seatid());
    }
    PlayGameSound(kSeatSound);
}

void GamePlayLayerVEZ::CallBackEnterSeatRes() {
    const std::optional<LogicSeat> seat = myLogicSeat();
    if (!seat) return;

    const SuserFullInfo& me = clientState().m_MyUserInfo;
    UserEnterTable(me, false);
    OnShowAvatarGift(true, GetUISeatFromLogic(*seat), me.m_iNewGiftID);
    UpdateTableInfo();
    PlayGameSound(kSeatSound);
}

void GamePlayLayerVEZ::UpdateTableInfo() {
    const std::optional<LogicSeat> mine = myLogicSeat();
    // How far everybody has to move for me to reach the bottom. If my place is numbered two above
    // kMyUISeat, this is -2 and all walk two places back. Without a seat it is 0 and nothing
    // turns.
    const int places = mine ? kMyUISeat.number() - GetUISeatFromLogic(*mine).number() : 0;
    if (places == 0) return m_pSeatPointer->OnPlay();

    // Has to be read before the next call, which resets the clock. The clock starts again from
    // this value when the turning is over.
    if (m_tableInfo.m_bGaming) m_tableInfo.m_fClockPercent = m_pClock->GetLeftTimePer();
    ShowGamePlayInfo(false);

    const std::vector<LogicSeat> seats = occupiedSeats();
    for (const LogicSeat seat : seats) {
        std::vector<ActionPtr> walk = walkRound(GetUISeatFromLogic(seat), places);
        // All the walks have the same number of steps and the same length, so they end together.
        // Only the last avatar carries the call, which therefore runs once.
        if (seat == seats.back()) walk.push_back(action::call([this] { OnCallConvertHeadEnd(); }));
        avatarAt(seat).runAction(action::sequence(std::move(walk)));
    }
    // Held until OnCallConvertHeadEnd, so that no message draws at a place whose user is about to
    // change.
    HoldMainMsgLock();
}

// The avatars belong to their places on the screen: each goes back to its own, and takes on the user who is now there.
void GamePlayLayerVEZ::OnCallConvertHeadEnd() {
    // Everybody is cleared under the old mapping before seatEverybody makes the new one. Done one
    // user at a time, clearing an old place could hide somebody who had just been put there.
    for (const LogicSeat seat : occupiedSeats()) UserExitTable(clientState().m_MyUserInfo.m_iTableID, seat);
    seatEverybody();
    ShowGamePlayInfo(true);
    // Last, when seats, cards and clock are right again for the next message.
    ReleaseMainMsgLock();
}

void GamePlayLayerVEZ::ShowGamePlayInfo(bool show) {
    if (!show) {
        // Goes by places on the screen, so it holds whatever the mapping is; showing goes by the
        // server's seats, since m_tableInfo is kept by them.
        for (const UISeat seat : UISeat::all()) {
            clearPlace(seat);
            OnShowAvatarGift(false, seat);
        }
        m_pClock->ResetClock();
        return;
    }

    // Everything is drawn again from m_tableInfo, which the turning does not change. This is why
    // hiding clears only the widgets.
    for (const LogicSeat seat : LogicSeat::all()) redrawSeat(seat);
    ResetAvatarGift();
    m_pSeatPointer->OnPlay();
    if (!m_tableInfo.m_bGaming) return;
    if (m_tableInfo.m_iDealerSeat) m_pInfo->OnPlayMoveDealer(GetUISeatFromLogic(*m_tableInfo.m_iDealerSeat));
    // Goes on from the share of the turn saved before the turning instead of giving the player a
    // full turn again.
    if (const auto current = m_tableInfo.currentSeat()) startClock(*current, m_tableInfo.m_fClockPercent);
}

void GamePlayLayerVEZ::redrawSeat(LogicSeat seat) {
    const SeatState state = m_tableInfo.m_iSeatState[seat];
    // Somebody who is not in the hand keeps the shade that UserEnterTable put on.
    if (state == SeatState::NotInHand) return;

    marksAt(seat).ShowTotalAddScoreOneTurn(true, m_tableInfo.m_iSeatBet[seat]);
    AvatarControl& avatar = avatarAt(seat);
    if (state == SeatState::Playing) {
        avatar.setGrey(false);
        avatar.SetShadow(false);
        giveCardsFaceDown(GetUISeatFromLogic(seat));
        OnShowMingPic(true, GetUISeatFromLogic(seat));
        // The player whose turn it is keeps the name, as the word tells of a move already made.
        if (seat == m_tableInfo.currentSeat()) return;
        // The last move itself is not stored, so the word is worked out from whether the player
        // has looked at the cards.
        showActionWord(seat, m_tableInfo.m_iSeatSeen[seat] ? ActionWord::Chaal : ActionWord::Blind);
    } else if (state == SeatState::LostCompare) {
        avatar.AddLosersp();
        avatar.setGrey(true);
    } else {
        // Whoever is neither playing nor beaten in a compare is shown as packed.
        avatar.SetShadow(true);
        showActionWord(seat, ActionWord::Packed);
    }
}

void GamePlayLayerVEZ::onSitDown(UISeat seat) {
    if (myLogicSeat()) return;

    const std::int64_t chips = clientState().m_MyUserInfo.m_llTotalScore;
    const std::int64_t least = clientState().m_tarrowTableInfo.minscoreplay();
    // Having exactly the least amount is enough: with a minimum of 500, 500 chips pass and 499 do
    // not.
    if (chips < least) {
        TipLayer::showTip(localized("You need at least %lld chips", least), kTooPoorToastSeconds, true, true);
        return;
    }
    NetworkMsgSender::sharedNetworkMsgSender()->EnterSeat(GetLogicSeatFromUISeat(seat).number(),
                                                          static_cast<std::uint64_t>(chips));
}

void GamePlayLayerVEZ::OnRise() {
    // Outside a hand there are no bets to lose, so the request goes out without a question.
    if (!JudgeInGamingForMe()) return SendRise();
    askToConfirm("Sure to stand up? All your bets will be lost.", ConfirmationKind::StandUp);
}

void GamePlayLayerVEZ::OnGotoMainMenu() {
    if (!JudgeInGamingForMe()) return BackToMainMenu();
    // During a hand this shares the back key's question, so both ways out give the same warning.
    keyBackClicked();
}

void GamePlayLayerVEZ::keyBackClicked() {
    // Only the wording depends on the hand; both questions confirm the same thing, leaving the
    // table.
    askToConfirm(JudgeInGamingForMe() ? "Sure to leave? All your bets will be lost." : "Go to the lobby?",
                 ConfirmationKind::LeaveTable);
}
