/*
 * Plays the hall's tables and tournaments through WireClient connections and compares what the
 * clients are told with what the hall has on record. The Ledger rebuilds the chips of each seat
 * from the table's description and the messages, so a missing, doubled or wrong message shows up
 * as a sum that doesn't add up. The fixture's helpers wait for turns, play at random and build
 * tournament requests. Options have to be set before the first call of hall(), and quickStart has
 * to come before play, since it finds the client's seat.
 */
#include "Tests/Tools/LocalHall/WireClient.h"

#include "Tools/LocalHall/Core/Random.h"

#include "ClientGameServer/Tournament.pb.h"

namespace localhall {
namespace {

using namespace GameServer;
using namespace Tarrow;
using namespace Tournament;
using testing::ElementsAre;

constexpr Cards kAces{0x01, 0x11, 0x21};
constexpr Cards kNothing{0x02, 0x13, 0x26};
// What a new player owns under the default options. The balances checked below are counted from
// it.
constexpr Chips kChips = 50'000;
constexpr Chips kSmallestSitAndGo = 5'000;
constexpr int kExpressCup = 1;
constexpr int kChaiBreak = 3;

// A computer steered by this bets the least on offer in every situation. It never packs, so the
// computers don't cut a hand short.
std::optional<Action> alwaysCall(const Situation& situation) {
    return Action{Move::Bet, situation.offer.least};
}

// Keeps the seats' chips the way the client does: from the table's description and then from its messages alone.
class Ledger {
public:
    // In a normal game a sitter's chips are the user's own score. In the other types they are what
    // was taken to the table.
    explicit Ledger(const TableInfo& table) : m_isNormal(table.gametype() == GAME_TYPE_TARROW_NORMAL) {
        for (const TableUserInfo& sitter : table.tableuserinfo())
            seat(sitter.seatid(), sitter.basicinfo(), sitter.takeinscore());
    }

    // Has to see every message once and in order: a skipped bet leaves too many chips at its seat,
    // and one followed twice takes them off twice.
    void follow(const WireClient::Received& message) {
        if (message.number == CMD_SERVER_GAME_START) charge(message.as<TarrowServerGameStart>());
        if (message.number == CMD_SERVER_GAME_SCENE) charge(message.as<TarrowServerGameScene>());
        if (message.number == CMD_SERVER_ADD_SCORE) {
            const auto bet = message.as<TarrowServerAddScore>();
            chips.at(bet.seatid()) -= bet.score();
            m_pot += bet.score();
        }
        if (message.number == CMD_SERVER_GAME_STOP) settle(message.as<TarrowServerGameStop>());

        const auto command = static_cast<Command>(message.number);
        if (command == Command::LeaveSeatBC) chips.erase(message.as<GameServerLeaveSeatBC>().seatid());
        if (command == Command::EnterSeatBC) {
            const auto arrival = message.as<GameServerEnterSeatBC>();
            seat(arrival.seatid(), arrival.basicuserinfo(), arrival.scoretakein());
        }
        if (command == Command::ChipsBonusInfo) {
            const auto bonus = message.as<ChipsBonusInfo>();
            // The message names a user and the new total, so the seat is looked up and its chips
            // are replaced, not added to.
            chips.at(m_seatOfUser.at(bonus.userid())) = bonus.totalchips();
        }
    }

    template <class Scene>
    void charge(const Scene& scene) {
        for (const TarrowGameScore& score : scene.gamescore()) {
            m_pot += score.scoreadd();
            // Each payment goes into the pot, but only a seat that is playing has it taken off
            // here. With 100 from each of three seats, one of them not listed as playing, the pot
            // grows by 300 and two seats lose 100.
            if (testing::Value(scene.gameingseatid(), testing::Contains(score.seatid())))
                chips.at(score.seatid()) -= score.scoreadd();
        }
    }

    std::map<Seat, Chips> chips;
    int hands = 0;

private:
    void seat(Seat seat, const BasicUserInfo& user, Chips takeIn) {
        EXPECT_TRUE(chips.emplace(seat, m_isNormal ? user.userscore() : takeIn).second);
        m_seatOfUser[user.userid()] = seat;
    }

    void settle(const TarrowServerGameStop& stop) {
        for (const TarrowGameStopScore& score : stop.gamestopscore()) {
            // A loser's negative score counts as nothing, because his bets were taken off when he
            // made them. For a score of -300, won is 0 and his chips must already equal scoreleft.
            const Chips won = std::max<Chips>(score.scorewin(), 0);
            m_pot -= won;
            EXPECT_EQ(chips.at(score.seatid()) += won, score.scoreleft());
        }
        // All that went into the pot has to be paid out by the end of the hand.
        EXPECT_EQ(m_pot, 0);
        ++hands;
    }

    bool m_isNormal;
    std::map<UserId, Seat> m_seatOfUser;
    Chips m_pot = 0;
};

class TablesTest : public HallTest {
protected:
    std::map<Seat, Chips> chipsAtTableOf(const WireClient& client) {
        std::map<Seat, Chips> chips;
        for (const auto& [seat, sitter] : hall().tableOf(client.id)) chips[seat] = sitter.chips;
        return chips;
    }

    TarrowServerChangeCurrentUser waitForTurn(WireClient& client) {
        TarrowServerChangeCurrentUser turn;
        // Turns of other seats are dropped until the client's own comes up. HasFailure ends the
        // loop once a wait has run out.
        do {
            waitFor(client, CMD_SERVER_CHANGE_CURRENT_USER);
            turn = client.take<TarrowServerChangeCurrentUser>(CMD_SERVER_CHANGE_CURRENT_USER);
        } while (turn.currentuser() != client.seat && !HasFailure());
        return turn;
    }

    // Makes any move at all, legal or not, until `done` says so of a message. That one stays in the inbox.
    void playUntil(WireClient& client, Ledger& ledger, const std::function<bool(int number)>& done) {
        // Follows the highest bet offered in the latest turn message, whoever's turn it is, so
        // that a random bet can be a legal one.
        Chips price = 0;
        for (int second = 0; second < 100'000 && !HasFailure(); ++second) {
            client.play({static_cast<Move>(m_random.below(7)), price});
            for (; !client.inbox.empty(); client.inbox.pop_front()) {
                const WireClient::Received& message = client.inbox.front();
                ledger.follow(message);
                // The ledger has already counted this message, so following the inbox again with
                // the same ledger would count it twice.
                if (done(message.number)) return;
                if (message.number == CMD_SERVER_CHANGE_CURRENT_USER)
                    price = message.as<TarrowServerChangeCurrentUser>().scoretoaddmax();
            }
            // The answers to the move are used up by now, so the hall needs time to go on. The
            // limit of 100'000 passes comes to 200'000 s of hall time.
            hall().advance(2s);
        }
        FAIL() << "The game did not end.";
    }

    template <class Request>
    static Request aboutRoom(int room) {
        Request request;
        request.set_gametype(GAME_TYPE_TARROW_TOURNAMENT);
        request.set_tournamentgametype(0);
        request.set_tournamentroomid(room);
        return request;
    }

    static ApplyTournamentResponse signUp(WireClient& client, int room) {
        client.send(Command::ApplyTournamentRequest, aboutRoom<ApplyTournamentRequest>(room));
        return client.take<ApplyTournamentResponse>(Command::ApplyTournamentResponse);
    }

private:
    Random m_random{3};
};

TEST_F(TablesTest, EveryListedRoomCanBeEnteredWithEnoughChipsAndNotWithFewer) {
    WireClient& me = loggedIn("asha");
    for (const EnumGameType type : {GAME_TYPE_TARROW_NORMAL, GAME_TYPE_TARROW_SIT_AND_GO}) {
        GameServerEnterGameRequest request;
        request.set_gametype(type);
        me.send(Command::EnterGameRequest, request);
        TarrowEnterGameResponse rooms;
        ASSERT_TRUE(
            rooms.ParseFromString(me.take<GameServerEnterGameResponse>(Command::EnterGameResponse).serialized()));
        ASSERT_GE(rooms.supportedbasescores_size(), 3);

        for (const auto& room : rooms.supportedbasescores()) {
            // Exactly the room's minimum has to be enough, and leaving at once has to give all of
            // it back.
            hall().editUser(me.id, [&](User& user) { user.chips = room.minscoreplay(); });
            EXPECT_EQ(me.quickStart(type, room.basescore()).tableinfo().gametype(), type);
            EXPECT_EQ(me.quickStart(type, room.basescore()).failreason(), QUICK_START_FAIL_UNFINISHED_GAME);
            me.leaveTable();
            EXPECT_EQ(hall().user(me.id).chips, room.minscoreplay());
        }

        // The loop leaves the user with the last room's minimum, so one chip less falls just short
        // of the room that rbegin() picks. With a minimum of 10'000 she would try with 9'999.
        hall().editUser(me.id, [](User& user) { --user.chips; });
        const auto refusal = me.quickStart(type, rooms.supportedbasescores().rbegin()->basescore());
        EXPECT_EQ(refusal.result(), RESULT_FAILURE);
        EXPECT_FALSE(refusal.has_failreason());
    }
}

TEST_F(TablesTest, TheMessagesAloneAccountForEveryChipOverManyHands) {
    options.lively = true;
    options.startingChips = 3'000;
    hall().openTable();
    // The table has been playing for a while before she joins, so her first message is the scene
    // of a hand in progress.
    hall().advance(12s);

    WireClient& me = loggedIn("asha");
    Ledger ledger(me.quickStart(GAME_TYPE_TARROW_NORMAL).tableinfo());
    EXPECT_EQ(me.numbers().at(0), CMD_SERVER_GAME_SCENE);
    bool refilled = false;
    playUntil(me, ledger, [&](int number) {
        refilled |= number == static_cast<int>(Command::ChipsBonusInfo);
        return ledger.hands == 150;
    });
    EXPECT_TRUE(refilled);
}

TEST_F(TablesTest, ASeedRepeatsTheDeals) {
    const auto firstCards = [this](std::uint64_t seed) {
        options.seed = seed;
        // Each call needs a hall of its own, because hall() builds one just once and would keep
        // the first seed.
        LocalHall ownHall(options);
        WireClient me(ownHall);
        me.logIn("asha");
        me.quickStart(GAME_TYPE_TARROW_NORMAL);
        ownHall.advance(2s);
        me.play({Move::Look});
        return me.take<TarrowServerLookCard>(CMD_SERVER_LOOK_CARD).SerializeAsString();
    };
    EXPECT_EQ(firstCards(5), firstCards(5));
    EXPECT_NE(firstCards(5), firstCards(6));
}

TEST_F(TablesTest, ATurnLastsItsFullTimeAfterTheClientsAnimationsAtAnyPace) {
    options.pace = 100;
    options.computerPlayers = 1;
    options.firstSeat = 4;
    WireClient& me = loggedIn("asha");
    TarrowTableInfo rules;
    rules.ParseFromString(me.quickStart(GAME_TYPE_TARROW_NORMAL).tableinfo().serialized());
    waitForTurn(me);

    // A bet of 1 isn't accepted: it brings this one message and the turn goes on, so the wait
    // below still measures the same turn.
    me.play({Move::Bet, 1});
    EXPECT_THAT(me.numbers(), ElementsAre(CMD_SERVER_CURRENT_FILTER_CHANGED));
    const Millis dealing = 800ms;
    // The client's dealing comes on top of the time to think. With a speed of 15, giving up may
    // come after 15.8 s at the earliest.
    EXPECT_GE(waitFor(me, CMD_SERVER_GIVE_UP), std::chrono::seconds(rules.speed()) + dealing);
    EXPECT_EQ(me.take<TarrowServerGiveUp>(CMD_SERVER_GIVE_UP).seatid(), 4);
    EXPECT_GE(waitFor(me, CMD_SERVER_GAME_START), 3s);
}

TEST_F(TablesTest, ASecondPersonJoinsInMidHandChatsStandsAndSitsAgain) {
    hall().steerComputers(alwaysCall);
    WireClient& asha = loggedIn("asha");
    WireClient& ravi = loggedIn("ravi");
    asha.quickStart(GAME_TYPE_TARROW_NORMAL);
    waitForTurn(asha);

    Ledger ledger(ravi.quickStart(GAME_TYPE_TARROW_NORMAL).tableinfo());
    // quickStart leaves what followed its answer in the inbox. Without the bets of the running
    // hand, the ledger would still count chips that are already in the pot.
    for (const auto& message : ravi.inbox) ledger.follow(message);
    EXPECT_EQ(ledger.chips, chipsAtTableOf(asha));
    EXPECT_EQ(asha.take<GameServerEnterSeatBC>(Command::EnterSeatBC).basicuserinfo().usernick(), "ravi");

    GameServerTableChat chat;
    chat.set_tableid(0);
    // Ravi sends this chat with Asha's id and seat in it. Both must receive it with Ravi's seat,
    // so the hall can't go by what the message claims.
    chat.set_senderuserid(asha.id);
    chat.set_senderseatid(asha.seat);
    chat.set_chattype(CHAT_TYPE_TEXT);
    chat.set_msg("hello");
    ravi.send(Command::TableChat, chat);
    for (WireClient* client : {&asha, &ravi})
        EXPECT_EQ(client->take<GameServerTableChat>(Command::TableChat).senderseatid(), ravi.seat);

    GameServerLeaveSeatRequest stand;
    stand.set_userid(asha.id);
    stand.set_tableid(0);
    stand.set_seatid(asha.seat);
    asha.send(Command::LeaveSeatRequest, stand);
    EXPECT_THAT(asha.numbers(), ElementsAre(101, 113, 20016));
    EXPECT_THAT(ravi.numbers(), ElementsAre(101, 113, 20017));

    GameServerEnterSeatRequest sit;
    // The seats run from 0 to 4: -1 and 5 lie just outside, Ravi's is taken, and the one she left
    // is free again.
    for (const Seat seat : {-1, 5, ravi.seat, asha.seat}) {
        sit.set_seatid(seat);
        asha.send(Command::EnterSeatRequest, sit);
        EXPECT_EQ(asha.take<GameServerEnterSeatResponse>(Command::EnterSeatResponse).result() == RESULT_SUCCESS,
                  seat == asha.seat);
    }
}

TEST_F(TablesTest, APlayerWhoIsCutOffComesBackToHisHandWhileItLasts) {
    hall().steerComputers(alwaysCall);
    hall().stackDeck({{0, kAces}});
    WireClient& before = loggedIn("asha");
    before.quickStart(GAME_TYPE_TARROW_NORMAL);
    waitForTurn(before);
    // She looks before the cut, so the scene after her return has to show her cards.
    before.play({Move::Look});
    hall().cutConnections();
    EXPECT_TRUE(before.waitForClose());
    hall().advance(5s);

    WireClient after(hall());
    ASSERT_TRUE(after.logIn("asha").offline2online());
    after.send(Command::Offline2OnlineRequest);
    const auto response = after.take<ClientGameServerOffline2OnlineResponse>(Command::Offline2OnlineResponse);
    TarrowOffline2OnlineGameScene scene;
    ASSERT_TRUE(scene.ParseFromString(response.offline2onlinegamescene()));
    EXPECT_THAT(scene.mycards(), testing::ElementsAreArray(kAces));
    EXPECT_EQ(scene.currentuser(), 0);
    EXPECT_EQ(scene.timeleft(), 15);
    EXPECT_EQ(scene.scoretoaddmin(), 200);
    Ledger ledger(response.tableinfo());
    // The scene repeats what the seats have put in, so it is charged like the start of a hand.
    // Only then do the chips agree with the hall's.
    ledger.charge(scene);
    EXPECT_EQ(ledger.chips, chipsAtTableOf(after));

    hall().cutConnections();
    hall().advance(30s);
    EXPECT_FALSE(WireClient(hall()).logIn("asha").offline2online());
    // The hand ended without her and cost her just the 100 she had put in: 50'000 - 100 = 49'900.
    EXPECT_EQ(hall().user(after.id).chips, kChips - 100);
}

TEST_F(TablesTest, ASitAndGoEndsWithThePlaceItsPrizeAndTheWayBackToTheLobby) {
    const std::map<int, Chips> prizes{{1, 5'000}, {2, 1'000}, {3, 500}, {4, 0}, {5, 0}};
    WireClient& me = loggedIn("asha");
    std::set<int> places;
    // Even 25 games without a prize cost 25'000 of her 50'000, so she can pay every entry.
    for (int game = 0; game < 25; ++game) {
        const Chips before = hall().user(me.id).chips;
        const TableInfo table = me.quickStart(GAME_TYPE_TARROW_SIT_AND_GO, kSmallestSitAndGo).tableinfo();
        EXPECT_EQ(table.tableuserinfo(0).basicinfo().userscore(), before - 1'000);
        Ledger ledger(table);
        playUntil(me, ledger, [](int number) { return number == CMD_TOURNAMENT_RESULT; });

        const auto result = me.take<TarrowTournamentResult>(CMD_TOURNAMENT_RESULT);
        EXPECT_EQ(result.winscore(), prizes.at(result.placing()));
        // Chips at the table are separate from the balance: the winner holds everybody's 15'000
        // and any other place means 0. at() also needs the seat to be counted still, so the result
        // has to come before any message that she has left it.
        EXPECT_EQ(ledger.chips.at(me.seat), result.placing() == 1 ? 15'000 : 0);
        EXPECT_EQ(hall().user(me.id).chips, before - 1'000 + result.winscore());
        EXPECT_EQ(me.numbers().at(0), numberOf(Command::LeaveTableResponse));
        places.insert(result.placing());
    }
    EXPECT_GE(places.size(), 3U);
}

TEST_F(TablesTest, AWinnerWhoLeavesDuringTheLastResultStillWins) {
    hall().steerComputers(alwaysCall);
    WireClient& me = loggedIn("asha");
    me.quickStart(GAME_TYPE_TARROW_SIT_AND_GO, kSmallestSitAndGo);

    // Everybody calls against aces until the others have nothing left.
    const auto won = [&] { return chipsAtTableOf(me)[me.seat] == 15'000; };
    // waitUntil calls this before each step. The deck is stacked again every time, so that
    // whichever hand is dealt next has the aces at seat 0.
    waitUntil([&] {
        hall().stackDeck({{0, kAces}, {1, kNothing}, {2, kNothing}, {3, kNothing}, {4, kNothing}});
        if (me.has(CMD_SERVER_CHANGE_CURRENT_USER))
            me.play(
                {Move::Bet, me.take<TarrowServerChangeCurrentUser>(CMD_SERVER_CHANGE_CURRENT_USER).scoretoaddmax()});
        return won();
    });
    // She leaves as soon as she holds all the chips. The balance must still go from 50'000 to
    // 49'000 for the entry and to 54'000 with the first prize.
    me.leaveTable();
    EXPECT_EQ(me.take<GamerServerTotalScoreChanged>(Command::TotalScoreChanged).totalscoreafterchanged(),
              kChips + 4'000);
}

TEST_F(TablesTest, ATournamentRunsFromItsListToItsResult) {
    WireClient& me = loggedIn("asha");
    me.send(Command::GetTournamentConfigRequest, aboutRoom<GetTournamentGameConfigRequest>(kExpressCup));
    const auto config = me.take<GetTournamentConfigResponse>(Command::GetTournamentConfigResponse).gameconfig();
    me.quickStart(GAME_TYPE_TARROW_NORMAL);

    me.send(Command::ApplyTournamentRequest, aboutRoom<ApplyTournamentRequest>(kExpressCup));
    EXPECT_THAT(me.numbers(), ElementsAre(20040, 20152, 20153));
    EXPECT_LE(waitFor(me, Command::TournamentWillStartNotify), 10s);
    EXPECT_EQ(signUp(loggedIn("ravi"), kExpressCup).result(), APPLY_RESULT_REGISTRATION_CLOSED);
    waitFor(me, Command::TournamentGameStart);
    const auto start = me.take<TournamentGameStart>(Command::TournamentGameStart);
    EXPECT_EQ(start.tournamentroomid(), kExpressCup);
    EXPECT_EQ(start.placings_size(), 5);
    const Chips before = hall().user(me.id).chips;
    // The 100 is what she had put in at the normal table before signing up took her to the
    // tournament.
    EXPECT_EQ(before, kChips - config.applyfee() - 100);

    // Packing every hand lasts long enough to see the boot rise and the places change.
    std::set<int> seen;
    // Counts hall time since the latest hand ended: 250 ms for each call, as waitUntil advances by
    // that much in between. Sixteen calls after the last hand make the 4 s wanted below.
    Millis sinceLastHand{};
    waitUntil([&] {
        sinceLastHand += 250ms;
        me.play({Move::Pack});
        for (; !me.inbox.empty(); me.inbox.pop_front()) {
            if (me.inbox.front().number == static_cast<int>(Command::TournamentResult)) return true;
            if (me.inbox.front().number == CMD_SERVER_GAME_STOP) sinceLastHand = 0ms;
            seen.insert(me.inbox.front().number);
        }
        return false;
    });
    EXPECT_THAT(seen, testing::IsSupersetOf({121, 20157}));
    EXPECT_GE(sinceLastHand, 4s);

    const auto result = me.take<TournamentResult>(Command::TournamentResult);
    // The same players as at the start, in any order. Places count from 1, so second place is
    // found at index 1 and gets rewards(1); from fourth place on there is no prize.
    EXPECT_THAT(result.placings(), testing::UnorderedElementsAreArray(start.placings()));
    EXPECT_EQ(result.placings().at(result.placing() - 1), me.id);
    const Chips prize = result.placing() <= 3 ? config.rewards(result.placing() - 1).chipnum() : 0;
    EXPECT_EQ(hall().user(me.id).chips, before + prize);
}

TEST_F(TablesTest, AScheduledTournamentKeepsItsTimeAndRefundsWhoeverDoesNotPlay) {
    WireClient& plays = loggedIn("asha");
    WireClient& withdraws = loggedIn("ravi");
    WireClient& tooPoor = loggedIn("uma");
    hall().editUser(tooPoor.id, [](User& user) { user.chips = 4'999; });
    // The start lies 300 s after the hall's own: 100 s are gone and 200 remain. Signing up takes
    // no hall time, so the wait further down comes to exactly 200 s.
    hall().advance(100s);
    EXPECT_EQ(signUp(tooPoor, kChaiBreak).result(), APPLY_RESULT_NOT_ENOUGH_CHIPS);
    EXPECT_EQ(signUp(plays, kChaiBreak).intervaltostartbyseconds(), 200);
    EXPECT_NE(signUp(plays, kChaiBreak).result(), APPLY_RESULT_SUCCESS);
    signUp(withdraws, kChaiBreak);
    WireClient& absent = loggedIn("jai");
    signUp(absent, kChaiBreak);
    // This body is no login request. Jai doesn't play after it, and his entry has to be back on
    // his balance by the start.
    absent.send(Command::LoginRequest, "rubbish");

    auto withdrawal = aboutRoom<ExitTournamentRequest>(kChaiBreak);
    withdrawal.set_tournamentgameid(-1);
    // The second withdrawal has to fail, since the entry can be refunded just once.
    for (const int expected : {RESULT_SUCCESS, RESULT_FAILURE}) {
        withdraws.send(Command::ExitTournamentRequest, withdrawal);
        EXPECT_EQ(withdraws.take<ExitTournamentResponse>(Command::ExitTournamentResponse).result(), expected);
    }

    EXPECT_EQ(waitFor(plays, Command::TournamentGameStart), 200s);
    EXPECT_EQ(hall().user(plays.id).chips, kChips - 5'000);
    EXPECT_EQ(hall().user(withdraws.id).chips, kChips);
    EXPECT_EQ(hall().user(absent.id).chips, kChips);

    // She logs in on a new connection while her first client is still there, and has to get the
    // running tournament's scene.
    WireClient& back = loggedIn("asha");
    back.send(Command::Offline2OnlineRequest);
    TournamentOffline2OnlineGameScene scene;
    ASSERT_TRUE(scene.ParseFromString(back.take<ClientGameServerOffline2OnlineResponse>(Command::Offline2OnlineResponse)
                                          .tournamentoffline2onlinegamescene()));
    EXPECT_EQ(scene.tournamentroomid(), kChaiBreak);
    EXPECT_THAT(scene.placings(), testing::Contains(back.id));
}

} // namespace
} // namespace localhall
