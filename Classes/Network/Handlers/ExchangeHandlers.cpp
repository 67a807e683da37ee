// The roulette wheel, the coupon exchange and the try-luck draw.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/State/ClientState.h"

namespace {

using namespace GameServer;

constexpr int kToastSeconds = 3;

// The notification name is a template argument, so each instance is a plain function of the answer
// alone and can be routed directly. The name must be a constant with static storage; a string
// literal would not compile.
template <class Answer, const char* notification>
void announceSuccess(const Answer& answer) {
    // A failed answer is dropped here, so a screen waiting for the notification hears nothing of
    // it.
    if (answer.returncode() == RESULT_SUCCESS) postMessage(notification, answer);
}

void onRouletteSpun(const StartRouletteResponse& spin) {
    if (spin.returncode() != RESULT_SUCCESS) return;
    CDataManager& data = clientState();
    data.m_llRouletteCostChips = spin.costchips();
    data.m_llRouletteWinChips = spin.winchips();
    // The notification carries no amounts, so cost and winnings must be in the client state before
    // it goes out. A failed spin leaves the previous amounts there and posts nothing.
    postNotification(NOTIFICATION_ROULETTE_START_WHEEL_RESPONSE);
}

void onToolExchanged(const ExchangeToolResponse& response) {
    const char* text = response.result() == RESULT_SUCCESS ? "Exchange succeeded" : "Exchange Failed";
    TipLayer::showTip(localized(text), kToastSeconds, true, true);
}

} // namespace

void addExchangeRoutes(MessageRouter& router) {
    router.route(Command::StartRouletteResponse, onRouletteSpun);
    // Both commands carry the same message class, so one handler serves both.
    router.route(Command::StartRouletteNewResponse, onRouletteSpun);
    router.route(Command::ExchangeToolResponse, onToolExchanged);
    router.route(Command::QueryExchangeProductListResponse,
                 announceSuccess<QueryExchangeProductListRsp, NOTIFICATION_RAVOVI_PURCHASE_PRODUCTS_UPDATED>);
    router.route(Command::ExchangeProductResponse,
                 announceSuccess<ExchangeProductRsp, NOTIFICATION_RAVOVI_PURCHASE_RESPONSE>);
    router.route(Command::QueryCouponChangeHisResponse,
                 announceSuccess<QueryCouponChangeHisRsp, NOTIFICATION_RAVOVI_TRANSACTION_UPDATED>);
    router.route(Command::QueryTryLuckListResponse,
                 announceSuccess<QueryTryLuckListRsp, NOTIFICATION_TAKECHANCE_AWARDLIST_RESPONSE>);
    // Does not pass through announceSuccess, so no return code is looked at here.
    router.announce<StartTryLuckRsp>(Command::StartTryLuckResponse, NOTIFICATION_TAKECHANCE_START_RESPONSE);
}
