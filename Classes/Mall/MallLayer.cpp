#include "Classes/Mall/MallLayer.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Mall/PaymentLayer.h"

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_mall_bg.png", {284, 160}};
constexpr FoolImage kTitleShadow{"img_Mall_TitleBg_Shadow.png", {284, 277}};
constexpr FoolImage kTitlePlate{"img_common_title_bg-0.png", {284, 300}};
constexpr FoolButton kCloseButton{"bn_InformLayer_Back_s01.png", {25, 300}};
constexpr FoolText kTitle{"Chips", {255, 238, 247}, 18, {284, 300}, {102, 33}};

constexpr int kProductsZ = 2;
// Ahead of every row's button, however late that comes into view.
constexpr int kCloseTouchPriority = kMenuTouchPriority - 1;

} // namespace

MallLayer* MallLayer::create() {
    return make<MallLayer>();
}

void MallLayer::onEnter() {
    GCGameLayer::onEnter();
    takeTouches(*this, kMenuTouchPriority);

    addChild(makeSprite(kBackground));
    addChild(makeSprite(kTitleShadow));
    addChild(makeSprite(kTitlePlate));
    addTo(*this, makeButton(kCloseButton, {this, &MallLayer::onClose}))->setTouchPriority(kCloseTouchPriority);
    addChild(makeLabel(kTitle));
    addChild(PaymentLayer::create(), kProductsZ);
}

void MallLayer::onClose() {
    if (m_pDelegate) m_pDelegate->onMallLayerDidClose();
    removeFromParent();
}
