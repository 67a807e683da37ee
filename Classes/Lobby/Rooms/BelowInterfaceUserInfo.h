// The bar under the tournament list: my head, my name, my chips and the time of day.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Platform/Engine/Nodes/Label.h"

class BelowInterfaceUserInfo : public GCGameLayer {
public:
    static BelowInterfaceUserInfo* create() { return engine::make<BelowInterfaceUserInfo>(); }

    void onEnter() override;
    void onExit() override;
    void RefreshChips();

private:
    void Initavatar();
    void OnScheduletime();

    engine::Ref<engine::Label> m_pClock;
    engine::Ref<engine::Label> m_pChips;
};
