/*
 * Puts a question with OK and Cancel on a panel over a dimmed layer and reports the outcome to a
 * delegate. ask creates the dialog, fills it and adds it to the asker. Either button goes through
 * answer, which closes the dialog first and then passes on the user data, so the delegate hears of
 * the closing before it hears the answer.
 */
#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"

#include "Classes/AppFrame/Dialogs/DialogPictures.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Widgets/Modal.h"

using namespace engine;

namespace {

constexpr FoolImage kBox{kDialogFramePicture, {284, 160}};
constexpr auto kQuestion = FoolText("", {255, 252, 222}, 16, {284, 190}, {170, 75})
                               .otherSizes({13, 25, 25, 16})
                               .otherBoxes({{140, 55}, {320, 94}, {320, 94}, {170, 75}})
                               .otherPositions({{240, 181}, {400, 277}, {427, 277}, {240, 178}});
constexpr auto kOKButton =
    FoolButton(kDialogOKPicture, {216, 101}).otherPositions({{287, 117}, {305, 177}, {483, 187}, {287, 117}});
constexpr auto kCancelButton =
    FoolButton(kDialogCancelPicture, {352, 101}).otherPositions({{194, 117}, {496, 177}, {357, 187}, {194, 117}});
constexpr auto kCaption = FoolText("", kWhite, 12).otherSizes({12, 16, 16, 12});

constexpr std::uint8_t kDimOpacity = 128;
constexpr float kPopInStep = 0.1f;

Label* makeCaption(std::string_view key, const FoolButton& button) {
    Label* caption = makeLabel(kCaption.withText(key));
    caption->setPosition(button.position());
    return caption;
}

} // namespace

ConfirmationLayer* ConfirmationLayer::create() {
    return makeAndInit<ConfirmationLayer>();
}

ConfirmationLayer* ConfirmationLayer::ask(Node& asker, ConfirmationLayerDelegate* delegate, const std::string& question,
                                          ConfirmationKind kind) {
    ConfirmationLayer* dialog = create();
    // A plain pointer that is used when the dialog closes, so the delegate has to live until then
    // or be cleared from m_pDelegate.
    dialog->m_pDelegate = delegate;
    dialog->setTitle(localized(question));
    // The delegates hear the kind back as their user data, and never follow it as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    dialog->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(kind)));
    return addTo(asker, dialog, kTopZOrder);
}

bool ConfirmationLayer::init() {
    setOpacity(kDimOpacity);
    // The box, question and buttons sit on a panel of their own, so that onEnter can scale them
    // without scaling the dimmed layer behind.
    m_pPanel = addTo(*this, Layer::create());
    m_pPanel->addChild(makeSprite(kBox));
    m_pQuestion = addTo(*m_pPanel, makeLabel(kQuestion));
    Menu* cancel = addTo(*m_pPanel, makeButton(kCancelButton, {this, &ConfirmationLayer::onCancel}));
    Menu* ok = addTo(*m_pPanel, makeButton(kOKButton, {this, &ConfirmationLayer::onOK}));
    m_pPanel->addChild(makeCaption("OK", kOKButton));
    m_pPanel->addChild(makeCaption("Cancel", kCancelButton));

    takeTouches(*this, kDialogTouchPriority);
    // The dialog claims every touch, so both menus must come before it to receive theirs.
    raiseAbove(*this, {ok, cancel});
    return true;
}

void ConfirmationLayer::onEnter() {
    ColorLayer::onEnter();
    // Pops in from 0.8 through 1.1 and 0.9 to full size, in three steps of 0.1 seconds, each time
    // the dialog enters the stage.
    m_pPanel->setScale(0.8f);
    m_pPanel->runAction(action::sequence(action::scaleTo(kPopInStep, 1.1f), action::scaleTo(kPopInStep, 0.9f),
                                         action::scaleTo(kPopInStep, 1)));
}

void ConfirmationLayer::setTitle(const std::string& question) {
    m_pQuestion->setText(question);
}

void ConfirmationLayer::onOK() {
    answer(&ConfirmationLayerDelegate::onConfirmationLayerDidOK);
}

void ConfirmationLayer::onCancel() {
    answer(&ConfirmationLayerDelegate::onConfirmationLayerDidCancel);
}

// Called by itself, this dismisses the dialog with the close notice but without an answer.
void ConfirmationLayer::closeLayer() {
    if (m_pDelegate) m_pDelegate->onConfirmationLayerDidClose();
    removeFromParent();
}

void ConfirmationLayer::answer(void (ConfirmationLayerDelegate::*tell)(void*)) {
    closeLayer();
    // Tested again after closing: a delegate that clears m_pDelegate in its close notice gets no
    // answer.
    if (m_pDelegate) (m_pDelegate->*tell)(m_pUserData);
}
