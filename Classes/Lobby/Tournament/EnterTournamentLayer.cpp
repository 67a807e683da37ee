/*
 * Runs the sign-up popup of one tournament room. Entering it builds the frame, the close button
 * and the left half once, while ShowRightUI tears the right half down and builds it anew from the
 * room's record. A press on the action button redraws nothing by itself: it sends a request or
 * offers a recharge, and the right half changes when the room list passes the hall's answer on.
 * New buttons have to be raised above the window, which claims the touches it gets, and an open
 * sheet then has to be put ahead of them again.
 */
#include "Classes/Lobby/Tournament/EnterTournamentLayer.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/GameMsgBox.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Lobby/Rooms/RoomListLayer.h"
#include "Classes/Lobby/Tournament/RewardAndDetalils.h"
#include "Classes/Lobby/Tournament/SignUpBar.h"
#include "Classes/Lobby/Tournament/SignUpRules.h"
#include "Classes/State/ClientState.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr std::uint8_t kVeilOpacity = 128;
constexpr Color kBrown{117, 73, 20};
// The sheet, at 3, covers the close button, at 2.
enum ZOrder { kCloseZ = 2, kSheetZ };

constexpr FoolButton kCloseButton{"bn_Sure2BuyGift_Cancel_s01.png", {0.89 * 568, 0.87 * 320}};

// The left half
constexpr FoolImage kStartPicture{"Tournament/img_Tournament_Reg_Bn01.png", {165, 205}};
constexpr FoolText kRowText{"", kBrown, 14, {190, 206}, {150, 22}};
constexpr FoolButton kRewardsButton{"Tournament/img_Tournament_Reg_Bn02.png", {165, 143}};
constexpr FoolButton kDetailsButton{"Tournament/img_Tournament_Reg_Bn03.png", {165, 78}};
constexpr Point kRowTitleOffset{22, 0};
constexpr FoolImage kArrow{"Tournament/img_Tournament_Reg_right.png"};
constexpr Point kArrowPositions[] = {{267, 143}, {267, 78}};
constexpr Point kRowDividerPositions[] = {{170, 177}, {170, 110}};
// The line is 5 points long, so this makes it 205 points, the width of the left half's rows.
constexpr float kRowDividerStretch = 41;
constexpr Point kMiddleDividerPosition{0.5 * 568, 0.44 * 320};
// 36 times 5 points gives 180, which becomes a height once addLeftPanel turns the line by a
// quarter.
constexpr float kMiddleDividerStretch = 36;

// The right half, before signing up
constexpr FoolImage kFeePicture{"Tournament/img_Tournament_Reg_Fee.png", {397, 205}};
constexpr FoolText kFee{"", kBrown, 14, {0, 10}, {175, 22}};
constexpr FoolButton kRechargeButton{"Tournament/img_Tournament_chargeNotice.png", {475, 205}};
constexpr FoolText kSignedUp{"signed up", {142, 112, 80}, 14, {400, 137}, {125, 22}};
constexpr FoolText kPlayers{"", {198, 123, 32}, 14, {400, 160}, {125, 22}};
constexpr FoolButton kSignUpButton{"Tournament/img_Tournament_Reg_Btn.png", {400, 85}};

// And after
constexpr FoolText kWaiting{"", kBrown, 14, {400, 205}, {175, 60}};
constexpr FoolText kRatio{"", kWhite, 13, {400, 145}, {60, 22}};
constexpr FoolButton kQuitButton{"Tournament/img_Tournament_quit_btn.png", {400, 85}};

constexpr FoolText kActionTitle{"", kWhite, 14, {}, {60, 22}};
constexpr Point kActionTitleOffset{0, 2};

constexpr int kSecondsPerMinute = 60;
// With less time than this no alarm is set and the toast names no minutes. From 120 seconds up the
// division gives at least 2, so the plural in that toast fits.
constexpr int kShortestAlarmSeconds = 120;

// A room that starts when full gives, say, "start with 30 players", and one that starts by the
// clock gives its next starting time. Another start key gives an empty text, which leaves the
// label blank.
std::string startRuleText(const Tournament::TournamentGameConfig& config) {
    if (config.startkey() == Tournament::START_KEY_WHEN_FULL)
        return fmt::format("start with {} players", config.minapplycount());
    return startsByTheClock(config.startkey()) ? fmt::format("start at {}", config.timestartnextgame()) : "";
}

std::string playersText(int count) {
    return fmt::format("{} {}", count, count > 1 ? "players" : "player");
}

GCButton* makeRowButton(const FoolButton& layout, std::string_view title, MenuCallback callback) {
    GCButton* button = GCButton::create(layout, std::move(callback));
    button->SetButtonTitleWithLabel(makeLabel(kRowText.withText(title), Align::Left), kRowTitleOffset);
    return button;
}

} // namespace

// The null check has to be here, because the window reads the room without one as soon as it is
// entered.
EnterTournamentLayer* EnterTournamentLayer::create(RoomListLayer* roomList, TournamentRoomPtr room) {
    return room ? make<EnterTournamentLayer>(roomList, std::move(room)) : nullptr;
}

EnterTournamentLayer::EnterTournamentLayer(RoomListLayer* roomList, TournamentRoomPtr room)
    : SignUpWindow(std::move(room), kVeilOpacity), m_pRoomList(roomList) {}

void EnterTournamentLayer::onEnter() {
    SignUpWindow::onEnter();
    m_pCloseMenu = addTo(*this, makeButton(kCloseButton, {this, &EnterTournamentLayer::OnClickClose}), kCloseZ);
    // The window's onTouchBegan claims even the touches inside the frame, so a button that was not
    // raised above it would get none.
    raiseAbove(*this, *m_pCloseMenu);
    addLeftPanel();
    ShowRightUI();
}

void EnterTournamentLayer::addLeftPanel() {
    addChild(makeSprite(kStartPicture));
    addChild(makeLabel(kRowText, startRuleText(m_pRoom->m_config), Align::Left));

    GCButton* rewards = makeRowButton(kRewardsButton, "Rewards", {this, &EnterTournamentLayer::OnClickRewardBn});
    GCButton* details =
        makeRowButton(kDetailsButton, "Tournament Details", {this, &EnterTournamentLayer::OnClickDetailsBn});
    raiseAbove(*this, {addTo(*this, rewards), addTo(*this, details)});

    for (const Point position : kRowDividerPositions) addChild(makeDivider(position, kRowDividerStretch));
    addTo(*this, makeDivider(kMiddleDividerPosition, kMiddleDividerStretch))->setRotation(-90);
    for (const Point position : kArrowPositions) addChild(makeSprite(kArrow.at(position)));
}

// The right half

void EnterTournamentLayer::ShowRightUI() {
    // The order matters: the old half goes first, then followRoom may exchange the record, and
    // what follows reads m_pRoom for the state, the fee and the counts.
    RemoveRightUI();
    followRoom();
    m_pRightUI = addTo(*this, Node::create());

    // The record alone decides between the two halves, so m_iApplied has to be up to date before
    // this runs.
    const bool applied = m_pRoom->m_iApplied != 0;
    if (applied) {
        addWaitingRoom();
    } else {
        addOffer();
    }

    GCButton* action =
        GCButton::create(applied ? kQuitButton : kSignUpButton, {this, &EnterTournamentLayer::OnClickRegAndQuit});
    action->SetButtonTitleWithLabel(makeLabel(kActionTitle.withText(applied ? "Quit" : "Sign up")), kActionTitleOffset);
    raiseAbove(*this, *addTo(*m_pRightUI, action));

    // Or else a touch on the sheet would reach the new buttons beneath it, and spend chips unseen.
    if (m_pSheet) m_pSheet->takeTouchesFirst();
}

// The parts of the right half hang on one node, so a single removal takes them all away. The
// member is null from then until ShowRightUI makes the next node.
void EnterTournamentLayer::RemoveRightUI() {
    removeChild(std::exchange(m_pRightUI, nullptr));
}

// A new room list brings new records, and only those hear from the hall. Until its own is complete the old one serves.
void EnterTournamentLayer::followRoom() {
    // The lookup uses the three numbers that identify the room, since the record held here may
    // belong to an earlier list. The sheet has its own pointer, so an open one goes on showing the
    // record it was created with.
    TournamentRoomPtr current = clientState().GetTournamentGameRoomConfig(
        m_pRoom->m_iGameType, m_pRoom->m_iTournamentGameType, m_pRoom->m_iRoomID);
    if (current && current->m_iConfigResult == 0) m_pRoom = std::move(current);
}

void EnterTournamentLayer::addOffer() {
    const std::int64_t fee = m_pRoom->m_config.applyfee();
    Sprite* feePicture = addTo(*m_pRightUI, makeSprite(kFeePicture));
    // The label is a child of the picture, so its position of {0, 10} counts from there, and the
    // anchor makes that the label's lower left corner. A fee of 500 reads "500 chips", and 0 reads
    // "Free".
    addTo(*feePicture, makeLabel(kFee, fee > 0 ? fmt::format("{} chips", fee) : "Free"))->setAnchor({0, 0});

    // The sign-up button appears in either case. Without enough chips, pressing it leads to the
    // same recharge box as this button.
    if (!canAfford(*m_pRoom)) {
        GCButton* recharge = GCButton::create(kRechargeButton, {this, &EnterTournamentLayer::OnClickChargeNotice});
        raiseAbove(*this, *addTo(*m_pRightUI, recharge));
    }
    m_pRightUI->addChild(makeLabel(kSignedUp));
    m_pRightUI->addChild(makeLabel(kPlayers, playersText(m_pRoom->m_iApplyUserCount)));
}

void EnterTournamentLayer::addWaitingRoom() {
    const int applicants = m_pRoom->m_iApplyUserCount;
    m_pRightUI->addChild(makeLabel(kWaiting, playersText(applicants) + ",please wait!"));
    // The bar and the ratio share one position, and the bar is added first so that the text lies
    // on top of it. With 12 applicants of 30 the bar is 40 percent full and the text reads
    // "12/30".
    addTo(*m_pRightUI, SignUpBar::create(kRatio.position()))->showApplicantsOf(*m_pRoom);
    m_pRightUI->addChild(makeLabel(kRatio, fmt::format("{}/{}", applicants, m_pRoom->m_config.minapplycount())));
}

// Buttons

void EnterTournamentLayer::OnClickClose() {
    RoomRequests(*m_pRoom).removePreApplicant();
    m_pRoomList->closeSignUpPopup();
}

void EnterTournamentLayer::OnClickRegAndQuit() {
    // One handler serves both buttons and looks at the record when pressed. Neither request
    // touches m_iApplied or the display here; that waits for the answer.
    if (m_pRoom->m_iApplied) {
        countEvent("onExitTournament");
        RoomRequests(*m_pRoom).withdraw();
        return;
    }
    countEvent("onEnterTournament");
    if (canAfford(*m_pRoom)) {
        RoomRequests(*m_pRoom).apply();
    } else {
        OnClickChargeNotice();
    }
}

void EnterTournamentLayer::OnClickChargeNotice() {
    GameMsgBox::SharedGameMsgBox()->ShowMsgBox(fmt::format("{}chips", m_pRoom->m_config.applyfee()), this,
                                               kMsgBoxRecharge, {this, &EnterTournamentLayer::OnCallChipMall});
}

void EnterTournamentLayer::OnCallChipMall() {
    // Left open, the popup would swallow the mall's touches.
    OnClickClose();
    m_pRoomList->OnCallBackMall();
}

void EnterTournamentLayer::OnClickRewardBn() {
    countEvent("onTournamentReward");
    showSheet(kSheetRewards);
}

void EnterTournamentLayer::OnClickDetailsBn() {
    countEvent("onTournamentDetails");
    showSheet(kSheetDetails);
}

void EnterTournamentLayer::showSheet(int mode) {
    // The sheet brings its own close button, so the popup's is hidden until closeSheet shows it
    // again.
    m_pSheet = addTo(*this, RewardAndDetalils::create(this, m_pRoom, mode), kSheetZ);
    SetCloseBtnVisible(false);
}

void EnterTournamentLayer::closeSheet() {
    SetCloseBtnVisible(true);
    // Once m_pSheet is null, ShowRightUI no longer tries to put a sheet ahead of the new buttons.
    removeChild(std::exchange(m_pSheet, nullptr));
}

void EnterTournamentLayer::SetCloseBtnVisible(bool visible) {
    m_pCloseMenu->setVisible(visible);
}

// The hall's answers

void EnterTournamentLayer::OnApplyTournament(const Tournament::ApplyTournamentResponse& response) {
    // After a refusal the popup stays as it is, and checkIsAccepted has already shown the reason
    // if it has a text for it.
    if (!checkIsAccepted(response)) return;

    const int seconds = response.intervaltostartbyseconds();
    // Both conditions are needed, as a room that starts when full has no time to wake anybody for.
    // 150 seconds set an alarm and announce 2 minutes, since the division drops the rest; 119
    // seconds only bring the plain success toast.
    if (startsByTheClock(response.startkey()) && seconds >= kShortestAlarmSeconds) {
        DeviceBridge::sharedDevice()->getStringByKey3("settournamentalarm", std::to_string(response.tournamentroomid()),
                                                      std::to_string(seconds));
        showSignUpToast(fmt::format("Tournament will begin in {} minutes, get ready!", seconds / kSecondsPerMinute));
    } else {
        showSignUpToast(kSignUpSuccess);
    }
    RoomRequests(*m_pRoom).askPlayerCount();
    ShowRightUI();
}

void EnterTournamentLayer::OnExitTournament(const Tournament::ExitTournamentResponse& response) {
    if (response.result() == 0) {
        showSignUpToast("Sign up cancelled, buy-in refunded");
        // The alarm is cancelled for every room that starts by the clock, even if the sign-up came
        // too late to set one.
        if (startsByTheClock(m_pRoom->m_config.startkey())) {
            DeviceBridge::sharedDevice()->getStringByKey3("canceltournamentalarm", std::to_string(m_pRoom->m_iRoomID),
                                                          std::nullopt);
        }
    }
    // This runs after a failed withdrawal too, so that the player count and the buttons follow the
    // record either way.
    RoomRequests(*m_pRoom).askPlayerCount();
    ShowRightUI();
}
