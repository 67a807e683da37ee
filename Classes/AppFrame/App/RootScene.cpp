/*
 * Shows one screen at a time and swaps it when a notification asks for another. A switch runs
 * through removeCurrentLayer, which silences and detaches the old screen, and then through
 * present, which records and adds the new one. Between switches the scene lets the network
 * receiver hand out its queued packets from update. The receiver is also told whether a table is
 * on show, and that flag has to follow each switch.
 */
#include "Classes/AppFrame/App/RootScene.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Lobby/Login/LoginLayer.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Lobby/Tournament/TournamentEndLayer.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"
#include "ClientGameServer/Tarrow.pb.h"
#include "Platform/Engine/Services/Settings.h"

using namespace engine;

namespace {

bool isLoginRemembered() {
    const Settings& settings = Settings::shared();
    // A guest has to pass the login screen even with the active flag set, and a missing login type
    // counts as guest.
    return settings.getBool(UD_KEY_BOOL_BACTIVE) &&
           settings.getString(UD_KEY_STR_LOGINTYPE, kLoginTypeGuest) != kLoginTypeGuest;
}

// A screen's memory lasts until the frame ends, but no part of it may hear what is posted meanwhile.
void silence(Node& node) {
    node.stopObserving();
    for (Node* child : node.children()) silence(*child);
}

} // namespace

RootScene* RootScene::sharedRootScene() {
    // Built once and never deleted, so the pointer stays valid to the end. init must not call
    // sharedRootScene itself, because the static is still being initialised at that point.
    static RootScene* const instance = [] {
        auto* scene = new RootScene;
        scene->init();
        return scene;
    }();
    return instance;
}

bool RootScene::init() {
    observe(NOTIFICATION_GOTO_MAINMENU, &RootScene::showMainMenuLayer);
    observe(NOTIFICATION_GOTO_GAMEPLAY_VEZ, &RootScene::showGamePlayLayerVEZ);
    observe(NOTIFICATION_GOTO_LOGIN, &RootScene::showLoginLayer);
    observeMessage(*this, NOTIFICATION_GAMESERVER_OFF2ONLINE_RESPONSE, &RootScene::dealGameServerOff2OnlineResponse);
    // A tournament opens the same table screen as an ordinary game, and likewise drops the queued
    // game messages.
    observe(NOTIFICATION_TOURNAMENT_START, &RootScene::showGamePlayLayerVEZ);
    observe(NOTIFICATION_TOURNAMENT_END, &RootScene::OnNotificationTournamentEnd);
    schedule(&RootScene::update);
    return true;
}

void RootScene::update() {
    NetworkMsgReceiver::sharedNetworkMsgReceiver()->PopRecvPacketQueue();
}

void RootScene::showLaunchLayer() {
    if (isLoginRemembered()) {
        showMainMenuLayer();
    } else {
        showLoginLayer();
    }
}

void RootScene::showLoginLayer() {
    removeCurrentLayer();
    setLoginLayer(LoginLayer::create());
    present(m_pLoginLayer);
}

void RootScene::showMainMenuLayer() {
    removeCurrentLayer();
    setCMainMenu(CMainMenuVEZ::create());
    present(m_pMainMenu);
}

void RootScene::showGamePlayLayerVEZ() {
    ReDrawGamePlayLayer(true);
}

void RootScene::ReDrawGamePlayLayer(bool dropQueuedGameMessages) {
    // Without this, messages queued for the previous game would reach the new table. A caller that
    // redraws a game in progress passes false to keep them.
    if (dropQueuedGameMessages) NetworkMsgReceiver::sharedNetworkMsgReceiver()->ClearGameLogicData();
    removeCurrentLayer();
    // Must follow removeCurrentLayer, which sets this flag to false.
    NetworkMsgReceiver::sharedNetworkMsgReceiver()->setTableShown(true);
    setGamePlayLayerVEZ(GamePlayLayerVEZ::create());
    present(m_pGamePlayLayer);
}

void RootScene::OnNotificationTournamentEnd() {
    removeCurrentLayer();
    // This screen has no typed pointer, so it can be reached only through getCurrentLayer.
    present(TournamentEndLayer::create());
}

void RootScene::removeCurrentLayer() {
    // The pointer is cleared before the screen is taken off, so a nested call made during the
    // removal finds no current screen and does not remove it twice.
    if (Layer* screen = std::exchange(m_pCurrentLayer, nullptr)) {
        silence(*screen);
        screen->removeFromParent();
    }
    m_pLoginLayer = nullptr;
    m_pMainMenu = nullptr;
    m_pGamePlayLayer = nullptr;
    NetworkMsgReceiver::sharedNetworkMsgReceiver()->setTableShown(false);
}

void RootScene::present(Layer* screen) {
    // Current before it enters, since a screen may ask for the next one as it does.
    m_pCurrentLayer = screen;
    addChild(screen, 0);
}

void RootScene::dealGameServerOff2OnlineResponse(const GameServer::ClientGameServerOffline2OnlineResponse& response) {
    CDataManager& state = *CDataManager::sharedDataManager();
    const int gameType = response.tableinfo().gametype();
    // Answers about other users, or about games that are not played at this table, are dropped.
    if (!state.isMe(response.userid()) || !isThreeCardGame(gameType)) return;

    // Done before the switch, so that the tournament's data is in place when the table is built.
    if (gameType == kGameTypeTournament) state.InitTournamentGameInfo(&response);
    // Must come before the game scene is posted below, since the table that this brings up is what
    // restores the game from it.
    postNotification(NOTIFICATION_GOTO_GAMEPLAY_VEZ);

    // The table restores the game from as much of the scene as could be read.
    Tarrow::TarrowOffline2OnlineGameScene gameScene;
    gameScene.ParsePartialFromString(response.offline2onlinegamescene());
    postMessage(NOTIFICATION_GAMESERVER_DODADARUR_OFF2ONLINE_GAMESCENE, gameScene);
}
