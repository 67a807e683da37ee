// The payment paths that no screen opens, against a real listener. The digests were worked out with md5sum.
#include "BuildSettings.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Mall/CZhiFuMgr.h"
#include "Classes/Mall/CZhiFuOper.h"
#include "Classes/Mall/Channels/AlixpayInterface.h"
#include "Classes/Mall/Channels/ShenZhouFuInterface.h"
#include "Platform/Engine/Core/Clock.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Support/Basic/UntrustedServer.h"
#include "Tests/Support/ClientTest.h"
#include "Tests/Support/NotificationLog.h"

using namespace testing;

namespace {

constexpr char kPayTypesPath[] = "/pay/get_pay_type_v2";
constexpr char kPayListPath[] = "/pay/get_pay_list";
constexpr char kExchangePath[] = "/pay/get_exchange_list";
constexpr char kDirectPath[] = "/product/get_productlist_directx";
constexpr char kFirstPath[] = "/product/get_productlist_firstx";
constexpr char kCategoryPath[] = "/product/get_productlist_normaly";
constexpr char kCarrierPath[] = "/GetChannel/ReturnChannel.aspx";
// The key is a plain concatenation: game 031, pay type 0010, product type 0202, product ID 0007.
// The lookups below depend on these widths, since the parts have no separator between them.
constexpr char kProductKey[] = "031001002020007";

// Three offers with three fates: the first fills the members that are read, the second is hidden
// by its show type 0003, and the empty one is still a valid offer. So a reply with this body
// stores two offers, not three.
constexpr char kOffers[] = R"({"result": 1, "msg": "", "data": [
    {"paytype": "0010", "producttype": "0202", "productid": "0007", "productname": "Pile", "price": "30",
     "intro": "i", "goodid": "g", "code": "c", "imgurl": "u", "originalprice": "o", "discountprice": "d",
     "paydes": "p", "activitydes": "a", "showtype": "0001", "buycondition": "b", "bundled": 1, "discount": 20},
    {"showtype": "0003"},
    {}]})";

// The product ID stays empty here, so the purchase and payment tests show that the key, name,
// price and goods ID are enough.
T_ProductInfo pile() {
    return {.productKey = kProductKey, .productName = "48,500 Chips", .price = "60", .goodId = "pile"};
}

class PaymentServicesTest : public ClientTest {
protected:
    // The keys get recognisable values because the wire test later searches the log for them.
    // Provider 01 is the default carrier of these tests; a test that needs another one answers
    // again with its own value.
    void SetUp() override {
        buildSettings().carrierSigningKey = "secret-carrier-k";
        buildSettings().cardSigningKey = "secret-card-k";
        buildSettings().cardCipherKey = "c2VjcmV0IGs=";
        buildSettings().cardMerchantId = "100000";
        buildSettings().cardMerchantName = "shop";
        buildSettings().cardMerchantMail = "shop@pay.invalid";
        host.answer("Provider", "01");
        logIn();
    }

    // Replies come in while the player runs the client, so the wait has to go through the player.
    // It ends as soon as no request is pending, and therefore belongs after the send.
    void settle() {
        player.waitUntil([] { return !engine::HttpClient::shared().hasPendingRequests(); });
    }

    // What was posted while the query ran into this reply.
    Posts ask(const std::function<void()>& query, const char* path, const std::string& reply, int status = 200) {
        // The reply has to be in place before the query runs, and the log is read after the
        // request has ended. Taking the posts also empties the log, so a later call does not see
        // those of an earlier one.
        web.reply(path, reply, status);
        query();
        settle();
        return posts.take();
    }

    // These members are bound after the ClientTest base is constructed and before SetUp runs, so
    // SetUp and the tests can use them freely.
    CZhiFuMgr& manager = *CZhiFuMgr::sharedCZhiFuMgr();
    CZhiFuOper& operations = *CZhiFuOper::sharedCZhiFuOper();
    AlixpayInterface& alipay = *AlixpayInterface::sharedAlixpayInterface();
    ShenZhouFuInterface& cards = *ShenZhouFuInterface::sharedShenZhouFuInterface();
    // The log hears just the names listed here. An expected Posts{} therefore means that none of
    // these six was posted, and says nothing about other notifications.
    NotificationLog posts{NOTIFICATION_PAYTYPE_RESPONSE,         NOTIFICATION_PRODUCT_RESPONSE,
                          NOTIFICATION_EXCHANGE_RESPONSE,        NOTIFICATION_ORDER_QUERY,
                          NOTIFICATION_PRODUCT_RESPONSE_TIMEOUT, NOTIFICATION_PRODUCT_RESPONSE_TIMEOUT_CANCEL};
};

TEST_F(PaymentServicesTest, EachPayTypeHasItsHostCommand) {
    // A fragment without braces, as the store commands expect it. Its userid is the 77 from the
    // settings, while the order below carries the ID of the logged-in user, 1001. The fee is the
    // price of the product.
    const std::string store = R"("userid":"77","gamecode":"003","gameid":"031","channel":"37","fee":"60")";
    const std::string order = R"({"userId":"1001","orderId":"A7","price":"60","productName":"48,500 Chips"})";
    // Values that would break out of a JSON string if they were pasted in. The price must arrive
    // as 1\",\"fee\":\"0, still one value, and in the name the backslash and the newline are
    // escaped while the slash and the rupee sign stay as they are.
    const T_ProductInfo hostile{.productName = "₹ a/b\\\n", .price = R"(1","fee":"0)"};
    // Each row pairs a purchase with the full list of host calls it may cause. Pay type 10 has no
    // command, so its list is empty. Type 53 passes the order ID and the goods ID directly,
    // without JSON.
    const std::pair<ProductInfoNew, std::vector<HostCall>> cases[] = {
        {{11, pile(), "A7"}, {{"GOOGLEOnBuyCommodityChips", "pile", store}}},
        {{50, pile(), "A7"}, {{"mobogeniepay", order, ""}}},
        {{51, pile(), "A7"}, {{"ucpay", "1001", order}}},
        {{52, pile(), "A7"}, {{"fortumoBuyChips", "pile", store}}},
        {{53, pile(), "A7"}, {{"infobipBuyChips", "A7", "pile"}}},
        {{10, pile(), "A7"}, {}},
        {{50, hostile, "\"}"},
         {{"mobogeniepay", R"({"userId":"1001","orderId":"\"}","price":"1\",\"fee\":\"0","productName":"₹ a/b\\\n"})",
           ""}}},
        {{52, hostile, ""},
         {{"fortumoBuyChips", "",
           R"("userid":"77","gamecode":"003","gameid":"031","channel":"37","fee":"1\",\"fee\":\"0")"}}},
    };
    // The setting is a double, but must be written as 77, without a decimal point.
    engine::Settings::shared().setDouble(UD_KEY_STR_UNIID, 77);
    for (const auto& [purchase, commands] : cases) {
        // The comparison below is with the whole list of calls, so those of the row before have to
        // go first.
        host.forgetCalls();
        operations.purchase(purchase);
        EXPECT_EQ(host.calls(), commands);
    }
}

TEST_F(PaymentServicesTest, OwnOrderIdsAndTheStoreNotifications) {
    // With the clock frozen, both IDs share the seconds and the 250 microseconds. Only the counter
    // at the end, 0000 and then 0001, keeps them apart.
    engine::Clock::freezeAt(std::chrono::seconds(kStartTime + 60) + std::chrono::microseconds(250));
    EXPECT_EQ(operations.getOrderID(), "1710504060-250-0000");
    EXPECT_EQ(operations.getOrderID(), "1710504060-250-0001");

    engine::Text id("A7");
    // The order query is answered by a notification that carries the ID itself, whereas the
    // purchase change below posts a bare name. The order of the two posts is checked as well.
    operations.queryOrderByOrderID(&id);
    operations.onpurchaseinfochange();
    EXPECT_EQ(posts.take(), (Posts{with(NOTIFICATION_ORDER_QUERY, "A7"), NOTIFICATION_PRODUCT_RESPONSE_TIMEOUT}));
}

TEST_F(PaymentServicesTest, EachRequestIsExactOnTheWire) {
    // The three kinds of request: without a closing connection, with one, and with one plus the
    // iTunes user agent. The two header checks at the end of the loop are derived from this value.
    enum Headers { kNone, kForm, kFormAndAgent };
    // The direct and first lists share this query. The category list has its own channel, game and
    // version (34, 019 and 101 instead of 37, 031 and 100), which is why it is spelled out
    // separately.
    const std::string about = "?userid=1001&platform=andr&carrier=01&channel=37&gameid=031&version=100";
    // The product type is appended to this. Type 203 goes out as 0201, the other named types under
    // their own number, and a value without a name, such as 5, leaves the parameter empty but
    // still sends the request.
    const std::string category = "/category/product/get_productlist_normaly?userid=1001&platform=andr&carrier=01"
                                 "&channel=34&gameid=019&version=101&producttype=";
    const std::string signing = "/till/alisecurity2/dartrade?a=1001&t=111&f=iphone";
    const std::string gateway = "/cards/interface/version3/serverconnszx/entry-noxml.aspx";
    // The return address in the body is built from the pay service, so a fixed address keeps the
    // expected body and its digest constant. It replaces the /till folder for the rest of the
    // test, so the rows that need /till must come before the card rows.
    const auto payByCard = [&](const T_ShenZhouFuPayInfo& payment, const char* enciphered) {
        buildSettings().payService = "http://pay.invalid";
        host.answer("shenzhoufu", enciphered);
        cards.payByShenZhouFu(payment);
    };
    // Registered under pay type 0010 before the rows run, so the first Alipay row finds its name
    // and price by key. The second row uses a key that is one digit short: no product is found,
    // and the order goes out with an empty subject, body and fee.
    const T_ProductInfo known = pile();
    // Passed by reference: an empty trade number is filled in by the payment, and the end of the
    // test checks that the caller got it back. One that is already set is kept, and T&1 is sent as
    // T%261.
    std::string noTradeNumber;
    std::string tradeNumber = "T&1";

    // The lambdas run in the loop further down, not while the table is built. They therefore see
    // the service addresses that are set after the table.
    const struct {
        std::function<void()> send;
        Headers headers;
        std::string target;
        std::string body; // a POST has one
    } cases[] = {
        {[&] { operations.queryPayTypeList(); }, kNone, "/till/pay/get_pay_type_v2?platform=android", "test"},
        {[&] { operations.queryProductListByPaytype("0011"); }, kNone,
         "/till/pay/get_pay_list?gameid=031&paytypeid=0011", "test"},
        {[&] { operations.queryProductListByPaytype("1&x=#"); }, kNone,
         "/till/pay/get_pay_list?gameid=031&paytypeid=1%26x%3D%23", "test"},
        {[&] { operations.queryExchangeList(); }, kFormAndAgent, "/till/pay/get_exchange_list"},
        {[&] { operations.queryProductListDirect(); }, kForm, "/category/product/get_productlist_directx" + about},
        {[&] { operations.queryProductListFirst(); }, kForm, "/category/product/get_productlist_firstx" + about},
        {[&] { operations.queryProductListNormal(kProductType202); }, kForm, category + "0202"},
        {[&] { operations.queryProductListNormal(kProductType203); }, kForm, category + "0201"},
        {[&] { operations.queryProductListNormal(kProductType204); }, kForm, category + "0204"},
        {[&] { operations.queryProductListNormal(kProductType208); }, kForm, category + "0208"},
        {[&] { operations.queryProductListNormal(kProductType1000); }, kForm, category + "1000"},
        {[&] { operations.queryProductListNormal(ProductType{5}); }, kForm, category},

        {[&] { alipay.payByAlixpay("", kProductKey, noTradeNumber); }, kNone, signing,
         "out_trade_no=1234567&subject=48,500 Chips&body=031001002020007&total_fee=60"},
        {[&] { alipay.payByAlixpay("", "03100100202000", tradeNumber); }, kNone, signing,
         "out_trade_no=T%261&subject=&body=&total_fee="},
        {[&] {
             // A name that tries to add a second fee. The percent, plus, ampersand and equals
             // signs are escaped but the space is not, so 5% +1&total_fee=0 becomes 5%25
             // %2B1%26total_fee%3D0 and the real fee stays 9.
             alipay.NewpayByAlixpay({1, {.productName = "5% +1&total_fee=0", .price = "9"}, ""}, tradeNumber);
         },
         kNone, signing, "out_trade_no=T%261&subject=5%25 %2B1%26total_fee%3D0&body=&total_fee=9"},

        {[&] { manager.YiFuTongPurchase(123, "6", "A1"); }, kFormAndAgent,
         "/sms/GetChannel/ReturnChannel.aspx?OrderId=QX000000123A1&MchId=QX&Fee=6&MobileType=LT&UserId=123"
         "&Sign=4add9557f0d8127e729c372c5b0b12fd"},
        {[&] {
             // Provider 03 changes the mobile type from LT to DX. The answer stays in force
             // afterwards, so the rows that expect carrier=01 come earlier in the table.
             host.answer("Provider", "03");
             // An ID beyond 32 bits. UserId carries it whole, as 8589934590, while the order ID
             // uses its low 32 bits as a signed number: -2, padded to nine places, gives
             // -00000002. For 123 the same padding gives 000000123.
             manager.YiFuTongPurchase(0x1'FFFF'FFFE, "1 0", "a&b");
         },
         kFormAndAgent,
         "/sms/GetChannel/ReturnChannel.aspx?OrderId=QX-00000002a%26b&MchId=QX&Fee=1%200&MobileType=DX"
         "&UserId=8589934590&Sign=77b5159f10e874ea829fb2f69fa5351d"},

        {[&] {
             // The amount is sent in hundredths, so 50 becomes 5000. The host's cipher text comes
             // back with characters that have a meaning in a form, and must arrive escaped as
             // ab%2B%2Fc%3D.
             payByCard({"ord-1", "", "50", "100", "4455667788", "pin-9911", "0", "vip"}, "ab+/c=");
         },
         kNone, gateway,
         "version=3&merId=100000&payMoney=5000&orderId=ord-1&returnUrl=http://pay.invalid/pay/shenzhoufu"
         "&cardInfo=ab%2B%2Fc%3D&merUserName=shop&merUserMail=shop@pay.invalid&privateField=vip;1001;ios&verifyType=1"
         "&cardTypeCombine=0&md5String=b8ecf80795068373d69a660af3f0c33f&signString=111"},
        {[&] {
             // An amount that is not a number is sent as 0, and an empty cipher text leaves
             // cardInfo empty. The values from the payment are escaped one by one, while the
             // semicolons that join the parts of privateField stay plain.
             payByCard({"a&b=c", "", "many", "", "", "", "&", "1+1%"}, "");
         },
         kNone, gateway,
         "version=3&merId=100000&payMoney=0&orderId=a%26b%3Dc&returnUrl=http://pay.invalid/pay/shenzhoufu"
         "&cardInfo=&merUserName=shop&merUserMail=shop@pay.invalid&privateField=1%2B1%25;1001;ios&verifyType=1"
         "&cardTypeCombine=%26&md5String=e75026db708b33e52c3954d156c688e1&signString=111"},
    };

    // A folder for each service shows that every request goes to its own setting.
    buildSettings().payService = web.url("/till");
    buildSettings().productService = web.url("/category");
    buildSettings().carrierGateway = web.url("/sms");
    buildSettings().cardGateway = web.url("/cards");
    // The manager gets the address of a local, which lives until the end of the test and so
    // outlasts the payments that look the product up.
    manager.addProductByPayType("0010", &known);
    // Requests that are still under way have to finish here, or they would be counted as those of
    // the first row.
    settle();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.target);
        // The count proves that a row sent exactly one request. The assertion stops the test
        // otherwise, because the last request would then belong to another row.
        const size_t before = web.requests().size();
        row.send();
        settle();
        ASSERT_THAT(web.requests(), SizeIs(before + 1));
        // A copy, so looking up headers with [] cannot change the server's own record.
        WebRequest request = web.requests().back();
        EXPECT_EQ(request.method, row.body.empty() ? "GET" : "POST");
        EXPECT_EQ(request.target, row.target);
        EXPECT_EQ(request.body, row.body);
        // Compares two truths: the header must be there for both form kinds, and must not say
        // close for the rest. The agent check below works the same way, but holds for one kind
        // only.
        EXPECT_EQ(request.headers["Connection"] == "close", row.headers != kNone);
        EXPECT_EQ(request.headers["User-Agent"].starts_with("iTunes"), row.headers == kFormAndAgent);
    }

    EXPECT_EQ(noTradeNumber, "1234567");
    // The host is given amount, number and PIN joined by @, and the cipher key as a separate
    // argument. Contains is used because the second card row makes a call of its own.
    EXPECT_THAT(host.calls("shenzhoufu"), Contains(HostCall{"shenzhoufu", "100@4455667788@pin-9911", "c2VjcmV0IGs="}));
    // Fragments catch more than whole values would: secret-car is the start of both signing keys,
    // and the cipher text is looked for both as the host gave it and in its escaped form.
    for (const char* secret : {"secret-car", "c2VjcmV0IGs", "4455667788", "pin-9911", "ab+/c", "ab%2B"}) {
        EXPECT_FALSE(log.contains(secret));
    }
}

TEST_F(PaymentServicesTest, ACardGoesToNoGatewayWithAFalseCertificate) {
    const UntrustedServer impostor;
    buildSettings().cardGateway = impostor.url();
    cards.payByShenZhouFu({.orderId = "ord-1"});

    // The same server is asked once more directly, because the card payment does not hand its
    // error to the test. This shows that the certificate is what ended the connection, and not,
    // for example, a server that cannot be reached.
    std::string error;
    engine::HttpClient::shared().send({.url = impostor.url()},
                                      [&](const engine::HttpResponse& response) { error = response.error; });
    settle();
    EXPECT_THAT(error, HasSubstr("certificate"));
    // Zero covers both attempts: the connection was dropped before a request, and with it the card
    // data, was sent.
    EXPECT_EQ(impostor.requestCount(), 0);
}

TEST_F(PaymentServicesTest, PayTypesAreReplacedAndFilteredByTheCarrier) {
    const auto query = [&] { operations.queryPayTypeList(); };
    const std::pair<const char*, const char*> cases[] = {
        {"01", "0006a 0014c "}, {"03", "0006a 0014c "}, {"02", "0010b 0033d "}, {"", "0006a 0010b 0014c 0033d "}};
    // Carriers 01 and 03 keep 0006 and 0014, carrier 02 keeps 0010 and 0033, and without a carrier
    // all four stay. The rounds run on one manager, so a list that was added to instead of
    // replaced would show up in the second round.
    for (const auto& [carrier, kept] : cases) {
        host.answer("Provider", carrier);
        EXPECT_EQ(ask(query, kPayTypesPath, R"({"result": 1, "data": [
                          {"paytypeid": "0006", "paytypename": "a"}, {"paytypeid": "0010", "paytypename": "b"},
                          {"paytypeid": "0014", "paytypename": "c"}, {"paytypeid": "0033", "paytypename": "d"}]})"),
                  Posts{NOTIFICATION_PAYTYPE_RESPONSE});
        std::string listed;
        for (const T_PaytypeInfo& payType : manager.getPayTypeList()) {
            listed += payType.paytypeid + payType.paytypename + " ";
        }
        EXPECT_EQ(listed, kept) << carrier;
    }

    // The 7 is not an object, so the whole reply is refused, including the entry before it.
    // Nothing is posted, and the four pay types of the last round stay.
    EXPECT_EQ(ask(query, kPayTypesPath, R"({"result": 1, "data": [{}, 7]})"), Posts{});
    EXPECT_THAT(manager.getPayTypeList(), SizeIs(4));
    // An empty list, in contrast, is a valid answer: it clears what was there and is announced.
    EXPECT_EQ(ask(query, kPayTypesPath, R"({"result": 1, "data": []})"), Posts{NOTIFICATION_PAYTYPE_RESPONSE});
    EXPECT_THAT(manager.getPayTypeList(), IsEmpty());
}

TEST_F(PaymentServicesTest, TheProductsOfAPayTypeAreFetchedOnceAndFoundByKeyOrOrder) {
    const auto query = [&] { operations.queryProductListByPaytype("0010"); };
    const char* const reply = R"({"result": 1, "data": [{"paytypeid": "0010", "productlist": [
        {"producttype": "0202", "productid": "0007", "productname": "Pile", "productprice": "30", "goodid": "g",
         "paydes": "not read", "showtype": "0003", "discount": 5},
        {"productid": "8"}]}]})";
    EXPECT_EQ(ask(query, kPayListPath, reply), Posts{NOTIFICATION_PRODUCT_RESPONSE});
    // The second query is answered from what is stored. The listener still gets its notification,
    // but the server has seen one request.
    EXPECT_EQ(ask(query, kPayListPath, reply), Posts{NOTIFICATION_PRODUCT_RESPONSE});
    EXPECT_THAT(web.requestsFor(kPayListPath), SizeIs(1));

    T_ProductInfo found;
    ASSERT_TRUE(manager.getProductInfoByProductID(kProductKey, found));
    // The price label is made from the price, 30 becoming 30 INR. The description and the show
    // type in the reply are not taken over, so a product with show type 0003 is not hidden in this
    // list.
    EXPECT_EQ(found, (T_ProductInfo{.productKey = kProductKey,
                                    .productId = "0007",
                                    .productName = "Pile",
                                    .priceLabel = "30 INR",
                                    .price = "30",
                                    .productType = "0202",
                                    .goodId = "g",
                                    .discount = 5}));
    // The first is the key of the second product, 031, 0010, no type and 8, which this lookup does
    // not find although the lookup by order below does. The next two differ from the good key in
    // the pay type, 0011, and in the product ID, 0008.
    for (const char* key : {"03100108", "031001102020007", "031001002020008", ""}) {
        EXPECT_FALSE(manager.getProductInfoByProductID(key, found)) << key;
    }

    // The key 03 ends before the pay type begins, so the lookup has to fail cleanly instead of
    // cutting a part out of it.
    manager.addRunningOrderByOrderID("short key", {.productKey = "03"});
    manager.addRunningOrderByOrderID("second product", {.productKey = "03100108"});
    EXPECT_FALSE(manager.getProductInfoByOrderID("short key", found));
    EXPECT_FALSE(manager.getProductInfoByOrderID("unknown", found));
    // Failed lookups leave the caller's product as it was, here still the one found by key.
    EXPECT_EQ(found.productId, "0007");
    EXPECT_TRUE(manager.getProductInfoByOrderID("second product", found));
    EXPECT_EQ(found.productId, "8");
}

TEST_F(PaymentServicesTest, AnOrderGoesFromRunningToSucceededOrFailed) {
    // The order ID and the serial differ on purpose: the marking goes by order ID, while
    // isOrderRunning looks for the serial.
    for (const char* id : {"a", "b", "c"})
        manager.addRunningOrderByOrderID(id, {.serial = std::string("serial ") + id});
    manager.MarkSuccessOrderByOrderID("a");
    // No effect, because a left the running orders when it succeeded. Later it is found among the
    // succeeded orders alone.
    manager.MarkFailedOrderByOrderID("a");
    manager.MarkFailedOrderByOrderID("b");
    EXPECT_FALSE(manager.isOrderRunning("serial b"));
    EXPECT_TRUE(manager.isOrderRunning("serial c"));

    // Clearing does not drop what is still running: c moves to the failed orders, next to b.
    manager.cearRuningOrderlist();
    EXPECT_FALSE(manager.isOrderContainInRunningList("c"));
    EXPECT_THAT(manager.m_mapSucceededOrders, ElementsAre(Key("a")));
    EXPECT_THAT(manager.m_mapFailedOrders, ElementsAre(Key("b"), Key("c")));
    manager.uninit();
    EXPECT_THAT(manager.m_mapFailedOrders, IsEmpty());
}

TEST_F(PaymentServicesTest, TheExchangeListAnnouncesEvenAnUnreadableReply) {
    const auto query = [&] { operations.queryExchangeList(); };
    const Posts announced{NOTIFICATION_EXCHANGE_RESPONSE};
    // A reply that cannot be read, down to a single value of the wrong type, is announced without
    // being stored. Here v must be an unsigned number, so "2" and -1 both spoil their list. A
    // refusal, or data that is not a list, stays silent.
    const std::pair<const char*, Posts> unusable[] = {
        {"<html>", announced},
        {"[]", announced},
        {R"({"result": true, "data": [{"v": 1}, {"v": "2"}]})", announced},
        {R"({"result": true, "data": [{"v": -1}]})", announced},
        {R"({"result": false, "data": [{"v": 1}]})", {}},
        {R"({"result": true, "data": {}})", {}},
    };
    for (const auto& [reply, expected] : unusable) EXPECT_EQ(ask(query, kExchangePath, reply), expected) << reply;
    // The status is looked at before the text: the same text that is announced with 200 causes no
    // post with 500.
    EXPECT_EQ(ask(query, kExchangePath, "<html>", 500), Posts{});
    EXPECT_FALSE(manager.isExchangelistContain());

    // A result of 2 counts as success too. The value 4000000000 is too large for a signed 32-bit
    // number but fits an unsigned one.
    const char* const reply =
        R"({"result": 2, "data": [{"producttype": "t", "productid": "i", "productname": "n", "v": 4000000000}]})";
    EXPECT_EQ(ask(query, kExchangePath, reply), announced);
    EXPECT_EQ(ask(query, kExchangePath, reply), announced);
    SExchangeInfo exchange;
    EXPECT_FALSE(manager.getExchangeInfo(-1, exchange));
    // The list was asked for twice, so an entry at index 1 would mean that the second answer had
    // been added to the first.
    EXPECT_FALSE(manager.getExchangeInfo(1, exchange));
    EXPECT_TRUE(manager.getExchangeInfo(0, exchange));
    EXPECT_THAT(exchange, FieldsAre("t", "i", "n", 4'000'000'000U));
}

TEST_F(PaymentServicesTest, OffersGoToTheListsOfTheirQuery) {
    const Posts stored{NOTIFICATION_PRODUCT_RESPONSE};
    // The second round tells replacing from adding: the direct and first lists still hold two
    // offers after it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ask([&] { operations.queryProductListDirect(); }, kDirectPath, kOffers), stored);
        EXPECT_EQ(ask([&] { operations.queryProductListFirst(); }, kFirstPath, kOffers), stored);
    }
    // The values stand in the order of the fields. The pay type 0010 has become the number 10, and
    // the key is built from the game, pay type, product type and product ID, as in kProductKey.
    const ProductInfoNew offer{10,
                               {kProductKey, "0007", "Pile", "30 INR", "30", "0202", "i", "g", "c", "u", "o", "d", "p",
                                "a", "", "0001", "b", 1, 20},
                               ""};
    EXPECT_THAT(manager.m_vcDirectProducts, ElementsAre(offer, _));
    EXPECT_THAT(manager.m_vcFirstProducts, SizeIs(2));
    // Here replies add up: a single one brings two visible offers, yet the list holds four.
    EXPECT_THAT(manager.m_vcProducts203And208, SizeIs(4));

    // The sizes of the three category lists after each query.
    const std::pair<int, std::array<size_t, 3>> cases[] = {{5, {0, 4, 0}},   {203, {0, 2, 0}},  {202, {2, 2, 0}},
                                                           {208, {2, 2, 0}}, {1000, {2, 2, 2}}, {204, {2, 2, 2}}};
    // The rows build on each other and start from those four offers. Type 5 belongs to no list and
    // changes nothing, 203 replaces the four with two, 208 replaces them again in the same list,
    // and 1000 and 204 share the third.
    for (const auto& row : cases) {
        EXPECT_EQ(ask([&] { operations.queryProductListNormal(ProductType{row.first}); }, kCategoryPath, kOffers),
                  (Posts{NOTIFICATION_PRODUCT_RESPONSE_TIMEOUT_CANCEL, NOTIFICATION_PRODUCT_RESPONSE}));
        EXPECT_THAT(row.second, ElementsAre(manager.m_vcProducts202.size(), manager.m_vcProducts203And208.size(),
                                            manager.m_vcProducts204And1000.size()))
            << row.first;
    }
}

TEST_F(PaymentServicesTest, AnUnusableProductReplyStoresNothing) {
    // Each reply goes through three queries that read different levels: the pay type query reads
    // the inner product lists, the other two read the outer entries. Hence the last two replies
    // are broken at both levels. In the last one a good product comes first, which shows that
    // nothing is stored by halves.
    const std::pair<const char*, int> replies[] = {
        {kOffers, 500},
        {"<html>", 200},
        {"[1]", 200},
        {R"({"result": 0, "data": [{"productlist": [{}]}]})", 200},
        {R"({"result": "1", "data": []})", 200},
        {R"({"result": 1, "data": "none"})", 200},
        {R"({"result": 1, "data": [{"productlist": [{}]}, {"discount": [], "productlist": 3}]})", 200},
        {R"({"result": 1, "data": [{"productlist": [{"productid": "7"}, {"productname": {"en": "Pile"}}]},
                                   {"productname": {"en": "Pile"}}]})",
         200},
    };
    for (const auto& [reply, status] : replies) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(ask([&] { operations.queryProductListByPaytype("0010"); }, kPayListPath, reply, status), Posts{});
        // The timeout is cancelled even when the reply is of no use, since an answer did arrive.
        EXPECT_EQ(ask([&] { operations.queryProductListNormal(kProductType202); }, kCategoryPath, reply, status),
                  Posts{NOTIFICATION_PRODUCT_RESPONSE_TIMEOUT_CANCEL});
        EXPECT_EQ(ask([&] { operations.queryProductListDirect(); }, kDirectPath, reply, status), Posts{});
        EXPECT_THAT(manager.m_mapProductsByPayType, IsEmpty());
        EXPECT_THAT(manager.m_vcProducts202, IsEmpty());
        EXPECT_THAT(manager.m_vcDirectProducts, IsEmpty());
    }

    // Only what is read must have its shape: the message, and the members of a hidden offer, are not read.
    EXPECT_EQ(ask([&] { operations.queryProductListDirect(); }, kDirectPath,
                  R"({"result": 1, "msg": [], "data": [{"showtype": "0003", "bundled": []}, {"productid": "7"}]})"),
              Posts{NOTIFICATION_PRODUCT_RESPONSE});
    EXPECT_THAT(manager.m_vcDirectProducts, SizeIs(1));
}

TEST_F(PaymentServicesTest, OnlyASignedOrderReachesAlipay) {
    std::string tradeNumber;
    const auto pay = [&] { alipay.NewpayByAlixpay({}, tradeNumber); };
    const char* const path = "/alisecurity2/dartrade";
    // The length decides: 50 characters are too few for a signed order and 51 are enough. The 51
    // with status 500 shows that length alone does not do, and the different letters tell which
    // reply reached the host.
    ask(pay, path, std::string(50, 'e'));
    ask(pay, path, std::string(51, 'e'), 500);
    ask(pay, path, std::string(51, 's'));
    EXPECT_THAT(host.calls("alixpay"), ElementsAre(HostCall{"alixpay", std::string(51, 's')}));
}

TEST_F(PaymentServicesTest, TheCarriersReplyEndsInAnSmsOrAMessage) {
    const auto pay = [&] { manager.YiFuTongPurchase(123, "6", "A1"); };
    // The message is compared exactly, including the bytes between the words. The last escape ends
    // before payment because p is not a hex digit; a word starting with a to f would be read as
    // part of it.
    const char* const incomplete = "Wrong values \xE2\x80\x8B\xE2\x80\x8Bpayment request";
    // The reply is split at the tildes: a status, a field that is not used here, the number and
    // the text of the SMS. Status 000 needs both number and text, so an empty text after the last
    // tilde is refused like a missing one.
    const std::pair<const char*, const char*> refusals[] = {
        {"", "Pay retrun error"},        {"~x", "Pay retrun error"}, {"111", "Try other chanel"},
        {"555~x~1066~go", "sign error"}, {"000", incomplete},        {"000~x~1066", incomplete},
        {"000~x~1066~", incomplete}};
    for (const auto& [reply, message] : refusals) {
        ask(pay, kCarrierPath, reply);
        EXPECT_TRUE(player.seesExactly("Info")) << reply;
        EXPECT_TRUE(player.seesExactly(message)) << reply;
        // The message must be closed before the next round, or the title Info would be found there
        // whatever the reply.
        player.tap("OK");
    }

    // Four purchases, of which one may send an SMS. An unknown status, a failed request and
    // carrier 02 end without SMS or message. In the third, the empty second field does no harm and
    // the fifth is ignored.
    ask(pay, kCarrierPath, "777~x~1066~unknown status");
    ask(pay, kCarrierPath, "000~x~1066~failed request", 500);
    ask(pay, kCarrierPath, "000~~1066~pay 6~ignored");
    host.answer("Provider", "02");
    ask(pay, kCarrierPath, "000~x~1066~other carrier");
    EXPECT_FALSE(player.seesExactly("Info"));
    EXPECT_THAT(host.calls("sendsms"), ElementsAre(HostCall{"sendsms", "1066", "pay 6"}));
}

TEST(CardEscapingTest, SparesOnlyLettersAndDigits) {
    // Dash, dot, underscore and tilde are escaped as well, which many other encoders leave alone.
    // The é is two bytes in UTF-8 and becomes two escapes.
    EXPECT_EQ(ShenZhouFuInterface::URLEncode("aZ9 -._~é"), "aZ9%20%2D%2E%5F%7E%C3%A9");
    // Both cases of hex digits are read, and a plus becomes a space, although the encoder itself
    // writes %20.
    EXPECT_EQ(ShenZhouFuInterface::URLDecode("%2b%2B+%C3%a9"), "++ é");
    // A percent sign without two hex digits after it stays as it is, also at the very end, where
    // %4 has just one character left to read.
    EXPECT_EQ(ShenZhouFuInterface::URLDecode("%-1%g0%4x%4"), "%-1%g0%4x%4");
}

} // namespace
