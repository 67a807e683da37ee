#include "Tests/Support/LocalHallTest.h"

#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"

namespace {

// The client's own requests and handlers, with no script between them and a server.
class AgainstLocalHallTest : public LocalHallTest {
protected:
    void SetUp() override { launch(); }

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
    player.waitUntil([] { return data().m_mapMyTableUserInfo.size() == 5; }, 20);
    player.waitFrames(5);

    ASSERT_NE(data().GetTournamentCurrentRoomInfo(), nullptr);
    const Tournament::TournamentGameConfig& config = data().GetTournamentCurrentRoomInfo()->m_config;
    EXPECT_EQ(data().m_MyUserInfo.m_llTotalScore, options.startingChips - config.applyfee());
    EXPECT_EQ(data().m_MyUserInfo.m_llTakeInScore, config.initscore());
    EXPECT_EQ(data().m_MyUserInfo.m_iSpeakerCount, me().horns);
}

} // namespace
