// The mall: a whole-screen popup in which the player buys chips. It is the frame round a PaymentLayer.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"

class MallLayerDelegate {
public:
    // Just before the mall removes itself.
    virtual void onMallLayerDidClose() {}

protected:
    ~MallLayerDelegate() = default;
};

class MallLayer : public GCGameLayer {
public:
    // It builds nothing until it enters the stage.
    static MallLayer* create();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    void onClose();

    MallLayerDelegate* m_pDelegate = nullptr;
};
