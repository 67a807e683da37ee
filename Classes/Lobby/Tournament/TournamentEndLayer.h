// The screen that follows my last hand of a tournament: my placing and my prize, and the way back or into the next one.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"

#include <string>

class TournamentSignUp;

namespace Tournament {
class ApplyTournamentResponse;
class ExitTournamentResponse;
class TournamentGameConfig;
} // namespace Tournament

class TournamentEndLayer : public GCGameLayer {
public:
    static TournamentEndLayer* create() { return engine::make<TournamentEndLayer>(); }

    // Also adds the prize to my chips or coupons.
    void onEnter() override;
    void onExit() override;

    // "2024-3-5 9:07"
    static std::string GetCurrentTime();

private:
    void showResult(const Tournament::TournamentGameConfig& config);

    void OnClickReturnBtn();
    void OnClickAgainBtn();
    void OnShowMall();

    void OnNotificationApplyTournament(const Tournament::ApplyTournamentResponse& response);
    void OnNotificationExitTournament(const Tournament::ExitTournamentResponse& response);
    void OnNotificationApplyUserCountChange();

    engine::Ref<TournamentSignUp> m_pWaitingPanel;
};
