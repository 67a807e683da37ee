// The three-picture sparkle that plays over a winner's head.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"
#include "Platform/Engine/Nodes/Sprite.h"

class AniAvatarWin : public engine::Layer {
public:
    static AniAvatarWin* create();

    void onEnter() override;
    void onExit() override;

    void OnPlay(int times);
    // Stops and hides it.
    void OnReset();

private:
    void updateFrame();
    void showFrame(int frame);

    engine::Ref<engine::Sprite> m_pSprite;
    int m_iPlaysLeft = 0;
    int m_iFrame = 0;
};
