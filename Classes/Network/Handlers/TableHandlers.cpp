// What the table takes from the game-logic queue: seats, chat, gifts, and the events of a hand.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/State/ClientState.h"

namespace {

using namespace GameServer;
using namespace Tarrow;

constexpr int kRearrangedSeconds = 3;

template <class Message, const char* notification>
void applyAndAnnounce(const Message& message) {
    clientState().UpdateMyTableUserInfo(message);
    postMessage(notification, message);
}

void onMySeatTaken(const GameServerEnterSeatResponse& response) {
    if (response.result() != RESULT_SUCCESS) return;
    clientState().m_lastEnterSeatResponse = response;
    clientState().UpdateMyTableUserInfo(response);
    postNotification(NOTIFICATION_GAMESERVER_ENTERSEAT_RESPONSE);
}

void onMySeatLeft(const GameServerLeaveSeatResponse& response) {
    if (response.result() != RESULT_SUCCESS) return;
    clientState().UpdateMyTableUserInfo(response);
    postMessage(NOTIFICATION_GAMESERVER_LEAVESEAT_RESPONSE, response);
}

uint64_t recordPlayed() {
    return NetworkMsgReceiver::sharedNetworkMsgReceiver()->gameLogicRecordNumber();
}

// A seat that the table does not have would take the place of a real one among those kept.
void onSeatTaken(const GameServerEnterSeatBC& broadcast) {
    if (!clientState().isSeatOfMyTable(broadcast.seatid())) return;
    clientState().UpdateMyTableUserInfo(broadcast, recordPlayed());
    postMessage(NOTIFICATION_GAMESERVER_ENTERSEAT_BC, broadcast);
}

void onTableChanged(const GameServerQuickStartResponse& response) {
    if (response.result() != RESULT_SUCCESS) return;
    clientState().InitTableUserInfo(response.tableinfo(), recordPlayed());
    postNotification(NOTIFICATION_GAMESERVER_CHANGETABLE_RESPONSE);
    TipLayer::showTip("Seat has been rearranged", kRearrangedSeconds, true, true);
}

// A login bonus was applied on arrival.
void onBonus(const ChipsBonusInfo& bonus) {
    if (!bonus.has_userid() || bonus.isloginbonus()) return;
    clientState().UpdateMyTableUserInfo(bonus, recordPlayed());
    postMessage(NOTIFICATION_BONUSCHIPS, bonus);
}

void onChat(const GameServerTableChat& chat) {
    clientState().appendTableChat(chat);
    postMessage(NOTIFICATION_TEXT_CHAT_UPDATED, chat);
}

void onLogicData(const GameServerLogicData& envelope) {
    NetworkMsgReceiver::sharedNetworkMsgReceiver()->OnGameServerLogicData(envelope);
}

void onGameStop(const TarrowServerGameStop& stop) {
    clientState().UpdateMyTableUserInfo(stop, recordPlayed());
    postMessage(NOTIFICATION_GAMESERVER_DODADARUR_GAMESTOP, stop);
}

void onGameStart(const TarrowServerGameStart& start) {
    clientState().m_bGameStarted = true;
    postMessage(NOTIFICATION_GAMESERVER_DODADARUR_GAMESTART, start);
}

} // namespace

void addTableRoutes(MessageRouter& router) {
    router.route(Command::EnterSeatResponse, onMySeatTaken);
    router.route(Command::EnterSeatBC, onSeatTaken);
    router.route(Command::LeaveSeatResponse, onMySeatLeft);
    router.route(Command::LeaveSeatBC, applyAndAnnounce<GameServerLeaveSeatBC, NOTIFICATION_GAMESERVER_LEAVESEAT_BC>);
    router.route(Command::LeaveTableResponse,
                 applyAndAnnounce<GameServerLeaveTableResponse, NOTIFICATION_GAMESERVER_LEAVETABLE_RESPONSE>);
    router.route(Command::ChangeTableResponse, onTableChanged);
    router.route(Command::ChipsBonusInfo, onBonus);
    router.route(Command::TableChat, onChat);
    router.route(Command::LogicData, onLogicData);

    router.announce<SendAnimationEmotionResponse>(Command::SendAnimationEmotionResponse,
                                                  NOTIFICATION_GAMESERVER_ANIMATIONEMOTION_RESPONSE);
    router.announce<BuyNewGiftResponse>(Command::BuyNewGiftResponse, NOTIFICATION_GAMESERVER_BUYNEWGIFT_RESPONSE);
    router.announce<SellNewGiftResponse>(Command::SellNewGiftResponse, NOTIFICATION_GAMESERVER_SELLNEWGIFT_RESPONSE);
    router.announce<UseNewGiftResponse>(Command::UseNewGiftResponse, NOTIFICATION_GAMESERVER_USENEWGIFT_RESPONSE);
    router.announce<QueryUserNewGiftsResponse>(Command::QueryUserNewGiftsResponse,
                                               NOTIFICATION_GAMESERVER_QUERYUSERNEWGIFT_RESPONSE);
}

void addGameRoutes(Router<int32_t>& router) {
    router.route(CMD_SERVER_GAME_START, onGameStart);
    router.route(CMD_SERVER_GAME_STOP, onGameStop);
    router.announce<TarrowServerGameScene>(CMD_SERVER_GAME_SCENE, NOTIFICATION_GAMESERVER_DODADARUR_GAMESCENE);
    router.announce<TarrowServerChangeCurrentUser>(CMD_SERVER_CHANGE_CURRENT_USER,
                                                   NOTIFICATION_GAMESERVER_DODADARUR_CHANGECURRENTUSER);
    router.announce<TarrowServerCurrentFilterChanged>(CMD_SERVER_CURRENT_FILTER_CHANGED,
                                                      NOTIFICATION_GAMESERVER_DODADARUR_CURRENTFILTERCHANGED);
    router.announce<TarrowServerAddScore>(CMD_SERVER_ADD_SCORE, NOTIFICATION_GAMESERVER_DODADARUR_ADDSCORE);
    router.announce<TarrowServerGiveUp>(CMD_SERVER_GIVE_UP, NOTIFICATION_GAMESERVER_DODADARUR_GIVEUP);
    router.announce<TarrowServerLookCard>(CMD_SERVER_LOOK_CARD, NOTIFICATION_GAMESERVER_DODADARUR_LOOKCARD);
    router.announce<TarrowServerShowRequestNotify>(CMD_SERVER_SHOW_REQUEST_NOTIFY,
                                                   NOTIFICATION_GAMESERVER_DODADARUR_SHOWREQUESTNOTIFY);
    router.announce<TarrowCmdServerPotLimitArrived>(CMD_SERVER_POT_LIMIT_ARRIVED,
                                                    NOTIFICATION_GAMESERVER_DODADARUR_POTLIMITARRIVED);

    router.announce<TarrowServerNotifyCanSideShow>(CMD_SERVER_NOTIFY_CAN_SIDE_SHOW,
                                                   NOTIFICATION_GAMESERVER_DODADARUR_NOTIFYCANSIDESHOW);
    router.announce<TarrowClientSideShowRequest>(CMD_CLIENT_SIDE_SHOW_REQUEST,
                                                 NOTIFICATION_GAMESERVER_DODADARUR_SIDESHOWREQUEST);
    router.announce<TarrowServerSideShowRequestNotify>(CMD_SERVER_SIDE_SHOW_REQUEST_NOTIFY,
                                                       NOTIFICATION_GAMESERVER_DODADARUR_SIDESHOWREQUESTNOTIFY);
    router.announce<TarrowClientDenySideShow>(CMD_CLIENT_DENY_SIDE_SHOW,
                                              NOTIFICATION_GAMESERVER_DODADARUR_SIDESHOWPLAYERDENIED);
    router.announce<TarrowServerSideShowCanceled>(CMD_SERVER_SIDE_SHOW_CANCELED,
                                                  NOTIFICATION_GAMESERVER_DODADARUR_SIDESHOWCANCELED);
    router.announce<TarrowServerSideShowResult>(CMD_SERVER_SIDE_SHOW_RESULT,
                                                NOTIFICATION_GAMESERVER_DODADARUR_COMPARECARD);

    router.announce<TarrowTournamentGameConfigChanged>(CMD_TOURNAMENT_GAME_CONFIG_CHANGED,
                                                       NOTIFICATION_GAMESERVER_DODADARUR_GAMECONFIGCHANGED);
    router.announce<TarrowTournamentResult>(CMD_TOURNAMENT_RESULT, NOTIFICATION_GAMESERVER_DODADARUR_TOURNAMENTRESULT);
}
