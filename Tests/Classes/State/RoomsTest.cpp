// Room levels, the resumed tournament, the sign-in cache and the small lookups.
#include "ClientGameServer/SignIn.pb.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Tests/Support/Basic/UnknownField.h"
#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;

namespace {

// Each test builds an answer as the hall would send it, hands it straight to the data manager and
// then reads the manager's fields and lookups.
class RoomsTest : public ScreenlessClientTest {
protected:
    // The rooms travel as bytes inside the outer response, whose game type decides where
    // InitGameInfo files them. SerializePartialAsString does not check for required fields, so a
    // room with nothing but its base score goes through.
    void enterGame(int gameType, std::initializer_list<int64_t> baseScores) {
        Tarrow::TarrowEnterGameResponse rooms;
        for (const int64_t baseScore : baseScores) rooms.add_supportedbasescores()->set_basescore(baseScore);
        GameServerEnterGameResponse response;
        response.set_gametype(static_cast<EnumGameType>(gameType));
        response.set_serialized(rooms.SerializePartialAsString());
        data.InitGameInfo(response);
    }
};

TEST_F(RoomsTest, ALevelIsThePositionAmongTheLatestRoomsOfTheCurrentGame) {
    // With no list at all the answer is 0, not the -1 that an unlisted score gets below.
    EXPECT_EQ(data.getGameLevelWithBaseScore(200), 0) << "before any game";

    enterGame(kGameTypeNormal, {200, 10});
    // A second list for the same game type replaces the first: 200 stood at position 0 and now
    // stands at 2, after 10 and 50.
    enterGame(kGameTypeNormal, {10, 50, 200});
    EXPECT_EQ(data.getGameLevelWithBaseScore(200), 2);
    EXPECT_EQ(data.getGameLevelWithBaseScore(201), -1);

    enterGame(kGameTypeSitAndGo, {100, 200});
    EXPECT_EQ(data.getGameLevelWithBaseScore(200), 1);

    // Entering a tournament changes the current type but files no list, so the map keeps its 2
    // entries and 200 has no level, although both older lists contain it.
    enterGame(kGameTypeTournament, {200});
    EXPECT_EQ(data.m_iGameType, kGameTypeTournament);
    EXPECT_EQ(data.m_mapEnterGameResponse.size(), 2U);
    EXPECT_EQ(data.getGameLevelWithBaseScore(200), -1);
}

TEST_F(RoomsTest, AResumedTournamentBringsItsOwnRooms) {
    // Room 1 is held before the resume. The count of 2 below, for rooms 7 and 8, shows that the
    // resume replaces it instead of adding to it.
    Tournament::GetTournamentGameRoomListResponse earlier;
    earlier.set_gametype(kGameTypeTournament);
    earlier.add_tournamentroomids(1);
    data.SetSupportTournamentGameRoomList(earlier);

    Tournament::TournamentOffline2OnlineGameScene scene;
    scene.set_tournamentroomid(8);
    scene.add_placings(5);
    scene.add_placings(kMe);
    // Room 8 is named twice, and is kept as it comes first.
    for (const auto& [roomID, fee] : {std::pair{7, 700}, {8, 800}, {8, 900}}) {
        Tournament::TournamentGameConfig& config = *scene.add_tournamentroomconfigs();
        config.set_gametype(kGameTypeTournament);
        config.set_tournamentgametype(2);
        config.set_tournamentroomid(roomID);
        config.set_applyfee(fee);
    }
    ClientGameServerOffline2OnlineResponse response;
    response.set_gametype(kGameTypeTournament);
    response.set_tournamentgametype(2);
    response.set_tournamentoffline2onlinegamescene(scene.SerializePartialAsString());
    data.InitTournamentGameInfo(&response);

    EXPECT_EQ(data.m_vcTournamentRoom.size(), 2U);
    EXPECT_EQ(data.GetMyPlacing(), 2);
    const TournamentRoomPtr room = data.GetTournamentCurrentRoomInfo();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->m_iConfigResult, 0);
    EXPECT_EQ(room->m_config.applyfee(), 800);

    // The same answer without a scene must clear what the first call set, or the previous room and
    // placing would still be returned.
    response.clear_tournamentoffline2onlinegamescene();
    data.InitTournamentGameInfo(&response);
    EXPECT_FALSE(data.GetTournamentCurrentRoomInfo());
    EXPECT_EQ(data.GetMyPlacing(), 0);
}

TEST_F(RoomsTest, RoomsAndTournamentsKeepOnlyWhatIsShown) {
    constexpr auto kMostRooms = static_cast<int32_t>(CDataManager::kMostTournamentRooms);
    const std::string vast(std::size_t{64} * 1024, 'x');
    const std::size_t shown = engine::TextLayout::kMostCharacters;

    // A list of many rooms keeps its first; lists of other kinds push out the rooms held longest.
    Tournament::GetTournamentGameRoomListResponse list;
    list.set_gametype(kGameTypeTournament);
    for (int32_t room = 0; room < 4 * kMostRooms; ++room) list.add_tournamentroomids(room);
    data.SetSupportTournamentGameRoomList(list);
    EXPECT_EQ(data.m_vcTournamentRoom.size(), CDataManager::kMostTournamentRooms);
    EXPECT_EQ(data.m_vcTournamentRoom.back()->m_iRoomID, kMostRooms - 1);
    // There are exactly as many of these lists as rooms may be held, with one room each. After the
    // last one no room of the long list is left, and the front is the room of kind 1, the oldest
    // of the new ones.
    for (int32_t kind = 1; kind <= kMostRooms; ++kind) {
        Tournament::GetTournamentGameRoomListResponse other;
        other.set_gametype(kGameTypeTournament);
        other.set_tournamentgametype(kind);
        other.add_tournamentroomids(kind);
        data.SetSupportTournamentGameRoomList(other);
    }
    ASSERT_EQ(data.m_vcTournamentRoom.size(), CDataManager::kMostTournamentRooms);
    EXPECT_EQ(data.m_vcTournamentRoom.front()->m_iTournamentGameType, 1);

    Tournament::GetTournamentConfigResponse answer;
    answer.set_gametype(kGameTypeTournament);
    answer.set_tournamentgametype(1);
    // This addresses the room that the loop above left at the front. It has to be held still,
    // because the lookup below dereferences its result unchecked.
    answer.set_tournamentroomid(1);
    Tournament::TournamentGameConfig& config = *answer.mutable_gameconfig();
    config.set_timestartnextgame(vast);
    config.set_tournamentroomname(vast);
    config.set_tournamentroomdescribe(vast);
    // Unknown fields are put at three depths: in the flag rewards, in the rewards and in the
    // config itself. Protobuf carries such fields along when it copies a message, so they have to
    // be dropped at every depth, not just at the top.
    for (int entry = 0; entry < 100; ++entry) {
        config.add_tournamentroomdescribebyparagraph(vast);
        Tournament::TournamentPlacingReward reward;
        reward.set_placingfrom(entry);
        for (int flag = 0; flag < 10; ++flag) {
            Tournament::TournamentFlagReward flagReward;
            flagReward.set_flagname(vast);
            *reward.add_flagrewards() = withUnknownField(flagReward, vast.size());
        }
        *config.add_rewards() = withUnknownField(reward, vast.size());
    }
    for (int64_t level = 0; level < 10'000; ++level) config.add_basescores(level);
    config = withUnknownField(config, vast.size());
    data.UpdateTournamentGameRoomConfig(answer);
    const Tournament::TournamentGameConfig& kept =
        data.GetTournamentGameRoomConfig(kGameTypeTournament, 1, 1)->m_config;
    for (const std::string* text : {&kept.timestartnextgame(), &kept.tournamentroomname(),
                                    &kept.tournamentroomdescribe(), &kept.tournamentroomdescribebyparagraph(0)}) {
        EXPECT_EQ(text->size(), shown);
    }
    EXPECT_EQ(kept.tournamentroomdescribebyparagraph_size(), CDataManager::kMostTournamentParagraphs);
    EXPECT_EQ(kept.basescores_size(), CDataManager::kMostTournamentBaseScores);
    // A repeated field keeps its buffer when merely its size is lowered, so the size check above
    // would pass even with room for 10'000 scores still allocated.
    EXPECT_LT(kept.basescores().Capacity(), 2 * CDataManager::kMostTournamentBaseScores) << "what was cut is freed";
    ASSERT_EQ(kept.rewards_size(), CDataManager::kMostTournamentRewards);
    // Rewards are numbered by their index, so this number shows that the first ones were kept.
    EXPECT_EQ(kept.rewards(CDataManager::kMostTournamentRewards - 1).placingfrom(),
              CDataManager::kMostTournamentRewards - 1);
    ASSERT_EQ(kept.rewards(0).flagrewards_size(), CDataManager::kMostTournamentFlagRewards);
    EXPECT_EQ(kept.rewards(0).flagrewards(0).flagname().size(), shown);
    // Its texts as far as shown, 43 of them, and its numbers.
    EXPECT_LT(kept.ByteSizeLong(), (3 + 8 + 16 * 2 + 1) * shown) << "no field unknown to the schema is kept";

    Tournament::TournamentGameStart start;
    for (uint64_t place = 0; place < 3 * CDataManager::kMostPlacings; ++place) start.add_placings(place + 100);
    data.SetCurrentTournamentGameInfo(start);
    EXPECT_EQ(data.m_pCurrentTournamentGame->m_vcPlacing.size(), CDataManager::kMostPlacings);
    // The update is a second way in for the same overlong list, so it has to apply the bound as
    // well.
    data.UpdatePlacing({start.placings().begin(), start.placings().end()});
    EXPECT_EQ(data.m_pCurrentTournamentGame->m_vcPlacing.size(), CDataManager::kMostPlacings);
    // Placings count up from 100, so the last one kept, at index kMostPlacings - 1, is
    // kMostPlacings + 99: the cut takes the end of the list.
    EXPECT_EQ(data.m_pCurrentTournamentGame->m_vcPlacing.back(), CDataManager::kMostPlacings + 99);

    Tarrow::TarrowEnterGameResponse rooms;
    for (int64_t level = 0; level < 100; ++level) {
        Tarrow::TarrowEnterGameResponseCell room;
        room.set_basescore(level * 10);
        for (int row = 0; row < 100; ++row) {
            Tarrow::TarrowTournamentPlacingReward reward;
            reward.set_placingfrom(row);
            *room.add_rewards() = withUnknownField(reward, 1024);
        }
        *rooms.add_supportedbasescores() = withUnknownField(room, vast.size());
    }
    rooms = withUnknownField(rooms, vast.size());
    GameServerEnterGameResponse entered;
    entered.set_gametype(static_cast<EnumGameType>(kGameTypeNormal));
    entered.set_serialized(rooms.SerializePartialAsString());
    data.InitGameInfo(entered);
    const Tarrow::TarrowEnterGameResponse& levels =
        data.m_mapEnterGameResponse.at(static_cast<EnumGameType>(kGameTypeNormal));
    EXPECT_EQ(levels.supportedbasescores_size(), CDataManager::kMostRoomLevels);
    EXPECT_EQ(levels.supportedbasescores(0).rewards_size(), CDataManager::kMostRoomLevels);
    EXPECT_LT(levels.ByteSizeLong(), std::size_t{32} * 1024) << "no field unknown to the schema is kept";
    // Room n has the base score n * 10, so the last room kept is found at its own index.
    EXPECT_EQ(data.getGameLevelWithBaseScore((CDataManager::kMostRoomLevels - 1) * 10),
              CDataManager::kMostRoomLevels - 1);

    SignIn::GetUserCurrentSignInMapResponse signIn;
    signIn.set_userid(kMe);
    signIn.mutable_signinmap()->set_title(vast);
    data.updateSignInMap(signIn);
    EXPECT_EQ(data.m_strSignInTitle.size(), shown);
}

TEST_F(RoomsTest, TheSignInMapIsAskedForOnlyWhenTheCacheIsStale) {
    // Counts the requests of this one check. Those of earlier checks must not be counted again, as
    // the first case below expects 0 after a request has already gone out.
    const auto requestsSent = [&] {
        data.CheckSignInMapAndRequest();
        return hall.all<SignIn::GetUserCurrentSignInMapRequest>().size();
    };
    EXPECT_EQ(requestsSent(), 1U) << "never filled";

    // Each time is given in seconds from now.
    const struct {
        // A time that falls exactly on now still counts as fresh, so the first case sends nothing.
        // Each of the others moves one of the three times a second into the past, and that alone
        // is enough for a request.
        int stop, chance, nextSignIn;
        size_t requests;
    } cases[] = {{0, 0, 0, 0}, {-1, 0, 0, 1}, {0, -1, 0, 1}, {0, 0, -1, 1}};
    for (const auto& c : cases) {
        SignIn::GetUserCurrentSignInMapResponse response;
        response.set_userid(kMe);
        response.mutable_signinmap()->set_stoptime(kStartTime + c.stop);
        response.mutable_signinmap()->set_timetogetsigninchance(kStartTime + c.chance);
        response.mutable_signinmap()->set_usersignininterval(60);
        // The next sign-in is the last one plus the interval of 60 seconds. With 0 that is
        // kStartTime - 60 + 60, exactly now; with -1 it passed a second ago.
        response.mutable_usersigninmap()->set_lastsignintime(kStartTime - 60 + c.nextSignIn);
        data.updateSignInMap(response);
        EXPECT_EQ(requestsSent(), c.requests) << c.stop << " " << c.chance << " " << c.nextSignIn;
    }
}

using LookupsTest = ScreenlessClientTest;

TEST_F(LookupsTest, BannedWordsAreFoundInsideLongerTexts) {
    EXPECT_FALSE(data.isValidWords("about 尖阁列岛 today"));
    EXPECT_FALSE(data.isValidWords("钓鱼岛"));
    // These are the first two of the three characters above: a part of a banned word is no match.
    EXPECT_TRUE(data.isValidWords("钓鱼"));
    EXPECT_TRUE(data.isValidWords(""));
}

TEST_F(LookupsTest, HandCodesOutsideTheirRangeHaveNoName) {
    // Codes 1 to 7 are the range, and both of its ends are called "High Card". INT32_MIN is among
    // the cases because subtracting even 1 from it overflows, so the range must be checked before
    // a code is turned into an index.
    const std::pair<int32_t, const char*> cases[] = {{INT32_MIN, ""}, {0, ""},          {1, "High Card"},
                                                     {6, "Trail"},    {7, "High Card"}, {8, ""}};
    for (const auto& [code, name] : cases) EXPECT_EQ(data.getCardTypeWithCardCode(code), name) << code;
}

TEST_F(LookupsTest, TheMallVersionComesFromTheHostOrIsTheFirst) {
    host.answer("MallVersion", "205");
    EXPECT_EQ(data.onRequestMallVersion(), "205");
    host.answer("MallVersion", "");
    // The fallback is the fixed "100", not the "205" of the call before, and the field is set to
    // it too.
    EXPECT_EQ(data.onRequestMallVersion(), "100");
    EXPECT_EQ(data.m_strMallVersion, "100");
}

} // namespace
