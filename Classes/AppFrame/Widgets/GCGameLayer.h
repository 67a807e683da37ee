// The base of popups and panels: fades a whole tree in or out, and empties itself when it leaves the stage.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"

#include <cstdint>

class GCGameLayer : public engine::Layer {
public:
    static constexpr float kFadeSeconds = 0.15f;

    // Removes every child and cancels the layer's timers.
    void onExit() override;

    // Colour layers below the node keep their opacity, and so does all that they hold.
    void PlayFadeIn(engine::Node* node, float seconds = kFadeSeconds, std::uint8_t startOpacity = 0);
    void PlayFadeOut(engine::Node* node, float seconds = kFadeSeconds, std::uint8_t startOpacity = 255);

    // Called once for each fade, when its time is up.
    virtual void CallBackFadeInEnd() {}
    virtual void CallBackFadeOutEnd() {}
};
