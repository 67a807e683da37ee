// The promises of ClientTest and Player that every screen's tests rely on.
#include "Platform/Engine/Nodes/Sprite.h"
#include "Platform/Engine/Services/CredentialStore.h"
#include "Platform/Engine/Services/HttpClient.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Engine/Widgets/MessageBox.h"
#include "Tests/Support/ClientTest.h"

#include <gtest/gtest-spi.h>

using engine::Clock;

namespace {

using FixtureTest = ClientTest;

TEST_F(FixtureTest, ThePlayerFindsAndTapsWhatIsShown) {
    launch();
    engine::Sprite* picture = engine::Sprite::create(scratch.write("red.png", pngOf({200, 0, 0})));
    picture->setPosition({100, 280});
    show(picture);
    EXPECT_TRUE(player.seesPicture("red.png"));
    // Names must match from their beginning, so the tail of a file's name is not enough here.
    EXPECT_FALSE(player.seesPicture("ed.png"));
    EXPECT_EQ(player.colorAt({100, 280}), (engine::Color{200, 0, 0}));
    EXPECT_EQ(onStage<engine::Sprite>(), picture);
    // A picture that is fully transparent counts as not seen, although its node is still on the
    // stage.
    picture->setOpacity(0);
    EXPECT_FALSE(player.seesPicture("red.png"));

    engine::showMessageBox("A title", "OK then");
    // A search in vain must fail the test and say what is on the screen, here the box's title. The
    // macro catches that failure, so this test itself passes.
    EXPECT_NONFATAL_FAILURE(player.find("Cancel"), "\"A title\"");
    player.tap("OK");
    EXPECT_FALSE(player.sees("A title"));
}

TEST_F(FixtureTest, TheClockStandsStillWhileAServerWorks) {
    launch();
    web.handle("/slow", [](const WebRequest&) {
        // Measured in real time, since the engine's clock belongs to the test. Two frames would be
        // over long before these 300 ms unless the player waited for the server's reply.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < end) {
        }
        return WebReply{"done"};
    });
    std::string body;
    engine::HttpClient::shared().send({.url = web.url("/slow")}, [&](const auto& reply) { body = reply.body; });
    player.waitFrames(2);
    EXPECT_EQ(body, "done");

    const engine::Duration before = Clock::now();
    player.wait(60);
    // Time moves by exactly what was asked, with nothing added for real time spent.
    EXPECT_EQ(Clock::now() - before, std::chrono::seconds(60));
}

TEST_F(FixtureTest, TheHostIsHeardAndTheHallLogsIn) {
    launch();
    EXPECT_THAT(host.calls(), testing::Contains(HostCall{"PNP"}));
    logIn();
    // The host's result must make the client send a request to the hall, which is read as the next
    // one there and has to carry the logged-in player's id.
    host.sendResult("uploadavatarret");
    EXPECT_EQ(hall.next<GameServer::GameServerModifyUserInfoRequest>().userid(), ScriptedHall::kMyUserID);
    host.sendResult("EXITGAME");
    EXPECT_TRUE(hasQuit());
}

TEST_F(FixtureTest, EarlierRunsLeaveTheirDataBehind) {
    engine::CredentialStore& credentials = engine::CredentialStore::shared();
    // Both runs add to what they find: the missing number reads as 0, so the runs store 1 and then
    // 2, and the third launch must still see 2. The password is overwritten each time, which
    // leaves "2".
    for (int run = 1; run <= 2; ++run) {
        inEarlierRun([&] {
            launch();
            engine::Settings::shared().setInt("runs", engine::Settings::shared().getInt("runs") + 1);
            credentials.save("password", std::to_string(run));
        });
    }
    launch();
    EXPECT_EQ(engine::Settings::shared().getInt("runs"), 2);
    EXPECT_EQ(credentials.load(credentials.handleOf("password")), "2");
}

} // namespace
