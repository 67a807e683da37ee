// The lobby that the player sees: either the main view (bars, rankings, sign-in icon) or one room list. Every button
// ends in its command table. One source each for the views, the commands and the popups.
#pragma once

#include "Classes/Lobby/Login/UpdateVersionVEZ.h"
#include "Classes/Lobby/MainMenu/CMainMenu.h"
#include "Classes/Lobby/MainMenu/LobbyCommand.h"
#include "Classes/Lobby/Settings/SettingsLayer.h"
#include "Classes/Mall/MallLayer.h"
#include "Classes/Social/Feedback/FeedbackLayerDelegated.h"
#include "Classes/Social/Friends/FriendsLayerDelegate.h"
#include "Classes/Social/Messages/CMsgCenterLayerDelegate.h"
#include "Classes/Social/Profile/MyProfileLayerDelegate.h"
#include "Classes/Social/Profile/UserProfileLayerDelegate.h"
#include "Platform/Engine/Nodes/Sprite.h"

#include <cstddef>
#include <cstdint>

class CBrillMsgBox;
class DaliySignInLayer;
class FeedbackLayer;
class FriendsLayer;
class MainMenuBottomUI;
class MainMenuRightUI;
class MsgCenterLayer;
class MyProfileLayer;
class RankingListLayer;
class RoomListLayer;
class UserProfileLayer;

namespace GameServer {
enum EnumGameType : int;
}

class CMainMenuVEZ : public CMainMenu,
                     public MallLayerDelegate,
                     public FriendsLayerDelegate,
                     public CMsgCenterLayerDelegate,
                     public UserProfileLayerDelegate,
                     public MyProfileLayerDelegate,
                     public SettingsLayerDelegate,
                     public FeedbackLayerDelegated,
                     public UpdateVersionVEZDelegate {
public:
    static CMainMenuVEZ* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // Views
    void ShowMainMenuUI(bool show);
    void ShowRoomListUI(bool show, int listType, bool refresh);
    void refreshCalendarDate();

    // Runs a LobbyCommand. While disconnected it connects instead, and runs the command once logged in.
    void HanleTouchEventByIndex(int index);
    // For the opening of the tournament list: asks about each of its rooms, whatever answers are awaited.
    void OnRequestTournamentGameInfo();
    // Covers the lobby until the hall answers.
    void showLoading();
    static void showComingSoon();

    // Popups. Each getter gives the one that is open, or null.
    void ShowHelp(int mode);
    void OnNoticeBoxClosed() { m_pNoticeBox = nullptr; }
    MallLayer* getMallLayer() const { return m_pMallLayer; }
    void setMallLayer(MallLayer* popup) { m_pMallLayer = popup; }
    FriendsLayer* getFriendsLayer() const { return m_pFriendsLayer; }
    void setFriendsLayer(FriendsLayer* popup) { m_pFriendsLayer = popup; }
    UserProfileLayer* getUserProfileLayer() const { return m_pUserProfileLayer; }
    void setUserProfileLayer(UserProfileLayer* popup) { m_pUserProfileLayer = popup; }
    MsgCenterLayer* getMsgCenterLayer() const { return m_pMsgCenterLayer; }
    void setMsgCenterLayer(MsgCenterLayer* popup) { m_pMsgCenterLayer = popup; }
    MyProfileLayer* getMyProfileLayer() const { return m_pMyProfileLayer; }
    void setMyProfileLayer(MyProfileLayer* popup) { m_pMyProfileLayer = popup; }
    SettingsLayer* getSettingsLayer() const { return m_pSettingsLayer; }
    void setSettingsLayer(SettingsLayer* popup) { m_pSettingsLayer = popup; }

    // What the popups report
    void onMallLayerDidClose() override { setMallLayer(nullptr); }
    void onFriendsLayerDidClose() override { setFriendsLayer(nullptr); }
    void onShowUserProfile(uint64_t userID) override;
    void onUserProfileLayerDidClose() override { setUserProfileLayer(nullptr); }
    void onMsgCenterLayerDidClose() override { setMsgCenterLayer(nullptr); }
    void onMyProfileLayerDidClose() override { setMyProfileLayer(nullptr); }
    void onSettingsLayerDidClose() override { setSettingsLayer(nullptr); }
    void onSettingsLayerClickHelp() override;
    void onSettingsLayerWillLogout() override { OnLogout(); }
    void onSettingsLayerFeedback() override;
    void onFeedbackClose() override { m_pFeedbackLayer = nullptr; }
    void CallBackToLogin() override;
    void CallBackToGame() override;
    void CallBackToUpdate() override { CallBackToGame(); }

    // kLobbyMainView, or the list that is open. It outlives the lobby, so that a player returns from a table to the
    // list that led there.
    static inline int m_iShowMainMenuType = kLobbyMainView;

private:
    // Views
    void addBackground();
    void showPanel(engine::Node* panel, bool show, int z);
    void switchToRoomList(LobbyCommand list);
    void ShowSignInIcon();
    void removeSignInIcon();
    void restoreMyHead();
    void CallBackUpdateMyInfo() override;
    void CallBackUpdateUnReadMsgCount() override;
    void CallBackResetPlayerInfo() override;
    void CallBackUpdateBackgroundMusic() override;

    // Commands and their answers
    void onQuickStart();
    void onTables();
    void onSitAndGo();
    void onTournament();
    void onDailyAttendanceLayer();
    void onShowGetTalkTime();
    void openRoomList(GameServer::EnumGameType gameType, LobbyCommand list);
    void QuerySignInStatus();
    void askAboutTournamentRooms();
    void OnNotificationTournamentRoomListResponse() { askAboutTournamentRooms(); }
    void OnNotificationUpdateRoomConfig();
    void replayPendingCommand();
    void CallBackConnectedStateChange() override;
    void CallBackLoginResponse(const GameServer::LoginResponse& response) override;
    void CallBackEnterGameResponse(const GameServer::GameServerEnterGameResponse& response) override;
    void CallBackQuickStartResponse(const GameServer::GameServerQuickStartResponse& response) override;
    void CallBackShowSignIn(const GameServer::QuerySignInStatusResponse* response) override;

    // Popups
    void onShowMall();
    void onShowFriends();
    void onShowMessageCenter();
    void onShowMyProfile();
    void onShowSettings();
    template <class Popup>
    Popup* renew(Popup*& popup);
    void showUpdateDialog(const GameServer::LoginResponse& response);
    void CallBackShowImprotantSysNotice() override;

    static constexpr int kPopupZOrder = 103;

    // These move on and off stage, and last as long as the lobby.
    engine::Ref<MainMenuBottomUI> m_pBottomUI;
    engine::Ref<MainMenuRightUI> m_pRightUI;
    engine::Ref<RoomListLayer> m_pRoomListLayer;
    engine::Ref<RankingListLayer> m_pRankingListLayer;
    engine::Ref<DaliySignInLayer> m_pSignInLayer;

    engine::Ref<engine::Sprite> m_pSignInIcon;
    engine::Ref<engine::Sprite> m_pSignInAnimation;
    engine::Ref<engine::Label> m_pCalendarDate;

    // Children while they are open, and null otherwise.
    MallLayer* m_pMallLayer = nullptr;
    FriendsLayer* m_pFriendsLayer = nullptr;
    UserProfileLayer* m_pUserProfileLayer = nullptr;
    MsgCenterLayer* m_pMsgCenterLayer = nullptr;
    MyProfileLayer* m_pMyProfileLayer = nullptr;
    SettingsLayer* m_pSettingsLayer = nullptr;
    FeedbackLayer* m_pFeedbackLayer = nullptr;
    UpdateVersionVEZ* m_pUpdateDialog = nullptr;
    CBrillMsgBox* m_pNoticeBox = nullptr;

    int m_iPressCount = 0;                   // since the player was last told that the connection is down
    int m_iPendingCommand = kLobbyNoCommand; // never cleared: every later login answer replays it
    bool m_bReplayingCommand = false;        // while a hall's answer runs the pending command again
    std::size_t m_uTournamentConfigAnswers = 0;
};
