// The lobby's rankings and their web service.
#include "Tests/Support/LocalHallTest.h"

#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr char kPath[] = "/api/yindurank";
constexpr char kSpinner[] = "img_loading_frame_spr-1.png";
constexpr char kRow[] = "img_rankinglist_item_bg.png";
constexpr engine::Point kFirstHead{39, 263};

std::string entry(const std::string& nick, const std::string& type, const std::string& value = "10",
                  const std::string& avatar = "") {
    return fmt::format(R"({{"userid":"77","nickname":"{}","avatarurl":"{}","rankvalue":"{}","ranktype":"{}"}})", nick,
                       avatar, value, type);
}

std::string replyWith(const std::string& entries) {
    return R"({"result":1,"msg":"ok","data":[)" + entries + "]}";
}

class RankingsTest : public ClientTest {
protected:
    RankingsTest() {
        web.handle(kPath, [](const WebRequest& request) {
            const std::string& type = request.query.at("type");
            return WebReply{replyWith(entry("Best of " + type, type, "5000000000") + "," + entry("Next", type))};
        });
    }

    std::vector<std::string> typesAsked() const {
        std::vector<std::string> types;
        for (const WebRequest& request : web.requestsFor(kPath)) types.push_back(request.query.at("type"));
        return types;
    }

    void leaveAndReturn() {
        onStage<CMainMenuVEZ>()->ShowMainMenuUI(false);
        onStage<CMainMenuVEZ>()->ShowMainMenuUI(true);
        player.waitFrames(2);
    }
};

TEST_F(RankingsTest, EachTabIsFetchedOnce) {
    logIn();
    player.waitFor("Best of 1");
    EXPECT_TRUE(player.seesExactly("5000000000"));
    EXPECT_FALSE(player.seesPicture(kSpinner));

    player.tap("Charged");
    player.waitFor("Best of 2");
    EXPECT_FALSE(player.sees("Best of 1"));
    EXPECT_THAT(player.findAll("img_IndiaMoney_Icon.png"), SizeIs(2));
    player.wait(0.3);
    player.shot("rankings-charged");

    player.tap("Pot");
    player.tap("Charged");
    leaveAndReturn();
    EXPECT_TRUE(player.sees("Best of 1"));
    EXPECT_THAT(typesAsked(), ElementsAre("1", "2"));
}

TEST_F(RankingsTest, ReturningWhileARequestRunsDoesNotDoubleTheRows) {
    web.hold(kPath);
    logIn();
    EXPECT_TRUE(player.seesPicture(kSpinner));
    player.shot("rankings-loading");
    leaveAndReturn();
    ASSERT_THAT(typesAsked(), ElementsAre("1", "1"));

    web.release(kPath);
    player.waitUntilGone(kSpinner);
    player.wait(0.2);
    EXPECT_THAT(player.findAll(kRow), SizeIs(2));
}

TEST_F(RankingsTest, BrokenReplyStopsTheSpinnerOfItsOwnTabWhichAsksAgain) {
    const WebReply kBroken[] = {
        {"<html>"},
        {R"({"result":0,"msg":"busy"})"},
        {replyWith("")},
        {R"({"result":1,"data":{"userid":1}})"},
        {replyWith(entry("Half", "4") + R"(,{"nickname":[]})")},
        {replyWith(entry("Error page", "4")), 500},
    };
    logIn();
    player.waitFor("Best of 1");
    for (const WebReply& broken : kBroken) {
        SCOPED_TRACE(broken.body);
        web.reply(kPath, broken.body, broken.status);
        player.tap("Wins");
        player.waitUntilGone(kSpinner);
        EXPECT_FALSE(player.seesPicture(kRow));
        player.tap("Pot");
    }
    EXPECT_THAT(typesAsked(), SizeIs(1 + std::size(kBroken)));

    // An entry of an unknown type belongs to "Pot", which has had its reply.
    web.reply(kPath, replyWith(entry("Winner", "4") + "," + entry("Stray", "9")));
    player.tap("Wins");
    player.waitFor("Winner");
    EXPECT_FALSE(player.sees("Stray"));
    player.tap("Pot");
    EXPECT_THAT(player.findAll(kRow), SizeIs(2));
}

TEST_F(RankingsTest, RowShowsItsDownloadedHead) {
    constexpr engine::Color kBlue{0, 0, 255};
    web.reply("/heads/77.png", pngOf(kBlue));
    web.reply(kPath, replyWith(entry("Ravi", "1", "10", "heads/77.png")));
    logIn();
    player.waitFor("Ravi");
    player.waitFrames(10);
    EXPECT_EQ(player.colorAt(kFirstHead), kBlue);
}

using RankingsAtTheLocalHallTest = LocalHallTest;

TEST_F(RankingsAtTheLocalHallTest, ListScrollsPastTheMedals) {
    logInAsGuest();
    player.waitFor("img_rankinglist_order_bg-1.png");
    player.shot("rankings");
    player.drag({100, 60}, {100, 280});
    EXPECT_TRUE(player.seesExactly("10"));
    EXPECT_FALSE(player.seesPicture("img_rankinglist_order_bg-1.png"));
}

} // namespace
