// The panel's life, today's button and the hall's answers.
#include "Classes/Lobby/SignIn/DaliySignInLayer.h"

#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Lobby/SignIn/SignInLayout.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = kMenuTouchPriority - 1;

constexpr FoolImage kBackground{"signIn/img_SignIn_Background.png", {284, 160}};
constexpr FoolControl kPanelArea{{501, 287}, {284, 160}};
constexpr FoolButton kCloseButton{"bn_PopupWindows_Close_s01.png", {524, 300}};
constexpr int kCloseZOrder = 5;
constexpr FoolText kTitle{"Total Check-in", {233, 115, 113}, 14, {413, 230}, {165, 17}};
constexpr FoolImage kDaysPicture{"signIn/img_SignIn_days.png", {427, 200}};
constexpr FoolText kNote{
    "Login everyday to receive the packs.Reset at the 1st of every month.", kSignInNoteColor, 13, {285, 35}, {440, 16}};

// The x values follow the calendar's columns, which start at 80 and lie 32 apart: the seventh
// column is at 272, under the last name at 274.
constexpr FoolText weekday(std::string_view name, float x) {
    return {name, {167, 120, 87}, 10, {x, 272}, {29, 16}};
}
constexpr FoolText kWeekdays[] = {weekday("SUN", 79),  weekday("MON", 111), weekday("TUE", 144), weekday("WED", 176),
                                  weekday("THU", 209), weekday("FRI", 241), weekday("STA", 274)};

constexpr FoolButton kSignButton{"signIn/bn_SignIn_Sign.png", {412, 162}};
constexpr FoolButton kSignedButton{"signIn/bn_SignIn_HaveBeenSigned.png", {412, 162}};
constexpr FoolText kButtonTitle{"", kWhite, 14, {}, {140, 17}};
constexpr Point kButtonTitleOffset{0, 2};

constexpr int kSignInForToday = 1;

} // namespace

// The lobby is not owned. CloseLayer() uses it without a check, so it must not be null and must
// outlive the panel.
DaliySignInLayer::DaliySignInLayer(CMainMenuVEZ* lobby) : m_pLobby(lobby) {
    takeTouches(*this, kTouchPriority);
    // Also off stage: an answer may come after the player has closed the panel.
    observeMessage(*this, NOTIFICATION_SIGNIN_SIGN, &DaliySignInLayer::OnCallBackSignIn);
    observeMessage(*this, NOTIFICATION_SIGNIN_GETREWARD, &DaliySignInLayer::OnCallBackGetReward);
}

void DaliySignInLayer::onEnter() {
    // Has to come first, since redraw() returns at once while the layer is not running.
    GCGameLayer::onEnter();
    addFixedParts();
    redraw();
    PlayFadeIn(this);
}

void DaliySignInLayer::onExit() {
    GCGameLayer::onExit();
    // Drops the nodes, the reward states and the open bubble's index together, so the next opening
    // starts afresh. The hall's data is in the static g_signInfo and survives.
    m_shown = {};
}

void DaliySignInLayer::addFixedParts() {
    addChild(makeDimLayer());
    raiseAbove(*this, *addTo(*this, makeButton(kCloseButton, {this, &DaliySignInLayer::OnClickClose}), kCloseZOrder));
    addChild(makeSprite(kBackground));
    addChild(makeLabel(kTitle));
    addChild(makeSprite(kDaysPicture));
    for (const FoolText& name : kWeekdays) addChild(makeLabel(name));
    addChild(makeLabel(kNote));
}

void DaliySignInLayer::redraw() {
    if (!isRunning()) return;
    // The order matters from here on: OnDrawDaily() works out the streak and the month's length,
    // which ShowAllSignDays() and CreateRewardBn() then read from m_shown.
    ShowSignInBn();
    OnDrawDaily();
    ShowAllSignDays();
    CreateRewardBn();
}

// A hall may send many answers in a frame: the open panel is drawn once, with the last. A closed one is drawn as it
// opens, inside its fade-in; drawn again after it, the calendar and the buttons would stand over a panel still unseen.
void DaliySignInLayer::redrawOnStage() {
    if (isRunning()) callBeforeDrawing(&DaliySignInLayer::redraw);
}

void DaliySignInLayer::RefreshData(const GameServer::QuerySignInStatusResponse* response) {
    if (!response) {
        // Only the flag changes. From now on shownDate() gives the device's date, and the next
        // drawing disables the check-in and reward buttons.
        g_signInfo.m_bValid = false;
        return;
    }
    // Both calls fill the shared g_signInfo even while the panel is closed, so the next onEnter()
    // draws the latest answer.
    takeStatus(response->signinstatus());
    takeRewards(*response);
    redrawOnStage();
}

// Today's button

void DaliySignInLayer::ShowSignInBn() {
    // Without a valid status the button looks the same as after signing and is disabled, so no
    // request goes out before the hall has answered.
    const bool canSign = g_signInfo.m_bValid && !g_signInfo.m_bSignedToday;
    GCButton* button =
        GCButton::create(canSign ? kSignButton : kSignedButton, {this, &DaliySignInLayer::OnClickSignIn});
    button->SetButtonEnabled(canSign);
    button->SetButtonTitleWithLabel(makeLabel(kButtonTitle.withText(canSign ? "Check in" : "Have been Checked")),
                                    kButtonTitleOffset);
    raiseAbove(*this, *button);

    removeChild(m_shown.signInButton);
    m_shown.signInButton = addTo(*this, button);
}

void DaliySignInLayer::OnClickSignIn() {
    countEvent("onDailySignIn");
    // Sends the request and changes nothing on screen; the button turns to its signed look when
    // OnCallBackSignIn() takes a successful answer.
    NetworkMsgSender::sharedNetworkMsgSender()->RequestSignIn(clientState().m_MyUserInfo.m_uUserID, kSignInForToday);
}

void DaliySignInLayer::OnCallBackSignIn(const GameServer::SignInResponse& response) {
    // Any result but 0 is a refusal: the status and the button stay as they were.
    if (response.result() != 0) return;
    takeStatus(response.signinstatus());
    redrawOnStage();
}

// Closing

bool DaliySignInLayer::onTouchBegan(const Touch& touch) {
    // A touch that reaches the panel itself closes an open reward bubble, wherever it lands, and
    // one outside the panel's area starts closing the panel as well.
    removeBubble();
    if (!isTouchWithin(*this, kPanelArea.centredRect(), touch)) OnClickClose();
    return true;
}

void DaliySignInLayer::OnClickClose() {
    // Starts the closing only. When the fade ends, CallBackFadeOutEnd() calls CloseLayer(), which
    // removes the panel.
    PlayFadeOut(this);
}

void DaliySignInLayer::CloseLayer() {
    m_pLobby->refreshCalendarDate();
    // Left to the end, because it takes the panel off stage and onExit() then clears what was
    // shown.
    m_pLobby->removeChild(this);
}
