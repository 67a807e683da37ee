#include "Tests/Classes/Network/NetworkTest.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/Network/LocalGame/CLocalDataManager.h"
#include "Classes/Network/LocalGame/CLocalGameManager.h"
#include "Classes/Network/Packet.h"
#include "Platform/Engine/Director.h"
#include "Tests/Support/NetworkThread.h"

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> story;

class Robot : public CLocalRobot {
    void OnPacketFromServer(const PB::Packet&) override { story.push_back(fmt::format("robot {}", int{m_iSeatID})); }
};

// Seats me between two robots.
class Dealer : public CLogcalLogicServer {
    void OnPacketFromClient(const PB::Packet& packet) override { story.push_back(std::to_string(packet.command())); }
    void StopGame() override { story.emplace_back("stopped"); }

    void FillTableInfo(GameServer::TableInfo& table) override {
        m_pLocalGameManager->SeatRobot(0, ScriptedHall::user(1, "Left"), engine::make<Robot>());
        m_pLocalGameManager->SeatMe(1, ScriptedHall::user(2, "Me", 100));
        m_pLocalGameManager->SeatRobot(2, ScriptedHall::user(3, "Right"), engine::make<Robot>());
        table.ParseFromString(wire({{1, 257}, {2, 7}, {3, 3}}));
    }
};

// Adds up the changes reported for me, so a robot's change that got through would alter the sum.
struct Wallet : CLocalDataManager {
    void OnMyScoreChanged(int64_t change) override { chips += change; }
    int64_t chips = 0;
};

class LocalGameTest : public NetworkTest {
protected:
    LocalGameTest() {
        engine::Director::shared().runScene(scene);
        data.m_bLocalGame = true;
        // Game type 257 gets a dealer and any other type none, which lets a test start a game that
        // has no logic server.
        game.SetServerFactory([](int gameType) { return gameType == 257 ? engine::make<Dealer>() : nullptr; });
    }

    engine::Ref<engine::Node> scene = engine::make<engine::Node>();
    CLocalGameManager& game = *CLocalGameManager::SharedLocalGameManager();
};

TEST_F(LocalGameTest, WithoutALogicServerEverythingIsDropped) {
    sender.ConnectDispatch();
    game.StopGame();
    EXPECT_FALSE(hall.isConnected(Server::Dispatch));
    EXPECT_EQ(receiver.gameLogicRecordCount(), 0U);
}

// The avatar result is handed over from a foreign thread and must still be posted, without passing
// through the logic server.
TEST_F(LocalGameTest, AResultOfTheHostStillArrivesFromAnyThread) {
    game.StartGame(GameServer::GAME_TYPE_TARROW_NORMAL);
    // Whatever was recorded while the game started is dropped, so an empty story below speaks for
    // the avatar result alone.
    story.clear();
    NotificationLog posts{NOTIFICATION_AVATAR_SELECT_SUCESS};
    std::thread([] { DeviceBridge::sharedDevice()->CreateAvatarRet("photo.png"); }).join();
    awaitNetworkThread();
    hall.settle();

    EXPECT_EQ(posts.take(), (Posts{with(NOTIFICATION_AVATAR_SELECT_SUCESS, "photo.png")}));
    EXPECT_THAT(story, IsEmpty());
}

TEST_F(LocalGameTest, AGameRunsFromItsQuickStartAnswerUntilTheNextClearsTheTable) {
    game.StartGame(GameServer::GAME_TYPE_TARROW_NORMAL);
    EXPECT_EQ(data.m_lastQuickStartResponse.tableinfo().tableid(), 7);
    EXPECT_EQ(scene->children().size(), 3U);

    sender.ChangeTable();
    game.StopGame();
    EXPECT_THAT(story, ElementsAre("20100", "stopped"));

    // The factory returns null for this type. Starting still has to clear the old table: nodes,
    // robots and scores are gone.
    game.StartGame(GameServer::GAME_TYPE_SLOTS);
    EXPECT_THAT(scene->children(), IsEmpty());
    EXPECT_EQ(game.GetRobotBySeat(0), nullptr);
    EXPECT_EQ(game.GetScore(1), 0);
}

// The second argument names the seat that hears the packet last. With 1 the order is robot 0,
// robot 2, me; with -1 it is plain seat order. Seat 4 is empty, so the packet to it adds nothing.
TEST_F(LocalGameTest, EverySeatHearsABroadcastOnceAndTheLastSeatLast) {
    game.StartGame(GameServer::GAME_TYPE_TARROW_NORMAL);
    engine::NotificationCenter::shared().observe(*scene, NOTIFICATION_PRODUCT_PURCHASEINFOCHANGE,
                                                 [](engine::Object*) { story.emplace_back("me"); });
    const PB::Packet packet = makePacket(Command::PurchaseInfoChanged);

    game.SendPacketToAllClients(&packet, 1);
    game.SendPacketToAllClients(&packet, -1);
    game.SendPacketToClient(4, &packet);
    EXPECT_THAT(story, ElementsAre("robot 0", "robot 2", "me", "robot 0", "me", "robot 2"));
}

// My 100 chips drop to 70, and the wallet hears of that -30 alone. The robot's score changes
// without a report, and adding to the empty seat 4 is ignored, so its score reads 0.
TEST_F(LocalGameTest, OnlyMyScoreReachesTheDataManager) {
    Wallet wallet;
    game.Init(&wallet);
    game.StartGame(GameServer::GAME_TYPE_TARROW_NORMAL);
    game.AddScore(1, -30);
    game.AddScore(2, 30);
    game.AddScore(4, 5);
    EXPECT_EQ(wallet.chips, -30);
    EXPECT_EQ(game.GetScore(1), 70);
    EXPECT_EQ(game.GetScore(2), ScriptedHall::kMyChips + 30);
    EXPECT_EQ(game.GetScore(4), 0);
}

} // namespace
