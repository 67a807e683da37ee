// The table of the three-card game. The server decides everything; the table shows what it is told, one queued message
// at a time, and gives each its time on screen before it takes the next. One source for each subject.
#pragma once

#include "Classes/Table/Screen/GamePlayLayer.h"
#include "Classes/Table/Screen/TableInfo.h"

namespace GameServer {
class BuyNewGiftResponse;
class SellNewGiftResponse;
class SendAnimationEmotionResponse;
class UseNewGiftResponse;
} // namespace GameServer
struct SuserFullInfo;
class AniDealCard;
class AniGameChips;
class AniMySeatPointer;
class CCardTypeTipLayerVEZ;
class ExpressionAniLayer;
class GameBottomUI;
class GameClockVEZ;
class GameInfoVEZ;
class GamePlayerInfoVEZ;
class GamePlayMainMenuLayerVEZ2;
class GiftLayer;
class HandCardVEZ;
class TournamentGameInfo;
class TournamentResultLayer;

class GamePlayLayerVEZ : public GamePlayLayer, public TableGameDelegate {
public:
    // The main-message lock: no message is taken while a holder runs or time is left. Each table has its own.
    int m_iMainMsgLockCount = 0;
    int m_iMainMsgLockTime = 0; // milliseconds

    static GamePlayLayerVEZ* create();

    bool init() override;
    void onEnterFinished() override;
    void onExit() override;
    void onBackKey() override { keyBackClicked(); }

    void HoldMainMsgLock() override { ++m_iMainMsgLockCount; }
    void ReleaseMainMsgLock() override { --m_iMainMsgLockCount; }

    // My part in the hand
    bool JudgeInGamingByUISeat(UISeat seat) const override;
    bool JudgeInGamingForMe() const override;
    bool JudgeCurrentUserForMe() const;
    bool JudgeHaveEnoughChips(std::int64_t amount) override;
    void OnShowChargeMsgBox();

    // For the widgets
    void OnDealCard(UISeat seat, int pass) override;
    void OnDealOK() override;
    void OnResetGameClock() override;
    void OnGameClockHalfTime() override;
    void OnShakeHandCard(UISeat seat, bool shake) override;
    void OnShowMingPic(bool show, UISeat seat) override;
    void OnShowGiftLayer(UISeat seat) override;
    void OnPlayExprAni(UISeat from, UISeat to, int expressionID);

    void ChangeAvatarScore(UISeat seat, std::int64_t chips) override;
    void ChangeAvatarTakeIn(UISeat seat, std::int64_t takeIn) { ChangeAvatarScore(seat, takeIn); }

    // Each asks first when my bets would be lost; the back key always asks.
    void OnRise();
    void OnGotoMainMenu();
    void keyBackClicked();

private:
    using CardCodes = google::protobuf::RepeatedField<std::int32_t>;

    // What a player did last, shown in place of the name.
    enum class ActionWord { Blind, Chaal, Seen, Packed };

    enum ZOrder {
        kChipsZ = 0,
        kActionBarZ = 10,
        kClockZ = 11,
        kHandZ = 15,
        kSeatMarksZ = 50,
        kInfoZ = 55,
        kExpressionZ = 60,
        kSeatPointerZ = 65,
        kTournamentInfoZ = 70,
        kDealZ = 100,
        kResultZ = 100,
        kGiftPanelZ = 110,
    };

    // Construction and the pump
    void SetGameType(GameServer::EnumGameType gameType, int seatCount) override;
    void observeGame();
    void createWidgets();
    void update();
    void onMenuTopRightClicked() override;
    void onShowPaixingtishi();
    void onXiaolabaUpdated();
    HandCardVEZ& handAt(LogicSeat seat) const { return *m_pHand[GetUISeatFromLogic(seat)]; }
    GamePlayerInfoVEZ& marksAt(LogicSeat seat) const { return *m_pSeatMarks[GetUISeatFromLogic(seat)]; }

    // Seats
    void UserEnterTable(const SuserFullInfo& user, bool starting);
    void UserExitTable(int tableID, LogicSeat seat);
    void seatEverybody();
    void onSeatLeft(int tableID, int seatID);
    void CallBackEnterSeatRes() override;
    void CallBackLeaveSeatRes(const GameServer::GameServerLeaveSeatResponse& response) override;
    void CallBackEnterSeatBC(const GameServer::GameServerEnterSeatBC& arrival) override;
    void CallBackLeaveSeatBC(const GameServer::GameServerLeaveSeatBC& departure) override;
    void onSitDown(UISeat seat) override;
    void UpdateTableInfo();
    void OnCallConvertHeadEnd();
    void ShowGamePlayInfo(bool show);
    void redrawSeat(LogicSeat seat);

    // The start of a hand
    void ResetGameInfo();
    void clearPlace(UISeat seat);
    void beginHand(int dealerSeatID, const std::vector<LogicSeat>& players);
    void startDeal();
    void giveCardsFaceDown(UISeat seat);
    void layStake(LogicSeat seat, std::int64_t stake);
    void OnNotificationGameStart(const Tarrow::TarrowServerGameStart& start);
    void OnNotificationGameScene(const Tarrow::TarrowServerGameScene& scene);
    void OnNotificationOff2OnloineGameScene(const Tarrow::TarrowOffline2OnlineGameScene& resumed);

    // Turns
    bool isMyTurn() const;
    void startClock(LogicSeat seat, float percentGone);
    void showActionWord(LogicSeat seat, ActionWord word);
    // The number of the table's record that the charge comes from (NetworkMsgReceiver).
    void chargeSeat(LogicSeat seat, std::int64_t amount, std::uint64_t record);
    void markAsSeen(LogicSeat seat, const CardCodes& cards);
    void DoChangeCurrentUser(const Tarrow::TarrowServerChangeCurrentUser& turn);
    void DoMyAction(const Tarrow::TarrowServerChangeCurrentUser& turn);
    void OnNotificationChangeCurrentUser(const Tarrow::TarrowServerChangeCurrentUser& turn);
    void OnNotificationCurrentFilterChanged(const Tarrow::TarrowServerCurrentFilterChanged& change);
    void OnNotificationNotifyCanSideShow(const Tarrow::TarrowServerNotifyCanSideShow& notice);
    void OnNotificationAddScore(const Tarrow::TarrowServerAddScore& bet);
    void OnNotificationLookCard(const Tarrow::TarrowServerLookCard& look);
    void OnNotificationGiveup(const Tarrow::TarrowServerGiveUp& pack);

    // Shows, side shows and the result
    void revealCards(LogicSeat seat, const CardCodes& codes, int most = std::numeric_limits<int>::max());
    void showOutcome(LogicSeat seat, bool won);
    void beginShowDown();
    void OnNotificationSideShowRequest(const Tarrow::TarrowClientSideShowRequest& request);
    void OnNotificationSideShowRequestNotify(const Tarrow::TarrowServerSideShowRequestNotify& notice);
    void OnNotificationSideShowDenied(const Tarrow::TarrowClientDenySideShow& denial);
    void OnNotificationSideShowCanceled(const Tarrow::TarrowServerSideShowCanceled& notice);
    void OnNotificationUserCompareCard(const Tarrow::TarrowServerSideShowResult& result);
    void OnScheduleDelayCompareCardMsg();
    void OnNotificationShowNotify(const Tarrow::TarrowServerShowRequestNotify& notice);
    void OnNotificationPotLimitArrived(const Tarrow::TarrowCmdServerPotLimitArrived& notice);
    void OnNotificationGameStop(const Tarrow::TarrowServerGameStop& stop);
    void OnScheduleDelayGameStopMsg();

    // Sit-and-go and tournament
    void OnNotificationGameConfigChanged(const Tarrow::TarrowTournamentGameConfigChanged& change);
    void OnNotificationTournamentResult(const Tarrow::TarrowTournamentResult& result);
    void OnNotificationTournamentChangePlacing();

    // Gifts and thrown expressions
    void OnShowAvatarGift(bool show, UISeat seat, int giftID = 0);
    void ResetAvatarGift();
    void chargePrice(LogicSeat seat, std::int64_t price);
    void OnNotificationBuyNewGiftResponse(const GameServer::BuyNewGiftResponse& purchase);
    void OnNotificationSellNewGiftResponse(const GameServer::SellNewGiftResponse& sale);
    void OnNotificationUseNewGiftResponse(const GameServer::UseNewGiftResponse& use);
    void OnNotificationAnimationEmotionResponse(const GameServer::SendAnimationEmotionResponse& thrown);

    TableInfo m_tableInfo;
    std::uint64_t m_uHandRecord = 0;       // the record that began the hand, whose stakes the end of the deal charges
    std::uint32_t m_uLastLockStepTime = 0; // the clock when the lock time last went down

    // Always on the table.
    engine::Ref<GameBottomUI> m_pActionBar;
    engine::Ref<AniMySeatPointer> m_pSeatPointer;
    engine::Ref<AniGameChips> m_pChips;
    engine::Ref<GameClockVEZ> m_pClock;
    engine::Ref<GameInfoVEZ> m_pInfo;
    engine::Ref<TournamentGameInfo> m_pTournamentInfo; // null outside a tournament
    PerUISeat<engine::Ref<ExpressionAniLayer>> m_pExpression;
    PerUISeat<engine::Ref<GamePlayerInfoVEZ>> m_pSeatMarks;
    PerUISeat<engine::Ref<HandCardVEZ>> m_pHand;

    // Added when they are needed.
    engine::Ref<GamePlayMainMenuLayerVEZ2> m_pMenu;
    engine::Ref<AniDealCard> m_pDeal;
    engine::Ref<CCardTypeTipLayerVEZ> m_pRankingTip;
    engine::Ref<TournamentResultLayer> m_pResult;
    engine::Ref<GiftLayer> m_pGiftPanel;
};
