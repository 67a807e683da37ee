// The hand-off of a purchase to the host's payment channels.
#include "Classes/Mall/CZhiFuOper.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Mall/CZhiFuMgr.h"
#include "Classes/Mall/RequestFields.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/PaymentReports.h"
#include "Platform/Engine/Core/Clock.h"

#include <fmt/format.h>
#include <json/json.h>

namespace {

// The store's callback expects these, whatever the game's own code and channel are.
constexpr char kStoreGameCode[] = "003";
constexpr char kStoreChannel[] = "37";

// The serial wraps here to stay within four digits: 9999 is followed by 0000.
constexpr int kOrderSerials = 10000;

// Written by hand, because the channels rely on the order of the members.
std::string jsonMembers(const RequestFields& fields) {
    // Only the values are quoted and escaped by the JSON writer, so keys must be plain text.
    // Fields fee=300 and channel=37 give "fee":"300","channel":"37", with a comma before each
    // member but the first.
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    std::string members;
    for (const RequestField& field : fields) {
        members +=
            fmt::format("{}\"{}\":{}", members.empty() ? "" : ",", field.key, Json::writeString(writer, field.value));
    }
    return members;
}

// The host takes these members without braces round them.
std::string storePayload(const T_ProductInfo& product) {
    // Every value goes out as a JSON string, including the user id and the fee.
    return jsonMembers({{"userid", std::to_string(storedUserID())},
                        {"gamecode", kStoreGameCode},
                        {"gameid", kPaymentGameID},
                        {"channel", kStoreChannel},
                        {"fee", product.price}});
}

std::string orderPayload(const ProductInfoNew& order) {
    const RequestFields members{{"userId", myUserIDText()},
                                {"orderId", order.orderId},
                                {"price", order.info.price},
                                {"productName", order.info.productName}};
    return "{" + jsonMembers(members) + "}";
}

} // namespace

CZhiFuOper* CZhiFuOper::sharedCZhiFuOper() {
    static auto* const operations = new CZhiFuOper;
    return operations;
}

// Run by the constructor, so the manager is in place before any query or reply uses it.
bool CZhiFuOper::init() {
    m_pZhiFuMgr = CZhiFuMgr::sharedCZhiFuMgr();
    return true;
}

void CZhiFuOper::purchase(const ProductInfoNew& order) {
    DeviceBridge& host = *DeviceBridge::sharedDevice();
    const T_ProductInfo& product = order.info;
    // The meaning of the two arguments after the key differs by channel. kPayTypeStore and
    // kPayTypeFortumo get the goods id and a payload that carries no order id, while the other
    // three pass the order id along.
    switch (order.payType) {
    case kPayTypeStore: host.getStringByKey3("GOOGLEOnBuyCommodityChips", product.goodId, storePayload(product)); break;
    case kPayTypeMobogenie: host.getStringByKey3("mobogeniepay", orderPayload(order), ""); break;
    case kPayTypeUC: host.getStringByKey3("ucpay", myUserIDText(), orderPayload(order)); break;
    case kPayTypeFortumo: host.getStringByKey3("fortumoBuyChips", product.goodId, storePayload(product)); break;
    case kPayTypeInfobip: host.getStringByKey3("infobipBuyChips", order.orderId, product.goodId); break;
    default: break;
    }
}

// Joins whole seconds, the rest of the current second in the clock's own ticks, and the serial.
// The first id of a run ends in "-0000" and the third in "-0002". After 10000 ids the serial
// repeats, and the time parts keep the ids apart.
std::string CZhiFuOper::getOrderID() {
    const engine::Duration now = engine::Clock::now();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    return fmt::format("{}-{}-{:04}", seconds.count(), (now - seconds).count(), m_nOrderSerial++ % kOrderSerials);
}

void CZhiFuOper::queryOrderByOrderID(engine::Text* orderID) {
    engine::NotificationCenter::shared().post(NOTIFICATION_ORDER_QUERY, orderID);
}

void CZhiFuOper::request_iap_products() {
    // Starts the count that onQueryProductListNormalResponse raises by one per reply. No request
    // goes out from here, and onRequestIapProductsTimeout sets the count back to
    // kNoProductRequest.
    m_nProductResponseCount = 0;
    postNotification(NOTIFICATION_PRODUCT_RESPONSE_TIMEOUT);
}

void CZhiFuOper::onpurchaseinfochange() {
    request_iap_products();
}
