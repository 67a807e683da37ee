// The mall and the pay-type chooser through real taps. The signatures were worked out with md5sum.
#include "Classes/Mall/MallLayer.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Mall/BuiltInProducts.h"
#include "Classes/Mall/CZhiFuMgr.h"
#include "Classes/Mall/PayTypeIcons.h"
#include "Classes/Mall/PaymentLayer.h"
#include "Platform/Engine/Nodes/Sprite.h"
#include "Tests/Support/LocalHallTest.h"

using namespace testing;

namespace {

constexpr char kLobbyMallButton[] = "bn_MainMenu_Mall.png";
constexpr char kTableMallButton[] = "bn_GamePlay_Mall_s01.png";
constexpr char kBackButton[] = "bn_InformLayer_Back_s01.png";
constexpr char kOrderPath[] = "/getorderid";
constexpr char kStore[] = "GOOGLEOnBuyCommodityChips";
// Default answer to an order: status 1 with limit 0 is a grant, and its message becomes the order
// id, which the SMS test expects back as "order-1".
constexpr char kGranted[] = R"({"status": 1, "limit": 0, "message": "order-1"})";
constexpr char kTimedOut[] = "order request time out";
constexpr int kReplyFrames = 5;

// Each test starts logged in with the mall open and with orders granted, so a test that needs
// another reply, or a held one, must set it before it buys.
class MallTest : public ClientTest {
protected:
    void SetUp() override {
        // The expected sign values further down were computed with this key, so changing it means
        // working out each of them again.
        buildSettings().orderSigningKey = "secretorderingkeyab";
        web.reply(kOrderPath, kGranted);
        logIn();
        player.tap(kLobbyMallButton);
    }

    // Taps anything the player can find, so the chooser tests also pass picture names and "OK".
    // While a path is held, this returns with the request still unanswered.
    void buy(std::string_view price) {
        player.tap(price);
        player.waitFrames(kReplyFrames);
    }

    // Goes straight to the payment layer because most pay types have no button in the mall. The
    // product is the same each time, which leaves the pay type as the one thing that varies. A
    // PaymentLayer must be on stage.
    void order(int payType) {
        onStage<PaymentLayer>()->OnRequestOrderID({payType, builtInProducts().front().info, ""});
        player.waitFrames(kReplyFrames);
    }

    void release(const std::string& path) {
        web.release(path);
        player.waitFrames(kReplyFrames);
    }

    std::vector<WebRequest> orders() const { return web.requestsFor(kOrderPath); }

    // The last part of each store id that the host was asked to sell.
    std::vector<std::string> sold() const {
        // A store id ending in ".4200k" gives "4200k". Without a dot, rfind returns npos, npos + 1
        // wraps to 0 and the whole id is kept.
        std::vector<std::string> packs;
        for (const HostCall& call : host.calls(kStore))
            packs.push_back(call.value1->substr(call.value1->rfind('.') + 1));
        return packs;
    }

    const CZhiFuMgr& manager = *CZhiFuMgr::sharedCZhiFuMgr();
};

TEST_F(MallTest, ListsThePacksBlocksTheLobbyAndCloses) {
    player.shot("mall");
    EXPECT_TRUE(player.seesExactly("( Rs.1 = 1083 Chips )"));
    const engine::Rect amount = player.find("1300000").bounds;
    const auto units = player.findAll(" Chips");
    ASSERT_THAT(units, Not(IsEmpty()));
    // The amount and its unit are separate labels that must touch and be centred as a pair on x =
    // 150. An amount from 100 to 170 with a unit from 170 to 200 would pass, since (100 + 200) / 2
    // = 150.
    EXPECT_NEAR(units.back().bounds.left(), amount.right(), 0.6);
    EXPECT_NEAR((amount.left() + units.back().bounds.right()) / 2, 150, 0.6);

    // The rows do not follow the price: 60 INR sits between 600 and 120.
    const auto heightOf = [&](const char* price) { return player.find(price).bounds.bottom(); };
    EXPECT_GT(heightOf("1200 INR"), heightOf("600 INR"));
    EXPECT_GT(heightOf("600 INR"), heightOf("60 INR"));
    EXPECT_GT(heightOf("60 INR"), heightOf("120 INR"));

    // A finger that slides off a buy button buys nothing, and one that pulls it along scrolls the list.
    player.drag({508, 35}, {300, 35});
    player.drag({508, 35}, {508, 250});
    player.wait(1);
    player.shot("mall-end");
    EXPECT_NEAR(player.find("4200 INR").bounds.centre().y, 30, 1);
    EXPECT_NEAR(player.find("300 INR").bounds.centre().y, 99, 1);

    // Clears the host's record so that what follows comes from the next tap alone. The web
    // requests are not cleared, so the check on orders covers both drags as well.
    host.forgetCalls();
    // This button belongs to the lobby behind the mall. The open mall has to swallow the tap, so
    // the host hears nothing.
    player.tap("bn_MainMenu_Settings.png");
    EXPECT_THAT(host.events(), IsEmpty());
    EXPECT_THAT(orders(), IsEmpty());

    player.tap(kBackButton);
    EXPECT_FALSE(onStage<MallLayer>());
    player.tap(kLobbyMallButton);
    EXPECT_TRUE(onStage<MallLayer>());
}

TEST_F(MallTest, ABuyButtonSendsASignedOrderAndHandsItsGrantToTheStore) {
    // The 4200 INR row is at the end of the list and has to be scrolled into reach before it can
    // be tapped.
    player.drag({300, 35}, {300, 250});
    player.wait(1);
    buy("4200 INR");

    ASSERT_THAT(orders(), SizeIs(1));
    EXPECT_EQ(orders()[0].method, "GET");
    // The whole target is compared, so the order of the parameters counts too. Pay type 11 is
    // padded to "0011", the empty producttype is still sent, and the colons of the mac are
    // escaped.
    EXPECT_EQ(orders()[0].target,
              "/getorderid?deviceid=9876543210-test&userid=1001&gamecode=16&gameid=031&paytype=0011&producttype="
              "&productid=0&channel=37&carrier=09&mobile=9876543210&money=4200&mac=02%3A00%3A00%3A00%3A00%3A01"
              "&imei=350000000000006&sign=f84826738ff815d8851509a35c625f1c");
    EXPECT_THAT(orders()[0].headers,
                IsSupersetOf({Pair("Content-Type", "application/x-www-form-urlencoded"), Pair("Connection", "close")}));
    // The second value is the inside of a JSON object without its braces. Its gamecode is "003",
    // while the order above carries 16.
    EXPECT_THAT(
        host.calls(kStore),
        ElementsAre(HostCall{kStore, "android.com.velmora.tarrow.4200k",
                             R"("userid":"1001","gamecode":"003","gameid":"031","channel":"37","fee":"4200")"}));
    // Neither the key nor the device's identifiers are the log's business.
    for (const char* secret : {"secretorderingkeyab", "02:00:00:00:00:01", "350000000000006"}) {
        EXPECT_FALSE(log.contains(secret));
    }

    // Longer than the time limit of an order, which proves that the reply ended the wait and no
    // late toast follows.
    player.wait(11);
    EXPECT_FALSE(player.sees(kTimedOut));
}

// The device id holds characters that would split or cut a query string. It must arrive as one
// value, while the signature is computed over the unescaped text.
TEST_F(MallTest, ValuesAreSignedRawAndSentEncoded) {
    host.answer("PNP", "a&b=c #é");
    host.answer("PhoneNo", "+869876543210");
    buy("1200 INR");

    ASSERT_THAT(orders(), SizeIs(1));
    EXPECT_THAT(orders()[0].query, IsSupersetOf({Pair("deviceid", "a&b=c #é"), Pair("mobile", "9876543210"),
                                                 Pair("sign", "c27c759b70d3c38ea4bac094a8218e3b")}));
}

TEST_F(MallTest, APhoneNumberWithTheChinesePrefixAnywhereLosesItsFirstThreeCharacters) {
    // In "98+8676" the prefix starts at the third character, yet the first three, "98+", are
    // dropped and "8676" is left. "+8" is not the full prefix and stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"+869876543210", "9876543210"}, {"98+8676", "8676"}, {"+8", "+8"}, {"9876543210", "9876543210"}, {"", ""}};
    for (const auto& [number, sent] : cases) {
        host.answer("PhoneNo", number);
        buy("60 INR");
        ASSERT_FALSE(orders().empty());
        EXPECT_EQ(orders().back().query["mobile"], sent) << number;
    }
    EXPECT_THAT(orders(), SizeIs(std::size(cases)));
}

TEST_F(MallTest, EachReplyEndsInItsToastItsPurchaseOrNothing) {
    // A null toast means that no tip may show, and a null orderId that nothing may be bought. An
    // empty orderId still expects a purchase: the numeric message 77 gives an empty id. For pay
    // type 10, a limit of 10.7 counts as 10, and a limit of 11 wins over status 4. The limit as a
    // string is ignored, and so is a limit of 10 for pay type 53.
    const struct {
        int payType;
        const char* reply;
        const char* toast = nullptr;
        const char* orderId = nullptr;
        int httpStatus = 200;
    } cases[] = {
        {53, R"({"status": 3, "message": 25})", "please buy 25 seconds later"},
        {53, R"({"status": 3, "message": "25"})", "please buy 0 seconds later"},
        {53, R"({"status": 4})", "order muti"},
        {53, R"({"status": 4, "message": {"id": "A7"}})", "order muti"},
        {10, R"({"status": 1, "limit": 10.7})", "sms day limit choose other"},
        {14, R"({"status": 1, "limit": 1})", "sms month limit choose other"},
        {10, R"({"status": 4, "limit": 11})", "sms month limit choose other"},
        {10, R"({"status": 4, "limit": "10"})", "order muti"},
        {53, R"(/* no SMS */ {"status": 1, "limit": 10, "message": "A7"})", nullptr, "A7"},
        {53, R"({"status": 1, "message": 77})", nullptr, ""},
        {53, R"({"status": "1", "message": "A7"})"},
        {53, R"({"status": 2})"},
        {53, R"({"status": 1, "message": {"id": "A7"}})"},
        {53, R"({"status": 1, "limit": [], "message": "A7"})"},
        {53, R"({"status": 1e30})"},
        {53, R"([1])"},
        {53, R"({"status": 1, "mess)"},
        {53, ""},
        {53, kGranted, nullptr, nullptr, 500},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reply);
        host.forgetCalls();
        web.reply(kOrderPath, row.reply, row.httpStatus);
        order(row.payType);

        const std::vector<HostCall> purchases = host.calls("infobipBuyChips");
        ASSERT_THAT(purchases, SizeIs(row.orderId ? 1 : 0));
        if (row.orderId) {
            EXPECT_EQ(purchases[0].value1, row.orderId);
        }
        // The tap lands where the 1200 INR button is, but must just close the toast. If it reached
        // the button, the total at the end would be one too high.
        if (row.toast) {
            EXPECT_TRUE(player.seesExactly(row.toast));
            player.tap("1200 INR");
        }
        EXPECT_FALSE(onStage<TipLayer>());
    }
    // Every reply freed the mall for the next order, and no touch on a toast reached the button under it.
    EXPECT_THAT(orders(), SizeIs(std::size(cases)));
}

TEST_F(MallTest, OnlyKnownPayTypesAndRowsAreOrdered) {
    // An unknown pay type is still stored as the current one, but no order goes out for it.
    for (const int payType : {0, 7, 8, 19, 26, 28, 32, 34, 36, 43, 46, 49, 54}) {
        order(payType);
        EXPECT_EQ(manager.m_nCurPayType, payType);
    }
    // The row number travels as text inside the notification. Neither of these two may lead to an
    // order.
    for (const char* index : {"-1", "6"}) {
        engine::Text row(index);
        engine::NotificationCenter::shared().post(NOTIFICATION_NEWMALLTOBUY, &row);
    }
    player.waitFrames(kReplyFrames);
    EXPECT_THAT(orders(), IsEmpty());

    // Each of these is a direct neighbour of a refused type above, such as 6 beside 7 or 48 beside
    // 49, so a limit that is off by one shows up.
    const int known[] = {1, 6, 9, 18, 27, 33, 37, 42, 47, 48, 50, 53};
    for (const int payType : known) order(payType);
    EXPECT_THAT(orders(), SizeIs(std::size(known)));
}

TEST_F(MallTest, ADoublePressOrdersOnce) {
    web.hold(kOrderPath);
    buy("600 INR");
    buy("60 INR");
    // The second press already replaces the current product although its order is blocked. The
    // reply to the first order must therefore bring back its own product, or 600 INR would be
    // charged as 60.
    EXPECT_EQ(manager.m_curProductInfo.price, "60");

    release(kOrderPath);
    EXPECT_THAT(orders(), SizeIs(1));
    EXPECT_THAT(sold(), ElementsAre("550k"));
    EXPECT_EQ(manager.m_curProductInfo.price, "600");
}

TEST_F(MallTest, AReplyAfterTheTimeOutBuysItsOwnProductAndLeavesTheNextRequestGuarded) {
    web.hold(kOrderPath);
    buy("600 INR");
    // The two waits straddle the time limit: nothing shows after 9.5 seconds, and the toast is
    // there after 14.5.
    player.wait(9.5);
    EXPECT_FALSE(player.sees(kTimedOut));
    player.wait(5);
    player.shot("mall-time-out");
    player.tap(kTimedOut);

    // Another path, so that the two replies can be let go one by one.
    const std::string secondPath = "/second/getorderid";
    buildSettings().orderService = web.url("/second");
    web.reply(secondPath, kGranted);
    web.hold(secondPath);
    buy("60 INR");

    release(kOrderPath);
    EXPECT_THAT(sold(), ElementsAre("550k"));
    // The second order is still open, so this press must be ignored. Had the late first reply
    // lifted the guard, another order would go out and "40k" would be sold twice.
    buy("60 INR");
    release(secondPath);
    EXPECT_THAT(sold(), ElementsAre("550k", "40k"));
}

TEST_F(MallTest, AClosedMallFinishesItsOwnOrderAndTakesNoOther) {
    web.hold(kOrderPath);
    buy("600 INR");
    player.wait(11);
    player.tap(kTimedOut);
    player.tap(kBackButton);

    player.tap(kLobbyMallButton);
    buy("120 INR");
    player.tap(kBackButton);
    // This mall was closed with its order still pending, so the time limit passes without a toast.
    player.wait(11);
    EXPECT_FALSE(player.sees(kTimedOut));

    release(kOrderPath);
    // Both replies are let go together, so their order is left open. Exactly two sales also show
    // that neither mall acted on the other's reply.
    EXPECT_THAT(sold(), UnorderedElementsAre("550k", "100k"));
}

TEST_F(MallTest, EveryPayTypeHasItsIcon) {
    for (const FoolImage& icon : kPayTypeIcons) EXPECT_TRUE(engine::Sprite::create(icon.file())) << icon.file();
}

// Puts the chooser on the payment layer directly, on top of the mall that the base fixture has
// opened.
class ChooserTest : public MallTest {
protected:
    static constexpr char kSmsButton[] = "bn_Payment_PayType_Btn-0.png";
    static constexpr char kStoreButton[] = "bn_Payment_PayType_Btn-1.png";
    static constexpr char kKeywordPath[] = "/payment/infobip/query";
    // Positions in builtInProducts(), not prices or rows on screen.
    static constexpr int kSixtyRupees = 3;
    static constexpr int kSixHundredRupees = 4;

    void choose(int pack) {
        auto* payment = onStage<PaymentLayer>();
        ChoosePayTypeLayer* chooser = ChoosePayTypeLayer::create(payment);
        chooser->InitProductInfo(builtInProducts()[pack]);
        payment->addChild(chooser);
        player.waitFrames();
    }
};

TEST_F(ChooserTest, TheStoreIsOfferedForSixtyRupeesOnly) {
    choose(kSixHundredRupees);
    EXPECT_FALSE(player.seesPicture(kStoreButton));
    player.tap("bn_PopupWindows_Close_s01.png");
    EXPECT_FALSE(onStage<ChoosePayTypeLayer>());

    choose(kSixtyRupees);
    player.shot("chooser");
    EXPECT_TRUE(player.seesExactly("48500 Chips"));
    buy(kStoreButton);
    EXPECT_FALSE(onStage<ChoosePayTypeLayer>());
    EXPECT_THAT(sold(), ElementsAre("40k"));
}

TEST_F(ChooserTest, AnSmsIsOrderedUnderTheKeywordOfItsPrice) {
    choose(kSixtyRupees);
    // None of these yields a usable keyword: a single letter, a list as the value, a list instead
    // of an object, and plain text. After each one the chooser must stay usable, as the next round
    // taps the same button again.
    for (const char* broken : {R"({"60":"A"})", R"({"60": ["PLAY60"]})", R"(["60", "PLAY60"])", "Try again later"}) {
        web.reply(kKeywordPath, broken);
        buy(kSmsButton);
        EXPECT_FALSE(onStage<ConfirmationLayer>()) << broken;
    }

    const WebRequest query = web.requestsFor(kKeywordPath).front();
    EXPECT_EQ(query.method, "GET");
    EXPECT_EQ(query.target, kKeywordPath);
    EXPECT_EQ(query.body, "");
    EXPECT_THAT(query.headers,
                IsSupersetOf({Pair("Content-Type", "application/x-www-form-urlencoded"), Pair("Connection", "close")}));

    web.reply(kKeywordPath, R"({"30": "PLAY30", "60": "PLAY60", "600": "NOT ASKED FOR"})");
    // Held so that the second tap falls while the first query is still open. It must not start
    // another one.
    web.hold(kKeywordPath);
    buy(kSmsButton);
    buy(kSmsButton);
    release(kKeywordPath);
    player.wait(0.5);
    player.shot("chooser-question");
    EXPECT_TRUE(player.seesExactly("Click OK to pay 60 INR via SMS for 48500 chips"));
    buy("OK");
    ASSERT_THAT(orders(), SizeIs(1));
    EXPECT_EQ(orders()[0].query["paytype"], "0053");
    // The order id comes from the grant and the keyword from the query, matched by the price "60".
    EXPECT_THAT(host.calls("infobipBuyChips"), ElementsAre(HostCall{"infobipBuyChips", "order-1", "PLAY60"}));

    // The keywords are known by now, and this price has none.
    choose(kSixHundredRupees);
    player.tap(kSmsButton);
    player.wait(0.5);
    // Without a keyword, OK just closes the chooser, and the count of orders stays at one.
    buy("OK");
    EXPECT_FALSE(onStage<ChoosePayTypeLayer>());
    EXPECT_THAT(orders(), SizeIs(1));
    // Four broken replies and one good one. The double tap and the last chooser added no query.
    EXPECT_THAT(web.requestsFor(kKeywordPath), SizeIs(5));
}

// Runs against the local hall and plays the store's part itself, so that a purchase goes all the
// way to the player's chips.
class PurchaseTest : public LocalHallTest {
protected:
    void buyAndPay(std::string_view price) {
        player.tap(price);
        ASSERT_TRUE(player.waitUntil([this] { return !host.calls(kStore).empty(); }));
        const HostCall call = host.calls(kStore).back();
        // Returns the store id and the purchase data as the store's success message. The braces
        // turn the bare members into a JSON object.
        host.sendResult("GOOGLEOnPurchaseSucceeded", *call.value1, "{" + *call.value2 + "}");
        player.waitFor("Payment Successful");
    }
};

TEST_F(PurchaseTest, ChipsBoughtInTheLobbyArriveWithTheBanner) {
    logInAsGuest();
    const auto before = me().chips;
    player.tap(kLobbyMallButton);
    buyAndPay("60 INR");
    player.wait(1.2);
    player.shot("mall-paid");

    player.tap(kBackButton);
    // 48,500 is the size of the 60 INR pack. The account and the number shown in the lobby must
    // both have grown by it.
    EXPECT_EQ(me().chips, before + 48'500);
    EXPECT_TRUE(player.seesExactly(fmt::format(" {}", before + 48'500)));
}

TEST_F(PurchaseTest, TheTableOpensTheMallToo) {
    logInAsGuest();
    player.wait(1);
    player.tap("bn_mainmenu_rightui-0.png");
    // The table has to be up before its own mall button can be tapped.
    player.waitFor("img_GamePlay_Background.png");
    player.tap(kTableMallButton);
    buyAndPay("120 INR");
    player.shot("mall-at-table");
    EXPECT_EQ(me().rupeesSpent, 120);

    player.tap(kBackButton);
    EXPECT_FALSE(onStage<MallLayer>());
    player.tap(kTableMallButton);
    EXPECT_TRUE(onStage<MallLayer>());
}

} // namespace
