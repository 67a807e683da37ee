// The rounds of a hand: whose turn it is and what I may do, bets, seeing and packing.
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/State/WrappingMath.h"
#include "Classes/Table/Animations/AniGameChips.h"
#include "Classes/Table/Cards/HandCardVEZ.h"
#include "Classes/Table/Common/GameSound.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Classes/Table/Widgets/GameBottomUI.h"
#include "Classes/Table/Widgets/GameClockVEZ.h"
#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"

#include <array>

using namespace Tarrow;

namespace {

// In the order of ActionWord.
constexpr std::array kActionWords{"Blind", "Chaal", "Seen", "Packed"};
constexpr engine::Color kActionWordColor{255, 234, 0};

constexpr char kBetSound[] = "table_player_raise.mp3";
constexpr int kBetMillis = 400;

} // namespace

bool GamePlayLayerVEZ::isMyTurn() const {
    const std::optional<LogicSeat> mine = myLogicSeat();
    return mine && mine == m_tableInfo.currentSeat();
}

bool GamePlayLayerVEZ::JudgeCurrentUserForMe() const {
    return JudgeInGamingForMe() && isMyTurn();
}

// An amount of 0 stands for the least that the current turn asks. With a minimum of 200, a balance
// of 200 passes, while 150 opens the dialog for buying chips and gives false. Game types other
// than the normal one pass without a check of the balance.
bool GamePlayLayerVEZ::JudgeHaveEnoughChips(std::int64_t amount) {
    const CDataManager& state = clientState();
    const std::int64_t needed = amount == 0 ? m_tableInfo.m_CurrentUser.scoretoaddmin() : amount;
    if (state.m_iGameType != kGameTypeNormal || state.GetUserTotalScore(state.m_MyUserInfo.m_iSeatID) >= needed)
        return true;
    OnShowChargeMsgBox();
    return false;
}

void GamePlayLayerVEZ::OnShowChargeMsgBox() {
    askToConfirm("You don't have sufficient amount to play. Buy chips?", ConfirmationKind::BuyChips);
}

void GamePlayLayerVEZ::startClock(LogicSeat seat, float percentGone) {
    m_pClock->ShowTiming(GetUISeatFromLogic(seat), static_cast<int>(clientState().m_tarrowTableInfo.speed()),
                         percentGone);
}

void GamePlayLayerVEZ::OnResetGameClock() {
    m_pClock->ResetClock();
}

void GamePlayLayerVEZ::OnGameClockHalfTime() {
    // The clock runs for whoever has the turn, so the warning shakes my cards only when the turn
    // is mine.
    if (JudgeCurrentUserForMe()) OnShakeHandCard(kMyUISeat, true);
}

void GamePlayLayerVEZ::OnShakeHandCard(UISeat seat, bool shake) {
    // A hand that is not on the running scene is left alone.
    if (m_pHand[seat]->isRunning()) m_pHand[seat]->OnShakeCard(shake);
}

// Hiding the mark works at any time; showing it needs the seat to be recorded as seen in
// m_iSeatSeen.
void GamePlayLayerVEZ::OnShowMingPic(bool show, UISeat seat) {
    if (!show || m_tableInfo.m_iSeatSeen[GetLogicSeatFromUISeat(seat)]) m_pSeatMarks[seat]->ShowMingPic(show);
}

// The word takes the place of the nickname on the avatar. DoChangeCurrentUser puts the name back
// when the turn comes to that seat.
void GamePlayLayerVEZ::showActionWord(LogicSeat seat, ActionWord word) {
    // The word's value is the index into kActionWords, so a new word has to go to the same place
    // in both lists.
    ChangeAvatarName(GetUISeatFromLogic(seat), localized(kActionWords[static_cast<std::size_t>(word)]),
                     kActionWordColor);
}

// A new turn starts with its whole time ahead. The clock is started here because
// DoChangeCurrentUser does not touch it.
void GamePlayLayerVEZ::OnNotificationChangeCurrentUser(const TarrowServerChangeCurrentUser& turn) {
    if (const auto seat = LogicSeat::of(turn.currentuser())) startClock(*seat, 0);
    DoChangeCurrentUser(turn);
}

void GamePlayLayerVEZ::DoChangeCurrentUser(const TarrowServerChangeCurrentUser& turn) {
    // Has to come first: isMyTurn() and currentSeat() below read the turn from here.
    m_tableInfo.m_CurrentUser = turn;
    if (isMyTurn()) DoMyAction(turn);
    if (const auto seat = m_tableInfo.currentSeat()) showNickName(*seat);
}

void GamePlayLayerVEZ::DoMyAction(const TarrowServerChangeCurrentUser& turn) {
    HandCardVEZ& myHand = *m_pHand[kMyUISeat];
    // Cards that already lie open need no button for seeing them.
    if ((turn.currentfilter() & ACTION_LOOK_CARD) != 0 && !myHand.isFaceUp()) myHand.ShowSeeBtn(true);
    // A filter that allows neither betting nor packing leaves the action bar as it is.
    if ((turn.currentfilter() & (ACTION_BET | ACTION_PACK)) != 0) m_pActionBar->ShowGameBtn(turn);
}

void GamePlayLayerVEZ::OnNotificationCurrentFilterChanged(const TarrowServerCurrentFilterChanged& change) {
    if (!isMyTurn()) return;
    TarrowServerChangeCurrentUser& turn = m_tableInfo.m_CurrentUser;
    turn.set_currentfilter(change.inewfilter());
    turn.set_scoretoaddmin(change.scoretoaddmin());
    turn.set_scoretoaddmax(change.scoretoaddmax());
    turn.set_scoreallin(change.scoreallin());
    DoMyAction(turn);
}

void GamePlayLayerVEZ::OnNotificationNotifyCanSideShow(const TarrowServerNotifyCanSideShow& notice) {
    if (!isMyTurn() || LogicSeat::of(notice.seatnotify()) != myLogicSeat()) return;
    TarrowServerChangeCurrentUser& turn = m_tableInfo.m_CurrentUser;
    // Adds one bit and keeps the others: bet and pack become bet, pack and side show. The amounts
    // of the turn stay too.
    turn.set_currentfilter(turn.currentfilter() | ACTION_SIDE_SHOW);
    DoMyAction(turn);
}

// Books the amount in the client state and shows the balance that comes back. Where one plays from
// a stack, the stack changes; otherwise the user's total does, and the record number goes along
// with it.
void GamePlayLayerVEZ::chargeSeat(LogicSeat seat, std::int64_t amount, std::uint64_t record) {
    CDataManager& state = clientState();
    if (playsFromTakeIn(state.m_iGameType)) {
        ChangeAvatarTakeIn(GetUISeatFromLogic(seat), state.ModifyUserTakeinLeftScore(amount, seat.number()));
    } else {
        ChangeAvatarScore(GetUISeatFromLogic(seat), state.ModifyUserTotalScore(amount, seat.number(), record));
    }
}

void GamePlayLayerVEZ::OnNotificationAddScore(const TarrowServerAddScore& bet) {
    const std::optional<LogicSeat> seat = LogicSeat::of(bet.seatid());
    if (!seat) return;

    chargeSeat(*seat, bet.score(), recordPlayed());
    m_pChips->ShowBetChip(*seat, bet.score(), true);
    // The amounts come from the server, and a sum beyond 64 bits wraps round instead of being
    // undefined behaviour. A pot of 300 and a bet of 100 give 400.
    m_tableInfo.m_iPotTotal = wrappingAdd(m_tableInfo.m_iPotTotal, bet.score());
    ShowAllPotCoinNum(m_tableInfo.m_iPotTotal);
    // A reference, so the sum is written back to the table info: a seat with 100 in the pot that
    // bets 100 more now shows 200.
    std::int64_t& stake = m_tableInfo.m_iSeatBet[*seat];
    stake = wrappingAdd(stake, bet.score());
    marksAt(*seat).ShowTotalAddScoreOneTurn(true, stake);

    m_pClock->HideClock(GetUISeatFromLogic(*seat));
    // A bet made after seeing the cards is a Chaal, one made without seeing them a Blind.
    showActionWord(*seat, bet.mingpai() ? ActionWord::Chaal : ActionWord::Blind);
    PlayGameSound(kBetSound);
    m_iMainMsgLockTime += kBetMillis;
}

// A look ends no turn: the server still times it, so the clock runs on and still warns at half time.
void GamePlayLayerVEZ::OnNotificationLookCard(const TarrowServerLookCard& look) {
    if (const auto seat = LogicSeat::of(look.seatid())) markAsSeen(*seat, look.privatecard());
}

// Also how a scene replays the seats that had seen.
void GamePlayLayerVEZ::markAsSeen(LogicSeat seat, const CardCodes& cards) {
    m_tableInfo.m_iSeatSeen[seat] = true;
    showActionWord(seat, ActionWord::Seen);
    if (seat != myLogicSeat()) return marksAt(seat).ShowMingPic(true);

    handAt(seat).ShowSeeBtn(false);
    revealCards(seat, cards);
}

void GamePlayLayerVEZ::OnNotificationGiveup(const TarrowServerGiveUp& pack) {
    const std::optional<LogicSeat> seat = LogicSeat::of(pack.seatid());
    if (!seat) return;

    const UISeat place = GetUISeatFromLogic(*seat);
    m_tableInfo.m_iSeatState[*seat] = SeatState::Packed;
    // A player can pack while another has the turn, and that player's clock must then run on.
    if (seat == m_tableInfo.currentSeat()) m_pClock->HideClock(place);
    OnShowMingPic(false, place);
    if (seat == myLogicSeat()) {
        // My own cards stay where they are.
        m_pActionBar->ShowGameBtn(false, true);
        m_pHand[place]->ShowSeeBtn(false);
        // The warning at half time may have set my cards shaking.
        OnShakeHandCard(place, false);
        PlayGameSound(kFoldSound);
    } else {
        // The cards of another player go at once, with no time for a look as after a side show.
        m_pHand[place]->OnGiveUpCard(0);
    }
    avatarAt(place).SetShadow(true);
    showActionWord(*seat, ActionWord::Packed);
    setUserIsPlaying(*seat, false);
}
