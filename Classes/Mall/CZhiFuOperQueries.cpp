// What the pay service and the product service have on offer. A reply is stored whole or not at all.
#include "Classes/Mall/CZhiFuOper.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Helpers/HttpHeaders.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/Mall/CZhiFuMgr.h"
#include "Classes/Mall/RequestFields.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/State/ClientState.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace engine;

namespace {

using Products = std::vector<ProductInfoNew>;

constexpr int kResultOK = 1;
constexpr char kPlatform[] = "andr";
// Offers with this show type are left out of the lists when a reply is read.
constexpr char kHiddenShowType[] = "0003";

// Ties a category number to the text the service expects and to the manager's list that receives
// the products. The list is a member pointer, so one table serves both the query, which clears it,
// and the reply, which fills it.
struct Category {
    int type;
    const char* text;
    Products CZhiFuMgr::*list;
};

// 203 and 208 share a list, and so do 204 and 1000. Clearing the list for one category therefore
// also empties it of the other's products.
constexpr Category kCategories[] = {
    {kProductType202, "0202", &CZhiFuMgr::m_vcProducts202},
    {kProductType203, "0201", &CZhiFuMgr::m_vcProducts203And208}, // the service's own number for it
    {kProductType204, "0204", &CZhiFuMgr::m_vcProducts204And1000},
    {kProductType208, "0208", &CZhiFuMgr::m_vcProducts203And208},
    {kProductType1000, "1000", &CZhiFuMgr::m_vcProducts204And1000},
};

// Gives null for a number outside the table, which callers have to check.
const Category* findCategory(int type) {
    const Category* found = std::ranges::find(kCategories, type, &Category::type);
    return found == std::end(kCategories) ? nullptr : found;
}

// The pay service wants a POST with some body, and does not read it.
HttpRequest payServicePost(const std::string& target, const char* tag) {
    return {.method = HttpMethod::Post, .url = buildSettings().payService + target, .body = "test", .tag = tag};
}

// The tag comes back with the response. Only the query by category sets one, to know which
// category a reply belongs to.
HttpRequest productServiceGet(const char* path, const RequestFields& fields, const std::string& tag = "") {
    return {.url = buildSettings().productService + path + queryOf(fields), .headers = formHeaders(), .tag = tag};
}

RequestFields aboutThisClient() {
    return {{"userid", myUserIDText()},
            {"platform", kPlatform},
            {"carrier", DeviceBridge::sharedDevice()->getProvider()},
            {"channel", clientState().m_strDistriChannelIDNew},
            {"gameid", kPaymentGameID},
            {"version", clientState().m_strMallVersion}};
}

// Only a reply that says "result" 1 is used.
bool saysOK(const JsonValue& reply) {
    return reply["result"].asInt() == kResultOK;
}

// What both services say of a product.
T_ProductInfo readProduct(const JsonValue& item, const std::string& payTypeID, std::string_view priceKey) {
    // The two services name the price differently, "productprice" from the pay service and "price"
    // from the product service, so the caller passes the field's name.
    T_ProductInfo product;
    product.productId = item["productid"].asString();
    product.productType = item["producttype"].asString();
    // The order of the parts matters, because CZhiFuMgr cuts the pay type out of the key again at
    // characters 3 to 6. Pay type "0014", type "0001" and id "0002" give the game id followed by
    // "001400010002".
    product.productKey = kPaymentGameID + payTypeID + product.productType + product.productId;
    product.productName = item["productname"].asString();
    product.price = item[priceKey].asString();
    product.priceLabel = product.price + " INR";
    product.intro = item["intro"].asString();
    product.goodId = item["goodid"].asString();
    product.code = item["code"].asString();
    product.imageUrl = item["imgurl"].asString();
    product.bundled = item["bundled"].asInt();
    product.discount = item["discount"].asInt();
    return product;
}

ProductInfoNew readOffer(const JsonValue& item) {
    // The pay type is needed in two forms: as text, with its leading zeros, inside the product
    // key, and as a number for the entry, which CZhiFuOper::purchase switches on.
    const std::string payTypeID = item["paytype"].asString();
    T_ProductInfo product = readProduct(item, payTypeID, "price");
    product.originalPrice = item["originalprice"].asString();
    product.discountPrice = item["discountprice"].asString();
    product.payDescription = item["paydes"].asString();
    product.activityDescription = item["activitydes"].asString();
    product.showType = item["showtype"].asString();
    product.buyCondition = item["buycondition"].asString();
    return {leadingInt(payTypeID), product, ""};
}

std::optional<Products> readOffers(const JsonValue& reply) {
    // No value means that the reply is refused and nothing is announced. A good reply whose offers
    // are all hidden gives an empty list instead, and that one is announced.
    if (!saysOK(reply)) return std::nullopt;
    Products offers;
    for (const JsonValue& item : reply["data"].items()) {
        if (item["showtype"].asString() != kHiddenShowType) offers.push_back(readOffer(item));
    }
    return offers;
}

// Appends a reply of the product service to each of the lists. Null ones are skipped.
void storeOffers(const HttpResponse& response, std::initializer_list<Products*> lists) {
    if (!response.succeeded) return;
    // The whole reply is read before any list is touched, so a bad one leaves them as they were.
    const std::optional<Products> offers = readReply(response.body, readOffers);
    if (!offers) return;

    for (Products* list : lists) {
        // Adds to what is there, since several replies may feed one list. Emptying it beforehand
        // is the task of the query methods.
        if (list) list->insert(list->end(), offers->begin(), offers->end());
    }
    // Also posted when there were no offers or no list to put them in, so listeners cannot take it
    // as proof of new products.
    postNotification(NOTIFICATION_PRODUCT_RESPONSE);
}

// The exchange list, whose "result" is read as a truth and whose entries are read only when there is a list.
struct ExchangeReply {
    bool hasList = false;
    bool hasNegativeValue = false;
    std::vector<SExchangeInfo> exchanges;
};

ExchangeReply readExchangeReply(const JsonValue& reply) {
    // Looser than saysOK: a "result" of 2 passes here, where the other replies need exactly 1.
    ExchangeReply read{.hasList = reply["result"].asDouble() != 0 && reply["data"].isArray()};
    if (!read.hasList) return read;
    for (const JsonValue& item : reply["data"].items()) {
        // Read as signed so that a negative value can be noticed before the cast, which would turn
        // -1 into 18446744073709551615.
        const std::int64_t value = item["v"].asInt64();
        // Stays set once any entry is negative, and the handler then stores none of the entries.
        read.hasNegativeValue |= value < 0;
        read.exchanges.push_back({item["producttype"].asString(), item["productid"].asString(),
                                  item["productname"].asString(), static_cast<std::uint64_t>(value)});
    }
    return read;
}

} // namespace

void CZhiFuOper::send(HttpRequest request, void (CZhiFuOper::*handler)(const HttpResponse&)) {
    // The callback holds a plain pointer to this object. That works for late replies because the
    // shared instance is never deleted.
    HttpClient::shared().send(std::move(request), std::bind_front(handler, this));
}

// True only says that the request was handed over. The result arrives with
// NOTIFICATION_PAYTYPE_RESPONSE, or not at all if the reply is unusable.
bool CZhiFuOper::queryPayTypeList() {
    send(payServicePost("/pay/get_pay_type_v2?platform=android", "querypaytypelist"),
         &CZhiFuOper::onHttpPayTypeRequestCompleted);
    return true;
}

void CZhiFuOper::onHttpPayTypeRequestCompleted(const HttpResponse& response) {
    if (!response.succeeded) return;
    using PayTypes = std::vector<T_PaytypeInfo>;
    const auto payTypes = readReply(response.body, [](const JsonValue& reply) -> std::optional<PayTypes> {
        if (!saysOK(reply)) return std::nullopt;
        PayTypes read;
        for (const JsonValue& item : reply["data"].items()) {
            read.push_back({item["paytypeid"].asString(), item["paytypename"].asString()});
        }
        return read;
    });
    if (!payTypes) return;

    // Cleared only now that a full reply has been read, so a failed query keeps the earlier pay
    // types.
    m_pZhiFuMgr->clearAllPaytype();
    // addPayType may turn some down for this carrier, so the stored list can be shorter than the
    // reply.
    for (const T_PaytypeInfo& payType : *payTypes) m_pZhiFuMgr->addPayType(&payType);
    postNotification(NOTIFICATION_PAYTYPE_RESPONSE);
}

bool CZhiFuOper::queryProductListByPaytype(const std::string& payTypeID) {
    // A pay type counts as present once one product is stored for it. If the service returned
    // none, the next call asks again.
    if (m_pZhiFuMgr->isProductlistContain(payTypeID)) {
        postNotification(NOTIFICATION_PRODUCT_RESPONSE);
    } else {
        const std::string query = queryOf({{"gameid", kPaymentGameID}, {"paytypeid", payTypeID}});
        send(payServicePost("/pay/get_pay_list" + query, "queryproductlist"),
             &CZhiFuOper::onHttpProductRequestCompleted);
    }
    return true;
}

// The reply groups products by pay type, and they are flattened into pairs. Each is filed under
// the pay type that the reply names, not the one that was asked for.
void CZhiFuOper::onHttpProductRequestCompleted(const HttpResponse& response) {
    if (!response.succeeded) return;
    using PayTypeProducts = std::vector<std::pair<std::string, T_ProductInfo>>;
    const auto products = readReply(response.body, [](const JsonValue& reply) -> std::optional<PayTypeProducts> {
        if (!saysOK(reply)) return std::nullopt;
        PayTypeProducts read;
        for (const JsonValue& payType : reply["data"].items()) {
            const std::string payTypeID = payType["paytypeid"].asString();
            for (const JsonValue& item : payType["productlist"].items()) {
                read.emplace_back(payTypeID, readProduct(item, payTypeID, "productprice"));
            }
        }
        return read;
    });
    if (!products) return;

    for (const auto& [payTypeID, product] : *products) m_pZhiFuMgr->addProductByPayType(payTypeID, &product);
    postNotification(NOTIFICATION_PRODUCT_RESPONSE);
}

void CZhiFuOper::queryExchangeList() {
    if (m_pZhiFuMgr->isExchangelistContain()) return postNotification(NOTIFICATION_EXCHANGE_RESPONSE);
    send({.url = buildSettings().payService + "/pay/get_exchange_list", .headers = formHeadersWithAgent()},
         &CZhiFuOper::onHttpExchangeRequestCompleted);
}

// Unlike the other replies, one that cannot be read is announced all the same.
void CZhiFuOper::onHttpExchangeRequestCompleted(const HttpResponse& response) {
    if (!response.succeeded) return;
    const std::optional<ExchangeReply> reply = readReply(response.body, readExchangeReply);
    // A readable reply without a list ends here in silence. One that is unreadable or has a
    // negative value goes on to the notification with nothing stored, so listeners may find the
    // exchange list still empty.
    if (reply && !reply->hasList) return;

    if (reply && !reply->hasNegativeValue) {
        for (const SExchangeInfo& exchange : reply->exchanges) m_pZhiFuMgr->addProductExchange(exchange);
    }
    postNotification(NOTIFICATION_EXCHANGE_RESPONSE);
}

void CZhiFuOper::queryProductListDirect() {
    // Emptied before the request goes out, so the list holds nothing old while the reply is under
    // way.
    m_pZhiFuMgr->m_vcDirectProducts.clear();
    send(productServiceGet("/product/get_productlist_directx", aboutThisClient()),
         &CZhiFuOper::onQueryProductListDirectResponse);
}

void CZhiFuOper::onQueryProductListDirectResponse(const HttpResponse& response) {
    storeOffers(response, {&m_pZhiFuMgr->m_vcDirectProducts});
}

void CZhiFuOper::queryProductListFirst() {
    // Clears only its own list. The reply is also added to m_vcProducts203And208, which is emptied
    // by a query for 203 or 208.
    m_pZhiFuMgr->m_vcFirstProducts.clear();
    send(productServiceGet("/product/get_productlist_firstx", aboutThisClient()),
         &CZhiFuOper::onQueryProductListFirstResponse);
}

void CZhiFuOper::onQueryProductListFirstResponse(const HttpResponse& response) {
    storeOffers(response, {&m_pZhiFuMgr->m_vcFirstProducts, &m_pZhiFuMgr->m_vcProducts203And208});
}

// The named types are all in the table. Another number cast to ProductType would clear nothing and
// send an empty "producttype".
void CZhiFuOper::queryProductListNormal(ProductType type) {
    const Category* category = findCategory(type);
    if (category) (m_pZhiFuMgr->*category->list).clear();

    // The categories are filed under these fixed values, not under this client's own.
    const RequestFields fields{{"userid", myUserIDText()},
                               {"platform", kPlatform},
                               {"carrier", "01"},
                               {"channel", "34"},
                               {"gameid", "019"},
                               {"version", "101"},
                               {"producttype", category ? category->text : ""}};
    // The type travels as the tag, "203" for instance, and the response handler turns it back into
    // a category.
    send(productServiceGet("/product/get_productlist_normaly", fields, std::to_string(type)),
         &CZhiFuOper::onQueryProductListNormalResponse);
}

void CZhiFuOper::onQueryProductListNormalResponse(const HttpResponse& response) {
    // This and the count come before any look at the outcome, so a failed reply also calls off the
    // timeout and is counted.
    postNotification(NOTIFICATION_PRODUCT_RESPONSE_TIMEOUT_CANCEL);
    ++m_nProductResponseCount;
    const Category* category = findCategory(leadingInt(response.request.tag));
    // A tag without a category passes null, which storeOffers skips while still announcing a good
    // reply.
    storeOffers(response, {category ? &(m_pZhiFuMgr->*category->list) : nullptr});
}
