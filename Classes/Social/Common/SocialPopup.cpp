/*
 * Builds the parts that the social windows share and runs their closing. A touch outside the
 * window or on the close button reaches onClose, which starts the fade-out; CallBackFadeOutEnd
 * then leads to closeLayer, which tells the delegate and removes the popup.
 */
#include "Classes/Social/Common/SocialPopup.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Platform/Engine/Widgets/TableView.h"

using namespace engine;

namespace {

constexpr FoolImage kWindow{"img_PopupWindows1_Background.png", {284, 160}};
constexpr FoolButton kCloseButton{"bn_PopupWindows_Close_s01.png", {512, 292}};
constexpr int kCloseButtonZOrder = 10;
// Centred on (287, 152), the area spans 90 to 484 across and 25 to 279 up. The close button at
// (512, 292) lies outside it and relies on being asked before the popup.
constexpr FoolControl kTouchArea{{394, 254}, {287, 152}};
constexpr FoolImage kFrame{"img_nine_bg-0.png"};

} // namespace

void SocialPopup::addWindow(const FoolText& title) {
    // Children register after their parent, so the controls are asked before the popup takes the rest.
    takeTouches(*this, kMenuTouchPriority);
    addChild(makeDimLayer());
    // The window picture is added later and would cover the button but for the button's higher z
    // order.
    addChild(makeButton(kCloseButton, {this, &SocialPopup::onClose}), kCloseButtonZOrder);
    addChild(makeSprite(kWindow));
    addChild(makeLabel(title));
}

void SocialPopup::addFrame(const FoolControl& layout) {
    addTo(*this, makeNineSlice(kFrame, layout.size()))->setPosition(layout.position());
}

TableView* SocialPopup::addList(const FoolControl& layout, TableViewDataSource* source, TableViewDelegate* delegate) {
    TableView* list = TableView::create(source, layout.size());
    list->setPosition(layout.position());
    list->setFillOrder(TableView::FillOrder::TopDown);
    list->setDelegate(delegate);
    // Lists reach beyond the touch area, where a touch that is passed on would close the popup.
    list->setSwallowsTouches(true);
    raiseAbove(*this, *list);
    return addTo(*this, list);
}

EditBox* SocialPopup::addEditBox(const FoolEdit& layout, std::size_t maxCharacters, int z, int tag) {
    EditBox* box = makeEditBox(layout);
    box->setMaxLength(maxCharacters);
    raiseAbove(*this, *box);
    return addTo(*this, box, z, tag);
}

void SocialPopup::enable_action_button(const Menu& button, bool enable) {
    if (MenuItem* item = itemOf(button)) item->setEnabled(enable);
}

void SocialPopup::onEnter() {
    GCGameLayer::onEnter();
    PlayFadeIn(this);
}

void SocialPopup::onExit() {
    stopObserving();
    GCGameLayer::onExit();
}

// Claims the touch even when it closes the popup, so that it does not go on to what lies beneath.
bool SocialPopup::onTouchBegan(const Touch& touch) {
    if (!isTouchInside(touch)) onClose();
    return true;
}

bool SocialPopup::isTouchInside(const Touch& touch) const {
    return isTouchWithin(*this, kTouchArea.centredRect(), touch);
}

void SocialPopup::onClose() {
    // The flag is set by the first call and never reset, so another touch during the fade does not
    // start a second one.
    if (!std::exchange(m_bClosing, true)) PlayFadeOut(this);
}

void SocialPopup::closeLayer() {
    // The delegate is told first, since removal may destroy the popup.
    tellDelegateOfClose();
    removeFromParent();
}
