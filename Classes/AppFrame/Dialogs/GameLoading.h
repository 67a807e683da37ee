// The one loading overlay. It takes every touch until its screen closes it or its time is up.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Platform/Engine/Nodes/Sprite.h"

enum kGameLoadingType : int {
    kGameLoadingLogin = 0,  // a small strip
    kGameLoadingDimmed = 1, // over the dimmed screen, with a saying
};

class GameLoading : public GCGameLayer {
public:
    static GameLoading* SharedGameLoading();

    // Takes the overlay away from wherever it is shown; without a parent that is all.
    void ShowGameLoading(engine::Node* parent, kGameLoadingType type, float seconds);
    void CloseGameLoading();

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    GameLoading();

    void addContent(kGameLoadingType type);
    void UpdateFrame();
    void OnScheduleDelayDestory();

    engine::Ref<engine::Sprite> m_pFrame; // null unless shown
};
