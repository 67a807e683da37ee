// The order of the hands. It slides in from the left whenever it is added, and a touch beside it sends it away again.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"

class CCardTypeTipLayerVEZ : public GCGameLayer {
public:
    static CCardTypeTipLayerVEZ* create();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // Once hidden, the layer removes itself.
    void OnShowCardType(bool show, bool animated);

private:
    void OnCallMoveAniEnd();

    engine::Node* m_pPicture = nullptr;
    bool m_bShown = false;
};
