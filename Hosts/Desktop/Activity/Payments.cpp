#include "Hosts/Desktop/Activity/Payments.h"

#include "Classes/AppFrame/Text/JsonValue.h"
#include "Hosts/Desktop/JsonLine.h"

#include <fmt/format.h>

#include <random>

namespace desktop {
namespace {

std::string newReceiptNumber() {
    std::random_device source;
    return fmt::format("simulated-{:08x}{:08x}", source(), source());
}

// The client's purchase text is a list of JSON members without the braces around them.
JsonValue parsePurchase(const std::string& members) {
    return JsonValue::parse("{" + members + "}");
}

HostCall storeReceipt(const std::string& productId, const std::string& purchaseText) {
    const JsonValue purchase = parsePurchase(purchaseText);
    Json::Value receipt;
    for (const char* member : {"userid", "gamecode", "gameid", "channel", "fee"}) {
        receipt[member] = purchase[member].asString();
    }
    receipt["productId"] = productId;
    receipt["orderId"] = newReceiptNumber();
    return {"GOOGLEOnPurchaseSucceeded", productId, toJsonLine(receipt)};
}

HostCall carrierReceipt(const std::string& orderId, const std::string& price, const std::string& product) {
    Json::Value receipt;
    receipt["bookNo"] = orderId;
    receipt["price"] = price;
    receipt["payCode"] = product;
    receipt["mscCode"] = "0";
    receipt["mscName"] = "simulated";
    receipt["showMsg"] = "No money was paid";
    return {"wpayresult", "success", toJsonLine(receipt)};
}

HostCall carrierReceiptFor(const std::string& orderText) {
    const JsonValue order = JsonValue::parse(orderText);
    return carrierReceipt(order["orderId"].asString(), order["price"].asString(), order["productName"].asString());
}

} // namespace

std::optional<HostCall> simulatePayment(const HostCall& call) {
    if (call.key == "GOOGLEOnBuyCommodityChips") return storeReceipt(call.value1, call.value2);

    // The other providers would tell the hall themselves. The carrier-billing report is the one way there from here.
    if (call.key == "mobogeniepay") return carrierReceiptFor(call.value1);
    if (call.key == "ucpay") return carrierReceiptFor(call.value2);
    if (call.key == "infobipBuyChips") return carrierReceipt(call.value1, "", call.value2);
    if (call.key == "fortumoBuyChips") {
        return carrierReceipt(newReceiptNumber(), parsePurchase(call.value2)["fee"].asString(), call.value1);
    }
    return std::nullopt;
}

} // namespace desktop
