/*
 * Pays in two steps: the pay service signs the order, then the host gets the signed text. Both
 * entry points meet in NewpayByAlixpay, which posts the form, and onHttpRequestCompleted takes the
 * reply later.
 */
#include "Classes/Mall/Channels/AlixpayInterface.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/Mall/CZhiFuMgr.h"
#include "Classes/Mall/RequestFields.h"
#include "Platform/Engine/Services/Log.h"

using namespace engine;

namespace {

constexpr char kDefaultTradeNumber[] = "1234567";
// The service's error texts are no longer than this, and a signed order always is.
constexpr std::size_t kLongestErrorText = 50;

} // namespace

AlixpayInterface* AlixpayInterface::sharedAlixpayInterface() {
    static auto* const channel = new AlixpayInterface;
    return channel;
}

// The first argument is ignored. The product is found by its full 15-character key.
void AlixpayInterface::payByAlixpay(const std::string&, const std::string& productKey, std::string& tradeNumber) {
    ProductInfoNew entry;
    CZhiFuMgr::sharedCZhiFuMgr()->getProductInfoByProductID(productKey, entry.info);
    NewpayByAlixpay(entry, tradeNumber);
}

void AlixpayInterface::NewpayByAlixpay(const ProductInfoNew& entry, std::string& tradeNumber) {
    // Written back to the caller's string, so the caller sees which trade number was sent.
    if (tradeNumber.empty()) tradeNumber = kDefaultTradeNumber;

    const std::string url = buildSettings().payService + "/alisecurity2/dartrade" +
                            queryOf({{"a", myUserIDText()}, {"t", "111"}, {"f", "iphone"}});
    const T_ProductInfo& product = entry.info;
    // The product key travels as the body of the order, next to the name as its subject.
    const std::string form =
        fmt::format("out_trade_no={}&subject={}&body={}&total_fee={}", formValue(tradeNumber),
                    formValue(product.productName), formValue(product.productKey), formValue(product.price));

    engine::log("sign url is :{}", url);
    HttpClient::shared().send({.method = HttpMethod::Post, .url = url, .body = form, .tag = "sign"},
                              std::bind_front(&AlixpayInterface::onHttpRequestCompleted, this));
}

void AlixpayInterface::onHttpRequestCompleted(const HttpResponse& response) {
    // Length alone tells the two kinds of reply apart: 50 characters are dropped as an error text,
    // 51 go to the host unchanged. A failed request ends here without notice.
    if (response.succeeded && response.body.size() > kLongestErrorText) {
        DeviceBridge::sharedDevice()->myCallAlixpay(response.body);
    }
}
