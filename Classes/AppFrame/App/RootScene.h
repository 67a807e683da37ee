// The application's one scene. It holds the current screen, replaces it when a notification asks for another, and lets
// the receiver dispatch what has arrived, once a frame. Toasts and banners hang here too, and outlast a switch.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"
#include "Platform/Engine/Nodes/Scene.h"

class CMainMenuVEZ;
class GamePlayLayerVEZ;
class LoginLayer;

namespace GameServer {
class ClientGameServerOffline2OnlineResponse;
}

class RootScene : public engine::Scene {
public:
    static RootScene* sharedRootScene();

    bool init() override;

    // Each takes the current screen off stage before it builds the next.
    void showLaunchLayer();
    void showLoginLayer();
    void showMainMenuLayer();
    void showGamePlayLayerVEZ();
    void ReDrawGamePlayLayer(bool dropQueuedGameMessages);
    void OnNotificationTournamentEnd();
    void removeCurrentLayer();

    // Each of the typed ones is null unless that screen is the current one.
    engine::Layer* getCurrentLayer() const { return m_pCurrentLayer; }
    LoginLayer* getLoginLayer() const { return m_pLoginLayer; }
    void setLoginLayer(LoginLayer* login) { m_pLoginLayer = login; }
    CMainMenuVEZ* getCMainMenu() const { return m_pMainMenu; }
    void setCMainMenu(CMainMenuVEZ* lobby) { m_pMainMenu = lobby; }
    GamePlayLayerVEZ* getGamePlayLayerVEZ() const { return m_pGamePlayLayer; }
    void setGamePlayLayerVEZ(GamePlayLayerVEZ* table) { m_pGamePlayLayer = table; }

private:
    void update();
    void dealGameServerOff2OnlineResponse(const GameServer::ClientGameServerOffline2OnlineResponse& response);
    void present(engine::Layer* screen);

    engine::Layer* m_pCurrentLayer = nullptr;
    LoginLayer* m_pLoginLayer = nullptr;
    CMainMenuVEZ* m_pMainMenu = nullptr;
    GamePlayLayerVEZ* m_pGamePlayLayer = nullptr;
};
