// The form: its two fields, its place above the keyboard, and its buttons.
#include "Classes/Social/Feedback/FeedbackLayer.h"

#include "Classes/AppFrame/Dialogs/BannedWords.h"
#include "Classes/AppFrame/Dialogs/DialogPictures.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Helpers/ClientVersion.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Services/Log.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Engine/Widgets/Characters.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kCaptionColor{173, 78, 82};
constexpr Color kTypingColor{166, 166, 166};

constexpr FoolImage kWindow{kDialogFramePicture, {284, 160}};
constexpr FoolButton kCancelButton{kDialogCancelPicture, {351, 91}};
constexpr FoolButton kSendButton{kDialogOKPicture, {217, 91}};
constexpr FoolText kCancelTitle{"Cancel", kWhite, 12, {351, 91}, {60, 15}};
constexpr FoolText kSendTitle{"Send", kWhite, 12, {217, 91}, {60, 15}};

constexpr FoolText kContactCaption{"Contact", kCaptionColor, 12, {214, 239}, {105, 15}};
constexpr FoolImage kContactBox{"img_Feedback_Contact_input_background.png", {284, 217}};
constexpr FoolText kContactField{"", kTypingColor, 12, {284, 217}, {256, 26}};

constexpr FoolText kDescribeCaption{"Describe Bug", kCaptionColor, 12, {214, 190}, {105, 15}};
constexpr FoolImage kDescribeBox{"img_Feedback_Describe_input_background.png", {284, 150}};
constexpr FoolText kDescribeField{"", kTypingColor, 12, {284, 150}, {256, 60}};

constexpr std::size_t kShownBytes = 60;
constexpr float kSlideSeconds = 0.5f;
constexpr char kNoSpecialVersion[] = "NULL";

TextField* makeField(const FoolText& layout, VerticalAlign verticalAlign) {
    const FoolTextOption& row = layout.row();
    TextField* field = TextField::create(row.font, row.size, row.dimensions, Align::Left, verticalAlign);
    field->setColor(layout.color);
    field->setPosition(layout.position());
    return field;
}

// Of a long description, as many of its last clusters as fit into kShownBytes, cut where the field would break a line,
// so that the view never starts with a mark, or the rest of a conjunct, whose letter is cut off. They are looked for
// in twice the bytes shown, since those bytes may begin inside one: enough to find where a cluster begins, or else
// the last cluster alone.
std::string viewOf(std::string_view description) {
    if (description.size() <= kShownBytes) return std::string(description);
    const FoolTextOption& field = kDescribeField.row();
    std::string_view shown = description.substr(description.size() - std::min(description.size(), 2 * kShownBytes));
    for (const std::string_view cluster : TextLayout::clustersOf(shown, {std::string(field.font), field.size})) {
        if (shown.size() <= kShownBytes || cluster.size() == shown.size()) break;
        shown.remove_prefix(cluster.size());
    }
    // A last cluster longer than the view, such as a letter under a pile of marks, is cut between its characters, so
    // that the view still ends with the description's last character, which deleting takes away.
    for (const std::string_view character : charactersOf(shown)) {
        if (shown.size() <= kShownBytes) break;
        shown.remove_prefix(character.size());
    }
    return "..." + std::string(shown);
}

bool looksLikeMailAddress(std::string_view account) {
    const std::size_t at = account.find('@');
    return at != std::string_view::npos && at > 0;
}

} // namespace

FeedbackLayer* FeedbackLayer::create() {
    return makeAndInit<FeedbackLayer>();
}

bool FeedbackLayer::init() {
    takeTouches(*this, kMenuTouchPriority);
    m_pWindow = addTo(*this, makeSprite(kWindow));
    addChild(makeMenu({makeMenuItem(kCancelButton, {this, &FeedbackLayer::onCancel}),
                       makeMenuItem(kSendButton, {this, &FeedbackLayer::onSend})}));
    addChild(makeLabel(kCancelTitle));
    addChild(makeLabel(kSendTitle));

    m_pContactBox = addTo(*this, makeSprite(kContactBox));
    m_pDescribeBox = addTo(*this, makeSprite(kDescribeBox));
    addChild(makeLabel(kContactCaption, Align::Left));
    addChild(makeLabel(kDescribeCaption, Align::Left));
    m_pContact = addTo(*this, makeField(kContactField, VerticalAlign::Centre));
    m_pDescribe = addTo(*this, makeField(kDescribeField, VerticalAlign::Top));
    m_pDescribe->setDelegate(this);
    return true;
}

void FeedbackLayer::onEnter() {
    Layer::onEnter();
    m_pDescribe->takeFocus();
    initData();
}

void FeedbackLayer::initData() {
    const CDataManager& state = clientState();
    m_uUserID = state.m_MyUserInfo.m_uUserID;
    m_strModel = state.m_strDeviceVersion;
    m_strOSVersion = state.m_strOSVersion;
    m_strChannel = state.m_strDistriChannelID;
    m_strVersion = kClientVersionText;
    m_strSpecialVersion = kNoSpecialVersion;

    const std::string account = Settings::shared().getString(UD_KEY_STR_ACCOUNT);
    if (looksLikeMailAddress(account)) m_pContact->setText(account);
}

// Touches

bool FeedbackLayer::onTouchBegan(const Touch& touch) {
    const Point point = toNodeSpace(touch.location);
    if (!isTouchIn(point)) {
        onClose();
    } else if (isTouchDescirbe(point)) {
        m_pDescribe->takeFocus();
    } else if (isTouchContact(point)) {
        m_pContact->takeFocus();
    } else {
        m_pContact->releaseFocus();
        m_pDescribe->releaseFocus();
    }
    return true;
}

bool FeedbackLayer::isTouchIn(Point point) const {
    return m_pWindow->boundingBox().contains(point);
}

bool FeedbackLayer::isTouchContact(Point point) const {
    return m_pContactBox->boundingBox().contains(point);
}

bool FeedbackLayer::isTouchDescirbe(Point point) const {
    return m_pDescribeBox->boundingBox().contains(point);
}

// Typing

bool FeedbackLayer::onTextFieldInsertText(TextField*, std::string_view text) {
    if (text == "\n") return false;
    logInsertion("before", text);
    m_strDescribe += text;
    m_pDescribe->setText(viewOf(m_strDescribe));
    logInsertion("After", text);
    return true;
}

void FeedbackLayer::logInsertion(std::string_view when, std::string_view text) const {
    engine::log("FeedbackLayer::onTextFieldInsertText {}:\nm_strDescribe : {} {}\tInsertText: {} {}", when,
                m_strDescribe, m_strDescribe.size(), text, text.size());
}

bool FeedbackLayer::onTextFieldDeleteBackward(TextField*, std::string_view character) {
    if (m_strDescribe.size() < character.size()) return false;
    m_strDescribe.resize(m_strDescribe.size() - character.size());
    m_pDescribe->setText(viewOf(m_strDescribe));
    return true;
}

void FeedbackLayer::insertText(std::string_view text) {
    engine::log("FeedbackLayer::insertText: {} , {}", text, text.size());
}

void FeedbackLayer::deleteBackward() {
    engine::log("FeedbackLayer::deleteBackward");
}

// The keyboard

void FeedbackLayer::keyboardWillShow() {
    const Rect window = m_pWindow->boundingBox();
    const float wanted = m_pDescribe->position().y - (window.size.height - m_pDescribe->box().height) / 2;
    // No further than the top of the screen, beyond which the contact's field would be lost.
    slideTo(std::min(wanted, winSize.height - window.top()));
}

void FeedbackLayer::keyboardWillHide() {
    slideTo(0);
}

// To a fixed height, since the keyboard may come or go again before the last slide is over.
void FeedbackLayer::slideTo(float height) {
    stopAllActions();
    runAction(action::moveTo(kSlideSeconds, {position().x, height}));
}

// The buttons

void FeedbackLayer::onSend() {
    engine::log("FeedbackLayer::onSend m_strDescribe : {} {}", m_strDescribe, m_strDescribe.size());
    if (m_strDescribe.empty()) {
        TipLayer::showTip(localized("Feedback witchout describe"), kUntilTouched, true, true);
        return;
    }
    const std::string& contact = m_pContact->text();
    if (refuseBannedWords(contact) || refuseBannedWords(m_strDescribe)) return;

    setEmailContent(m_uUserID, contact, m_strVersion, m_strSpecialVersion, m_strChannel, m_strOSVersion, m_strModel,
                    m_strDescribe);
    sendFeedback();
    onClose();
}

void FeedbackLayer::onClose() {
    if (m_pDelegate) m_pDelegate->onFeedbackClose();
    removeFromParent();
}
