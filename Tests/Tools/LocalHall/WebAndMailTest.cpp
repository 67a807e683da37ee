/*
 * Checks the hall's web pages, its mail server and the program built around it. The fixture's
 * helpers speak HTTP and SMTP to the test's own hall, while wire clients watch what a web request
 * changes for a player, such as an avatar's address or a payment. The last two tests run
 * bin/tarrow-hall as a child process instead: they read its ports from the first line it prints,
 * connect to them and control it with signals.
 */
#include "Tests/Tools/LocalHall/WireClient.h"

#include "Classes/AppFrame/Text/JsonValue.h"
#include "Platform/Engine/Services/Md5.h"
#include "Tests/Support/Basic/ChildProcess.h"

#include "BuildSettings.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <regex>
#include <thread>

namespace localhall {
namespace {

using namespace GameServer;

class WebAndMailTest : public HallTest {
protected:
    httplib::Client web() { return httplib::Client(hall().webBase()); }
    JsonValue get(const std::string& target) { return JsonValue::parse(web().Get(target)->body); }

    JsonValue order(UserId user, int rupees, const std::string& key = buildSettings().orderSigningKey) {
        // The signature covers the decoded values, so the device is "a b" here and a%20b in the
        // address. The digits in the middle are the values from gamecode to mobile joined
        // together. For user 5 and 60 rupees the text is "a b5", "1603100110709555", "60" and the
        // key, without gaps.
        const std::string sign = engine::md5Hex(fmt::format("a b{}1603100110709555{}{}", user, rupees, key));
        return get(fmt::format("/getorderid?deviceid=a%20b&userid={}&gamecode=16&gameid=031&paytype=0011&producttype="
                               "&productid=0&channel=7&carrier=09&mobile=555&money={}&mac=m&imei=i&sign={}",
                               user, rupees, sign));
    }

    CURLcode mail(const std::string& password, std::string text) {
        const std::string& mailbox = buildSettings().feedbackMailbox;
        CURL* curl = curl_easy_init();
        curl_slist* recipients = curl_slist_append(nullptr, mailbox.c_str());
        // The stream reads straight from text, which is the function's own copy and lives until
        // the transfer is over.
        FILE* source = fmemopen(text.data(), text.size(), "r");
        curl_easy_setopt(curl, CURLOPT_URL, fmt::format("smtp://127.0.0.1:{}", hall().mailPort()).c_str());
        curl_easy_setopt(curl, CURLOPT_USERNAME, mailbox.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailbox.c_str());
        // libcurl copies the string options but not this list, which has to stay alive until
        // curl_easy_perform returns.
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_READDATA, source);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        const CURLcode result = curl_easy_perform(curl);
        std::fclose(source);
        curl_slist_free_all(recipients);
        curl_easy_cleanup(curl);
        return result;
    }
};

TEST_F(WebAndMailTest, RankingsCataloguesAndPagesAreServed) {
    hall().editUser(loggedIn("asha").id, [](User& user) { user.wins = 1'000'000; });
    for (const std::string type : {"1", "2", "3", "4"}) {
        const std::vector<JsonValue> rows = get("/api/yindurank?type=" + type)["data"].items();
        ASSERT_EQ(rows.size(), 20U);
        EXPECT_EQ(rows[0]["ranktype"].asString(), type);
        // The values come as text but have to be compared as numbers, since "900" sorts after
        // "1000".
        EXPECT_GT(std::stoi(rows[0]["rankvalue"].asString()), std::stoi(rows[19]["rankvalue"].asString()));
        // Her million wins must put her on top of the fourth ranking and of no other.
        EXPECT_EQ(rows[0]["nickname"].asString() == "asha", type == "4");
    }
    EXPECT_EQ(get("/api/yindurank?type=x")["result"].asInt(), 0);
    EXPECT_EQ(get("/ylgift/newgift").items().at(81)["price"].asInt(), 5'000);
    EXPECT_EQ(get("/ylgift/animation").items().at(11)["id"].asInt(), 12);
    EXPECT_EQ(web().Get("/ynhf/start?userName=1")->status, 200);
    EXPECT_EQ(web().Get("/api/check?appid=17")->status, 200);
    EXPECT_EQ(web().Get("/etc/passwd")->status, 404);
}

TEST_F(WebAndMailTest, EachUploadedAvatarGetsANewAddress) {
    WireClient& me = loggedIn("asha");
    GameServerModifyUserInfoRequest request;
    request.set_userid(me.id);
    request.add_kv()->set_fieldname(USER_FIELD_AVATAR_URL);
    request.mutable_kv(0)->set_fieldvalue("");

    // The length is given because a zero byte follows PNG: without it the string would end after 4
    // bytes instead of 12.
    const std::string picture("\x89PNG\0picture", 12);
    const auto upload = [&](UserId user) {
        const auto target = fmt::format("/ports/facenew/upload?a={}&t={}", user, buildSettings().avatarUploadTag);
        const httplib::MultipartFormDataItems form{{"face_file", picture, "me.png", "image/png"}};
        return JsonValue::parse(web().Post(target, form)->body)["result"].asInt();
    };
    EXPECT_EQ(upload(0), 0);

    std::set<std::string> addresses;
    // Both uploads hold the same bytes, so the address can't depend on the picture alone.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(upload(me.id), 1);
        me.send(Command::ModifyUserInfoRequest, request);
        const auto answer = me.take<GameServerModifyUserInfoResponse>(Command::ModifyUserInfoResponse);
        EXPECT_EQ(web().Get("/" + answer.kv(0).fieldvalue())->body, picture);
        addresses.insert(answer.kv(0).fieldvalue());
    }
    EXPECT_EQ(addresses.size(), 2U);
}

TEST_F(WebAndMailTest, ASignedOrderIsPaidOutOnceWhenItsPaymentIsReported) {
    WireClient& me = loggedIn("asha");
    const auto reportStorePurchase = [&] {
        web().Post("/payment/googleplay/callback", fmt::format(R"({{"userid":"{}","fee":"60"}})", me.id), "text/json");
    };
    const auto paidTotal = [&] {
        return me.take<MiddleLayerServer::PaySuccessNotify>(Command::PaySuccessNotify).newscore();
    };

    // Neither order is accepted: the first is signed with another key, the second properly but for
    // 61 rupees. The reports that follow have no order to pay for.
    EXPECT_EQ(order(me.id, 60, "forged")["status"].asInt(), 4);
    EXPECT_EQ(order(me.id, 61)["status"].asInt(), 4);
    reportStorePurchase();
    web().Post("/payment/googleplay/callback", "[[[", "text/json");
    EXPECT_FALSE(me.has(Command::PaySuccessNotify));

    EXPECT_EQ(order(me.id, 60)["status"].asInt(), 1);
    reportStorePurchase();
    // The repeated report must not pay again. If it did, the next notice would say 98'500 + 48'500
    // = 147'000 and not the 198'500 expected after the second order.
    reportStorePurchase();
    EXPECT_EQ(paidTotal(), 98'500);

    get(fmt::format("/pay/zidizeclient?userid={}&bookNo={}&price=", me.id, order(me.id, 120)["message"].asString()));
    EXPECT_EQ(paidTotal(), 198'500);
}

TEST_F(WebAndMailTest, TheMailSinkWantsTheMailboxesPassword) {
    EXPECT_EQ(mail("guess", "Subject: No\r\n"), CURLE_LOGIN_DENIED);
    // A lone dot on a line ends a mail in SMTP, so libcurl doubles it on the way and the hall has
    // to undo that. The list below holds this mail alone, so the refused one must not have been
    // kept.
    EXPECT_EQ(mail(buildSettings().feedbackPassword, "Subject: Yes\r\n.\r\nmore\r\n"), CURLE_OK);
    EXPECT_THAT(hall().mails(), testing::ElementsAre("Subject: Yes\n.\nmore\n"));
}

TEST_F(WebAndMailTest, TheProgramPrintsTheClientsOptionsAndServesUntilItIsTold) {
    ChildProcess program({buildPath("bin/tarrow-hall"), "--seed", "7"});
    // The match results point into this string, so it has to be a variable that outlives them.
    const std::string line = program.readLine().value_or("");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(line, parts, std::regex(R"(--dispatch \S+:(\d+) --web (\S+) --smtp \S+:\d+)")))
        << line;
    EXPECT_EQ(httplib::Client(parts[2]).Get("/api/check")->status, 200);

    ChildProcess rival({buildPath("bin/tarrow-hall"), "--dispatch-port", parts[1]});
    EXPECT_EQ(rival.wait(), EXIT_FAILURE);
    EXPECT_THAT(rival.errors(), testing::HasSubstr("in use"));

    kill(program.id(), SIGTERM);
    EXPECT_EQ(program.wait(), EXIT_SUCCESS);
}

TEST_F(WebAndMailTest, TheProgramCutsItsClientsOffOnASignalAndKeepsTheirHands) {
    ChildProcess program({buildPath("bin/tarrow-hall"), "--seed", "7", "--pace", "50"});
    std::smatch parts;
    const std::string line = program.readLine().value_or("");
    ASSERT_TRUE(std::regex_search(line, parts, std::regex(R"(--dispatch \S+:(\d+))"))) << line;
    const auto port = static_cast<std::uint16_t>(std::stoi(parts[1]));

    // My own turn waits for me, so the hand is still in play when the signal comes.
    WireClient before(port);
    before.logIn("asha");
    before.quickStart(GAME_TYPE_TARROW_NORMAL);
    const auto myTurn = [&] {
        for (const WireClient::Received& message : before.inbox)
            if (message.number == Tarrow::CMD_SERVER_CHANGE_CURRENT_USER &&
                message.as<Tarrow::TarrowServerChangeCurrentUser>().currentuser() == before.seat)
                return true;
        return false;
    };
    // The program runs by itself, so this waits in real time, for up to 100 x 100 ms = 10 s. The
    // comma fetches new messages before each look at the inbox.
    for (int tries = 0; tries < 100 && !(before.catchUp(), myTurn()); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(myTurn());

    kill(program.id(), SIGUSR1);
    EXPECT_TRUE(before.waitForClose());
    // The port is the same as before, so the signal must have left the program running and
    // listening.
    WireClient after(port);
    EXPECT_TRUE(after.logIn("asha").offline2online());

    // The hall logs the cut once it is done, which may be after the client is back: its log is whole once it ends.
    kill(program.id(), SIGTERM);
    EXPECT_EQ(program.wait(), EXIT_SUCCESS);
    EXPECT_THAT(program.errors(), testing::HasSubstr("Every client's connection is cut"));
}

} // namespace
} // namespace localhall
