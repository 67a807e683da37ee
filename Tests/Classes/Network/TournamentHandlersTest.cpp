/*
 * Sends tournament answers from a scripted hall to a client without a screen, and checks the
 * requests that go back, the rooms kept in `data` and the notifications posted. A room is found by
 * its game type, kind and number together, so a test first lists its room and then sends messages
 * that carry the same three numbers. The log `posts` is shared by the helpers and emptied by each
 * check, so a check also shows that none of the other watched notifications came in between.
 */
#include "Tests/Support/ScreenlessClientTest.h"

using namespace Tournament;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class TournamentHandlersTest : public ScreenlessClientTest {
protected:
    static constexpr int32_t kKind = 1;
    static constexpr int32_t kRoomID = 7;

    // Fills in the three numbers by which a message finds its room, so that a test sets only the
    // fields that it is about.
    template <class Message>
    static Message aboutRoom() {
        Message message;
        message.set_gametype(kGameTypeTournament);
        message.set_tournamentgametype(kKind);
        message.set_tournamentroomid(kRoomID);
        // Only some of the messages have a game number. The check is made when the template is
        // compiled, so for the others this assignment is dropped instead of failing to build.
        if constexpr (requires { message.set_tournamentgameid(0); }) message.set_tournamentgameid(55);
        return message;
    }

    // Also takes the post that the list causes, so the log is empty again for the caller's next
    // check.
    void sendRooms(int32_t gameType, int32_t kind, std::initializer_list<int32_t> ids) {
        GetTournamentGameRoomListResponse list;
        list.set_gametype(gameType);
        list.set_tournamentgametype(kind);
        for (const int32_t id : ids) list.add_tournamentroomids(id);
        hall.send(Command::GetTournamentGameRoomListResponse, list);
        EXPECT_EQ(posts.take(), Posts{NOTIFICATION_TOURNAMENT_ROOMLIST});
    }

    // The room that `aboutRoom` names, listed behind two that differ from it in one number each.
    TournamentRoomPtr listRoom() {
        // All three lists hold room 7. The first differs in its game type and the second in its
        // kind, so a search that left out either number would stop at the wrong room. The wanted
        // one is listed last, which is why it is at the back.
        sendRooms(kGameTypeSitAndGo, kKind, {kRoomID});
        sendRooms(kGameTypeTournament, kKind + 1, {kRoomID});
        sendRooms(kGameTypeTournament, kKind, {kRoomID});
        return data.m_vcTournamentRoom.back();
    }

    // Expects exactly one post, with the whole message as its payload. Posts left over from an
    // earlier step would make it fail, so they have to be taken first.
    void expectAnnounced(Command command, const google::protobuf::MessageLite& message, const char* notification) {
        hall.send(command, message);
        EXPECT_EQ(posts.take(), Posts{with(notification, message)});
    }

    NotificationLog posts{NOTIFICATION_TOURNAMENT_ROOMLIST,
                          NOTIFICATION_TOURNAMENT_UPDATECONFIG,
                          NOTIFICATION_TOURNAMENT_UPDATEPALYERCOUNT,
                          NOTIFICATION_TOURNAMENT_APPLYTOURNAMENT,
                          NOTIFICATION_TOURNAMENT_APPLYUSERCOUNTCHANGED,
                          NOTIFICATION_TOURNAMENT_EXITTOURNAMENT,
                          NOTIFICATION_TOURNAMENT_START,
                          NOTIFICATION_TOURNAMENT_PLACINGCHANGED,
                          NOTIFICATION_TOURNAMENT_END};
};

TEST_F(TournamentHandlersTest, EveryKindIsAskedForItsRoomsEvenAnUnknownOne) {
    GetTournamentGameTypeResponse kinds;
    kinds.set_gametype(kGameTypeTournament);
    for (const int kind : {2, 1, 40}) kinds.add_tournamentgametype(kind);
    hall.send(Command::GetTournamentGameTypeResponse, kinds);

    std::vector<std::pair<int, int>> asked;
    for (const auto& request : hall.all<GetTournamentGameRoomListRequest>()) {
        asked.emplace_back(request.gametype(), request.tournamentgametype());
    }
    EXPECT_THAT(asked, ElementsAre(Pair(259, 2), Pair(259, 1), Pair(259, 40)));
}

// The client remembers which kinds it is waiting for and limits their number to the rooms that it
// can keep. The test fills that limit, frees one place with an answer and finally empties it with
// a new connection.
TEST_F(TournamentHandlersTest, AKindIsAskedForOnceUntilItsListComesAndNoMoreAtOnceThanRoomsAreKept) {
    // Announces the given kinds and returns the ones that the client then asked about. `hall.all`
    // hands over each request once, so requests from earlier rounds do not show up again.
    const auto answerKinds = [&](const std::vector<int>& listed) {
        GetTournamentGameTypeResponse kinds;
        kinds.set_gametype(kGameTypeTournament);
        for (const int kind : listed) kinds.add_tournamentgametype(kind);
        hall.send(Command::GetTournamentGameTypeResponse, kinds);
        std::vector<int> asked;
        for (const auto& request : hall.all<GetTournamentGameRoomListRequest>()) {
            asked.push_back(request.tournamentgametype());
        }
        return asked;
    };
    // Kind 3 is listed three times, twice here and once in the run from 1 to 1000, but may be
    // asked for only once.
    std::vector<int> listed{3, 3};
    for (int kind = 1; kind <= 1000; ++kind) listed.push_back(kind);
    std::vector<int> first{3};
    // The expected requests keep the order of the list without its repeats: 3, 1, 2, 4, 5 and so
    // on, until the limit is reached.
    for (int kind = 1; first.size() < CDataManager::kMostTournamentRooms; ++kind) {
        if (kind != 3) first.push_back(kind);
    }

    EXPECT_EQ(answerKinds(listed), first);
    EXPECT_THAT(answerKinds(listed), IsEmpty()) << "all of them are awaited";
    // The answer for kind 5 frees a single place. Kind 1000 comes first in the next list and takes
    // it, so 5 and 1001 must go without.
    sendRooms(kGameTypeTournament, 5, {kRoomID});
    EXPECT_THAT(answerKinds({1000, 5, 1001}), ElementsAre(1000));

    // Kinds still awaited on the old connection would fill the limit for good, so a cut has to
    // forget them. After the new login both 5 and 1001 are asked for.
    hall.cut();
    hall.logIn();
    EXPECT_THAT(answerKinds({5, 1001}), ElementsAre(5, 1001)) << "no answer comes after the connection's end";
}

// The new list for kind 1 removes its room 7 and adds 8 and 9 behind the room of kind 2, while the
// other game type keeps its own. The removed room can still be read through `shown`, as the
// pointer shares its ownership.
TEST_F(TournamentHandlersTest, AListReplacesOnlyItsOwnKindAndARoomInUseStaysAlive) {
    const TournamentRoomPtr shown = listRoom();
    sendRooms(kGameTypeTournament, kKind, {8, 9});

    std::vector<std::pair<int, int>> rooms;
    for (const TournamentRoomPtr& room : data.GetSupportTournamentGameRoomList(kGameTypeTournament)) {
        rooms.emplace_back(room->m_iTournamentGameType, room->m_iRoomID);
    }
    EXPECT_THAT(rooms, ElementsAre(Pair(2, 7), Pair(1, 8), Pair(1, 9)));
    EXPECT_EQ(data.GetSupportTournamentGameRoomList(kGameTypeSitAndGo).size(), 1U);
    EXPECT_EQ(shown->m_iRoomID, kRoomID);
}

TEST_F(TournamentHandlersTest, ConfigurationAndCountsLandInTheirRoom) {
    // Sent before any room is listed: the count has nowhere to go, but it is still announced.
    auto count = aboutRoom<GetTournamentPlayerCountResponse>();
    count.set_currentplayercount(12);
    expectAnnounced(Command::GetTournamentPlayerCountResponse, count, NOTIFICATION_TOURNAMENT_UPDATEPALYERCOUNT);

    const TournamentRoomPtr room = listRoom();
    // A fresh room has -1 here until an answer comes, which sets it apart from 0, the result of a
    // successful one.
    EXPECT_EQ(room->m_iConfigResult, -1);
    expectAnnounced(Command::GetTournamentPlayerCountResponse, count, NOTIFICATION_TOURNAMENT_UPDATEPALYERCOUNT);
    EXPECT_EQ(data.GetTournamentRoomPlayerCount(kGameTypeTournament, kKind, kRoomID), 12);

    auto signUps = aboutRoom<TournamentApplyUserCountChanged>();
    signUps.set_newapplyusercount(3);
    expectAnnounced(Command::TournamentApplyUserCountChanged, signUps, NOTIFICATION_TOURNAMENT_APPLYUSERCOUNTCHANGED);
    EXPECT_EQ(room->m_iApplyUserCount, 3);

    auto answer = aboutRoom<GetTournamentConfigResponse>();
    answer.set_result(0);
    TournamentGameConfig& config = *answer.mutable_gameconfig() = aboutRoom<TournamentGameConfig>();
    config.set_applyfee(500);
    config.set_tournamentroomscore(0);
    config.set_minapplycount(0);
    config.set_startkey(0);
    config.set_startvalue(0);
    config.set_initscore(0);
    expectAnnounced(Command::GetTournamentConfigResponse, answer, NOTIFICATION_TOURNAMENT_UPDATECONFIG);
    // A failed answer without a configuration replaces only the result. The fee of 500 from the
    // earlier success must survive.
    answer.set_result(4);
    answer.clear_gameconfig();
    expectAnnounced(Command::GetTournamentConfigResponse, answer, NOTIFICATION_TOURNAMENT_UPDATECONFIG);
    EXPECT_EQ(room->m_iConfigResult, 4);
    EXPECT_EQ(room->m_config.applyfee(), 500);
}

TEST_F(TournamentHandlersTest, OnlySuccessSignsUpOrWithdrawsButEveryAnswerIsAnnounced) {
    const TournamentRoomPtr room = listRoom();
    // The player's sign-up and game number, copied at the time of the call. A room without a
    // sign-up reads 0 and -1.
    const auto standing = [&] { return std::pair(room->m_iApplied, room->m_iTournamentGameID); };
    const auto answerSignUp = [&](int result) {
        auto answer = aboutRoom<ApplyTournamentResponse>();
        answer.set_result(result);
        expectAnnounced(Command::ApplyTournamentResponse, answer, NOTIFICATION_TOURNAMENT_APPLYTOURNAMENT);
        return standing();
    };
    const auto answerWithdrawal = [&](int result) {
        auto answer = aboutRoom<ExitTournamentResponse>();
        answer.set_result(result);
        expectAnnounced(Command::ExitTournamentResponse, answer, NOTIFICATION_TOURNAMENT_EXITTOURNAMENT);
        return standing();
    };
    // A refusal leaves the standing as it was, in both directions: result 3 signs nobody up, and
    // result 2 keeps the sign-up and game 55. Only result 0 changes it, and a withdrawal also
    // resets the game number to -1.
    EXPECT_THAT(answerSignUp(3), Pair(0, -1));
    EXPECT_THAT(answerSignUp(0), Pair(1, 55));
    EXPECT_THAT(answerWithdrawal(2), Pair(1, 55));
    EXPECT_THAT(answerWithdrawal(0), Pair(0, -1));

    auto query = aboutRoom<QueryIsUserInTournamentResponse>();
    query.set_userid(kMe);
    query.set_inthistournamentroom(true);
    // The query's answer marks the player as signed up but leaves the game number at -1. It posts
    // none of the watched notifications, so it is not sent through `expectAnnounced`.
    hall.send(Command::QueryIsUserInTournamentResponse, query);
    EXPECT_THAT(standing(), Pair(1, -1));
    EXPECT_THAT(posts.take(), IsEmpty());
}

TEST_F(TournamentHandlersTest, ATournamentRunsFromItsStartToItsResult) {
    const TournamentRoomPtr room = listRoom();
    // Equal to the player's ID in its lower 32 bits. If IDs were cut to 32 bits anywhere, this
    // entry would be taken for the player and the placing would come out as 1 instead of 3.
    constexpr uint64_t kLookAlike = kMe + (1ULL << 32);

    auto change = aboutRoom<TournamentPlacingChanged>();
    // Disagrees with the list below on purpose: the placing is the player's position in the list,
    // here the third, and not this number.
    change.set_newplacing(1);
    change.set_userid(kMe);
    for (const uint64_t id : {kLookAlike, uint64_t{2}, kMe}) change.add_placings(id);
    expectAnnounced(Command::TournamentPlacingChanged, change, NOTIFICATION_TOURNAMENT_PLACINGCHANGED);
    EXPECT_EQ(data.GetMyPlacing(), 0) << "before the start";

    // The table is built inside the post, from what the state holds by then.
    engine::Object scene;
    std::array<int, 2> seatAndPlacing{};
    // Records the seat and the placing during the post. The expected 4 and 2 show that both were
    // set before the start was announced.
    engine::NotificationCenter::shared().observe(scene, NOTIFICATION_TOURNAMENT_START, [&](engine::Object*) {
        seatAndPlacing = {me.m_iSeatID, data.GetMyPlacing()};
    });
    auto start = aboutRoom<TournamentGameStart>();
    *start.mutable_tableinfo() = tableOf(kGameTypeTournament, {{0, 2}, {4, kMe}});
    for (const uint64_t id : {uint64_t{2}, kMe}) start.add_placings(id);
    expectAnnounced(Command::TournamentGameStart, start, NOTIFICATION_TOURNAMENT_START);
    EXPECT_THAT(seatAndPlacing, ElementsAre(4, 2));
    EXPECT_EQ(data.GetTournamentCurrentRoomInfo(), room);

    // The same message that had no effect before the start now moves the player from second to
    // third.
    expectAnnounced(Command::TournamentPlacingChanged, change, NOTIFICATION_TOURNAMENT_PLACINGCHANGED);
    EXPECT_EQ(data.GetMyPlacing(), 3);

    auto result = aboutRoom<TournamentResult>();
    // Again at odds with the list, which holds only the player and so gives the first place.
    result.set_placing(9);
    result.set_win(true);
    result.add_placings(kMe);
    expectAnnounced(Command::TournamentResult, result, NOTIFICATION_TOURNAMENT_END);
    EXPECT_EQ(data.GetMyPlacing(), 1);
}

} // namespace
