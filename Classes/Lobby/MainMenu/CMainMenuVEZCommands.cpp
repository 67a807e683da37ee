// The lobby's command table, the commands that ask the hall for something, and the answers that complete them.
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/GameLoading.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Helpers/LocalTime.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/Lobby/Rooms/RoomListLayer.h"
#include "Classes/Lobby/SignIn/DaliySignInLayer.h"
#include "Classes/Lobby/Tournament/SignUpRules.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"

#include <algorithm>

using namespace GameServer;

namespace {

constexpr float kLoadingSeconds = 20;
constexpr int kRefusalSeconds = 3;
constexpr int kOpenedSignInZOrder = 203;

void showToast(const char* text, int seconds) {
    TipLayer::showTip(localized(text), seconds, true, true);
}

void closeLoading() {
    GameLoading::SharedGameLoading()->CloseGameLoading();
}

// Tells the player when it is not.
bool checkIsOpen(EnumGameType gameType) {
    const auto& games = clientState().m_lastLoginResponse.gameinfo();
    const auto game = std::ranges::find(games, gameType, &GameInfo::gametype);
    const bool isOpen = game != games.end() && game->gametypestatus() != GAME_TYPE_STATUS_COMING_SOON;
    if (!isOpen) CMainMenuVEZ::showComingSoon();
    return isOpen;
}

std::vector<TournamentRoomPtr> tournamentRooms() {
    return clientState().GetSupportTournamentGameRoomList(kGameTypeTournament);
}

const char* refusalOf(const GameServerQuickStartResponse& response) {
    if (!response.has_failreason()) return "Not neough chips to enter room";
    const bool unfinished = response.failreason() == QUICK_START_FAIL_UNFINISHED_GAME;
    return unfinished ? "UnFinished Game to enter room" : "Other Exception to enter room";
}

std::string talkTimeAddress() {
    return fmt::format("{}/ynhf/start?awardClassId=0&userName={}&reason=2&gameid=031&gametype={}&roomid=1&channel={}"
                       "&taskid=-1&isplaytitle=false&sign={}",
                       buildSettings().talkTimeService, clientState().m_MyUserInfo.m_uUserID,
                       static_cast<int>(Utility::getGameType()), percentEncode(clientState().m_strDistriChannelIDNew),
                       buildSettings().talkTimeSign);
}

} // namespace

void CMainMenuVEZ::HanleTouchEventByIndex(int index) {
    static constexpr struct {
        LobbyCommand command;
        const char* usageEvent;
        void (CMainMenuVEZ::*run)();
    } kCommands[] = {
        {kLobbyMall, "onShowMall", &CMainMenuVEZ::onShowMall},
        {kLobbyFriends, "onShowFriends", &CMainMenuVEZ::onShowFriends},
        {kLobbyMsgCenter, "onShowMessageCenter", &CMainMenuVEZ::onShowMessageCenter},
        {kLobbyMyProfile, "onShowMyProfile", &CMainMenuVEZ::onShowMyProfile},
        {kLobbySettings, "onShowSettings", &CMainMenuVEZ::onShowSettings},
        {kLobbyQuickStart, "onQuickStart", &CMainMenuVEZ::onQuickStart},
        {kLobbyNormalRooms, "onTables", &CMainMenuVEZ::onTables},
        {kLobbyTournaments, "onTournament", &CMainMenuVEZ::onTournament},
        {kLobbySitAndGo, "onSitAndGo", &CMainMenuVEZ::onSitAndGo},
        {kLobbyDailySignIn, "onDailyAttendanceLayer", &CMainMenuVEZ::onDailyAttendanceLayer},
        {kLobbyTalkTime, "onShowGetTalkTime", &CMainMenuVEZ::onShowGetTalkTime},
    };

    ++m_iPressCount;
    m_iPendingCommand = index;
    if (!clientState().m_bConnected) {
        showLoading();
        sender().ConnectDispatch();
        return;
    }

    for (const auto& entry : kCommands) {
        if (entry.command != index) continue;
        countEvent(entry.usageEvent);
        (this->*entry.run)();
    }
}

void CMainMenuVEZ::showLoading() {
    GameLoading::SharedGameLoading()->ShowGameLoading(this, kGameLoadingDimmed, kLoadingSeconds);
}

void CMainMenuVEZ::showComingSoon() {
    showToast("coming soon", kUntilTouched);
}

// A hall's answer runs the player's last command again, and may come any number of times: what the command asks then
// is what the hall's own messages make the client ask, and keeps to the waits. Nothing is lost by that, since the end
// of a connection ends every wait, and an answer after a reconnect finds none.
void CMainMenuVEZ::replayPendingCommand() {
    const bool replaying = std::exchange(m_bReplayingCommand, true);
    HanleTouchEventByIndex(m_iPendingCommand);
    m_bReplayingCommand = replaying;
}

// The connection

void CMainMenuVEZ::CallBackConnectedStateChange() {
    if (clientState().m_bConnected) return;
    closeLoading();
    if (std::exchange(m_iPressCount, 0) > 0)
        showToast("Can't connect game server, please check network", kUntilTouched);
}

void CMainMenuVEZ::CallBackLoginResponse(const LoginResponse& response) {
    closeLoading();
    if (!clientState().m_bConnected || m_iPendingCommand != kLobbyNoCommand) {
        replayPendingCommand();
    } else if (response.has_channelupdatetype()) {
        showUpdateDialog(response);
    }
}

// Quick start

void CMainMenuVEZ::onQuickStart() {
    showLoading();
    sender().QuickStart(GAME_TYPE_TARROW_NORMAL, 0);
}

void CMainMenuVEZ::CallBackQuickStartResponse(const GameServerQuickStartResponse& response) {
    closeLoading();
    if (response.result() != 0) {
        showToast(refusalOf(response), kRefusalSeconds);
    } else if (isThreeCardGame(clientState().m_lastQuickStartResponse.tableinfo().gametype())) {
        postNotification(NOTIFICATION_GOTO_GAMEPLAY_VEZ);
    }
}

// Normal and sit-and-go rooms

void CMainMenuVEZ::onTables() {
    openRoomList(GAME_TYPE_TARROW_NORMAL, kLobbyNormalRooms);
}

void CMainMenuVEZ::onSitAndGo() {
    openRoomList(GAME_TYPE_TARROW_SIT_AND_GO, kLobbySitAndGo);
}

void CMainMenuVEZ::openRoomList(EnumGameType gameType, LobbyCommand list) {
    if (!checkIsOpen(gameType)) return;
    if (clientState().m_mapEnterGameResponse.contains(gameType)) {
        switchToRoomList(list);
    } else {
        showLoading();
        sender().EnterGame(gameType);
    }
}

void CMainMenuVEZ::CallBackEnterGameResponse(const GameServerEnterGameResponse& response) {
    closeLoading();
    if (response.result() == 0) replayPendingCommand();
}

// Tournaments

void CMainMenuVEZ::onTournament() {
    if (!checkIsOpen(GAME_TYPE_TARROW_TOURNAMENT)) return;
    showLoading();
    if (tournamentRooms().empty()) {
        // What was awaited is asked for again, since an answer that was lost would keep the list shut until the
        // connection ends: the kinds of the answer to this request, and the rooms of their lists.
        if (!m_bReplayingCommand) {
            clientState().m_awaitedTournamentRoomLists.clear();
            clientState().m_awaitedTournamentRooms.clear();
        }
        sender().GetTournamentGameType(GAME_TYPE_TARROW_TOURNAMENT);
    } else {
        OnRequestTournamentGameInfo();
    }
}

// The player's opening of the list asks about every room that it shows, also one whose answer is awaited, since an
// answer that was lost would keep the list shut until the connection ends.
void CMainMenuVEZ::OnRequestTournamentGameInfo() {
    if (!m_bReplayingCommand) clientState().m_awaitedTournamentRooms.clear();
    askAboutTournamentRooms();
}

// A room is asked about once while its configuration is awaited (CDataManager::m_awaitedTournamentRooms), so that a
// hall that keeps sending room lists does not have all their rooms asked about again and again.
void CMainMenuVEZ::askAboutTournamentRooms() {
    auto& awaited = clientState().m_awaitedTournamentRooms;
    for (const TournamentRoomPtr& room : tournamentRooms()) {
        if (awaited.await({room->m_iGameType, room->m_iTournamentGameType, room->m_iRoomID})) {
            RoomRequests(*room).askEverything();
        }
    }
    m_uTournamentConfigAnswers = 0;
}

void CMainMenuVEZ::OnNotificationUpdateRoomConfig() {
    if (++m_uTournamentConfigAnswers < tournamentRooms().size()) return;
    closeLoading();
    // A late answer may find another list open, which it must leave alone.
    if (m_iShowMainMenuType == kLobbyMainView) {
        switchToRoomList(kLobbyTournaments);
    } else if (m_iShowMainMenuType == kLobbyTournaments) {
        // A hall may send thousands of these in a frame.
        m_pRoomListLayer->refreshAfterMessages();
    }
}

// Daily sign-in

void CMainMenuVEZ::onDailyAttendanceLayer() {
    removeChild(m_pSignInLayer);
    addChild(m_pSignInLayer, kOpenedSignInZOrder);
    const int today = localTime().tm_mday;
    if (std::exchange(m_pSignInLayer->m_iOpenedDay, today) != today) DaliySignInLayer::g_signInfo.m_bValid = false;
    QuerySignInStatus();
}

void CMainMenuVEZ::QuerySignInStatus() {
    if (DaliySignInLayer::g_signInfo.m_bValid) return;
    sender().RequestSignInStatus(clientState().m_MyUserInfo.m_uUserID);
}

void CMainMenuVEZ::CallBackShowSignIn(const QuerySignInStatusResponse* response) {
    m_pSignInLayer->RefreshData(response);
    showPanel(m_pSignInLayer, true, kPopupZOrder);
}

// Talk time

void CMainMenuVEZ::onShowGetTalkTime() {
    DeviceBridge::sharedDevice()->OpenUrlByBrowserView(talkTimeAddress());
}
