// A table served by the scripted hall. I sit on seat 4, so that every seat's place differs from its number:
// Ravi (seat 0) is on my left, then come Meera (1) and Dev (2), and Lata (3) is on my right.
#pragma once

#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/State/CDataManager.h"
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"
#include "Tests/Classes/Table/Screen/SeatReader.h"
#include "Tests/Support/ClientTest.h"

// Turns a test's words into the hall's messages and runs the client until the table has taken
// them. A test first calls enter, which seats people from tableOf, then deal, and after that sends
// turns, bets, looks and packs through play, one message at a time. The static builders only
// return a message, so a test may alter it or send it without waiting. Chips, stakes and the
// turn's length are fixed here, and the sums that tests expect on the screen follow from them.
class ScriptedTableTest : public ClientTest {
protected:
    enum SeatID { kRavi, kMeera, kDev, kLata, kMe };
    using Seats = std::vector<int>;
    using Cards = std::vector<int>;

    static constexpr int kTableID = 77;
    static constexpr int kTurnSeconds = 20;
    static constexpr int64_t kBoot = 100;
    static constexpr int64_t kTakeIn = 3000;
    // A player who has seen the cards may bet or pack; a blind one may look at them as well.
    static constexpr int kSeen = Tarrow::ACTION_BET | Tarrow::ACTION_PACK;
    static constexpr int kBlind = kSeen | Tarrow::ACTION_LOOK_CARD;
    static inline const Seats kEverybody{kRavi, kMeera, kDev, kLata, kMe};

    void SetUp() override { logIn(); }

    // The seat alone gives the user: Dev on seat 2 is user 2002, while my seat gives the id under
    // which the hall knows me.
    static uint64_t idOf(int seat) { return seat == kMe ? ScriptedHall::kMyUserID : 2000 + seat; }

    static GameServer::BasicUserInfo userOn(int seat) {
        // Both arrays are indexed by the seat without a check, so only seats 0 to 4 may be asked
        // for. The heads all differ, and the test about newcomers' heads repeats the first four,
        // so change them together.
        constexpr const char* kNames[] = {"Ravi", "Meera", "Dev", "Lata", ScriptedHall::kMyNick};
        constexpr int kHeads[] = {1, 7, 2, 11, 13};
        GameServer::BasicUserInfo user = ScriptedHall::user(idOf(seat), kNames[seat]);
        user.set_avatarindex(kHeads[seat]);
        return user;
    }

    static GameServer::TableInfo tableOf(const Seats& seats, int gameType = kGameTypeNormal) {
        Tarrow::TarrowTableInfo rules;
        rules.set_basescore(kBoot);
        rules.set_speed(kTurnSeconds);
        // One chip less, 999, must bring the notice about 1000 chips instead of a request for a
        // seat.
        rules.set_minscoreplay(1000);
        rules.set_maxaddscorecell(3200);
        rules.set_maxpotscore(25600);
        rules.set_maxhandcounttolookcard(4);

        GameServer::TableInfo table;
        table.set_gametype(static_cast<GameServer::EnumGameType>(gameType));
        table.set_tableid(kTableID);
        table.set_seatcount(kSeatCount);
        // The game's rules travel as bytes inside the hall's message, so a rule set after this
        // line would not reach the table.
        table.set_serialized(rules.SerializeAsString());
        for (const int seat : seats) {
            GameServer::TableUserInfo& seated = *table.add_tableuserinfo();
            seated.set_seatid(seat);
            // A contest shows these 3000 less the stakes; a normal table shows the user's whole
            // total instead.
            seated.set_takeinscore(kTakeIn);
            *seated.mutable_basicinfo() = userOn(seat);
        }
        return table;
    }

    static GameServer::GameServerQuickStartResponse admissionTo(const GameServer::TableInfo& table) {
        GameServer::GameServerQuickStartResponse response;
        response.set_result(GameServer::RESULT_SUCCESS);
        *response.mutable_tableinfo() = table;
        return response;
    }

    void enter(const Seats& seats = kEverybody, int gameType = kGameTypeNormal) {
        hall.send(Command::QuickStartResponse, admissionTo(tableOf(seats, gameType)));
        player.waitFrames();
        // Drops what the client asked for on its way in, so that later checks tell only of
        // requests that the test provoked.
        hall.forgetRequests();
    }

    // Both return in the frame in which the table plays the message.
    void play(Command command, const ScriptedHall::Message& message) {
        hall.send(command, message);
        waitUntilPlayed();
    }
    void play(const ScriptedHall::Message& gameMessage) {
        hall.sendLogic(gameMessage);
        waitUntilPlayed();
    }
    GamePlayLayerVEZ& shownTable() const { return *onStage<GamePlayLayerVEZ>(); }
    void waitUntilPlayed() {
        // A table that holds its lock leaves messages in the queue, so this also waits for the
        // lock to go. Animations that the message started may still be running afterwards.
        player.waitUntil([] { return NetworkMsgReceiver::sharedNetworkMsgReceiver()->gameLogicRecordCount() == 0; });
    }

    // A start or a scene in which each of the seats has staked that much.
    template <class Message>
    static Message handOf(const Seats& seats, int64_t stake = kBoot) {
        Message hand;
        // Lata is named as dealer even in a hand that she does not play.
        hand.set_dealer(kLata);
        for (const int seat : seats) {
            hand.add_gameingseatid(seat);
            Tarrow::TarrowGameScore& score = *hand.add_gamescore();
            score.set_seatid(seat);
            // The stakes make the pot: five seats at 100 open with 500, two seats with 200.
            score.set_scoreadd(stake);
        }
        return hand;
    }

    void deal(const Seats& seats = kEverybody) {
        play(handOf<Tarrow::TarrowServerGameStart>(seats));
        // The deal holds the table's lock, and later game messages wait behind it. A test that
        // needs the table in mid-deal plays the start by itself instead of calling this.
        player.waitUntil([this] { return shownTable().m_iMainMsgLockCount == 0; });
    }

    // Returns when the action bar has had its time to slide up.
    void giveTurn(int seat, int filter = kBlind, int64_t least = kBoot) {
        // A seat of -1 gives the turn to nobody.
        Tarrow::TarrowServerChangeCurrentUser turn;
        turn.set_currentuser(seat);
        turn.set_currentfilter(filter);
        turn.set_scoretoaddmin(least);
        turn.set_scoretoaddmax(2 * least);
        play(turn);
        player.wait(0.5);
    }

    // A player's horn, as the hall sends it to the whole hall.
    static GameServer::GameServerSetBroadcast hornOf(int seat, const std::string& text) {
        GameServer::GameServerSetBroadcast horn;
        horn.set_open(true);
        horn.set_userid(idOf(seat));
        horn.set_username(userOn(seat).usernick());
        horn.set_broadcastid(1);
        horn.set_broadcasttype(100);
        horn.set_content(text);
        horn.set_interval(0);
        horn.set_countdown(0);
        return horn;
    }

    static Tarrow::TarrowServerAddScore betOf(int seat, int64_t amount, bool seen = false) {
        Tarrow::TarrowServerAddScore bet;
        bet.set_seatid(seat);
        bet.set_score(amount);
        bet.set_mingpai(seen);
        return bet;
    }

    void look(int seat, const Cards& cards = {}) {
        Tarrow::TarrowServerLookCard look;
        look.set_seatid(seat);
        // Without cards the message tells only that the seat has looked, which is how the tests
        // here let another player look.
        look.mutable_privatecard()->Add(cards.begin(), cards.end());
        play(look);
        player.wait(0.3);
    }

    void pack(int seat) {
        Tarrow::TarrowServerGiveUp pack;
        pack.set_seatid(seat);
        play(pack);
        player.wait(0.3);
    }

    template <class Message>
    static Message sideShowOf(int asker, int asked) {
        Message message;
        message.set_seatsideshow(asker);
        message.set_seatsideshowed(asked);
        return message;
    }

    // Unlike look and pack this adds no pause once the message is played.
    void compare(int asker, int asked, int loser, const Cards& askers = {}, const Cards& others = {}) {
        auto result = sideShowOf<Tarrow::TarrowServerSideShowResult>(asker, asked);
        result.set_seatlost(loser);
        result.mutable_cardssideshow()->Add(askers.begin(), askers.end());
        result.mutable_cardssideshowed()->Add(others.begin(), others.end());
        play(result);
    }

    struct Outcome {
        int seat;
        int64_t won;
        int64_t left;
        Cards shown = {};
    };

    void stop(const std::vector<Outcome>& outcomes, int reason = Tarrow::STOP_REASON_SHOW) {
        Tarrow::TarrowServerGameStop stop;
        stop.set_gamestopreason(reason);
        for (const Outcome& outcome : outcomes) {
            Tarrow::TarrowGameStopScore& score = *stop.add_gamestopscore();
            score.set_seatid(outcome.seat);
            score.set_scorewin(outcome.won);
            score.set_scoreleft(outcome.left);
            // Only a hand that is shown gets an entry of cards; the score is sent for each outcome
            // all the same.
            if (outcome.shown.empty()) continue;
            Tarrow::PrivateCardPair& cards = *stop.add_gamestopcard();
            cards.set_seatid(outcome.seat);
            cards.mutable_privatecard()->Add(outcome.shown.begin(), outcome.shown.end());
        }
        play(stop);
    }

    void choose(std::string_view menuItem) {
        // The pauses give the menu time to open before the item is tapped and to close after it.
        // An item that does nothing leaves the menu open, and the test must then touch beside it.
        player.tap(kMenuButton);
        player.wait(0.3);
        player.tap(menuItem);
        player.wait(0.4);
    }

    // The state that the client itself uses: a test reads here what a message changed, or sets a
    // value before the client looks at it.
    CDataManager& data = *CDataManager::sharedDataManager();
};
