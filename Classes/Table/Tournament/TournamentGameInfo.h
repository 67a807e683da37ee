// The small panel at a tournament's table: my placing, the pot limit and the time until the blind is raised.
// A touch on it opens the list of prizes. Without the room's configuration at its entry, it stays blank.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"

namespace engine {
class Label;
}
class TournamentRewardLayer;

class TournamentGameInfo : public GCGameLayer {
public:
    static TournamentGameInfo* create();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // Both read the client state. A new pot limit comes with a raise, and so restarts the countdown.
    void OnUpdateMyPlacing();
    void OnUpdatePotLimit();

    // The list closes by itself after five seconds.
    void ShowRewardInfo(bool show, bool animate);

private:
    struct Parts {
        engine::Node* background = nullptr;
        engine::Label* ranking = nullptr;
        engine::Label* placing = nullptr;
        engine::Label* pot = nullptr;
        engine::Label* raise = nullptr;
        engine::Ref<TournamentRewardLayer> rewards;
    };

    void OnScheduleRaiseTime();
    void openRewards(bool animate);
    void closeRewards(bool animate);
    void onRewardsTimeUp();

    Parts m_parts;
    int m_iSecondsToRaise = 0;
};
