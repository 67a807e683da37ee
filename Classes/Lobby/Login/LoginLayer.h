// The first screen: logs the player in as a guest or through Facebook, remembers the login and asks for the lobby.
#pragma once

#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"
#include "Classes/Lobby/Login/UpdateVersionVEZ.h"
#include "ClientGameServer/clientgameserver.pb.h"

#include <string>

class LoginLayer : public engine::Layer, public ConfirmationLayerDelegate, public UpdateVersionVEZDelegate {
public:
    static LoginLayer* create();
    LoginLayer();

    bool init() override;
    void onEnterFinished() override;
    void onBackKey() override;

    void onLoginAsGuest();
    void onLoginAsFacebook();

    ConfirmationLayer* getConfirmationLayer() const { return m_pConfirmationLayer; }
    void setConfirmationLayer(ConfirmationLayer* dialog) { m_pConfirmationLayer = dialog; }
    void onConfirmationLayerDidClose() override { setConfirmationLayer(nullptr); }
    void onConfirmationLayerDidOK(void* userData) override;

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

    ConfirmationLayer* m_pConfirmationLayer = nullptr;
    UpdateVersionVEZ* m_pUpdateDialog = nullptr;
    std::string m_strGuestAccount;
    std::string m_strGuestPassword;
    GameServer::LoginResponse m_lastLoginResponse;
    LoginMode m_eLoginMode = LoginMode::None;
    // Until the host answers, the Facebook account in the client state is still the previous player's.
    bool m_bAwaitingHost = false;
};
