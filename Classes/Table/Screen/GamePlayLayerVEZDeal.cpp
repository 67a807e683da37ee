// The three ways into a hand: its start, its scene for a latecomer, and my return to it after a lost connection.
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/State/WrappingMath.h"
#include "Classes/Table/Animations/AniDealCard.h"
#include "Classes/Table/Animations/AniGameChips.h"
#include "Classes/Table/Animations/AniMySeatPointer.h"
#include "Classes/Table/Cards/HandCardVEZ.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Classes/Table/Widgets/GameBottomUI.h"
#include "Classes/Table/Widgets/GameInfoVEZ.h"
#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"

#include <algorithm>

using namespace Tarrow;

namespace {

// The hand as a spectator would be told of it, except that nothing is said of my own cards.
TarrowServerGameScene sceneOf(const TarrowOffline2OnlineGameScene& resumed) {
    // gamestart is left unset, so OnNotificationGameScene skips the deal animation and lays the
    // table out at once.
    TarrowServerGameScene scene;
    scene.set_dealer(resumed.dealer());
    *scene.mutable_gameingseatid() = resumed.gameingseatid();
    *scene.mutable_gamescore() = resumed.gamescore();
    scene.set_currentuser(resumed.currentuser());
    scene.set_timeleft(resumed.timeleft());
    // My seat is left out because the scene would mark it as seen with no cards.
    // OnNotificationOff2OnloineGameScene does that afterwards, with my real ones.
    for (const LogicSeat seat : seatsOf(resumed.seatvisiblecard())) {
        if (seat != myLogicSeat()) scene.add_seatvisiblecard(seat.number());
    }
    return scene;
}

// Puts the turn into the form of an ordinary turn message, so that coming back runs through the
// same DoChangeCurrentUser as live play.
TarrowServerChangeCurrentUser turnOf(const TarrowOffline2OnlineGameScene& resumed) {
    TarrowServerChangeCurrentUser turn;
    turn.set_currentuser(resumed.currentuser());
    turn.set_currentfilter(resumed.currentuseraction());
    turn.set_scoretoaddmin(resumed.scoretoaddmin());
    turn.set_scoretoaddmax(resumed.scoretoaddmax());
    turn.set_scoreallin(resumed.scoreallin());
    return turn;
}

// The share of the turn that is already used up, as startClock wants it: with turns of 20 seconds
// and 5 left, 100 - 25 gives 75. A turn length of 0 gives 0 and avoids the division.
float percentGone(int secondsLeft) {
    const std::uint32_t turnSeconds = clientState().m_tarrowTableInfo.speed();
    return turnSeconds == 0 ? 0 : 100 - static_cast<float>(secondsLeft) * 100 / static_cast<float>(turnSeconds);
}

} // namespace

// An empty place counts as not playing.
bool GamePlayLayerVEZ::JudgeInGamingByUISeat(UISeat seat) const {
    const SuserFullInfo* user = userAt(GetLogicSeatFromUISeat(seat));
    return user && user->m_bIsPlaying;
}

bool GamePlayLayerVEZ::JudgeInGamingForMe() const {
    return myLogicSeat() && isUserPlaying(clientState().m_MyUserInfo.m_uUserID);
}

void GamePlayLayerVEZ::ResetGameInfo() {
    m_tableInfo.Clear();
    m_pInfo->OnShowCardHint(false);
    m_pActionBar->ShowGameBtn(false, true);
    for (const UISeat seat : UISeat::all()) clearPlace(seat);
}

// Clears one place on the screen. It serves a new hand, a user who leaves and the turning of the
// seats, so it must not touch m_tableInfo.
void GamePlayLayerVEZ::clearPlace(UISeat seat) {
    m_pSeatMarks[seat]->ShowMingPic(false);
    m_pSeatMarks[seat]->ShowTotalAddScoreOneTurn(false);
    m_pHand[seat]->RemoveAllCard();
    m_pHand[seat]->ResetHandCardInfo();
}

// Common to the start of a hand and to a scene. The reset has to come first, as it clears the
// m_tableInfo that the lines below it fill.
void GamePlayLayerVEZ::beginHand(int dealerSeatID, const std::vector<LogicSeat>& players) {
    ResetGameInfo();
    // Kept because the stakes are charged in OnDealOK, which may come only after the deal
    // animation, when the hand's own message is no longer the one being handled.
    m_uHandRecord = recordPlayed();
    m_tableInfo.m_bGaming = true;
    m_tableInfo.m_iDealerSeat = LogicSeat::of(dealerSeatID);
    if (m_tableInfo.m_iDealerSeat) m_pInfo->OnPlayMoveDealer(GetUISeatFromLogic(*m_tableInfo.m_iDealerSeat));

    for (const LogicSeat seat : players) {
        m_tableInfo.m_iSeatState[seat] = SeatState::Playing;
        // OnDealCard and layStake ask for this mark: without it a player would get no cards and
        // would not be charged.
        setUserIsPlaying(seat, true);
        AvatarControl& avatar = avatarAt(seat);
        // Takes off the shade and the grey, win and lose marks that the last hand or sitting down
        // left on the avatar.
        avatar.setGrey(false);
        avatar.SetShadow(false);
        avatar.DeleteLosesp();
        avatar.AutoDeleteWinsp();
    }
}

void GamePlayLayerVEZ::OnNotificationGameStart(const TarrowServerGameStart& start) {
    beginHand(start.dealer(), seatsOf(start.gameingseatid()));
    *m_tableInfo.m_GameScene.mutable_gamescore() = start.gamescore();
    // The stakes saved above wait in m_GameScene until OnDealOK lays them at the end of the deal.
    startDeal();
}

void GamePlayLayerVEZ::OnNotificationGameScene(const TarrowServerGameScene& scene) {
    const std::vector<LogicSeat> players = seatsOf(scene.gameingseatid());
    beginHand(scene.dealer(), players);
    // Must follow beginHand, which clears m_tableInfo, and come before OnDealOK, which reads the
    // stakes, the current user and the time left from here.
    m_tableInfo.m_GameScene = scene;
    m_tableInfo.m_CurrentUser.set_currentuser(scene.currentuser());
    m_pSeatPointer->OnPlay();
    // The hand is only just starting, so the latecomer sees the deal, and the cards come through
    // OnDealCard instead of the loop below.
    if (scene.gamestart()) return startDeal();

    // No deal to wait for: the stakes, the pot and the clock are set up right now.
    OnDealOK();
    for (const LogicSeat seat : players) {
        if (seat != myLogicSeat()) giveCardsFaceDown(GetUISeatFromLogic(seat));
    }
    // The empty list says that the player has looked, while the cards stay unknown here.
    for (const LogicSeat seat : seatsOf(scene.seatvisiblecard())) markAsSeen(seat, {});
}

void GamePlayLayerVEZ::OnNotificationOff2OnloineGameScene(const TarrowOffline2OnlineGameScene& resumed) {
    // Between two hands there is nothing to restore.
    if (resumed.gameingseatid().empty()) return;

    // Goes first because it clears all the hands. My cards, laid before it, would be swept away
    // again.
    OnNotificationGameScene(sceneOf(resumed));
    if (const std::optional<LogicSeat> mine = myLogicSeat(); mine && JudgeInGamingForMe()) {
        giveCardsFaceDown(GetUISeatFromLogic(*mine));
        if (std::ranges::count(seatsOf(resumed.seatvisiblecard()), *mine) > 0) markAsSeen(*mine, resumed.mycards());
    }
    // Last, when the hands and stakes are in place, since my own turn may depend on them.
    DoChangeCurrentUser(turnOf(resumed));
}

void GamePlayLayerVEZ::startDeal() {
    m_pDeal->InitDealCardInfo();
    addChild(m_pDeal, kDealZ);
}

void GamePlayLayerVEZ::OnDealCard(UISeat seat, int /*pass*/) {
    if (JudgeInGamingByUISeat(seat)) m_pHand[seat]->AddCard(true, {}, false);
}

void GamePlayLayerVEZ::giveCardsFaceDown(UISeat seat) {
    // Fills up to a full hand and no further, so a hand that already has some or all of its cards
    // is never overfilled.
    HandCardVEZ& hand = *m_pHand[seat];
    while (std::ssize(hand.cards()) < GAME_LOGIC_DODADARUR::kCardsInHand) hand.AddCard(true, {}, false);
}

void GamePlayLayerVEZ::OnDealOK() {
    const TarrowServerGameScene& scene = m_tableInfo.m_GameScene;
    for (const TarrowGameScore& stake : scene.gamescore()) {
        if (const auto seat = LogicSeat::of(stake.seatid())) layStake(*seat, stake.scoreadd());
    }
    // Shown once, after the loop has added every stake to the total.
    ShowAllPotCoinNum(m_tableInfo.m_iPotTotal);
    if (JudgeInGamingForMe()) m_pHand[kMyUISeat]->ShowSeeBtn(true);

    const std::optional<LogicSeat> current = LogicSeat::of(scene.currentuser());
    // With no current user or no time left the clock stays off until a turn message starts it.
    if (current && scene.timeleft() > 0) startClock(*current, percentGone(scene.timeleft()));
}

// The stake of somebody who has left lies in the pot, but is nothing to whoever sits there now.
void GamePlayLayerVEZ::layStake(LogicSeat seat, std::int64_t stake) {
    // The pot and the chips come before the check below, so the pot total is right even when the
    // one who paid is gone.
    m_tableInfo.m_iPotTotal = wrappingAdd(m_tableInfo.m_iPotTotal, stake);
    m_pChips->ShowBetChip(seat, stake, false);
    if (!JudgeInGamingByUISeat(GetUISeatFromLogic(seat))) return;

    chargeSeat(seat, stake, m_uHandRecord);
    // Set and not added, because this is the first bet of the hand at this seat.
    m_tableInfo.m_iSeatBet[seat] = stake;
    marksAt(seat).ShowTotalAddScoreOneTurn(true, stake);
}
