// Asking the order service for an order id, and what follows from its answer.
#include "Classes/Mall/PaymentLayer.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Helpers/HttpHeaders.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/Mall/CZhiFuMgr.h"
#include "Classes/Mall/CZhiFuOper.h"
#include "Classes/Mall/RequestFields.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Services/Log.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

struct PayTypeRange {
    std::int32_t first;
    std::int32_t last;
};

constexpr PayTypeRange kOrderedPayTypes[] = {{1, 6}, {9, 18}, {27, 27}, {33, 33}, {37, 42}, {47, 48}, {50, 53}};

constexpr int kTimeOutTicks = 10;
constexpr float kTickSeconds = 1;

constexpr char kCarrier[] = "09";
constexpr std::string_view kCountryPrefix = "+86";

enum OrderStatus : int { kOrderGranted = 1, kOrderTooSoon = 3, kOrderRefused = 4 };

bool needsOrderId(std::int32_t payType) {
    return std::ranges::any_of(kOrderedPayTypes,
                               [&](PayTypeRange range) { return payType >= range.first && payType <= range.last; });
}

// The refusal for an SMS pay type that has reached a limit; null for any other case.
const char* smsLimitText(std::int32_t payType, int limit) {
    if (payType != 10 && payType != 14) return nullptr;
    if (limit == 10) return "sms day limit choose other";
    return limit == 1 || limit == 11 ? "sms month limit choose other" : nullptr;
}

// The front goes wherever the prefix is found.
std::string mobileNumber() {
    const std::string number = DeviceBridge::sharedDevice()->getPhoneNo();
    return number.find(kCountryPrefix) == std::string::npos ? number : number.substr(kCountryPrefix.size());
}

std::string orderUrl(const ProductInfoNew& entry) {
    DeviceBridge& device = *DeviceBridge::sharedDevice();
    RequestFields fields{{"deviceid", device.getPhoneNoAndProvider()},
                         {"userid", myUserIDText()},
                         {"gamecode", std::to_string(Utility::getGameType())},
                         {"gameid", kPaymentGameID},
                         {"paytype", fmt::format("{:04}", entry.payType)},
                         {"producttype", entry.info.productType},
                         {"productid", entry.info.productId},
                         {"channel", clientState().m_strDistriChannelIDNew},
                         {"carrier", kCarrier},
                         {"mobile", mobileNumber()},
                         {"money", entry.info.price}};
    const std::string signature = signatureOf(fields, buildSettings().orderSigningKey);

    // The device's identifiers go to the order service only, never to the log.
    engine::log("Asking for an order id: pay type {:04}, product {}", entry.payType, entry.info.productId);
    fields.insert(fields.end(), {{"mac", device.GetMACAddresses()}, {"imei", device.getIMEI()}, {"sign", signature}});
    return buildSettings().orderService + "/getorderid" + queryOf(fields);
}

// To the order service a text in place of a number means 0, and a number in place of a text means nothing.
int numberIn(const JsonValue& member) {
    return member.isString() ? 0 : member.asInt();
}

std::string textIn(const JsonValue& member) {
    return member.isNumber() ? "" : member.asString();
}

// What the order service says of one order. "message" is read as the member of its status.
struct OrderReply {
    int limit = 0;
    int status = 0;
    int secondsToWait = 0;
    std::string orderId;
};

OrderReply readOrderReply(const JsonValue& reply) {
    OrderReply order{.limit = numberIn(reply["limit"]), .status = numberIn(reply["status"])};
    if (order.status == kOrderTooSoon) order.secondsToWait = numberIn(reply["message"]);
    if (order.status == kOrderGranted) order.orderId = textIn(reply["message"]);
    return order;
}

void showUntilTouched(const std::string& text) {
    TipLayer::showTip(text, 0, true, true);
}

void makeCurrentPurchase(const ProductInfoNew& entry) {
    CZhiFuMgr& manager = *CZhiFuMgr::sharedCZhiFuMgr();
    manager.m_nCurPayType = entry.payType;
    manager.m_curProductInfo = entry.info;
}

} // namespace

void PaymentLayer::OnRequestOrderID(const ProductInfoNew& entry) {
    makeCurrentPurchase(entry);
    if (needsOrderId(entry.payType)) GetOrderidFromSer(entry);
}

void PaymentLayer::GetOrderidFromSer(const ProductInfoNew& entry) {
    if (m_bRequestingOrderId) return;
    m_bRequestingOrderId = true;
    m_iTicksLeft = kTimeOutTicks;
    schedule(&PaymentLayer::onTimeOutForClieck, kTickSeconds);

    // The product travels with its request, since a reply may come after the next one has left.
    HttpClient::shared().send({.url = orderUrl(entry), .headers = formHeaders()},
                              [self = Ref(this), request = ++m_iLatestRequest, entry](const HttpResponse& response) {
                                  self->onGetOrderidFromSerResponse(response, request, entry);
                              });
}

void PaymentLayer::ResetRequestOrderId() {
    m_bRequestingOrderId = false;
    m_iTicksLeft = 0;
    unschedule(&PaymentLayer::onTimeOutForClieck);
}

void PaymentLayer::onTimeOutForClieck() {
    if (--m_iTicksLeft > 0) return;
    ResetRequestOrderId();
    showUntilTouched(localized("order request time out"));
}

void PaymentLayer::onGetOrderidFromSerResponse(const HttpResponse& response, int request,
                                               const ProductInfoNew& ordered) {
    if (request == m_iLatestRequest) ResetRequestOrderId();
    if (response.succeeded) parseOrderIdResponse(response.body, ordered);
}

void PaymentLayer::parseOrderIdResponse(const std::string& body, ProductInfoNew ordered) {
    const std::optional<OrderReply> reply = readReply(body, readOrderReply);
    if (!reply) return;

    if (const char* refusal = smsLimitText(ordered.payType, reply->limit)) {
        showUntilTouched(localized(refusal));
    } else if (reply->status == kOrderTooSoon) {
        showUntilTouched(localized("please buy %d seconds later", reply->secondsToWait));
    } else if (reply->status == kOrderRefused) {
        showUntilTouched(localized("order muti"));
    } else if (reply->status == kOrderGranted) {
        ordered.orderId = reply->orderId;
        makeCurrentPurchase(ordered);
        CZhiFuOper::sharedCZhiFuOper()->purchase(ordered);
    }
}
