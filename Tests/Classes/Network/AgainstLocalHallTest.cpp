/*
 * Runs the client against a hall server on the same machine, once through its own senders and once
 * through its screens. The first test starts the client without a script, sends requests and waits
 * until the answers show up in the shared CDataManager. The second logs in as a guest, plays a
 * fixed hand and compares the screen with the hall's own record. Connection, login and table
 * depend on each other, so each step waits for the one before.
 */
#include "Tests/Support/LocalHallTest.h"

#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"

namespace {

// The client's own requests and handlers, with no script between them and a server.
class AgainstLocalHallTest : public LocalHallTest {
protected:
    void SetUp() override { launch(); }

    // Both waits are needed, since a call merely sends and the flags change when the answer has
    // been handled.
    void connectAndLogIn() {
        if (!data().m_bConnected) sender().ConnectDispatch();
        player.waitUntil([] { return data().m_bConnected; });
        sender().LoginGameServer(kLoginTypeNewUser, "asha", "secret", "Asha");
        player.waitUntil([] { return data().m_bLoggedIn; });
    }

    static CDataManager& data() { return *CDataManager::sharedDataManager(); }
    static NetworkMsgSender& sender() { return *NetworkMsgSender::sharedNetworkMsgSender(); }
};

TEST_F(AgainstLocalHallTest, TheClientLogsInSignsUpAndIsCalledToItsTournamentOnTheSharedClock) {
    constexpr auto kTournament = GameServer::GAME_TYPE_TARROW_TOURNAMENT;
    constexpr auto kKind = Tournament::TOURNAMENT_GAME_TYPE_0;
    constexpr int kExpressCup = 1;
    connectAndLogIn();
    EXPECT_EQ(me().nick, "Asha");

    sender().GetTournamentGameType(kTournament);
    player.waitUntil([] { return !data().m_vcTournamentRoom.empty(); });
    sender().GetTournamentGameConfig(kTournament, kKind, kExpressCup);
    sender().ApplyTournament(kTournament, kKind, kExpressCup);
    // The tournament's table is complete with five users, which takes longer than an ordinary
    // answer.
    player.waitUntil([] { return data().m_mapMyTableUserInfo.size() == 5; }, 20);
    player.waitFrames(5);

    ASSERT_NE(data().GetTournamentCurrentRoomInfo(), nullptr);
    const Tournament::TournamentGameConfig& config = data().GetTournamentCurrentRoomInfo()->m_config;
    // The fee comes off the total, while the chips on the table are the tournament's own starting
    // score.
    EXPECT_EQ(data().m_MyUserInfo.m_llTotalScore, options.startingChips - config.applyfee());
    EXPECT_EQ(data().m_MyUserInfo.m_llTakeInScore, config.initscore());
    EXPECT_EQ(data().m_MyUserInfo.m_iSpeakerCount, me().horns);
}

TEST_F(LocalHallTest, ANewUserGoesFromTheLoginScreenToAFinishedHand) {
    options.computerPlayers = 1;
    // With the cards fixed for the first seat, the test can wait for the word Trail.
    localHall().stackDeck({{options.firstSeat, {0x01, 0x11, 0x21}}});
    // The computer bets the least it may and does not fold, which makes the final 200 predictable.
    localHall().steerComputers([](const localhall::Situation& now) {
        return localhall::Action{localhall::Move::Bet, now.offer.least};
    });
    logInAsGuest();

    player.tap("bn_mainmenu_rightui-0.png");
    player.waitFor("SHOW");
    player.wait(0.5);
    player.tap("SHOW");
    player.waitFor("Trail");
    player.wait(2.5);
    player.shot("a-finished-hand");

    // The other's boot, and his one blind bet.
    EXPECT_EQ(me().chips, options.startingChips + 200);
    EXPECT_TRUE(player.seesExactly(std::to_string(me().horns)));
    for (const auto& [seat, sitter] : localHall().tableOf(me().id))
        EXPECT_TRUE(player.seesExactly(fmt::format("${}", sitter.chips)));
}

} // namespace
