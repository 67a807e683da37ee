/*
 * Asks for confirmation on the back key and ends the application on OK, but only if the answer
 * carries the kind given to that question.
 */
#include "Classes/Lobby/Common/LeaveAppLayer.h"

#include "Platform/Engine/Director.h"

LeaveAppLayer::LeaveAppLayer() {
    setKeypadEnabled(true);
}

void LeaveAppLayer::onBackKey() {
    removeChild(m_pConfirmationLayer);
    setConfirmationLayer(ConfirmationLayer::ask(*this, this, "Leave?", ConfirmationKind::LeaveApp));
}

void LeaveAppLayer::onConfirmationLayerDidOK(void* userData) {
    if (confirmationKindOf(userData) == ConfirmationKind::LeaveApp) engine::Director::shared().end();
}
