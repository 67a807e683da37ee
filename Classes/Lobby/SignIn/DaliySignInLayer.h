// The daily check-in: a calendar of the month, today's button, the run of signed days and the four rewards that it
// earns. One source each for the panel, the calendar and the rewards.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Lobby/SignIn/SignInfo.h"

class CMainMenuVEZ;

namespace GameServer {
class GetSignInRewardResponse;
class QuerySignInStatusResponse;
class SignInResponse;
class SignInStatus;
} // namespace GameServer

class DaliySignInLayer : public GCGameLayer {
public:
    static DaliySignInLayer* create(CMainMenuVEZ* lobby) { return engine::make<DaliySignInLayer>(lobby); }
    explicit DaliySignInLayer(CMainMenuVEZ* lobby);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void CallBackFadeOutEnd() override { CloseLayer(); }

    // Without a response the status is no longer valid.
    void RefreshData(const GameServer::QuerySignInStatusResponse* response);

    // The hall's day of the month while its status is valid, else the device's.
    static int GetNowDay() { return shownDate().day; }
    // 0 is Sunday.
    static int GetWeek(int year, int month, int day);
    static int GetMonthDays(int year, int month);

    static inline SignInfo g_signInfo;
    // The device's day of the month when the lobby last opened the panel.
    int m_iOpenedDay = 0;

private:
    enum class RewardState { Unreached, Claimable, Received };
    static constexpr int kNoBubble = -1;

    // The panel
    void addFixedParts();
    void redraw();
    void redrawOnStage();
    void ShowSignInBn();
    void OnClickSignIn();
    void OnCallBackSignIn(const GameServer::SignInResponse& response);
    void OnClickClose();
    void CloseLayer();

    // The calendar and the run
    static SignInDate shownDate();
    static void takeStatus(const GameServer::SignInStatus& status);
    static bool SetTodaySignStatus();
    void OnDrawDaily();
    void OnDrawOneNum(int day, int cell, int today);
    void moveBar();
    void ShowAllSignDays();

    // The rewards
    static void takeRewards(const GameServer::QuerySignInStatusResponse& response);
    void SetRewardBnType();
    void CreateRewardBn();
    void RemoveRewardBn();
    void onTouchRewardBn(int index);
    void CreatRewardInfo(int index);
    void removeBubble();
    void OnCallBackGetReward(const GameServer::GetSignInRewardResponse& response);

    CMainMenuVEZ* m_pLobby;

    // All that lasts only while the panel is on stage.
    struct Shown {
        engine::Ref<engine::Node> signInButton;
        engine::Ref<engine::Node> calendar;
        engine::Ref<engine::Node> bar;
        engine::Ref<engine::Node> streakLabel;
        engine::Ref<engine::Node> rewardButtons;
        engine::Ref<engine::Node> bubble;
        std::array<RewardState, kSignInRewardCount> rewardStates{};
        int bubbleIndex = kNoBubble;
        int streak = 0;
        int monthDays = 30;
    } m_shown;
};
