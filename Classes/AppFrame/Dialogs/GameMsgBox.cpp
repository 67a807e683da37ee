/*
 * Runs one shared layer as a modal box. A showing closes the previous one, stores the callbacks,
 * builds the background and, for the recharge type, adds the texts and two buttons, and only then
 * joins the parent. A click runs its callback and closes the box. Leaving the stage drops the
 * callbacks and the button references, so they last for one showing at most.
 */
#include "Classes/AppFrame/Dialogs/GameMsgBox.h"

#include "Classes/AppFrame/Dialogs/DialogPictures.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Widgets/Modal.h"

using namespace engine;

namespace {

constexpr Color kLightGrey{225, 225, 225};

constexpr FoolImage kBackground{"img_chargeNotice_bg.png", {284, 160}};
constexpr FoolText kCaption{"Registration:", kLightGrey, 12, {190, 200}, {70, 20}};
constexpr FoolText kAmount{"", {253, 216, 53}, 12, {297, 200}, {140, 20}};
constexpr FoolText kHint{"To get:Win it in Tournament or recharge", kLightGrey, 12, {262, 155}, {215, 45}};

// In the background's space.
constexpr FoolButton kConfirmButton{kDialogCancelPicture, {140, 30}};
constexpr FoolButton kCloseButton{"bn_Sure2BuyGift_Cancel_s01.png", {278, 161}};
// 14 is the size in the 568x320 row; the four others belong to rows 0 to 3.
constexpr auto kButtonTitle = FoolText("", kWhite, 14).otherSizes({12, 16, 16, 12});
constexpr Point kButtonTitleOffset{0, 2};

// The button is null while no recharge notice is up, and the title is then dropped.
void setTitle(GCButton* button, const char* title) {
    if (button && title) button->SetButtonTitleWithLabel(makeLabel(kButtonTitle, title), kButtonTitleOffset);
}

} // namespace

GameMsgBox* GameMsgBox::SharedGameMsgBox() {
    static auto* const instance = new GameMsgBox;
    return instance;
}

GameMsgBox::GameMsgBox() {
    takeTouches(*this, kTopTouchPriority);
}

void GameMsgBox::ShowMsgBox(std::string_view amount, Node* parent, int type, Callback<Node> onConfirm,
                            Callback<Node> onCancel) {
    // This has to come before the callbacks are stored: removing a shown box runs onExit, which
    // would empty them again.
    CloseMsgBox();
    if (!parent || !parent->isRunning()) return;

    m_onConfirm = std::move(onConfirm);
    m_onCancel = std::move(onCancel);
    Sprite* background = addTo(*this, makeSprite(kBackground));
    // Any other type gets no buttons, so neither callback can run.
    if (type == kMsgBoxRecharge) addRechargeNotice(*background, amount);
    parent->addChild(this, kOverlayZOrder);
}

// Each recharge notice makes new buttons with the default title, so call this after ShowMsgBox,
// not before.
void GameMsgBox::SetMsgBoxTitle(const char* confirmTitle, const char* cancelTitle) {
    setTitle(m_pConfirmButton, confirmTitle);
    setTitle(m_pCloseButton, cancelTitle);
}

void GameMsgBox::CloseMsgBox() {
    removeFromParent();
}

// Also runs when the parent leaves the stage with the box still on it.
void GameMsgBox::onExit() {
    GCGameLayer::onExit();
    m_onConfirm = {};
    m_onCancel = {};
    m_pConfirmButton.reset();
    m_pCloseButton.reset();
}

bool GameMsgBox::onTouchBegan(const Touch&) {
    // Emptied by its parent's exit, it must not block that parent when it returns to the stage.
    return !children().empty();
}

// The labels are children of the layer and use window positions, while the buttons are children of
// the background and use its space.
void GameMsgBox::addRechargeNotice(Node& background, std::string_view amount) {
    addChild(makeLabel(kCaption, Align::Left));
    addChild(makeLabel(kAmount, amount, Align::Left));
    addChild(makeLabel(kHint, Align::Left, VerticalAlign::Top));

    m_pConfirmButton = addTo(background, GCButton::create(kConfirmButton, {this, &GameMsgBox::OnClickConfirm}));
    m_pCloseButton = addTo(background, GCButton::create(kCloseButton, {this, &GameMsgBox::OnClickCancel}));
    // The layer itself takes touches at the top priority, so its buttons must come before it to be
    // pressed.
    raiseAbove(*this, {m_pConfirmButton, m_pCloseButton});
    SetMsgBoxTitle(localized("Recharge").c_str(), nullptr);
}

void GameMsgBox::OnClickConfirm() {
    // The callback comes first because closing takes away the parent and empties the callback.
    m_onConfirm(parent());
    CloseMsgBox();
}

void GameMsgBox::OnClickCancel() {
    m_onCancel(parent());
    CloseMsgBox();
}
