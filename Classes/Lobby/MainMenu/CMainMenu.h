// The lobby's base, which draws nothing: it logs in with the saved account, turns notifications into callbacks, asks
// before the back key ends the application, and logs out.
#pragma once

#include "Classes/Lobby/Common/LeaveAppLayer.h"

namespace GameServer {
class ForcePopNotificationNotify;
class GameServerEnterGameResponse;
class GameServerQuickStartResponse;
class LoginResponse;
class QuerySignInStatusResponse;
} // namespace GameServer

class CMainMenu : public LeaveAppLayer {
public:
    CMainMenu();

    bool init() override;
    // Without a connection and a saved account it asks for the login screen, and so is off stage again on return.
    void onEnter() override;

    void OnLogout();

protected:
    virtual void CallBackConnectedStateChange() {}
    virtual void CallBackShowImprotantSysNotice() {}
    virtual void CallBackUpdateMyInfo() {}
    virtual void CallBackUpdateUnReadMsgCount() {}
    virtual void CallBackResetPlayerInfo() {}
    // Only for a login that was accepted.
    virtual void CallBackLoginResponse(const GameServer::LoginResponse&) {}
    virtual void CallBackEnterGameResponse(const GameServer::GameServerEnterGameResponse&) {}
    virtual void CallBackQuickStartResponse(const GameServer::GameServerQuickStartResponse&) {}
    virtual void CallBackUpdateBackgroundMusic() {}
    // Null for a notification that came without an answer.
    virtual void CallBackShowSignIn(const GameServer::QuerySignInStatusResponse*) {}

private:
    void OnNotificationLogout();
    void OnNotificationConnectedStateChange();
    void OnNotificationLoginResponse(const GameServer::LoginResponse& response);
    void OnNotificationSysNoticePopup(const GameServer::ForcePopNotificationNotify& notify);
    void OnNotificationResetSignInStatus(engine::Object* payload);

    void OnNotificationShowImprotantSysNotice() { CallBackShowImprotantSysNotice(); }
    void OnNotificationUpdateMyInfo() { CallBackUpdateMyInfo(); }
    void OnNotificationUpdateUnReadMsgCount() { CallBackUpdateUnReadMsgCount(); }
    void OnNotificationResetPlayerInfo() { CallBackResetPlayerInfo(); }
    void OnNotificationUpdateBackgroundMusic() { CallBackUpdateBackgroundMusic(); }
    void OnNotificationEnterGameResponse(const GameServer::GameServerEnterGameResponse& response) {
        CallBackEnterGameResponse(response);
    }
    void OnNotificationQuickStartResponse(const GameServer::GameServerQuickStartResponse& response) {
        CallBackQuickStartResponse(response);
    }
};
