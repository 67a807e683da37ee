// The lobby's room-list screen. It shows the normal rooms, the tournaments or the sit-and-go rooms, and is built anew
// each time the lobby puts it on stage.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Lobby/MainMenu/LobbyCommand.h"
#include "Platform/Engine/Nodes/Label.h"

class BelowInterfaceUserInfo;
class CMainMenuVEZ;
class EnterTournamentLayer;
class GameListItemNormal;
class GameListItemSitAndGo;
class GameListItemTournament;
class GCButton;
class GCSliderLayer;
struct RoomListItemInfo;

namespace GameServer {
enum EnumGameType : int;
}
namespace Tournament {
class ApplyTournamentResponse;
class ExitTournamentResponse;
} // namespace Tournament

class RoomListLayer : public GCGameLayer {
public:
    static RoomListLayer* create(CMainMenuVEZ* lobby) { return engine::make<RoomListLayer>(lobby); }
    explicit RoomListLayer(CMainMenuVEZ* lobby) : m_pLobby(lobby) {}

    void onEnter() override;
    void onExit() override;

    // The type is the LobbyCommand that opens the list. Only while on stage.
    void OnShowRoomListType(int type, bool animate);
    // Rebuilds the tournament list, if that is the one shown.
    void OnRefreshRoomInfo();
    // The same, once this frame's messages have been handled: however many answers about the rooms came, the list is
    // rebuilt once for them all.
    void refreshAfterMessages() { callBeforeDrawing(&RoomListLayer::OnRefreshRoomInfo); }

    // For the sign-up popup
    void OnCallBackMall() { OnClickMall(); }
    void closeSignUpPopup();

private:
    GCSliderLayer* addSlider(engine::Size margin, engine::Size spacing);
    void showTournaments(bool animate);
    template <class Item>
    void showRooms(GCSliderLayer& slider, GameServer::EnumGameType gameType, bool animate,
                   void (RoomListLayer::*onClick)(const Item&));
    void addTournamentItems();
    void OnCallMoveEnd();

    void OnClickNormalItem(const GameListItemNormal& item);
    void OnClickSitAndGoItem(const GameListItemSitAndGo& item);
    void OnClickTournamentItem(const GameListItemTournament& item);
    void enterRoom(const RoomListItemInfo& info, const char* usageEvent);
    void OnClickMall();
    void OnClickHelp();
    void OnClickBack();

    void OnNotificationApplyUserCountChange();
    void OnNotificationApplyTournament(const Tournament::ApplyTournamentResponse& response);
    void OnNotificationExitTournament(const Tournament::ExitTournamentResponse& response);

    CMainMenuVEZ* m_pLobby;
    engine::Ref<GCSliderLayer> m_pNormalSlider;
    engine::Ref<GCSliderLayer> m_pSitAndGoSlider;
    engine::Ref<GCSliderLayer> m_pTournamentSlider;
    engine::Ref<EnterTournamentLayer> m_pSignUpPopup;
    engine::Ref<BelowInterfaceUserInfo> m_pBottomBar;
    engine::Ref<engine::Label> m_pTitle;
    engine::Ref<GCButton> m_pHelpButton;
    int m_iCurrentType = kLobbyNoCommand;
    bool m_bMoving = false; // while the tournament list slides in
};
