// The ticker: a bar that shows the hall's newest horn line and reports a touch.
#pragma once

#include "Classes/Table/Horn/BroadcastContent.h"
#include "Classes/Table/Horn/HornDelegates.h"
#include "Platform/Engine/Nodes/Layer.h"
#include "Platform/Engine/Nodes/Sprite.h"

class ControlBroadcast : public engine::Layer {
public:
    static ControlBroadcast* create(const FoolText& style);
    bool initWithText(const FoolText& style);

    // The picture is centred on the bar's origin.
    void setBackground(std::string_view file);
    void setDelegate(ControlBroadcastDelegate* delegate) { m_pDelegate = delegate; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }

    // The area has the background's size, but starts at the bar's origin. The point is in the bar's space.
    bool isTouchInside(engine::Point point) const;
    // Rolls in a line that is too long for the bar.
    void testMsg();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void adjustContentPos();
    void onBroadcastUpdate();

    ControlBroadcastDelegate* m_pDelegate = nullptr;
    engine::Ref<engine::Sprite> m_pBackground;
    engine::Ref<BroadcastContent> m_pContent;
    bool m_bEnabled = true;
};
