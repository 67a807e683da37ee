/*
 * Gives the popup and its sheet their common frame, title and handling of touches. Derived windows
 * say in OnClickClose what closing means.
 */
#include "Classes/Lobby/Tournament/SignUpWindow.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = kMenuTouchPriority - 1;

constexpr FoolImage kFrame{"Tournament/img_Tournament_Reg_Bg.png", {284, 160}};
// Centred on {284, 160}, this reaches from 59 to 509 across and from 41.5 to 278.5 upwards.
constexpr FoolControl kFrameArea{{450, 237}, {284, 160}};
constexpr FoolText kTitle{"", {146, 86, 32}, 14, {280, 265}, {175, 22}};
constexpr FoolImage kDivider{"Tournament/img_Tournament_Reg_Line.png"};

} // namespace

SignUpWindow::SignUpWindow(TournamentRoomPtr room, std::uint8_t veilOpacity)
    : ColorLayer(kBlack, veilOpacity), m_pRoom(std::move(room)) {
    takeTouches(*this, kTouchPriority);
}

void SignUpWindow::onEnter() {
    ColorLayer::onEnter();
    addChild(makeSprite(kFrame));
    // The room is read without a check, which is why the create methods of the derived windows
    // refuse a null one.
    addChild(makeLabel(kTitle, m_pRoom->m_config.tournamentroomname()));
}

bool SignUpWindow::onTouchBegan(const Touch& touch) {
    if (!isTouchInside(touch)) OnClickClose();
    // A touch outside is claimed as well, so the one that closes the sheet does not go on to close
    // the popup beneath it.
    return true;
}

bool SignUpWindow::isTouchInside(const Touch& touch) const {
    return isTouchWithin(*this, kFrameArea.centredRect(), touch);
}

Node* SignUpWindow::makeDivider(Point position, float stretch) {
    Sprite* divider = makeSprite(kDivider.at(position));
    divider->setScaleX(stretch);
    return divider;
}
