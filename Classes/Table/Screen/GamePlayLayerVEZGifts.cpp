// Gifts and thrown expressions, as they show at the seats. A request that failed shows nothing.
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"

#include "Classes/State/WrappingMath.h"
#include "Classes/Table/Animations/ExpressionAniLayer.h"
#include "Classes/Table/Gifts/GiftLayer.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Classes/Table/Widgets/GameInfoVEZ.h"
#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"

namespace {

// How long the queue waits for a gift on its way between two seats.
constexpr int kGiftFlightMillis = 1000;

} // namespace

void GamePlayLayerVEZ::OnShowAvatarGift(bool show, UISeat seat, int giftID) {
    m_pSeatMarks[seat]->ShowAvatarGift(show, GiftLayer::GetGiftFile(giftID));
}

void GamePlayLayerVEZ::ResetAvatarGift() {
    // Goes over the empty seats too, so that a gift left at a place nobody holds now is hidden.
    for (const LogicSeat seat : LogicSeat::all()) {
        const SuserFullInfo* user = userAt(seat);
        OnShowAvatarGift(user != nullptr, GetUISeatFromLogic(seat), user ? user->m_iNewGiftID : 0);
    }
}

void GamePlayLayerVEZ::OnShowGiftLayer(UISeat seat) {
    // Only somebody with a seat may open the panel, and a panel that is already open keeps its
    // user and is not added twice.
    if (!requireMySeat() || m_pGiftPanel->isRunning()) return;
    // The touched place is one on the screen, while the users are kept by the server's seat
    // number, hence the conversion.
    m_pGiftPanel->setTargetUser(clientState().GetMyTableUserInfoBySeatID(GetLogicSeatFromUISeat(seat).number()));
    addChild(m_pGiftPanel, kGiftPanelZ);
}

// Prices come off a user's own chips, which the avatar shows only at a normal table.
void GamePlayLayerVEZ::chargePrice(LogicSeat seat, std::int64_t price) {
    // A positive price is taken off the user's total and a negative one is put back. The new total
    // comes back for the avatar.
    const std::int64_t total = clientState().ModifyUserTotalScore(price, seat.number(), recordPlayed());
    if (clientState().m_iGameType == kGameTypeNormal) ChangeAvatarScore(GetUISeatFromLogic(seat), total);
}

void GamePlayLayerVEZ::OnNotificationBuyNewGiftResponse(const GameServer::BuyNewGiftResponse& purchase) {
    // A buyer who no longer has a seat has no chips shown here, so the whole message is dropped.
    const std::optional<LogicSeat> buyer = seatOfUser(purchase.useridfrom());
    if (purchase.result() != GameServer::RESULT_SUCCESS || !buyer) return;

    chargePrice(*buyer, purchase.price());
    const std::optional<LogicSeat> receiver = seatOfUser(purchase.useridto());
    // The buyer has been charged by now, even if the receiver is gone and there is no place for
    // the gift to fly to.
    if (receiver) m_pInfo->OnPlayMoveGift(GetUISeatFromLogic(*buyer), GetUISeatFromLogic(*receiver), purchase.giftid());
    // Added to the time left and not set, so a wait that is still running gets longer: 400 left
    // becomes 1400. A gift to oneself adds nothing.
    if (receiver != buyer) m_iMainMsgLockTime += kGiftFlightMillis;
}

void GamePlayLayerVEZ::OnNotificationSellNewGiftResponse(const GameServer::SellNewGiftResponse& sale) {
    const std::optional<LogicSeat> seller = seatOfUser(sale.userid());
    if (sale.result() != GameServer::RESULT_SUCCESS || !seller) return;

    // Turns the sign round, so that chargePrice pays the seller: a sale at 500 is a charge of
    // -500.
    chargePrice(*seller, wrappingSubtract(std::int64_t{0}, sale.price()));
    if (clientState().isMe(sale.userid())) m_pGiftPanel->RemoveMyGiftByUniqueId(sale.giftindex());
}

void GamePlayLayerVEZ::OnNotificationUseNewGiftResponse(const GameServer::UseNewGiftResponse& use) {
    if (use.result() != GameServer::RESULT_SUCCESS) return;

    // The user's record changes whether or not the user has a seat; the mark at the seat needs
    // one.
    clientState().UpdateAvatarNewGiftIdByUserId(use.userid(), use.giftid(), use.giftindex());
    if (const auto seat = seatOfUser(use.userid())) OnShowAvatarGift(true, GetUISeatFromLogic(*seat), use.giftid());
    if (clientState().isMe(use.userid())) m_pGiftPanel->UpdateMyGiftUsedMark();
}

void GamePlayLayerVEZ::OnPlayExprAni(UISeat from, UISeat to, int expressionID) {
    // An expression that is not present locally is left out without a word. The widget at the
    // target's place plays it, coming from the thrower's.
    if (GiftLayer::JudgeLocalHaveExprById(expressionID)) m_pExpression[to]->OnPlayAni(from, expressionID, 1);
}

void GamePlayLayerVEZ::OnNotificationAnimationEmotionResponse(const GameServer::SendAnimationEmotionResponse& thrown) {
    const std::optional<LogicSeat> thrower = seatOfUser(thrown.useridfrom());
    if (thrown.result() != GameServer::RESULT_SUCCESS || !thrower) return;

    // My own was played when I threw it.
    const std::optional<LogicSeat> target = seatOfUser(thrown.useridto());
    if (target && !clientState().isMe(thrown.useridfrom())) {
        OnPlayExprAni(GetUISeatFromLogic(*thrower), GetUISeatFromLogic(*target), thrown.emotionid());
    }
    chargePrice(*thrower, thrown.price());
}
