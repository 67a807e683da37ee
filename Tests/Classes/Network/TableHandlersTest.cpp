// The game-logic queue, and the messages that the table takes from it.
#include "Tests/Classes/Network/NetworkTest.h"

#include "Classes/Network/Transport/NetworkClient.h"

#include <numeric>

using namespace std::chrono_literals;

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Short for the give-up notification, which serves several tests here as the visible sign that a
// record was taken from the queue.
constexpr const char* kGiveUp = NOTIFICATION_GAMESERVER_DODADARUR_GIVEUP;

// Wraps a game message the way the table's logic packets carry it: the game command in field 1 and
// the message's own bytes in field 100.
std::string logic(int gameCommand, const std::string& body) {
    return wire({{1, gameCommand}, {100, body}});
}

// Separates a packet's arrival from its handling. `receive` alone only brings the packet in, and a
// turn of `HandleGameLogicData` takes the oldest record from the queue, so a test can look at the
// state between the two.
class TableHandlersTest : public NetworkTest {
protected:
    // Gives exactly one turn, so the packet is handled here only if the queue was empty before.
    // With an older record waiting, that one would be taken and this one left behind.
    void play(uint32_t command, const std::string& body) {
        receive(command, body);
        receiver.HandleGameLogicData();
    }

    // The handler is copied into the observer and may be a temporary, but whatever it captures by
    // reference must live as long as posts can come.
    void onPost(const char* name, const std::function<void()>& handler) {
        engine::NotificationCenter::shared().observe(m_observer, name, [handler](engine::Object*) { handler(); });
    }

    // From now on, the numbers of the chats that the table is told of, in their order.
    std::vector<int64_t>& watchChats() {
        // The number is read from the chat's table field, where `chatFlood` puts its counter. The
        // caller gets a reference to the member itself, so it sees later chats arrive in it and
        // can clear it between floods.
        engine::NotificationCenter::shared().observe(
            m_observer, NOTIFICATION_TEXT_CHAT_UPDATED, [this](engine::Object* chat) {
                m_seenChats.push_back(messageOf<GameServer::GameServerTableChat>(chat)->tableid());
            });
        return m_seenChats;
    }

private:
    engine::Object m_observer;
    std::vector<int64_t> m_seenChats;
};

// The heartbeat arrives first and so uses up the first turn without a post, although the table has
// nothing to do for it. The give-up comes out on the second turn, and the third finds an empty
// queue and does nothing.
TEST_F(TableHandlersTest, EveryPacketCostsTheTableOneTurn) {
    sitDown();
    NotificationLog posts{kGiveUp};
    hall.send(Command::Heartbeat);
    receive(20018, logic(101, wire({{1, 2}})));
    EXPECT_THAT(posts.take(), IsEmpty());

    receiver.HandleGameLogicData();
    EXPECT_THAT(posts.take(), IsEmpty());
    receiver.HandleGameLogicData();
    EXPECT_EQ(posts.take().size(), 1U);
    receiver.HandleGameLogicData();
    EXPECT_THAT(posts.take(), IsEmpty());
}

// The same burst of 1000 heartbeats is sent twice: without a table the count stops at the idle
// bound, with a table shown all 1000 stay. The queue is cleared in between, as records left from
// the first burst would be added to the second count.
TEST_F(TableHandlersTest, TheQueueIsBoundedOnlyWhileNoTableIsShown) {
    sitDown();
    std::string burst;
    for (int i = 0; i < 1000; ++i) burst += ScriptedHall::frame(Command::Heartbeat);

    hall.sendBytes(burst);
    EXPECT_EQ(receiver.gameLogicRecordCount(), NetworkMsgReceiver::kMaxIdleGameLogicRecords);
    receiver.ClearGameLogicData();
    receiver.setTableShown(true);
    hall.sendBytes(burst);
    EXPECT_EQ(receiver.gameLogicRecordCount(), 1000U);
}

// Chats numbered by their table field, so that their order shows.
std::string chatFlood(size_t chats, size_t length) {
    std::string flood;
    for (size_t i = 0; i < chats; ++i) {
        const auto number = static_cast<int64_t>(i);
        // Field 1 holds the counter that `watchChats` reads back. Field 4 is 0 for a chat of text,
        // and field 5 is the text, whose length sets the weight of the record.
        flood += ScriptedHall::frame(Command::TableChat,
                                     wire({{1, number}, {2, 2}, {3, 2}, {4, 0}, {5, std::string(length, 'x')}}));
    }
    return flood;
}

// Two floods, one for each bound. A hundred large chats exceed the bytes, so the oldest go; as
// many short chats as the count allows lose none.
TEST_F(TableHandlersTest, AtTheLobbyTheQueueKeepsOnlyTheNewestThatFitItsBytes) {
    using Receiver = NetworkMsgReceiver;
    // A 32nd of the byte bound for the text alone. A hundred such chats come to about three times
    // the bound, so roughly two thirds of them must be dropped.
    const size_t large = Receiver::kMaxIdleGameLogicBytes / 32;
    // Below 128, the chats' numbers take one byte, so that the hundred large bodies have one size.
    const size_t bodyOfLarge = wire({{1, 0}, {2, 2}, {3, 2}, {4, 0}, {5, std::string(large, 'x')}}).size();
    const struct {
        size_t chats;
        size_t length;
        // How many chats remain. For the large ones it is the bound divided by the size of a whole
        // body, not of its text, since the other fields count as well.
        size_t kept;
    } floods[] = {
        {100, large, Receiver::kMaxIdleGameLogicBytes / bodyOfLarge},
        // A real table's backlog stays whole.
        {Receiver::kMaxIdleGameLogicRecords, 100, Receiver::kMaxIdleGameLogicRecords},
    };

    sitDown();
    std::vector<int64_t>& seen = watchChats();
    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.length);
        seen.clear();
        hall.sendBytes(chatFlood(flood.chats, flood.length));
        ASSERT_EQ(receiver.gameLogicRecordCount(), flood.kept);

        // The table is shown only while the queue is drained. It is hidden again so that the next
        // flood meets the lobby's bounds.
        receiver.setTableShown(true);
        while (receiver.gameLogicRecordCount() > 0) receiver.HandleGameLogicData();
        receiver.setTableShown(false);
        std::vector<int64_t> newest(flood.kept);
        // The kept chats are the last ones sent: if 31 of 100 were kept, the numbers would run
        // from 69 to 99. When nothing is dropped they start at 0.
        std::iota(newest.begin(), newest.end(), static_cast<int64_t>(flood.chats - flood.kept));
        EXPECT_EQ(seen, newest);
    }
}

// With a table shown nothing may be dropped, so the client stops reading instead and the rest
// stays with the hall. Each flood is four times its bound, which leaves plenty unread when the
// client stops.
TEST_F(TableHandlersTest, AFloodAtTheTableWaitsForTheTableAndLosesNothing) {
    using Receiver = NetworkMsgReceiver;
    const struct {
        size_t chats;
        size_t length;
        // The bound that the flood reaches, in records for the short chats and in bytes for the
        // long ones. `weightOfEach` turns a count of records into the same unit: 1 for a record,
        // 65536 for the bytes of a long text.
        size_t heldWeight;
        size_t weightOfEach;
    } floods[] = {
        // Many short ones pass the bound in count, few long ones in bytes.
        {4 * Receiver::kMaxWaitingTableRecords, 16, Receiver::kMaxWaitingTableRecords, 1},
        {4 * Receiver::kMaxWaitingTableBytes / 65536, 65536, Receiver::kMaxWaitingTableBytes, 65536},
    };

    sitDown();
    receiver.setTableShown(true);
    std::vector<int64_t>& seen = watchChats();

    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.length);
        seen.clear();
        hall.offer(chatFlood(flood.chats, flood.length));
        const size_t held = receiver.gameLogicRecordCount();
        // Reading must not stop before the bound is reached, but it may run past it, as bytes
        // already read still become records. Up to twice the bound is accepted, which is still
        // only half of the flood.
        EXPECT_GE(held * flood.weightOfEach, flood.heldWeight);
        EXPECT_LE(held * flood.weightOfEach, 2 * flood.heldWeight);
        hall.offer("");
        EXPECT_EQ(receiver.gameLogicRecordCount(), held) << "nothing more is read while the table stands still";

        // The table takes a record a frame, and the hall sends on as the client reads on.
        for (size_t turn = 0; seen.size() < flood.chats && turn < 2 * flood.chats; ++turn) {
            // One record leaves the queue, then the empty offer lets the hall pass on more of what
            // it still holds. The loop gives up after twice as many turns as there are chats, so a
            // lost chat fails the comparison below instead of hanging the test.
            receiver.HandleGameLogicData();
            hall.offer("");
        }
        std::vector<int64_t> numbers(flood.chats);
        std::iota(numbers.begin(), numbers.end(), 0);
        EXPECT_EQ(seen, numbers);
    }
    receiver.setTableShown(false);
}

// While the client has stopped reading, its own sending must go on, and there are two ways out of
// the wait: hiding the table, which takes in the rest under the idle bound, and disconnecting,
// which abandons it.
TEST_F(TableHandlersTest, AWaitingServerStillHearsTheHeartbeatAndIsLetGoByLeavingOrCutting) {
    NetworkClient& client = *sender.getNetworkClient();
    const size_t chats = 4 * NetworkMsgReceiver::kMaxWaitingTableRecords;
    const std::string flood = chatFlood(chats, 16);
    sitDown();
    // The count so far is the base for the comparison below, so that only a heartbeat sent during
    // the wait is counted.
    const int beats = hall.awaitHeartbeats(1);

    receiver.setTableShown(true);
    hall.offer(flood);
    // Fewer records than chats means that part of the flood is still unread. Without this the
    // heartbeat below would prove nothing about a waiting server, so the test stops here if it
    // fails.
    ASSERT_LT(receiver.gameLogicRecordCount(), chats) << "the server waits";
    // Moves the clock of the client's own thread, by which the heartbeat falls due, so that no
    // real time passes.
    client.thread().advanceClock(30s);
    hall.offer("");
    EXPECT_EQ(hall.heartbeats(), beats + 1);

    receiver.setTableShown(false);
    hall.settle();
    // Nothing is left to offer: with the table hidden the client has read the whole flood, and the
    // count below shows that only the idle bound's worth was kept.
    EXPECT_EQ(hall.offer(""), 0U);
    EXPECT_EQ(receiver.gameLogicRecordCount(), NetworkMsgReceiver::kMaxIdleGameLogicRecords);

    receiver.setTableShown(true);
    NotificationLog posts{NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE};
    hall.offer(flood);
    // The connection is cut while the hall still has bytes to send. The change of state must be
    // posted once, and the hall must see the end although its flood was never read.
    sender.DisconnectRoomSocket();
    hall.offer("");
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE});
    EXPECT_FALSE(data.m_bConnected);
    EXPECT_FALSE(hall.isConnected());
    receiver.setTableShown(false);
}

// Clears the queue from inside a post in two places: while a burst is still being received, and
// while a record is being handled. Neither may disturb the records around it.
TEST_F(TableHandlersTest, AnObserverMayClearTheQueueWithoutLosingWhatFollows) {
    sitDown();
    NotificationLog posts{kGiveUp};
    const std::string giveUp = ScriptedHall::frame(Command::LogicData, logic(101, wire({{1, 2}})));
    onPost(NOTIFICATION_GOTO_MAINMENU, [this] { receiver.ClearGameLogicData(); });
    onPost(kGiveUp, [this] { receiver.ClearGameLogicData(); });

    // All three frames come in one burst. The return to the lobby is posted on arrival and its
    // observer clears the first give-up; the second give-up arrives after that, so one record is
    // left.
    hall.sendBytes(giveUp + ScriptedHall::frame(Command::ReturnToLobby) + giveUp);
    EXPECT_EQ(receiver.gameLogicRecordCount(), 1U);
    receiver.HandleGameLogicData();
    EXPECT_EQ(posts.take().size(), 1U);
}

TEST_F(TableHandlersTest, EachGameCommandHasItsMessageAndItsNotification) {
    // Fields 1 to 5 as numbers complete most of the game's messages.
    const std::string five = wire({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    // Command, message type and the ending of the notification's name. The last two need not
    // resemble each other: 114 carries `ServerSideShowResult` but is posted as `COMPARECARD`.
    const std::tuple<int, const char*, const char*> events[] = {
        {4, "ClientSideShowRequest", "SIDESHOWREQUEST"},
        {6, "ClientDenySideShow", "SIDESHOWPLAYERDENIED"},
        {100, "ServerAddScore", "ADDSCORE"},
        {101, "ServerGiveUp", "GIVEUP"},
        {102, "ServerLookCard", "LOOKCARD"},
        {110, "ServerGameStart", "GAMESTART"},
        {111, "ServerGameStop", "GAMESTOP"},
        {112, "ServerGameScene", "GAMESCENE"},
        {113, "ServerChangeCurrentUser", "CHANGECURRENTUSER"},
        {114, "ServerSideShowResult", "COMPARECARD"},
        {115, "ServerSideShowCanceled", "SIDESHOWCANCELED"},
        {116, "ServerNotifyCanSideShow", "NOTIFYCANSIDESHOW"},
        {117, "ServerSideShowRequestNotify", "SIDESHOWREQUESTNOTIFY"},
        {118, "ServerCurrentFilterChanged", "CURRENTFILTERCHANGED"},
        {119, "ServerShowRequestNotify", "SHOWREQUESTNOTIFY"},
        {120, "CmdServerPotLimitArrived", "POTLIMITARRIVED"},
        {121, "TournamentGameConfigChanged", "GAMECONFIGCHANGED"},
        {122, "TournamentResult", "TOURNAMENTRESULT"},
    };

    sitDown();
    for (const auto& [gameCommand, type, ending] : events) {
        const std::string name = std::string("NOTIFICATION_GAMESERVER_DODADARUR_") + ending;
        NotificationLog posts{name.c_str()};
        // The byte 0xFF begins a number that never ends, so the body cannot be parsed and nothing
        // may be posted for it.
        play(20018, logic(gameCommand, "\xFF"));
        // Commands without an entry in the table above. Their bodies are well formed, so it is the
        // command alone that keeps them from being posted under this name.
        for (const int ignored : {1, 5, 7, 103, 123}) play(20018, logic(ignored, five));
        play(20018, logic(gameCommand, five));
        // Exactly one post is left of the seven packets, the one with a known command and a
        // readable body. The space after the type ends its name, so a longer type with the same
        // beginning would not match.
        EXPECT_THAT(posts.take(), ElementsAre(testing::Field(
                                      &Post::payload, testing::StartsWith(fmt::format("Tarrow.Tarrow{} ", type)))))
            << gameCommand;
    }
}

// The posted payload must hold the same bytes that were received, after the name of the message's
// type. The two chats differ in field 4: 0 marks a text and 1 an emotion.
TEST_F(TableHandlersTest, GiftAnswersAndChatArePassedOnWhole) {
    const std::string four = wire({{1, 0}, {2, 1}, {3, 1}, {4, 1}});
    const std::tuple<uint32_t, std::string, const char*, const char*> answers[] = {
        {20200, four, "SendAnimationEmotionResponse", NOTIFICATION_GAMESERVER_ANIMATIONEMOTION_RESPONSE},
        {20202, four, "BuyNewGiftResponse", NOTIFICATION_GAMESERVER_BUYNEWGIFT_RESPONSE},
        {20204, four, "SellNewGiftResponse", NOTIFICATION_GAMESERVER_SELLNEWGIFT_RESPONSE},
        {20206, four, "UseNewGiftResponse", NOTIFICATION_GAMESERVER_USENEWGIFT_RESPONSE},
        {20208, wire({{1, kMe}}), "QueryUserNewGiftsResponse", NOTIFICATION_GAMESERVER_QUERYUSERNEWGIFT_RESPONSE},
        {20057, wire({{1, 7}, {2, kRavi}, {3, 2}, {4, 0}, {5, "hi"}}), "GameServerTableChat",
         NOTIFICATION_TEXT_CHAT_UPDATED},
        {20057, wire({{1, 7}, {2, kRavi}, {3, 2}, {4, 1}, {5, "3"}}), "GameServerTableChat",
         NOTIFICATION_TEXT_CHAT_UPDATED},
    };

    sitDown();
    for (const auto& [command, body, type, name] : answers) {
        NotificationLog posts{name};
        play(command, body);
        EXPECT_EQ(posts.take(), Posts{Post(name, fmt::format("GameServer.{} {}", type, body))});
    }
    // Both chats were posted, but only the one with "hi" was added to the table's lines.
    EXPECT_EQ(data.m_vcTableChat.size(), 1U) << "an emotion leaves no line";
}

// The observers copy the state at the moment of the post. If it were changed only afterwards,
// `started` would stay false and `chips` would stay 0, even though the state looks right once
// `play` returns.
TEST_F(TableHandlersTest, TheStateChangesBeforeAHandIsAnnounced) {
    sitDown();
    bool started = false;
    int64_t chips = 0;
    onPost(NOTIFICATION_GAMESERVER_DODADARUR_GAMESTART, [&] { started = data.m_bGameStarted; });
    onPost(NOTIFICATION_GAMESERVER_DODADARUR_GAMESTOP, [&] { chips = data.GetUserTotalScore(2); });

    play(20018, logic(110, wire({{1, 2}})));
    play(20018, logic(111, wire({{2, wire({{1, 2}, {2, 10}, {3, 900}})}})));
    EXPECT_TRUE(started);
    EXPECT_EQ(chips, 900);
}

// The steps build on each other, so their order matters: each starts from the seats that the one
// before it left. In both seat answers field 1 is the result, where 0 is success and 1 leaves the
// seats as they were and posts nothing.
TEST_F(TableHandlersTest, SeatsChangeOnSuccessButTheTableIsLeftRegardless) {
    const struct {
        uint32_t command;
        std::string body;
        const char* posted;
        int mySeat;
        std::vector<int> taken;
    } steps[] = {
        {20016, wire({{1, 1}, {4, 1}}), nullptr, 1, {1, 2}},
        {20016, wire({{1, 0}, {4, 1}}), NOTIFICATION_GAMESERVER_LEAVESEAT_RESPONSE, -1, {2}},
        {20013, wire({{1, 1}, {2, 7}, {3, 4}}), nullptr, -1, {2}},
        {20013, wire({{1, 0}, {2, 7}, {3, 3}}), NOTIFICATION_GAMESERVER_ENTERSEAT_RESPONSE, 3, {2, 3}},
        {20017, wire({{1, kRavi}, {2, 7}, {3, 2}}), NOTIFICATION_GAMESERVER_LEAVESEAT_BC, 3, {3}},
        {20014, wire({{1, userBytes(kRavi)}, {2, 7}, {3, 0}, {4, 0}}), NOTIFICATION_GAMESERVER_ENTERSEAT_BC, 3, {0, 3}},
    };

    sitDown();
    NotificationLog posts{NOTIFICATION_GAMESERVER_LEAVESEAT_RESPONSE, NOTIFICATION_GAMESERVER_ENTERSEAT_RESPONSE,
                          NOTIFICATION_GAMESERVER_LEAVESEAT_BC, NOTIFICATION_GAMESERVER_ENTERSEAT_BC,
                          NOTIFICATION_GAMESERVER_LEAVETABLE_RESPONSE};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        play(step.command, step.body);
        const Posts posted = posts.take();
        // `EXPECT_STREQ` takes two null pointers as equal, so a null in the step stands for no
        // post at all.
        EXPECT_STREQ(posted.empty() ? nullptr : posted[0].name.c_str(), step.posted);
        EXPECT_EQ(me.m_iSeatID, step.mySeat);
        std::vector<int> taken;
        for (const auto& [seat, user] : data.m_mapMyTableUserInfo) taken.push_back(seat);
        EXPECT_EQ(taken, step.taken);
    }
    EXPECT_EQ(data.m_lastEnterSeatResponse.seatid(), 3);

    // The same result 1 that refused a seat change above does not keep the player here: the table
    // is given up and the answer is posted.
    play(20026, wire({{1, 1}}));
    EXPECT_EQ(me.m_iTableID, -1);
    EXPECT_EQ(posts.take().size(), 1U);
}

// The four packets combine field 1, which is 1 for a login bonus, with the presence of the user in
// field 5. Field 4 is the new total and not an amount to add, so the score goes to 100 and then to
// 200.
TEST_F(TableHandlersTest, ALoginBonusCountsOnArrivalAndAnyOtherAtTheTable) {
    sitDown();
    NotificationLog posts{NOTIFICATION_BONUSCHIPS};
    receive(20033, wire({{1, 1}, {3, 10}, {4, 100}, {5, kMe}}));
    receive(20033, wire({{1, 0}, {3, 10}, {4, 200}, {5, kMe}}));
    receive(20033, wire({{1, 1}, {3, 10}, {4, 300}}));
    receive(20033, wire({{1, 0}, {3, 10}, {4, 400}}));
    // Before any turn only the login bonus with a user has counted. The two packets without a user
    // change nothing, now or later.
    EXPECT_EQ(me.m_llTotalScore, 100);
    EXPECT_EQ(posts.take().size(), 1U);

    // Each of the four packets takes a turn, including the login bonus, which must not be applied
    // or posted a second time.
    for (int i = 0; i < 4; ++i) receiver.HandleGameLogicData();
    EXPECT_EQ(me.m_llTotalScore, 200);
    EXPECT_EQ(posts.take().size(), 1U);
}

TEST_F(TableHandlersTest, AChangeOfTableReseatsEveryoneAndSaysSo) {
    logIn();
    // Logging in may leave records in the queue, and `play` gives a single turn, which has to
    // reach its own packet.
    receiver.ClearGameLogicData();
    NotificationLog posts{NOTIFICATION_GAMESERVER_CHANGETABLE_RESPONSE};
    // Result 1 comes with a complete table, yet nothing is posted. The same table with result 0
    // then seats the player.
    play(20101, wire({{1, 1}, {2, tableBytes()}}));
    EXPECT_THAT(posts.take(), IsEmpty());

    play(20101, wire({{1, 0}, {2, tableBytes()}}));
    EXPECT_EQ(me.m_iSeatID, 1);
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_GAMESERVER_CHANGETABLE_RESPONSE});
    EXPECT_TRUE(player.seesExactly("Seat has been rearranged"));
}

TEST(NetworkMsgDataTest, AnObserverGetsOnlyTheClassThatItAsksFor) {
    // The parameter of `onGiveUp` is what names the class wanted: a post under the same name with
    // no message, or with one of another class, must not reach it.
    struct Watcher : engine::Object {
        void onGiveUp(const Tarrow::TarrowServerGiveUp& move) { seats.push_back(move.seatid()); }
        std::vector<int> seats;
    } watcher;
    observeMessage(watcher, kGiveUp, &Watcher::onGiveUp);

    Tarrow::TarrowServerGiveUp move;
    move.set_seatid(3);
    postNotification(kGiveUp);
    postMessage(kGiveUp, Tarrow::TarrowClientGiveUp());
    postMessage(kGiveUp, move);
    EXPECT_THAT(watcher.seats, ElementsAre(3));
}

} // namespace
