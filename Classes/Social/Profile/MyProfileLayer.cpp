/*
 * Shows a player's record and takes a guest's changes to his own. init builds the widgets without
 * data; setInitUserInfo then fills them from a record and settles whether the nickname is a field
 * or a plain label. A changed nickname goes into the client's own record, then to other screens by
 * a notification, then to the server. Of the figures, the chips alone are redrawn later, from the
 * client state. A logout passes through a confirmation dialog and ends at the delegate.
 */
#include "Classes/Social/Profile/MyProfileLayer.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Dialogs/BannedWords.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Social/Common/UserDetails.h"
#include "Classes/Social/Profile/GameAvatarLayer.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Services/Settings.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr FoolText kTitle{"Profile", kSocialTextColor, 18, {284, 279}};
constexpr FoolImage kAvatar{{}, {108, 220}};
constexpr float kAvatarScale = 1.25f;
constexpr FoolButton kChangeAvatarButton{"bn_Profile_changeAvatar_s01.png", {100, 185}};

constexpr FoolText caption(std::string_view text, Point position, int width = 40) {
    return {text, kSocialCaptionColor, 12, position, {width, 15}};
}

// The text is empty because showFigures sets it once a record is known.
constexpr FoolText value(Point position, int width = 40) {
    return {"", kSocialTextColor, 12, position, {width, 15}};
}

constexpr DetailLine kUserID{caption("ID: ", {174, 245}), value({245, 245}, 100)};
constexpr DetailLine kChips{caption("Chip: ", {344, 245}), value({443, 245}, 130)};
constexpr DetailLine kCoupons{caption("Coupon: ", {349, 225}, 50), value({443, 225}, 130)};
constexpr DetailLine kLevel{caption("Level: ", {174, 205}), value({245, 205}, 100)};
constexpr DetailLine kGames{caption("Play: ", {174, 185}), value({213, 185})};
constexpr DetailLine kWins{caption("Win: ", {259, 185}), value({294, 185})};
constexpr DetailLine kLosses{caption("Lose: ", {344, 185}), value({379, 185})};
constexpr DetailLine kWinRate{caption("Win rate: ", {439, 185}, 50), value({494, 185})};
constexpr FoolImage kExperienceBar{{}, {235, 205}};

constexpr FoolText kNickNameCaption = caption("Nick: ", {174, 225});
constexpr FoolText kNickName{"", kWhite, 12, {241, 225}, {92, 15}};
constexpr FoolEdit kNickNameField{"", kWhite, "img_Empty10X10.png", {87, 24}, {238, 225}};
constexpr FoolImage kNickNameGround{"img_MyProfile_Nickname.png", {238, 224}};
// How far the pencil on the right of that picture reaches into the edit box.
constexpr Size kPencilInTheField{6, 0};
constexpr std::size_t kLongestNickName = 64;

constexpr FoolControl kPresents{{450, 137}, {284, 100}};
constexpr FoolImage kPresentsWatermark{"img_MyProfile_PresentWatermark.png", {284, 98}};
constexpr FoolText kPresentsCaption{"Present", kSocialAccentColor, 12, {90, 155}};

// The picture behind the nickname is added after the field, so the field and the label need this
// higher order to be drawn over it.
constexpr int kNickNameZOrder = 10;
constexpr int kChooserZOrder = 103;

// Spaced from the sign, unlike on the other social screens.
std::string profileChipsText(std::int64_t chips) {
    return fmt::format("$ {}", chips);
}

// The login type saved in the settings decides this, not anything in a player's record.
bool amGuest() {
    return Settings::shared().getString(UD_KEY_STR_LOGINTYPE) == kLoginTypeGuest;
}

// Rounded down. Unlike on the other social screens, draws do not count.
int percentOfDecidedGames(const SuserFullInfo& user) {
    const std::uint64_t decided = std::uint64_t{user.m_uWinCount} + user.m_uLostCount;
    // Without this return a player with no decided game would give 0 / 0, a NaN, whose conversion
    // to int is undefined.
    if (decided == 0) return 0;
    return static_cast<int>(static_cast<float>(user.m_uWinCount) / static_cast<float>(decided) * 100);
}

} // namespace

MyProfileLayer* MyProfileLayer::create() {
    return makeAndInit<MyProfileLayer>();
}

bool MyProfileLayer::init() {
    addWindow(kTitle);
    // The head of user 0 with index -1 is shown until setInitUserInfo brings a record. When the
    // control cannot be made, init ends before the labels exist, and showFigures uses those
    // without a check.
    m_pAvatar = addTo(*this, AvatarControl::create(AvatarControl::headPictureOf(0, -1)));
    if (!m_pAvatar) return false;
    m_pAvatar->setPosition(kAvatar.position());
    m_pAvatar->setScale(kAvatarScale);
    m_pAvatar->setTouchPriority(kControlTouchPriority);

    addFigures();

    addChild(makeLabel(kNickNameCaption, Align::Left));
    m_pNickNameField = addEditBox(kNickNameField, kLongestNickName, kNickNameZOrder);
    m_pNickNameField->setTouchPriority(kControlTouchPriority);
    m_pNickNameField->setDelegate(this);
    m_pNickNameField->setCoverAtRight(toWindow(kPencilInTheField).width);

    addFrame(kPresents);
    addChild(makeSprite(kPresentsWatermark));
    addChild(makeLabel(kPresentsCaption));
    return true;
}

void MyProfileLayer::addFigures() {
    m_pUserID = addLine(*this, kUserID, Align::Left);
    m_pChips = addLine(*this, kChips, Align::Left);
    m_pCoupons = addLine(*this, kCoupons, Align::Left);
    m_pLevel = addLine(*this, kLevel, Align::Left);
    m_pGames = addLine(*this, kGames, Align::Left);
    m_pWins = addLine(*this, kWins, Align::Left);
    m_pLosses = addLine(*this, kLosses, Align::Left);
    m_pWinRate = addLine(*this, kWinRate, Align::Left);
    m_pExperience = addExperienceBar(*this, kExperienceBar);
}

// Whoever is shown: the answer only keeps my record in the client state fresh.
void MyProfileLayer::CallBackFadeInEnd() {
    sender().QueryUseInfo(me().m_uUserID);
}

void MyProfileLayer::tellDelegateOfClose() {
    if (m_pDelegate) m_pDelegate->onMyProfileLayerDidClose();
}

// The record

void MyProfileLayer::setInitUserInfo(const SuserFullInfo& user, bool readOnly) {
    // What follows adds either a label or a button and a picture to the panel, and nothing here
    // takes them away again, so a second call would lay another set over the first.
    showAvatar(user);
    showFigures(user);

    // A player with another login type sees a plain label even on his own record, yet his chips
    // are still kept up to date below.
    const bool isEditable = !readOnly && user.m_uUserID == me().m_uUserID && amGuest();
    m_pNickNameField->setVisible(isEditable);
    if (isEditable) {
        offerChanges(user.m_strNickName);
    } else {
        addChild(makeLabel(kNickName, user.m_strNickName, Align::Left), kNickNameZOrder);
    }
    // The lobby's panel shows my own record, whose total the hall may tell while it is open.
    if (!readOnly && user.m_uUserID == me().m_uUserID) {
        observeOncePerFrame(NOTIFICATION_TOTAL_TOLD, &MyProfileLayer::showMyChips);
    }
}

void MyProfileLayer::updateUserAvatar(const SuserFullInfo& user) {
    if (m_pAvatar->isRunning()) showAvatar(user);
}

void MyProfileLayer::showAvatar(const SuserFullInfo& user) {
    m_pAvatar->setAvatarWithUrl(user.m_strAvatar, AvatarControl::headPictureOf(user.m_uUserID, user.m_iAvatarIndex));
}

// The record given to setInitUserInfo is not kept, so the new total is read from the client state.
// The other figures stay as they were first shown.
void MyProfileLayer::showMyChips() {
    m_pChips->setText(profileChipsText(me().m_llTotalScore));
}

// Draws count as games played but not in the rate: 6 wins, 3 losses and 1 draw show 10 games and
// 66%, since 6 of 9 is 66.67, rounded down.
void MyProfileLayer::showFigures(const SuserFullInfo& user) {
    m_pUserID->setText(std::to_string(user.m_uUserID));
    m_pChips->setText(profileChipsText(user.m_llTotalScore));
    m_pCoupons->setText(std::to_string(user.m_iCoupon));
    showLevel(*m_pLevel, *m_pExperience, user.m_iExperience);
    m_pGames->setText(std::to_string(std::uint64_t{user.m_uWinCount} + user.m_uLostCount + user.m_uDrawCount));
    m_pWins->setText(std::to_string(user.m_uWinCount));
    m_pLosses->setText(std::to_string(user.m_uLostCount));
    m_pWinRate->setText(fmt::format("{}%", percentOfDecidedGames(user)));
}

// Changes

void MyProfileLayer::offerChanges(const std::string& nickName) {
    // The button lies on the head, and is asked first because it registers later.
    Menu* button = addTo(*this, makeButton(kChangeAvatarButton, {this, &MyProfileLayer::onChangeMyAvatar}));
    // This equals the head's priority, which leaves the order of registration to decide between
    // the two. A priority asked later than the head's would let the head take the touch.
    button->setTouchPriority(kControlTouchPriority);
    addChild(makeSprite(kNickNameGround));
    m_pNickNameField->setText(nickName);
}

void MyProfileLayer::onChangeMyAvatar() {
    addChild(GameAvatarLayer::Create(this), kChooserZOrder);
}

// A refused name returns before anything is stored or sent. Otherwise the client's record changes
// before the notification goes out, so that a screen redrawing on it can read the new name there.
// The server's answer is not awaited here.
void MyProfileLayer::editBoxEditingDidEnd(EditBox* box) {
    const std::string& nickName = box->text();
    if (refuseBannedWords(nickName)) return;

    me().m_strNickName = nickName;
    NotificationCenter::shared().post(NOTIFICATION_MAINMENU_MODIFY_NICKNAME);
    sender().ModifyUserInfo(me().m_uUserID, {{GameServer::USER_FIELD_NICKNAME, nickName}});
}

// The account

void MyProfileLayer::onLogout() {
    // A dialog still held is removed before the next is asked for, so repeated calls do not pile
    // them up. onConfirmationLayerDidClose clears the pointer.
    removeChild(getConfirmationLayer());
    setConfirmationLayer(ConfirmationLayer::ask(*this, this, "Logout, Are you sure?", ConfirmationKind::Logout));
}

// The dialog's kind comes back in userData, and an OK for another kind does nothing. The logout
// itself is left to the delegate; without one, an OK only closes the panel.
void MyProfileLayer::onConfirmationLayerDidOK(void* userData) {
    if (confirmationKindOf(userData) != ConfirmationKind::Logout) return;
    onClose();
    if (m_pDelegate) m_pDelegate->onSettingsLayerWillLogout();
}

void MyProfileLayer::onRegister() {
    sender().DisconnectRoomSocket();
    NotificationCenter::shared().post(NOTIFICATION_GOTO_REGISTER);
}

std::string MyProfileLayer::GetMyAccount() {
    return Settings::shared().getString(UD_KEY_STR_ACCOUNT);
}
