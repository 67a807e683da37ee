// The base of the screens on which the back key asks whether to leave the application: the login screen and the lobby.
#pragma once

#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"

class LeaveAppLayer : public engine::Layer, public ConfirmationLayerDelegate {
public:
    LeaveAppLayer();

    // A question that is still open gives way to the new one.
    void onBackKey() override;

    ConfirmationLayer* getConfirmationLayer() const { return m_pConfirmationLayer; }
    void setConfirmationLayer(ConfirmationLayer* dialog) { m_pConfirmationLayer = dialog; }
    void onConfirmationLayerDidClose() override { setConfirmationLayer(nullptr); }
    void onConfirmationLayerDidOK(void* userData) override;

private:
    ConfirmationLayer* m_pConfirmationLayer = nullptr;
};
