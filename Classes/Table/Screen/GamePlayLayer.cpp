// The table's life: what it is built of, what it listens to, and the ways out of it.
#include "Classes/Table/Screen/GamePlayLayer.h"

#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Table/Screen/MyTable.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_GamePlay_Background.png", {284, 160}};
constexpr FoolButton kMallButton{"bn_GamePlay_Mall_s01.png", {543, 298}};
constexpr FoolButton kMenuButton{"bn_GamePlay_MenuTopRight_s01.png", {25, 298}};

constexpr int kMostHornsCounted = 9;
constexpr int kBonusToastSeconds = 5;

} // namespace

GamePlayLayer::GamePlayLayer() {
    setKeypadEnabled(true);
}

bool GamePlayLayer::init() {
    if (!Layer::init()) return false;

    AvatarControl::RemoveAllHeadIndex(clientState().m_MyUserInfo.m_uUserID);
    addChild(makeSprite(kBackground));
    srand48(Clock::unixTime());
    addButtons();
    for (const UISeat seat : UISeat::all()) {
        CreateAvatar(seat);
        CreateSitdownSp(seat);
        CreatLastOperation(seat);
    }
    m_seatMap.values = UISeat::all();
    return true;
}

void GamePlayLayer::addButtons() {
    addChild(makeButton(m_pLayout->chatButton, {this, &GamePlayLayer::onShowChat}));
    addChild(makeButton(kMallButton, {this, &GamePlayLayer::onMenuMallClicked}));
    addChild(makeButton(kMenuButton, {this, &GamePlayLayer::onMenuTopRightClicked}));
    addChild(makeButton(m_pLayout->hornButton, {this, &GamePlayLayer::onShowXiaolaba}));
    m_pXiaolabaNo = addTo(*this, makeLabel(m_pLayout->hornCount));
}

void GamePlayLayer::onEnter() {
    Layer::onEnter();
    observe(NOTIFICATION_GAMESERVER_ENTERSEAT_RESPONSE, &GamePlayLayer::onGameServerEnterSeatResponse);
    observeMessage(*this, NOTIFICATION_GAMESERVER_ENTERSEAT_BC, &GamePlayLayer::onGameServerEnterSeatBC);
    observeMessage(*this, NOTIFICATION_GAMESERVER_LEAVESEAT_RESPONSE, &GamePlayLayer::onGameServerLeaveSeatResponse);
    observeMessage(*this, NOTIFICATION_GAMESERVER_LEAVESEAT_BC, &GamePlayLayer::onGameServerLeaveSeatBC);
    observe(NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE, &GamePlayLayer::onServerConnectedStateChange);
    observe(NOTIFICATION_GAMESERVER_LEAVETABLE_RESPONSE, &GamePlayLayer::OnLeaveTable);
    observeOncePerFrame(NOTIFICATION_XIAOLABANO_UPDATED, &GamePlayLayer::SetXiaolabaNo);
    // After a login from the login screen, my horns are first heard of in the answer that the table asks for.
    observeOncePerFrame(NOTIFICATION_UPDATE_MYINFO, &GamePlayLayer::SetXiaolabaNo);
    observeOncePerFrame(NOTIFICATION_TOTAL_TOLD, &GamePlayLayer::onTotalTold);
    observeMessage(*this, NOTIFICATION_TEXT_CHAT_UPDATED, &GamePlayLayer::onChatMsg);
    observeMessage(*this, NOTIFICATION_PRESENT_SCORE, &GamePlayLayer::onPresentScore);
    observeMessage(*this, NOTIFICATION_BONUSCHIPS, &GamePlayLayer::OnBounsChips);
    observe(NOTIFICATION_GAMESERVER_CHANGETABLE_RESPONSE, &GamePlayLayer::onChangeTableSuces);
}

// The table's memory outlasts its removal, and must not hear what is meant for the next screen.
void GamePlayLayer::onExit() {
    stopObserving();
    removeAllChatText();
    Layer::onExit();
}

void GamePlayLayer::ShowAllPotCoinNum(std::int64_t pot) {
    if (!m_pPotAmount) {
        m_pPotPicture = addTo(*this, makeSprite(m_pLayout->potPicture));
        m_pPotAmount = addTo(*this, makeLabel(m_pLayout->potAmount));
    }
    m_pPotAmount->setText("$ " + Utility::GetSimpleNum(pot, true));
    m_pPotPicture->setVisible(true);
    m_pPotAmount->setVisible(true);
}

void GamePlayLayer::HideAllPotCoinNum() {
    if (!m_pPotAmount) return;
    m_pPotPicture->setVisible(false);
    m_pPotAmount->setVisible(false);
}

void GamePlayLayer::SetXiaolabaNo() {
    const int horns = clientState().m_MyUserInfo.m_iSpeakerCount;
    m_pXiaolabaNo->setText(horns > kMostHornsCounted ? "9+" : std::to_string(horns));
}

// A total that the hall tells shows at once on the user's seat, in the middle of a hand too. Each is told after a
// record of its own, so a seat whose mark has moved is one that was told.
void GamePlayLayer::onTotalTold() {
    for (const LogicSeat seat : LogicSeat::all()) {
        const SuserFullInfo* user = userAt(seat);
        std::uint64_t& drawn = m_uTotalToldDrawn[static_cast<std::size_t>(seat.number())];
        if (!user || user->m_uTotalToldAfterRecord == drawn) continue;
        drawn = user->m_uTotalToldAfterRecord;
        ChangeAvatarScore(GetUISeatFromLogic(seat), chipsInPlay(*user));
    }
}

void GamePlayLayer::onPresentScore(const GameServer::GameServerPresentScoreResponse& present) {
    for (const std::uint64_t userID : {present.useridto(), present.useridfrom()}) {
        const std::optional<LogicSeat> seat = seatOfUser(userID);
        if (SuserFullInfo user; seat && clientState().GetUserFullInfo(userID, user)) {
            ChangeAvatarScore(GetUISeatFromLogic(*seat), user.m_llTotalScore);
        }
    }
}

void GamePlayLayer::OnBounsChips(const GameServer::ChipsBonusInfo& bonus) {
    if (clientState().isMe(bonus.userid()) && !bonus.isloginbonus() && bonus.has_bonuschips()) {
        TipLayer::showTip(
            localized("System will give you %lld free chips. If you lose again, please buy some.", bonus.bonuschips()),
            kBonusToastSeconds, true, true);
    }
    if (const std::optional<LogicSeat> seat = seatOfUser(bonus.userid())) {
        // The seat's record lets the bonus stand only when the hall has told no total of the user since.
        const SuserFullInfo* user = userAt(*seat);
        ChangeAvatarScore(GetUISeatFromLogic(*seat), user ? user->m_llTotalScore : bonus.totalchips());
    }
}

void GamePlayLayer::SendRise() {
    countEvent("onRise");
    const SuserFullInfo& me = clientState().m_MyUserInfo;
    if (me.m_iSeatID >= 0) {
        NetworkMsgSender::sharedNetworkMsgSender()->LeaveSeat(me.m_uUserID, me.m_iTableID, me.m_iSeatID);
    }
}

void GamePlayLayer::BackToMainMenu() {
    countEvent("BackToMainMenu");
    SuserFullInfo& me = clientState().m_MyUserInfo;
    const int gameType = clientState().m_iGameType;
    NetworkMsgSender& sender = *NetworkMsgSender::sharedNetworkMsgSender();
    sender.LeaveTable(me.m_uUserID, me.m_iTableID);
    sender.LeaveGame(static_cast<GameServer::EnumGameType>(gameType));
    if (gameType != kGameTypeNormal) return;

    // The server's answer would do this, but only a table plays it.
    me.leaveTable();
    postNotification(NOTIFICATION_GOTO_MAINMENU);
}

void GamePlayLayer::OnLeaveTable() {
    postNotification(NOTIFICATION_GOTO_MAINMENU);
}

void GamePlayLayer::onServerConnectedStateChange() {
    if (!clientState().m_bConnected) postNotification(NOTIFICATION_GOTO_MAINMENU);
}

void GamePlayLayer::onChangeTableSuces() {
    TipLayer::destoryTip();
    RootScene::sharedRootScene()->ReDrawGamePlayLayer(false);
}
