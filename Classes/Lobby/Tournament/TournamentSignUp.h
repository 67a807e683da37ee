// The panel over the end screen in which I wait for the next tournament to fill, and can still withdraw from it.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Platform/Engine/Nodes/Label.h"

class SignUpBar;
class TournamentEndLayer;

class TournamentSignUp : public GCGameLayer {
public:
    static TournamentSignUp* create(TournamentEndLayer* endScreen) { return engine::make<TournamentSignUp>(endScreen); }
    explicit TournamentSignUp(TournamentEndLayer* endScreen) : m_pEndScreen(endScreen) {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    // Does nothing off stage.
    void UpdateSignUpProgress();

private:
    void OnClickQuitBtn();

    TournamentEndLayer* m_pEndScreen;
    engine::Ref<engine::Label> m_pWaitingLabel;
    engine::Ref<SignUpBar> m_pBar;
};
