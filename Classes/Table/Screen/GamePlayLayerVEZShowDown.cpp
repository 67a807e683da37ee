// Where cards are turned up: side shows, shows, the pot limit and the end of a hand.
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/Table/Animations/AniGameChips.h"
#include "Classes/Table/Cards/HandCardVEZ.h"
#include "Classes/Table/Common/GameSound.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Classes/Table/Widgets/GameBottomUI.h"
#include "Classes/Table/Widgets/GameClockVEZ.h"
#include "Classes/Table/Widgets/GameInfoVEZ.h"
#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"

using namespace GAME_LOGIC_DODADARUR;
using namespace Tarrow;

namespace {

// How long each event keeps the next message waiting.
constexpr int kBannerMillis = 1000;
// The verdict falls half a second into this time, so about a second and a half of it is left to
// look at the outcome.
constexpr int kCompareMillis = 2000;
constexpr int kResultMillis = 3000;

// From the turning up of the cards to the verdict.
constexpr float kSuspenseSeconds = 0.5f;
// Has to stay below kResultMillis: the verdict then falls 1.5 s into the 3 s lock, and the outcome
// can be seen before the next message is handled.
constexpr float kShowDownSuspenseSeconds = 1.5f;
// For which I see the cards of my rival in a side show, after the verdict.
constexpr float kLookSeconds = 2;

constexpr char kWinSound[] = "cheer_up.mp3";

struct SideShow {
    LogicSeat asker;
    LogicSeat asked;
    LogicSeat loser;

    // The message names the loser, so the winner is the other of the two: with asker 1, asked 3
    // and loser 3 it is 1.
    LogicSeat winner() const { return loser == asker ? asked : asker; }
    bool involvesMe() const { return asker == myLogicSeat() || asked == myLogicSeat(); }
};

// One number that is no seat voids the whole result, so callers can use all three seats unchecked.
// It runs twice for a side show: when the result arrives, and again on the stored message when the
// verdict is due.
std::optional<SideShow> sideShowOf(const TarrowServerSideShowResult& result) {
    const std::optional<LogicSeat> asker = LogicSeat::of(result.seatsideshow());
    const std::optional<LogicSeat> asked = LogicSeat::of(result.seatsideshowed());
    const std::optional<LogicSeat> loser = LogicSeat::of(result.seatlost());
    if (!asker || !asked || !loser) return std::nullopt;
    return SideShow{*asker, *asked, *loser};
}

// Of the first three cards. They lie in the order in which they were dealt, and the rules want them sorted.
std::optional<HandType> typeOf(const GameCardManage::Cards& cards) {
    // A hand can be short, since revealCards skips codes that are no card. It then has no type,
    // rather than one read from missing cards.
    if (std::ssize(cards) < kCardsInHand) return std::nullopt;
    Hand hand;
    for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = cards[i]->value().code();
    // Sorts the copied codes; the cards on the table keep the order in which they were dealt.
    CDodAdaRurGameLogic::SortCardList(hand.data(), kCardsInHand);
    return CDodAdaRurGameLogic::GetCardType(hand.data(), kCardsInHand);
}

} // namespace

// Replaces whatever the seat holds with the cards sent, face up. Side shows, the end of a hand and
// my own look at my cards all come through here. At most the first "most" codes are used: of five
// codes with a limit of 3, the last two are ignored.
void GamePlayLayerVEZ::revealCards(LogicSeat seat, const CardCodes& codes, int most) {
    HandCardVEZ& hand = handAt(seat);
    hand.RemoveAllCard();
    for (int i = 0; i < std::min(codes.size(), most); ++i) {
        if (const std::optional<CardValue> card = CardValue::of(codes[i])) hand.AddCard(false, *card, false);
    }
    hand.OnOpenCard(true);
    // The mark says that a player has seen his cards, which tells nothing more once they lie open.
    marksAt(seat).ShowMingPic(false);
    if (seat != myLogicSeat()) return;

    // The hint names the type of my own hand. Without a type it is switched off, and kHighCard
    // merely fills the argument.
    const std::optional<HandType> type = typeOf(hand.cards());
    m_pInfo->OnShowCardHint(type.has_value(), type.value_or(kHighCard));
}

void GamePlayLayerVEZ::OnNotificationSideShowRequest(const TarrowClientSideShowRequest& request) {
    m_pInfo->OnSideShowRequest(request);
}

void GamePlayLayerVEZ::OnNotificationSideShowRequestNotify(const TarrowServerSideShowRequestNotify& notice) {
    m_pInfo->OnSideShowRequestNotify(notice);
}

void GamePlayLayerVEZ::OnNotificationSideShowDenied(const TarrowClientDenySideShow& denial) {
    m_pInfo->OnSideShowDenied(denial);
}

void GamePlayLayerVEZ::OnNotificationSideShowCanceled(const TarrowServerSideShowCanceled& notice) {
    m_pInfo->OnSideShowCanceled(notice);
}

void GamePlayLayerVEZ::OnNotificationUserCompareCard(const TarrowServerSideShowResult& result) {
    const std::optional<SideShow> sideShow = sideShowOf(result);
    if (!sideShow) return;

    // The delayed step takes no arguments and reads the result back from here.
    m_tableInfo.m_SideShowResult = result;
    // The state changes at once; the avatar and the cards follow with the verdict.
    m_tableInfo.m_iSeatState[sideShow->loser] = SeatState::LostCompare;
    if (sideShow->involvesMe()) {
        revealCards(sideShow->asker, result.cardssideshow(), kCardsInHand);
        revealCards(sideShow->asked, result.cardssideshowed(), kCardsInHand);
        m_pHand[kMyUISeat]->ShowSeeBtn(false);
    }
    m_pClock->ResetClock();
    m_iMainMsgLockTime += kCompareMillis;
    // A verdict still pending would read the result just stored and show it too early, so it is
    // dropped before the new one is timed.
    unschedule(&GamePlayLayerVEZ::OnScheduleDelayCompareCardMsg);
    scheduleOnce(&GamePlayLayerVEZ::OnScheduleDelayCompareCardMsg, kSuspenseSeconds);
}

void GamePlayLayerVEZ::OnScheduleDelayCompareCardMsg() {
    const std::optional<SideShow> sideShow = sideShowOf(m_tableInfo.m_SideShowResult);
    if (!sideShow) return;

    AvatarControl& loser = avatarAt(sideShow->loser);
    loser.AddLosersp();
    loser.setGrey(true);
    loser.SetShadow(true);
    if (sideShow->loser == myLogicSeat()) {
        m_pActionBar->ShowGameBtn(false, true);
        handAt(sideShow->winner()).OnShowCardBack(kLookSeconds);
    } else {
        handAt(sideShow->loser).OnGiveUpCard(sideShow->involvesMe() ? kLookSeconds : 0);
        marksAt(sideShow->loser).ShowMingPic(false);
    }
}

void GamePlayLayerVEZ::OnNotificationShowNotify(const TarrowServerShowRequestNotify& notice) {
    m_pInfo->OnShowRequestNotify(notice);
    beginShowDown();
}

void GamePlayLayerVEZ::OnNotificationPotLimitArrived(const TarrowCmdServerPotLimitArrived& notice) {
    // With this flag there is neither a banner nor a showdown, so the end of the hand keeps the
    // short suspense.
    if (notice.allin()) return;
    m_pInfo->OnShowGameInfo(true, GameInfoKind::PotLimitReached);
    beginShowDown();
}

// Shared by a show and the pot limit. The flag is read in OnNotificationGameStop, where it
// stretches the suspense from 0.5 s to 1.5 s.
void GamePlayLayerVEZ::beginShowDown() {
    m_tableInfo.m_bShowDown = true;
    m_iMainMsgLockTime += kBannerMillis;
}

// The client state has everybody's new chips already; the avatars show them with the verdict.
void GamePlayLayerVEZ::OnNotificationGameStop(const TarrowServerGameStop& stop) {
    // Kept for OnScheduleDelayGameStopMsg and showOutcome, which run after this message is gone.
    m_tableInfo.m_GameStop = stop;
    stopAllActions();
    for (const PrivateCardPair& shown : stop.gamestopcard()) {
        if (const auto seat = LogicSeat::of(shown.seatid())) revealCards(*seat, shown.privatecard());
    }

    OnShakeHandCard(kMyUISeat, false);
    m_pHand[kMyUISeat]->ShowSeeBtn(false);
    m_pActionBar->ShowGameBtn(false, true);
    // The hand counts as over from here on, before the verdict is shown. The rest of m_tableInfo
    // has to stay, as the delayed step still needs m_GameStop.
    m_tableInfo.m_bGaming = false;
    m_pClock->ResetClock();
    setAllUserIsPlaying(false);

    m_iMainMsgLockTime += kResultMillis;
    unschedule(&GamePlayLayerVEZ::OnScheduleDelayGameStopMsg);
    scheduleOnce(&GamePlayLayerVEZ::OnScheduleDelayGameStopMsg,
                 m_tableInfo.m_bShowDown ? kShowDownSuspenseSeconds : kSuspenseSeconds);
}

void GamePlayLayerVEZ::OnScheduleDelayGameStopMsg() {
    std::vector<LogicSeat> winners;
    for (const TarrowGameStopScore& score : m_tableInfo.m_GameStop.gamestopscore()) {
        const std::optional<LogicSeat> seat = LogicSeat::of(score.seatid());
        if (!seat) continue;
        // A score of zero counts as lost. Several seats can win, and the pool's chips then go to
        // all of them in one call.
        const bool won = score.scorewin() > 0;
        if (won) winners.push_back(*seat);
        showOutcome(*seat, won);
    }

    m_pChips->WinnerGetPoolChip(winners);
    for (GamePlayerInfoVEZ* marks : m_pSeatMarks) marks->ShowTotalAddScoreOneTurn(false);
    HideAllPotCoinNum();
}

void GamePlayLayerVEZ::showOutcome(LogicSeat seat, bool won) {
    AvatarControl& avatar = avatarAt(seat);
    if (won) {
        avatar.AddWinsp(false);
        if (seat == myLogicSeat()) PlayGameSound(kWinSound);
    } else if (m_tableInfo.m_GameStop.gamestopreason() == STOP_REASON_SHOW) {
        avatar.setGrey(true);
        avatar.AddLosersp();
    } else {
        avatar.SetShadow(true);
    }
    // The seat may have become free during the suspense, and then there are no chips to show.
    if (const SuserFullInfo* user = userAt(seat)) ChangeAvatarScore(GetUISeatFromLogic(seat), chipsInPlay(*user));
}
