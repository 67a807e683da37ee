// The users at my table and their scores.
#include "Tests/Support/ScreenlessClientTest.h"

#include <limits>

using namespace GameServer;
using testing::ElementsAre;
using testing::Key;

namespace {

class TableUsersTest : public ScreenlessClientTest {
protected:
    static constexpr int32_t kMySeat = 1;
    // Ravi's id 2 differs from his seat 3 and from my seat 1, so a mix-up of seats and ids shows
    // in the results.
    static constexpr uint64_t kRavi = 2;
    static constexpr int32_t kRavisSeat = 3;

    // Filling the table sends lookups for its users. They are forgotten here, so usersLookedUp()
    // later returns just what a test's own messages caused.
    void sitDownWithRavi(int gameType = kGameTypeNormal) {
        data.InitTableUserInfo(tableOf(gameType, {{kMySeat, kMe}, {kRavisSeat, kRavi}}));
        hall.forgetRequests();
    }

    std::vector<uint64_t> usersLookedUp() {
        std::vector<uint64_t> ids;
        for (const auto& query : hall.all<GameServerQueryUserInfoRequest>()) ids.push_back(query.userid());
        return ids;
    }

    // What a table hears when somebody sits down. It carries the user's basic record and a take-in
    // of 500, while seatGranted() carries 700 and no user, so the scores tell which message was
    // written last.
    static GameServerEnterSeatBC seatBroadcast(uint64_t userID, int32_t seat) {
        GameServerEnterSeatBC broadcast;
        *broadcast.mutable_basicuserinfo() = user(userID);
        broadcast.set_tableid(kTableID);
        broadcast.set_seatid(seat);
        broadcast.set_scoretakein(500);
        return broadcast;
    }

    static GameServerEnterSeatResponse seatGranted(int32_t seat) {
        GameServerEnterSeatResponse response;
        response.set_tableid(kTableID);
        response.set_seatid(seat);
        response.set_scoretakein(700);
        return response;
    }

    // Table, seat, take-in and take-in left.
    static std::array<int64_t, 4> placeOf(const SuserFullInfo& user) {
        return {user.m_iTableID, user.m_iSeatID, user.m_llTakeInScore, user.m_llTakeInLeftScore};
    }

    // at() throws for a seat without an entry, so a missing seat ends the test instead of being
    // created by the look at it.
    SuserFullInfo& on(int32_t seat) { return data.m_mapMyTableUserInfo.at(seat); }
};

TEST_F(TableUsersTest, ATableIsRebuiltFromItsDescriptionAndItsUsersAreLookedUp) {
    data.InitTableUserInfo(tableOf(kGameTypeNormal, {{0, 9}}));
    hall.forgetRequests();

    // Seat 3 is listed twice. The later user 5 gets the entry, yet user 4 is looked up as well, so
    // three lookups belong to a map of two seats. Seat 0 of the earlier table has to be gone.
    TableInfo table = tableOf(kGameTypeSitAndGo, {{3, 4}, {2, kMe}, {3, 5}});
    Tarrow::TarrowTableInfo settings;
    settings.set_basescore(200);
    table.set_serialized(settings.SerializePartialAsString());
    data.InitTableUserInfo(table);

    EXPECT_THAT(data.m_mapMyTableUserInfo, ElementsAre(Key(2), Key(3)));
    EXPECT_THAT(usersLookedUp(), ElementsAre(4, kMe, 5));
    EXPECT_EQ(data.GetMyTableUserNickNameBySeatID(3), "user5");
    EXPECT_THAT(placeOf(on(3)), ElementsAre(kTableID, 3, kTakeIn, kTakeIn));
    EXPECT_THAT(placeOf(me), ElementsAre(kTableID, 2, kTakeIn, kTakeIn));
    EXPECT_EQ(data.m_iGameType, kGameTypeSitAndGo);
    EXPECT_EQ(data.m_iSeatCount, 5);
    EXPECT_EQ(data.m_tarrowTableInfo.basescore(), 200U);
}

TEST_F(TableUsersTest, ATableKeepsNoMoreSeatsThanItsBound) {
    constexpr auto kMost = static_cast<int32_t>(CDataManager::kMostTableSeats);
    TableInfo table = tableOf(kGameTypeNormal, {});
    for (int32_t seat = 0; seat < 4 * kMost; ++seat) {
        GameServer::TableUserInfo& seated = *table.add_tableuserinfo();
        // The seats run downwards from 4 * kMost to 1. Keeping the first kMost leaves 3 * kMost +
        // 1 as the lowest seat, whereas keeping the lowest numbers would lose the highest seat,
        // which is checked below.
        seated.set_seatid(4 * kMost - seat);
        *seated.mutable_basicinfo() = user(100 + static_cast<uint64_t>(seat));
    }
    GameServer::TableUserInfo& mine = *table.add_tableuserinfo();
    mine.set_seatid(-5);
    *mine.mutable_basicinfo() = user(kMe);
    data.InitTableUserInfo(table);

    EXPECT_EQ(data.m_mapMyTableUserInfo.size(), CDataManager::kMostTableSeats);
    EXPECT_EQ(data.m_mapMyTableUserInfo.rbegin()->first, 4 * kMost) << "those listed first stay";
    EXPECT_EQ(me.m_iSeatID, -5) << "my own record is filled all the same";

    // The seats held take newcomers; no other seat is made.
    const struct {
        // Seat 4 * kMost was kept, seat 1 was listed but fell beyond the bound, and seat -5 is
        // mine without an entry. For an absent seat the getter gives a record with user id 0, so
        // both comparisons come out false.
        int32_t seat;
        bool kept;
    } cases[] = {{4 * kMost, true}, {1, false}, {-5, false}};
    for (const auto& c : cases) {
        data.UpdateMyTableUserInfo(seatBroadcast(9, c.seat));
        EXPECT_EQ(data.GetMyTableUserInfoBySeatID(c.seat).m_uUserID == 9, c.kept) << c.seat;
        data.UpdateMyTableUserInfo(seatGranted(c.seat));
        EXPECT_EQ(data.GetMyTableUserInfoBySeatID(c.seat).m_uUserID == kMe, c.kept) << c.seat;
    }
    EXPECT_EQ(data.m_mapMyTableUserInfo.size(), CDataManager::kMostTableSeats);
}

TEST_F(TableUsersTest, EachUserOfATableIsLookedUpOnceAndNoMoreUsersThanSeatsAreKept) {
    TableInfo table = tableOf(kGameTypeNormal, {{1, 7}, {2, 7}});
    for (uint64_t id = 100; id < 100 + 4 * CDataManager::kMostTableSeats; ++id) {
        GameServer::TableUserInfo& seated = *table.add_tableuserinfo();
        // The seats repeat, for instance 100 and 105 both give seat 0, so the bound has to count
        // users and not seats. User 7, listed twice above, counts once.
        seated.set_seatid(static_cast<int32_t>(id % 5));
        *seated.mutable_basicinfo() = user(id);
    }
    data.InitTableUserInfo(table);

    std::vector<uint64_t> first{7};
    for (uint64_t id = 100; first.size() < CDataManager::kMostTableSeats; ++id) first.push_back(id);
    EXPECT_EQ(usersLookedUp(), first);
}

TEST_F(TableUsersTest, ATableWithoutMeIsWatchedAndAnotherGameKeepsTheCardTablesSettings) {
    sitDownWithRavi();
    data.m_tarrowTableInfo.set_basescore(200);

    TableInfo table = tableOf(kGameTypeSlots, {{kMySeat, 9}});
    table.set_tableid(kTableID + 1);
    Slots::SlotsTableInfo settings;
    settings.set_basescore(50);
    table.set_serialized(settings.SerializePartialAsString());
    data.InitTableUserInfo(table);

    EXPECT_EQ(data.m_slotsTableInfo.basescore(), 50U);
    EXPECT_EQ(data.m_tarrowTableInfo.basescore(), 200U);
    EXPECT_THAT(placeOf(data.m_MyUserInfo), ElementsAre(kTableID + 1, -1, 0, 0));
    EXPECT_EQ(data.GetMyTableSeatIdByUserId(9), kMySeat);
    EXPECT_EQ(data.GetMyTableSeatIdByUserId(kRavi), -1);

    const int64_t myChips = data.m_MyUserInfo.m_llTotalScore;
    data.ModifyUserTotalScore(100, kMySeat);
    EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, myChips) << "a stranger on my former seat bets his own chips";
}

TEST_F(TableUsersTest, ANewcomerOnAnOccupiedSeatInheritsNothing) {
    sitDownWithRavi();
    // Both values are set by hand to show what survives. Another broadcast about Ravi keeps the
    // playing flag, but user 8 on the same seat starts from an entry reset to false and 0.
    on(kRavisSeat).m_bIsPlaying = true;
    on(kRavisSeat).m_iVipLevel = 4;

    data.UpdateMyTableUserInfo(seatBroadcast(kRavi, kRavisSeat));
    EXPECT_TRUE(on(kRavisSeat).m_bIsPlaying);

    data.UpdateMyTableUserInfo(seatBroadcast(8, kRavisSeat));
    EXPECT_EQ(on(kRavisSeat).m_uUserID, 8U);
    EXPECT_EQ(on(kRavisSeat).m_strNickName, "user8");
    EXPECT_FALSE(on(kRavisSeat).m_bIsPlaying);
    EXPECT_EQ(on(kRavisSeat).m_iVipLevel, 0);
    EXPECT_THAT(placeOf(on(kRavisSeat)), ElementsAre(kTableID, kRavisSeat, 500, 500));

    // The answer names no user, since it concerns my own request, so the seat passes from user 8
    // to me. Each of the three messages causes a lookup, even the one that repeats Ravi.
    data.UpdateMyTableUserInfo(seatGranted(kRavisSeat));
    EXPECT_EQ(on(kRavisSeat).m_uUserID, kMe);
    EXPECT_THAT(usersLookedUp(), ElementsAre(kRavi, 8, kMe));
}

TEST_F(TableUsersTest, OnlyTheAnswerToMyRequestSeatsMyOwnRecord) {
    // A broadcast about me creates the entry at seat 4 but leaves my own record without a table,
    // and the refusal that follows changes nothing there either.
    data.UpdateMyTableUserInfo(seatBroadcast(kMe, 4));
    GameServerEnterSeatResponse refused = seatGranted(4);
    refused.set_result(RESULT_FAILURE);
    data.UpdateMyTableUserInfo(refused);
    EXPECT_THAT(placeOf(me), ElementsAre(-1, -1, 0, 0));

    data.UpdateMyTableUserInfo(seatGranted(4));
    EXPECT_THAT(placeOf(me), ElementsAre(kTableID, 4, 700, 700));
    EXPECT_THAT(placeOf(on(4)), ElementsAre(kTableID, 4, 700, 700));
    EXPECT_EQ(on(4).m_strNickName, "user1001") << "the broadcast's entry is kept";
}

// Two things can be cleared, the entry at my seat and my own record. Standing up clears both but
// stays at the table, a broadcast drops the entry alone, and leaving the table resets my record
// alone. A disconnection does both, unless the game is local, when my record is spared.
TEST_F(TableUsersTest, EachWayOfLeavingClearsItsOwnShare) {
    GameServerLeaveSeatResponse stoodUp;
    stoodUp.set_seatid(kMySeat);
    GameServerLeaveSeatBC seenLeaving;
    seenLeaving.set_seatid(kMySeat);

    constexpr std::array<int64_t, 4> kSeated{kTableID, kMySeat, kTakeIn, kTakeIn};
    constexpr std::array<int64_t, 4> kStanding{kTableID, -1, 0, 0};
    constexpr std::array<int64_t, 4> kAway{-1, -1, 0, 0};
    const struct {
        const char* way;
        std::function<void()> leave;
        bool entryStays;
        std::array<int64_t, 4> myPlace;
    } cases[] = {
        {"standing up", [&] { data.UpdateMyTableUserInfo(stoodUp); }, false, kStanding},
        {"a broadcast", [&] { data.UpdateMyTableUserInfo(seenLeaving); }, false, kSeated},
        {"leaving the table", [&] { data.UpdateMyTableUserInfo(GameServerLeaveTableResponse()); }, true, kAway},
        {"no disconnection", [&] { data.UpdateMyTableUserInfo(false); }, true, kSeated},
        {"a disconnection", [&] { data.UpdateMyTableUserInfo(true); }, false, kAway},
        {"a disconnection in a local game",
         [&] {
             data.m_bLocalGame = true;
             data.UpdateMyTableUserInfo(true);
             data.m_bLocalGame = false;
         },
         false, kSeated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Sitting down again restores both entries and my place, so no case starts from what the
        // previous one cleared.
        sitDownWithRavi();
        c.leave();
        EXPECT_EQ(data.m_mapMyTableUserInfo.contains(kMySeat), c.entryStays);
        EXPECT_EQ(placeOf(me), c.myPlace);
        EXPECT_TRUE(data.m_mapMyTableUserInfo.contains(kRavisSeat));
    }
}

TEST_F(TableUsersTest, AGameStopSettlesTheScoreThatTheGameTypePlaysFrom) {
    Tarrow::TarrowServerGameStop stop;
    // Seat 4 has no entry at the table. Its score must be passed over, not turned into a new seat.
    for (const auto& [seat, left] : {std::pair{kMySeat, 11}, {kRavisSeat, 22}, {4, 33}}) {
        Tarrow::TarrowGameStopScore& score = *stop.add_gamestopscore();
        score.set_seatid(seat);
        score.set_scoreleft(left);
    }

    // With 11 left for me, a normal game writes 11 to the total and keeps the take-in. Sit-and-go
    // and tournament write 11 to the take-in and the take-in left, and keep the total. Slots
    // ignores this message.
    const struct {
        int gameType;
        int64_t myTotal, myTakeIn, ravisTotal, ravisTakeIn;
    } cases[] = {
        {kGameTypeNormal, 11, kTakeIn, 22, kTakeIn},
        {kGameTypeSitAndGo, kChips, 11, kChips, 22},
        {kGameTypeTournament, kChips, 11, kChips, 22},
        {kGameTypeSlots, kChips, kTakeIn, kChips, kTakeIn},
    };
    const auto scoresOf = [](const SuserFullInfo& user) {
        return std::array<int64_t, 3>{user.m_llTotalScore, user.m_llTakeInScore, user.m_llTakeInLeftScore};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameType);
        sitDownWithRavi(c.gameType);
        data.UpdateMyTableUserInfo(stop);
        EXPECT_THAT(scoresOf(me), ElementsAre(c.myTotal, c.myTakeIn, c.myTakeIn));
        EXPECT_EQ(scoresOf(on(kMySeat)), scoresOf(me));
        EXPECT_THAT(scoresOf(on(kRavisSeat)), ElementsAre(c.ravisTotal, c.ravisTakeIn, c.ravisTakeIn));
        EXPECT_FALSE(data.m_mapMyTableUserInfo.contains(4));
    }
}

TEST_F(TableUsersTest, BetsChangeTheSeatAndMyRecordOnlyWhenTheSeatIsMine) {
    sitDownWithRavi();
    // The amount is subtracted and the new total returned. Ravi's bet leaves my record as it was,
    // or the check after my own bet would find kChips - 140.
    EXPECT_EQ(data.ModifyUserTotalScore(40, kRavisSeat), kChips - 40);
    EXPECT_EQ(data.ModifyUserTotalScore(100, kMySeat), kChips - 100);
    EXPECT_EQ(me.m_llTotalScore, kChips - 100);

    EXPECT_EQ(data.ModifyUserTakeinScore(900, kMySeat), 900);
    EXPECT_EQ(data.ModifyUserScoreUsedThisTrun(5, kMySeat), 5);
    // The 200 come off the 900 left and are added to the 5 already used, giving 700 and 205. The
    // take-in itself follows down to 700.
    EXPECT_EQ(data.ModifyUserTakeinLeftScore(200, kMySeat), 700);
    EXPECT_THAT(placeOf(me), ElementsAre(kTableID, kMySeat, 700, 700));

    int64_t left = 0;
    int64_t used = 0;
    data.GetUserTakeinLeftScoreBySeatID(kMySeat, left, used);
    EXPECT_EQ(std::pair(left, used), (std::pair<int64_t, int64_t>(700, 205)));
    data.ClearTableScoreUsedThisTurn();
    // The clearing runs over the seats and does not reach my own record, which still holds 205.
    EXPECT_EQ(on(kMySeat).m_llScoreUsedThisTurn, 0);
    EXPECT_EQ(me.m_llScoreUsedThisTurn, 205);

    // Without an entry a bet yields 0 and must not touch my record, although that record still
    // names seat 1.
    data.m_mapMyTableUserInfo.erase(kMySeat);
    EXPECT_EQ(data.ModifyUserTotalScore(100, kMySeat), 0);
    EXPECT_EQ(me.m_llTotalScore, kChips - 100);
    EXPECT_EQ(data.GetMyTableUserInfoBySeatID(kMySeat).m_uUserID, 0U);
}

TEST_F(TableUsersTest, ScoresWrapAroundInsteadOfOverflowing) {
    using Limits = std::numeric_limits<int64_t>;
    sitDownWithRavi();
    // Subtracting the lowest value would give kChips + 2^63, beyond the range of int64_t. Modulo
    // 2^64 that equals kChips - 2^63, which is Limits::min() + kChips. A plain signed subtraction
    // would be undefined behaviour here.
    EXPECT_EQ(data.ModifyUserTotalScore(Limits::min(), kRavisSeat), Limits::min() + kChips);
}

TEST_F(TableUsersTest, AGiftIsShownOnlyOnSomebodySeated) {
    data.UpdateAvatarNewGiftIdByUserId(kMe, 5, 50);
    EXPECT_EQ(me.m_iNewGiftID, 0);

    sitDownWithRavi();
    data.UpdateAvatarNewGiftIdByUserId(kMe, 6, 60);
    data.UpdateAvatarNewGiftIdByUserId(kRavi, 7, 70);
    EXPECT_EQ((std::array{me.m_iNewGiftID, on(kMySeat).m_iNewGiftID, on(kRavisSeat).m_iNewGiftID}),
              (std::array{6, 6, 7}));
    EXPECT_EQ(me.m_uNewGiftIndex, 60U);
}

} // namespace
