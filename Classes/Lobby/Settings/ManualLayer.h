// The full-screen help page: the rules of the game as a picture, or those of a kind of tournament as text.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"

// The page's modes. Any other shows only the rules that both kinds of tournament share.
inline constexpr int kManualHelp = 0;
inline constexpr int kManualTournament = 1;
inline constexpr int kManualSitAndGo = 2;

class ManualLayer : public GCGameLayer {
public:
    // The creator adds the page to `owner`, from which the back button removes it.
    static ManualLayer* create(engine::Node* owner, int mode);
    ManualLayer(engine::Node* owner, int mode) : m_pOwner(owner), m_iMode(mode) {}

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    void onCloseLayer();

private:
    engine::Node* m_pOwner;
    int m_iMode;
};
