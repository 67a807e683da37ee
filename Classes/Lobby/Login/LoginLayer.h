// The first screen: logs the player in as a guest or through Facebook, remembers the login and asks for the lobby.
#pragma once

#include "Classes/Lobby/Common/LeaveAppLayer.h"
#include "Classes/Lobby/Login/UpdateVersionVEZ.h"
#include "ClientGameServer/clientgameserver.pb.h"

#include <string>

class LoginLayer : public LeaveAppLayer, public UpdateVersionVEZDelegate {
public:
    static LoginLayer* create();

    bool init() override;
    void onEnterFinished() override;

    void onLoginAsGuest();
    void onLoginAsFacebook();

    void CallBackToLogin() override;
    // Finishes the login that was answered last.
    void CallBackToGame() override;
    void CallBackToUpdate() override { CallBackToLogin(); }

private:
    enum class LoginMode { None, Guest, Facebook };

    void OnNotificationFacebookLogin();
    void onServerConnectedStateChange();
    void onGameServerLoginResponse(const GameServer::LoginResponse& response);

    void logIn(const std::string& account, const std::string& password);
    void closeUpdateDialog();

    UpdateVersionVEZ* m_pUpdateDialog = nullptr;
    std::string m_strGuestAccount;
    std::string m_strGuestPassword;
    GameServer::LoginResponse m_lastLoginResponse;
    LoginMode m_eLoginMode = LoginMode::None;
    // Until the host answers, the Facebook account in the client state is still the previous player's.
    bool m_bAwaitingHost = false;
};
