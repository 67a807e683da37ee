// The popup of one tournament room: how it starts and what it pays on the left; on the right the buy-in and "Sign up"
// or, once I have, the wait for the others and "Quit".
#pragma once

#include "Classes/Lobby/Tournament/SignUpWindow.h"

class RewardAndDetalils;
class RoomListLayer;

class EnterTournamentLayer : public SignUpWindow {
public:
    // Null without a room.
    static EnterTournamentLayer* create(RoomListLayer* roomList, TournamentRoomPtr room);
    EnterTournamentLayer(RoomListLayer* roomList, TournamentRoomPtr room);

    void onEnter() override;

    // For the room list, which hears the hall
    void ReShowRighUI() { ShowRightUI(); }
    void OnApplyTournament(const Tournament::ApplyTournamentResponse& response);
    void OnExitTournament(const Tournament::ExitTournamentResponse& response);

    // For the sheet
    void closeSheet();

private:
    void addLeftPanel();
    void ShowRightUI();
    void RemoveRightUI();
    void addOffer();
    void addWaitingRoom();
    void followRoom();
    void showSheet(int mode);
    void SetCloseBtnVisible(bool visible);

    void OnClickClose() override;
    void OnClickRegAndQuit();
    void OnClickChargeNotice();
    void OnCallChipMall();
    void OnClickRewardBn();
    void OnClickDetailsBn();

    RoomListLayer* m_pRoomList;
    engine::Ref<engine::Layer> m_pCloseMenu;
    engine::Ref<engine::Node> m_pRightUI;
    engine::Ref<RewardAndDetalils> m_pSheet;
};
