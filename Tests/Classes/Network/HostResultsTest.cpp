/*
 * Feeds results of the host device into the bridge, as key and two values, and checks what the
 * client does with them: quit, tell the server, keep a social login or report a payment over HTTP.
 * A scripted web server records the reports and chooses the reply. Payment tests that look at the
 * screen launch the client first, because a failed report shows up there as a dialog.
 */
#include "Tests/Classes/Network/NetworkTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Helpers/FastHash.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Platform/Engine/Services/Settings.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr char kBillingPath[] = "/pay/zidizeclient";
constexpr char kPurchasePath[] = "/payment/googleplay/callback";
constexpr char kPurchased[] = "GOOGLEOnPurchaseSucceeded";

class HostResultsTest : public NetworkTest {
protected:
    // Waits for the hall to settle, so a test can check the outcome straight after the call.
    void result(const std::string& key, const std::string& value1 = "", const std::string& value2 = "") {
        DeviceBridge::sharedDevice()->J2CStringRet(key, value1, value2);
        hall.settle();
    }
};

TEST_F(HostResultsTest, OnlyTheExactKeyEndsTheApplication) {
    result("exitgame");
    EXPECT_FALSE(hasQuit());
    result("EXITGAME");
    EXPECT_TRUE(hasQuit());
}

TEST_F(HostResultsTest, AnUploadedAvatarIsToldToTheServer) {
    hall.logIn();
    result("uploadavatarret", "photo.png");
    // The expected bytes hold my id and a nested message with an empty text. The file name of the
    // photo is not passed on.
    EXPECT_EQ(hall.next<GameServer::GameServerModifyUserInfoRequest>().SerializeAsString(),
              wire({{1, kMe}, {2, wire({{1, 2}, {2, ""}})}}));
}

TEST_F(HostResultsTest, ASocialLoginNeedsAUserId) {
    NotificationLog posts{NOTIFICATION_FACEBOOK_LOGIN};
    result("LoginFacebookSuccess", R"({"userId": "123", "userName": "Ann %s"})", "head.png");
    // Text that is no JSON, JSON that is no object, and a user id that is missing, empty or no
    // string must all be ignored. The first login stays stored and is announced once.
    for (const char* unusable :
         {"not JSON", "[]", R"({"userName": "Bob"})", R"({"userId": ""})", R"({"userId": {}})"}) {
        result("LoginFacebookSuccess", unusable, "other.png");
    }

    const std::string account = "123" + buildSettings().socialAccountSuffix;
    // The password is the seeded hash of the suffixed account, written as a decimal number. It can
    // be derived again at each login, and it must not appear in the log.
    const std::string password = std::to_string(fasthash64(account.data(), account.size(), buildSettings().hashSeed));
    EXPECT_EQ(data.m_strFacebookAccount, account);
    EXPECT_EQ(data.m_strFacebookPassword, password);
    EXPECT_EQ(data.m_strFacebookUserName, "Ann %s");
    EXPECT_EQ(data.m_strFacebookHeadUrl, "head.png");
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_FACEBOOK_LOGIN});
    EXPECT_FALSE(log.contains(password));
}

TEST_F(HostResultsTest, ASuccessfulCarrierBillingIsReportedWithItsValuesEscaped) {
    web.reply(kBillingPath, "ok");
    // The user id is stored as a double. The request must show it without the fraction and without
    // an exponent, as 5000000001.
    engine::Settings::shared().setDouble(UD_KEY_STR_UNIID, 5000000001.75);
    const std::string billing = R"({"bookNo": "b1", "price": "10", "showMsg": "a b&userid=2", "payCode": "p"})";
    // A billing that did not succeed and one whose details cannot be parsed both send nothing.
    result("wpayresult", "fail", billing);
    result("wpayresult", "success", "not JSON");
    EXPECT_THAT(web.requests(), IsEmpty());

    // Fields missing from the details, here mscCode and mscName, are sent empty. The message must
    // be escaped, or its "&userid=2" would become a second user id in the query.
    result("wpayresult", "success", billing);
    const WebRequest request = web.requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/pay/zidizeclient?userid=5000000001&bookNo=b1&price=10&mscCode=&mscName="
                              "&showMsg=a%20b%26userid%3D2&payCode=p&appCode=" +
                                  buildSettings().carrierAppCode);
    EXPECT_EQ(request.headers.at("Connection"), "close");
}

TEST_F(HostResultsTest, AStorePurchaseIsPostedAsItIs) {
    launch();
    web.reply(kPurchasePath, "ok");
    result(kPurchased, "", R"({"orderId": "100%s"})");

    const WebRequest request = web.requestsFor(kPurchasePath).at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, R"({"orderId": "100%s"})");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_FALSE(player.sees("Failed purchase"));
}

// Any redirect counts as an accepted report, but it must not be followed: the other host would
// answer "ok", so a request there would otherwise go unnoticed.
TEST_F(HostResultsTest, AReportAnsweredWithARedirectIsDoneAndGoesNowhereElse) {
    launch();
    WebServer elsewhere;
    elsewhere.reply(kPurchasePath, "ok");
    elsewhere.reply(kBillingPath, "ok");
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        for (const char* path : {kPurchasePath, kBillingPath}) {
            // Taken here, since the hall's web threads may outlive the other host.
            web.handle(path, [target = elsewhere.url(path), status](const WebRequest&) {
                return WebReply{.status = status, .headers = {{"Location", target}}};
            });
        }
        result(kPurchased, "", R"({"purchaseToken": "t1"})");
        result("wpayresult", "success", "{}");
        EXPECT_EQ(elsewhere.requests().size(), 0U) << "the report went on to the host that the redirect named";
        EXPECT_FALSE(player.sees("Failed purchase"));
    }
    // Five statuses give five requests for each path, so no report was sent twice either.
    EXPECT_THAT(web.requestsFor(kPurchasePath), SizeIs(5));
    EXPECT_THAT(web.requestsFor(kBillingPath), SizeIs(5));
}

// A reply too long to keep must not turn a delivered report into a failed one, nor cause it to be
// sent again.
TEST_F(HostResultsTest, AReportAnsweredAtAnyLengthIsDone) {
    launch();
    // Far more than any reply that the client keeps.
    // NOLINTNEXTLINE(bugprone-string-constructor)
    const std::string vast(17'000'000, 'x');
    web.reply(kPurchasePath, vast);
    web.reply(kBillingPath, vast);

    result(kPurchased, "", "{}");
    result("wpayresult", "success", "{}");
    EXPECT_THAT(web.requestsFor(kPurchasePath), SizeIs(1));
    EXPECT_THAT(web.requestsFor(kBillingPath), SizeIs(1));
    EXPECT_FALSE(player.sees("Failed purchase"));
}

TEST_F(HostResultsTest, AReportThatIsRefusedOrUnansweredIsShownAsFailed) {
    launch();
    web.reply(kPurchasePath, "", 500);
    result(kPurchased, "", "{}");
    EXPECT_TRUE(player.seesExactly("Failed purchase"));
    EXPECT_TRUE(player.seesExactly("Please send email to " + buildSettings().supportMailbox));
    // The first dialog is closed so that the next check sees the one for the billing.
    player.tap("OK");

    // The port stops listening and the billing address is then pointed at it, so the connection is
    // refused. This covers a report with no answer at all, where the purchase above got an error
    // status.
    hall.setListening(false, Server::PayOrder);
    buildSettings().carrierBillingService = fmt::format("http://127.0.0.1:{}", hall.port(Server::PayOrder));
    result("wpayresult", "success", "{}");
    EXPECT_TRUE(player.seesExactly("Service phone number"));
}

} // namespace
