/*
 * Builds the settings panel and carries out what the player chooses in it. init() lays a
 * half-transparent veil, the title and a vertical scroll view whose content comes from makeRows().
 * Each switch reads its stored value when its row is built and writes it back through store() in
 * its change handler. The buttons for feedback, help and logout end in closeAndTell(), which
 * closes the panel before it passes the choice to the delegate; logout first asks through a
 * ConfirmationLayer.
 */
#include "Classes/Lobby/Settings/SettingsLayer.h"

#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Platform/Engine/Widgets/Switch.h"

using namespace engine;

namespace {

// About half of the full 255, so the screen below stays visible but dimmed.
constexpr std::uint8_t kVeilOpacity = 128;
constexpr FoolImage kBackground{"img_settingLayer_bg.png", {284, 160}};
constexpr FoolImage kTitleBar{"img_common_title_bg-0.png", {284, 300}};
constexpr FoolButton kBackButton{"bn_InformLayer_Back_s01.png", {25, 300}};
constexpr int kBackButtonZOrder = 10;
constexpr FoolText kTitle{"System settings", {255, 238, 247}, 18, {284, 300}};
constexpr FoolControl kView{{550, 238}, {10, 8}};

// All that follows scrolls.
constexpr FoolControl kRows{{550, 350}, {0, -112}};
constexpr char kSheetPicture[] = "img_nine_bg-1.png";
// The first sheet spans y 145 to 345 and holds the five rows from Language (325) to Sound (165).
// The second spans 5 to 125 and holds Feedback (105) to Logout (25). A new row needs a taller
// sheet, and kRows must grow with it.
constexpr FoolControl kSheets[] = {{{527, 200}, {274, 245}}, {{527, 120}, {274, 65}}};
constexpr FoolImage kSeparator{"img_common_line-1.png"};
// Each line lies halfway between two rows of the same sheet, such as 305 between 325 and 285.
// There is none between Sound and Feedback, where the gap between the sheets parts them.
constexpr Point kSeparatorPlaces[] = {{274, 305}, {274, 265}, {274, 225}, {274, 185}, {274, 85}, {274, 45}};

constexpr Color kBrown{108, 63, 15};

// The y is measured within the scrolled content, not on the screen. Rows of one sheet are 40
// apart, and addRow() reuses this y for the row's controls.
constexpr FoolText rowName(std::string_view text, int y) {
    return {text, kBrown, 14, {100, y}, {150, 18}};
}

constexpr FoolText kLanguage = rowName("Language", 325);
constexpr FoolText kDownloadAvatar = rowName("Download Avatar", 285);
constexpr FoolText kShowBroadcast = rowName("Show Broadcast", 245);
constexpr FoolText kMusic = rowName("Music", 205);
constexpr FoolText kSound = rowName("Sound", 165);
constexpr FoolText kFeedback = rowName("Feedback", 105);
constexpr FoolText kHelp = rowName("Help", 65);
constexpr FoolText kLogout = rowName("Logout", 25);

// Each stands in this column, level with the name of its row.
constexpr FoolControl kControlColumn{{}, {475, 0}};
constexpr FoolText kCurrentLanguage{"English", kBrown, 14, {}, {150, 18}};
// Has no place of its own, like the titles around it, because addRow() sets the position.
constexpr FoolButton kRowButton{"bn_Setting_Common_s01.png", {}};
constexpr FoolText kFeedbackTitle{"OK", kWhite, 14, {}, {75, 18}};
constexpr FoolText kHelpTitle{"View", kWhite, 14, {}, {75, 18}};
constexpr FoolText kLogoutTitle{"OK", kWhite, 14, {}, {150, 18}};
constexpr Switch::Pictures kSwitchPictures{"img_Settings_SwitchMask.png", "img_Settings_SwitchOn.png",
                                           "img_Settings_SwitchOff.png", "img_Settings_SwitchThumb.png"};

void addRow(Node& rows, const FoolText& name, std::initializer_list<Node*> controls) {
    rows.addChild(makeLabel(name, Align::Left));
    // All controls of a row get the same point, so their order in the list is the drawing order: a
    // button has to come before its title or it would cover it.
    for (Node* control : controls) addTo(rows, control)->setPosition({kControlColumn.position().x, name.position().y});
}

// Flushes with each change, so closing the panel has nothing left to save.
void store(const char* key, const Switch& control) {
    Settings::shared().setBool(key, control.isOn());
    Settings::shared().flush();
}

} // namespace

SettingsLayer* SettingsLayer::create() {
    return makeAndInit<SettingsLayer>();
}

bool SettingsLayer::init() {
    setOpacity(kVeilOpacity);
    // Children register after their parent: the controls are asked first, then the view, and last the panel.
    takeTouches(*this, kMenuTouchPriority);

    addChild(makeSprite(kBackground));
    addChild(makeSprite(kTitleBar));
    // The higher order keeps the button in front of the scroll view, which is added after it.
    addChild(makeButton(kBackButton, {this, &SettingsLayer::onClose}), kBackButtonZOrder);
    addChild(makeLabel(kTitle));

    // makeRows() runs as an argument here, so the switches have already been raised above the
    // panel when the view is created.
    ScrollView* view = addTo(*this, ScrollView::create(kView.size(), makeRows()));
    view->setPosition(kView.position());
    view->setDirection(ScrollView::Direction::Vertical);
    // The offset is the view's height less the content's, 238 - 350 = -112. It makes the view open
    // at the top rows rather than at Logout, and must change along with either height.
    view->setContentOffset(kRows.position());
    raiseAbove(*this, *view);
    return true;
}

Node* SettingsLayer::makeRows() {
    Layer* rows = Layer::create();
    rows->setContentSize(kRows.size());
    for (const FoolControl& sheet : kSheets) {
        addTo(*rows, makeNineSlice({kSheetPicture}, sheet.size()))->setPosition(sheet.position());
    }
    for (const Point place : kSeparatorPlaces) rows->addChild(makeSprite(kSeparator.at(place)));

    // This row has a plain text in place of a control, so the language can be read here but not
    // changed.
    addRow(*rows, kLanguage, {makeLabel(kCurrentLanguage, kCurrentLanguage.text)});
    addSwitchRow(*rows, kDownloadAvatar, UD_KEY_DOWNLOAD_AVATAR, {this, &SettingsLayer::onDownloadAvatarChanged});
    addSwitchRow(*rows, kShowBroadcast, UD_KEY_BOOL_SHOWXIAOLABA, {this, &SettingsLayer::onShowXiaolabaChange});
    addSwitchRow(*rows, kMusic, UD_KEY_BOOL_MUSIC, {this, &SettingsLayer::onMusicValueChanged});
    addSwitchRow(*rows, kSound, UD_KEY_BOOL_SOUND, {this, &SettingsLayer::onSoundValueChanged});
    addButtonRow(*rows, kFeedback, kFeedbackTitle, {this, &SettingsLayer::onShowFeedback});
    addButtonRow(*rows, kHelp, kHelpTitle, {this, &SettingsLayer::onShowHelp});
    addButtonRow(*rows, kLogout, kLogoutTitle, {this, &SettingsLayer::onLogout});
    return rows;
}

void SettingsLayer::addSwitchRow(Node& rows, const FoolText& name, const char* key, Callback<Switch> onChange) {
    Switch* control = Switch::create(kSwitchPictures, std::move(onChange));
    // A key that has not been stored yet reads as true, so these settings start switched on.
    control->setOn(Settings::shared().getBool(key, true));
    raiseAbove(*this, *control);
    addRow(rows, name, {control});
}

void SettingsLayer::addButtonRow(Node& rows, const FoolText& name, const FoolText& title, MenuCallback onPress) {
    addRow(rows, name, {makeButton(kRowButton, std::move(onPress)), makeLabel(title)});
}

void SettingsLayer::onDownloadAvatarChanged(const Switch* sender) {
    countEvent("onDownloadAvatarChanged");
    // The running client keeps its own copy of this setting, so it is updated together with the
    // stored one.
    clientState().m_bDownloadAvatar = sender->isOn();
    store(UD_KEY_DOWNLOAD_AVATAR, *sender);
}

void SettingsLayer::onShowXiaolabaChange(const Switch* sender) {
    countEvent("onShowXiaolabaChange");
    store(UD_KEY_BOOL_SHOWXIAOLABA, *sender);
}

void SettingsLayer::onMusicValueChanged(const Switch* sender) {
    countEvent("onMusicValueChanged");
    store(UD_KEY_BOOL_MUSIC, *sender);
    // Posted after store(), so a receiver that reads the setting finds the new value.
    postNotification(NOTIFICATION_SWITCHUPDATE_BACKMUSIC);
}

void SettingsLayer::onSoundValueChanged(const Switch* sender) {
    countEvent("onSoundValueChanged");
    store(UD_KEY_BOOL_SOUND, *sender);
}

void SettingsLayer::onShowFeedback() {
    countEvent("onShowFeedback");
    closeAndTell(&SettingsLayerDelegate::onSettingsLayerFeedback);
}

void SettingsLayer::onShowHelp() {
    countEvent("SettingsLayer.onShowHelp");
    closeAndTell(&SettingsLayerDelegate::onSettingsLayerClickHelp);
}

void SettingsLayer::onLogout() {
    countEvent("onLogout");
    // A dialog left from an earlier press is taken away first, so the panel has one at most.
    // Nothing is logged out yet: that waits for onConfirmationLayerDidOK().
    removeChild(m_pConfirmationLayer);
    setConfirmationLayer(ConfirmationLayer::ask(*this, this, "Logout, Are you sure?", ConfirmationKind::Logout));
}

void SettingsLayer::onConfirmationLayerDidOK(void* userData) {
    // The dialog hands back the kind it was asked with; an OK for another kind does nothing here.
    if (confirmationKindOf(userData) == ConfirmationKind::Logout) {
        closeAndTell(&SettingsLayerDelegate::onSettingsLayerWillLogout);
    }
}

void SettingsLayer::closeLayer() {
    if (m_pDelegate) m_pDelegate->onSettingsLayerDidClose();
    removeFromParent();
}

// Gives the exits one common order. For help, the delegate hears onSettingsLayerDidClose() and
// then onSettingsLayerClickHelp(). Without a delegate the panel just closes.
void SettingsLayer::closeAndTell(void (SettingsLayerDelegate::*tell)()) {
    closeLayer();
    if (m_pDelegate) (m_pDelegate->*tell)();
}
