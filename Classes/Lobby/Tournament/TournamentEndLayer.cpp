/*
 * Shows how the last tournament went, credits the prize, and lets the player return or sign up
 * again. The result is drawn and paid in onEnter, from the current room's configuration and my
 * placing. "Play Again" sends a request, and the waiting panel comes up only when the hall accepts
 * it; a successful withdrawal takes the panel away. Between onEnter and onExit the screen holds
 * the panel even while it is not displayed.
 */
#include "Classes/Lobby/Tournament/TournamentEndLayer.h"

#include "Classes/AppFrame/Dialogs/GameMsgBox.h"
#include "Classes/AppFrame/Helpers/LocalTime.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Lobby/Tournament/EndScreenParts.h"
#include "Classes/Lobby/Tournament/SignUpRules.h"
#include "Classes/Lobby/Tournament/TournamentSignUp.h"
#include "Classes/Mall/MallLayer.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/State/ClientState.h"
#include "Classes/State/TournamentPrize.h"
#include "Classes/State/WrappingMath.h"

#include <fmt/format.h>

using namespace engine;
using Tournament::TournamentPlacingReward;

namespace {

constexpr FoolImage kBackground{"img_tournamntend_layerbg.png", {284, 160}};
constexpr FoolImage kResultPanel{"img_tournamntend_resultbg.png", {284, 180}};
constexpr FoolButton kReturnButton{kEndScreenRedButton, {194, 30}};
constexpr FoolButton kAgainButton{"bn_tournamentend_again.png", {374, 30}};

constexpr FoolText kRoomName{"", kEndScreenBrown, 16, {284, 245}};
constexpr float kRoomNameWidth = 250;
constexpr FoolText kGreeting{"", kEndScreenBrown, 12, {284, 175}, {250, 100}};
constexpr FoolImage kStar{"img_tournamntend_star.png", {117, 143}};
constexpr FoolText kRewardCaption{"Reward:", kEndScreenBrown, 14, {155, 143}};
constexpr FoolText kReward{"", {200, 100, 9}, 14, {284, 143}, {200, 20}};
constexpr FoolText kTime{"", kEndScreenBrown, 10, {415, 85}};
// The mall covers this screen but stays below whatever uses the topmost order.
constexpr int kMallZOrder = kTopZOrder - 10;

// It lives outside the class, so the pause also holds across two end screens that follow each
// other quickly.
PressLimiter againPresses;

// Null when the placing wins nothing.
const TournamentPlacingReward* prizeFor(int placing, const Tournament::TournamentGameConfig& config) {
    // Both ends of a range belong to it: a row from 4 to 10 covers 4, 7 and 10. The first row that
    // covers the placing and pays something wins, and a row with neither coupons nor chips is
    // passed over. The result points into the configuration and must not outlive it.
    for (const TournamentPlacingReward& reward : config.rewards()) {
        const bool covers = reward.placingfrom() <= placing && placing <= reward.placingto();
        if (covers && (reward.couponnum() > 0 || reward.chipnum() > 0)) return &reward;
    }
    return nullptr;
}

void pay(const TournamentPlacingReward& prize) {
    SuserFullInfo& me = clientState().m_MyUserInfo;
    // Coupons go before chips: a row with 2 coupons and 500 chips adds only the 2 coupons.
    if (prize.couponnum() > 0) {
        me.m_iCoupon = wrappingAdd(me.m_iCoupon, prize.couponnum());
    } else {
        clientState().gainMyScore(prize.chipnum());
    }
}

} // namespace

void TournamentEndLayer::onEnter() {
    GCGameLayer::onEnter();
    observeMessage(*this, NOTIFICATION_TOURNAMENT_APPLYTOURNAMENT, &TournamentEndLayer::OnNotificationApplyTournament);
    observeMessage(*this, NOTIFICATION_TOURNAMENT_EXITTOURNAMENT, &TournamentEndLayer::OnNotificationExitTournament);
    observeOncePerFrame(NOTIFICATION_TOURNAMENT_APPLYUSERCOUNTCHANGED,
                        &TournamentEndLayer::OnNotificationApplyUserCountChange);

    addChild(makeSprite(kBackground));
    addChild(makeSprite(kResultPanel));
    addChild(makeEndScreenButton(kReturnButton, "Return", {this, &TournamentEndLayer::OnClickReturnBtn}));
    addChild(makeEndScreenButton(kAgainButton, "Play Again", {this, &TournamentEndLayer::OnClickAgainBtn}));
    // Without a current room there is no result and no payment, but the buttons and the time still
    // appear. The pointer keeps the record in place while showResult works with references into
    // it.
    if (const TournamentRoomPtr room = clientState().GetTournamentCurrentRoomInfo()) showResult(room->m_config);
    addChild(makeLabel(kTime, GetCurrentTime()));
    // The panel is made now but not added to the screen. The handlers below use it without a null
    // check.
    m_pWaitingPanel = TournamentSignUp::create(this);
}

void TournamentEndLayer::onExit() {
    GCGameLayer::onExit();
    m_pWaitingPanel.reset();
    stopObserving();
}

void TournamentEndLayer::showResult(const Tournament::TournamentGameConfig& config) {
    const SuserFullInfo& me = clientState().m_MyUserInfo;
    const int placing = clientState().GetMyPlacing();
    const TournamentPlacingReward* prize = prizeFor(placing, config);

    shrinkToWidth(*addTo(*this, makeLabel(kRoomName, config.tournamentroomname())), kRoomNameWidth);
    const std::string greeting = fmt::format("Hi, {}. You ranked {} in your last tourney game, {}", me.m_strNickName,
                                             placing, prize ? "Congratulations!" : "Wish you good luck next time!");
    addChild(makeLabel(kGreeting, greeting, Align::Left, VerticalAlign::Top));
    // Only the greeting tells a player without a prize how it went; the star, the caption and the
    // payment are left out.
    if (!prize) return;

    // The amount is added on the client, and each call adds it again, so showResult must not serve
    // as a mere redraw.
    pay(*prize);
    addChild(makeSprite(kStar));
    addChild(makeLabel(kRewardCaption));
    addChild(makeLabel(kReward, prizeText(*prize), Align::Left));
}

std::string TournamentEndLayer::GetCurrentTime() {
    const std::tm now = localTime();
    // The year counts from 1900 and the month from 0, so 124 and 2 become 2024 and 3. Day and
    // month get no leading zero.
    return fmt::format("{}-{}-{} {}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, timeOfDayText(now));
}

void TournamentEndLayer::OnClickReturnBtn() {
    // Clears the sign-up mark on the shared record, which is what the sign-up popup reads to
    // choose between "Sign up" and "Quit".
    if (const TournamentRoomPtr room = clientState().GetTournamentCurrentRoomInfo()) room->m_iApplied = 0;
    postNotification(NOTIFICATION_GOTO_MAINMENU);
}

void TournamentEndLayer::OnClickAgainBtn() {
    // This comes before everything else, so a press that is too early does not open the recharge
    // box either. After one accepted at 5000 milliseconds, a press at 7000 is still ignored and
    // one at 7001 counts.
    if (!againPresses.accept()) return;

    const TournamentRoomPtr room = clientState().GetTournamentCurrentRoomInfo();
    if (!room) {
        // With no room left to sign up for, the button acts like "Return".
        OnClickReturnBtn();
    } else if (canAfford(*room)) {
        RoomRequests(*room).apply();
    } else {
        GameMsgBox::SharedGameMsgBox()->ShowMsgBox(fmt::format("{} chips", room->m_config.applyfee()), this,
                                                   kMsgBoxRecharge, {this, &TournamentEndLayer::OnShowMall});
    }
}

void TournamentEndLayer::OnShowMall() {
    addChild(MallLayer::create(), kMallZOrder);
}

void TournamentEndLayer::OnNotificationApplyTournament(const Tournament::ApplyTournamentResponse& response) {
    if (!checkIsAccepted(response)) return;
    showSignUpToast(kSignUpSuccess);
    // A panel that is already on the screen must not be added a second time, as a repeated
    // acceptance would otherwise do.
    if (!m_pWaitingPanel->isRunning()) addChild(m_pWaitingPanel);
}

void TournamentEndLayer::OnNotificationExitTournament(const Tournament::ExitTournamentResponse& response) {
    // A failed withdrawal leaves the panel up, since the player is still signed up.
    if (response.result() == 0) removeChild(m_pWaitingPanel);
}

void TournamentEndLayer::OnNotificationApplyUserCountChange() {
    // The panel is updated even while it is off the screen.
    m_pWaitingPanel->UpdateSignUpProgress();
}
