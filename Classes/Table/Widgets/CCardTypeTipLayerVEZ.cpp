/*
 * Slides a picture in over a dimmed table and out again. m_bShown holds the state the picture is
 * heading for, not where it is now. Both the slide and the jump without animation finish in
 * OnCallMoveAniEnd(), which reads that state to settle the picture or remove the layer.
 */
#include "Classes/Table/Widgets/CCardTypeTipLayerVEZ.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"

using namespace engine;

namespace {

constexpr FoolImage kShown{"ZaraZorUduzi/img_CardTypeTip_Background_VEZ.png", {98, 160}};
constexpr FoolImage kHidden = kShown.at({-98, 160});
constexpr int kPictureZOrder = 10;
constexpr float kSlideSeconds = 0.2f;

} // namespace

CCardTypeTipLayerVEZ* CCardTypeTipLayerVEZ::create() {
    return make<CCardTypeTipLayerVEZ>();
}

void CCardTypeTipLayerVEZ::onEnter() {
    GCGameLayer::onEnter();
    takeTouches(*this, kMenuTouchPriority);
    addChild(makeDimLayer());
    m_pPicture = addTo(*this, makeSprite(kHidden), kPictureZOrder);
    OnShowCardType(true, true);
}

void CCardTypeTipLayerVEZ::onExit() {
    GCGameLayer::onExit();
    m_pPicture = nullptr;
    m_bShown = false;
}

bool CCardTypeTipLayerVEZ::onTouchBegan(const Touch& touch) {
    // The box is the picture's present one, so during a slide the test follows the moving picture.
    if (!isTouchWithin(*this, m_pPicture->boundingBox(), touch)) OnShowCardType(false, true);
    return true;
}

void CCardTypeTipLayerVEZ::OnShowCardType(bool show, bool animated) {
    // A second touch during the slide out changes nothing, so the slide isn't started over.
    if (show == m_bShown || !isRunning()) return;
    m_bShown = show;

    // This also drops the end call of the slide under way. A reversed slide starts from wherever
    // the picture has got to.
    m_pPicture->stopAllActions();
    if (!animated) {
        OnCallMoveAniEnd();
        return;
    }
    m_pPicture->runAction(action::sequence(action::moveTo(kSlideSeconds, (show ? kShown : kHidden).position()),
                                           action::call([this] { OnCallMoveAniEnd(); })));
}

void CCardTypeTipLayerVEZ::OnCallMoveAniEnd() {
    if (m_bShown) {
        m_pPicture->setPosition(kShown.position());
    } else {
        removeFromParent();
    }
}
