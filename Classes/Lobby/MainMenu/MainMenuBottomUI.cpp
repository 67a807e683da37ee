/*
 * Builds the bar when it enters the stage and fills it from the client's own user data, which is
 * read afresh at each update and not kept here. The child pointers are valid only between onEnter
 * and onExit, and the update methods rely on them. Clicks open nothing themselves: each one goes
 * to the lobby as a LobbyCommand number, and the lobby decides what follows. The lobby is also
 * asked for an open profile, so that its head changes together with the bar's.
 */
#include "Classes/Lobby/MainMenu/MainMenuBottomUI.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Social/Common/UnreadBadge.h"
#include "Classes/Social/Profile/MyProfileLayer.h"
#include "Classes/State/ClientState.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_MainMenu_BottomBackground.png", {284, 20}};
constexpr FoolButton kMallButton{"bn_MainMenu_Mall.png", {312, 20}};
constexpr FoolButton kFriendsButton{"bn_MainMenu_Friends.png", {222, 20}};
constexpr FoolButton kMsgCenterButton{"bn_MainMenu_MessageCenter.png", {132, 20}};
constexpr FoolButton kSettingsButton{"bn_MainMenu_Settings.png", {42, 20}};
constexpr FoolButton kTalkTimeButton{"bn_MainMenu_GetTalkTime.png", {402, 20}};

// The badge sits 33 points right of the message button's position and 7 above it, so the three
// positions have to be moved together.
constexpr FoolImage kUnreadBadge{"img_MainMenu_MsgCountBg.png", {165, 27}};
constexpr FoolText kUnreadCount{"", kWhite, 8, {165, 29}};
constexpr int kBadgeZOrder = 2;

// Names no picture, as only the position is used; the picture depends on the user and comes from
// myDefaultHead.
constexpr FoolImage kAvatar{{}, {542, 25}};
constexpr float kAvatarScale = 0.75f;
constexpr FoolText kNickName{"", {243, 243, 243}, 10, {485, 27}, {75, 17}};
// How far the head's rim reaches into the name's box, with two points to spare.
constexpr Size kHeadInTheName{5, 0};
constexpr FoolText kChips{" 0", {255, 255, 0}, 10, {485, 12}};
constexpr FoolImage kChipsIcon{"img_MainMenu_ChipsIcon.png", {485, 12}};
constexpr int kPlayerZOrder = 101;

std::string myDefaultHead() {
    return AvatarControl::headPictureOf(me().m_uUserID, me().m_iAvatarIndex);
}

} // namespace

MainMenuBottomUI* MainMenuBottomUI::create(CMainMenuVEZ* lobby) {
    return make<MainMenuBottomUI>(lobby);
}

// OnUpdateMyInfo comes last because it uses the badge, the count and all that InitAvatar makes. It
// also calls the lobby, so m_pLobby must be valid by the time the bar enters.
void MainMenuBottomUI::onEnter() {
    GCGameLayer::onEnter();
    addChild(makeSprite(kBackground));
    addChild(makeButton(kMallButton, {this, &MainMenuBottomUI::OnClickMall}));
    addChild(makeButton(kFriendsButton, {this, &MainMenuBottomUI::OnClickFriends}));
    addChild(makeButton(kMsgCenterButton, {this, &MainMenuBottomUI::OnClickMsgCenter}));
    addChild(makeButton(kSettingsButton, {this, &MainMenuBottomUI::OnClickSetting}));
    addChild(makeButton(kTalkTimeButton, {this, &MainMenuBottomUI::OnClickGetTalk}));
    m_pUnreadBadge = addTo(*this, makeSprite(kUnreadBadge), kBadgeZOrder);
    m_pUnreadCount = addTo(*this, makeLabel(kUnreadCount), kBadgeZOrder + 1);
    InitAvatar();
    OnUpdateMyInfo();
}

void MainMenuBottomUI::onExit() {
    // The pointers are dropped because the next onEnter makes new children; until then none of the
    // update methods may be called.
    GCGameLayer::onExit();
    m_pAvatar = nullptr;
    m_pNickName = m_pChips = m_pUnreadCount = nullptr;
    m_pChipsIcon = m_pUnreadBadge = nullptr;
}

void MainMenuBottomUI::InitAvatar() {
    // Without its head picture the bar shows no head, but the name and the chips all the same.
    m_pAvatar = addTo(*this, AvatarControl::create(myDefaultHead(), {}, {}, kAvatarMask), kPlayerZOrder);
    // The head is the one child that may be missing, so each later use of m_pAvatar checks for
    // null, while the labels and sprites are used unchecked.
    if (m_pAvatar) {
        // The lobby's own touch area, which takes in the name and the chips, opens the profile.
        m_pAvatar->setTouchEnabled(false);
        m_pAvatar->setPosition(kAvatar.position());
        // Scaled about the middle of the head, which would otherwise move over the edge of the screen.
        m_pAvatar->setAnchor({0, 0});
        m_pAvatar->setScale(kAvatarScale);
    }

    m_pNickName = addTo(*this, makeLabel(kNickName), kPlayerZOrder);
    m_pNickName->setCoverAtRight(toWindow(kHeadInTheName).width);
    m_pChips = addTo(*this, makeLabel(kChips), kPlayerZOrder);
    m_pChipsIcon = addTo(*this, makeSprite(kChipsIcon), kPlayerZOrder + 1);
}

void MainMenuBottomUI::OnUpdateMyInfo() {
    m_pNickName->setText(me().m_strNickName);
    // The default head is worked out again each time, since it depends on the user ID and avatar
    // index, which may have changed with the rest.
    if (m_pAvatar) m_pAvatar->setAvatarWithUrl(me().m_strAvatar, myDefaultHead());
    showChips(me().m_llTotalScore);
    OnUpdateUnReadMsgCount();
    // Null while no profile is open.
    if (MyProfileLayer* profile = m_pLobby->getMyProfileLayer()) profile->updateUserAvatar(me());
}

// Blanks only name, head and chips; the unread count and an open profile keep what they show.
void MainMenuBottomUI::OnResetMyInfo() {
    m_pNickName->setText("");
    if (m_pAvatar) m_pAvatar->setAvatarWithUrl("");
    showChips(0);
}

// Icon and number stay centred as a pair, however long the number is.
void MainMenuBottomUI::showChips(std::int64_t chips) {
    // The text has to be set first, because the icon is placed by the label's new width. The
    // leading blank keeps the digits off the icon, as the two boxes touch.
    m_pChips->setText(fmt::format(" {}", chips));
    // Each part moves by half the other's width. With a label 40 wide and an icon 12 wide, the
    // icon's centre is at 465 and the label's at 491; they span 459 to 471 and 471 to 511, a pair
    // centred on 485.
    m_pChipsIcon->setPosition(kChips.position() - Point(m_pChips->contentSize().width / 2, 0));
    m_pChips->setPosition(kChips.position() + Point(m_pChipsIcon->contentSize().width / 2, 0));
}

void MainMenuBottomUI::OnUpdateUnReadMsgCount() {
    showUnreadCount(*m_pUnreadBadge, *m_pUnreadCount);
}

void MainMenuBottomUI::OnClickMall() {
    m_pLobby->HanleTouchEventByIndex(kLobbyMall);
}

void MainMenuBottomUI::OnClickFriends() {
    m_pLobby->HanleTouchEventByIndex(kLobbyFriends);
}

void MainMenuBottomUI::OnClickMsgCenter() {
    m_pLobby->HanleTouchEventByIndex(kLobbyMsgCenter);
}

void MainMenuBottomUI::OnClickSetting() {
    m_pLobby->HanleTouchEventByIndex(kLobbySettings);
}

void MainMenuBottomUI::OnClickGetTalk() {
    m_pLobby->HanleTouchEventByIndex(kLobbyTalkTime);
}
