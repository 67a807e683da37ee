/*
 * Drives the client's network layer against a scripted hall and checks what reaches the servers,
 * which notifications follow and what connection state is left. Requests go through the sender to
 * the network thread; the hall's bytes come back through the receiver's queue and end in
 * notifications that a log collects. As two threads take part, tests block the network thread to
 * fix an order, move its clock by hand for heartbeats, and settle before they look. Taking the log
 * empties it, so a take() after the set-up keeps that apart from the step under test.
 */
#include "Tests/Classes/Network/NetworkTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/Network/Packet.h"
#include "Classes/Network/Transport/NetworkClient.h"
#include "Platform/Threading/SocketAddress.h"
#include "Tests/Support/NetworkThread.h"

#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <csignal>
#include <future>
#include <numeric>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The opening and the end of a game connection raise the same notification, so a test that has to
// tell them apart reads data.m_bConnected as well.
constexpr const char* kStateChange = NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE;
constexpr const char* kPing = NOTIFICATION_PRODUCT_PURCHASEINFOCHANGE;

// Keeps the network thread busy, so that posts pile up behind it.
class Roadblock : public threading::MessageHandler {
public:
    // Posted from the constructor's body, when both members are already built, since the network
    // thread may enter OnMessage at once. Whatever is posted afterwards waits for lift().
    explicit Roadblock(NetworkClient& client) { client.thread().post(this, 0); }

    // Must be called exactly once before the object goes out of scope. Without it the network
    // thread stays in OnMessage; a second call would throw, as a promise takes its value only
    // once. Waiting for the thread here lets OnMessage return before the object can be destroyed,
    // and lets the posts behind it run.
    void lift() {
        m_lifted.set_value();
        awaitNetworkThread();
    }

private:
    void OnMessage(threading::Message&) override { m_wait.wait(); }

    // Has to stay above m_wait, whose initialiser takes the future from it: members are built in
    // the order of their declaration.
    std::promise<void> m_lifted;
    std::future<void> m_wait = m_lifted.get_future();
};

class ConnectionTest : public NetworkTest {
protected:
    // Takes a bare number so that a test can post values at the edges of the command ranges,
    // whether or not Command names them.
    void post(uint32_t command) {
        const PB::Packet packet = makePacket(static_cast<Command>(command));
        sender.SendMsgToNetwork(&packet);
    }

    NetworkClient& client = *sender.getNetworkClient();
    // A frame whose only effect is the notification kPing.
    const std::string ping = ScriptedHall::frame(Command::PurchaseInfoChanged);
    // Records these four notifications and no others. An exact list in an expectation therefore
    // also says that the rest of the four did not come.
    NotificationLog posts{kStateChange, kPing, NOTIFICATION_LOGOUT_SUCESS, NOTIFICATION_AVATAR_SELECT_SUCESS};
};

TEST_F(ConnectionTest, GoesFromDispatchToLogin) {
    sender.ConnectDispatch();
    EXPECT_THAT(hall.commands(), ElementsAre(Command::GameServerListRequest));
    EXPECT_EQ(hall.requests().at(0).server, Server::Dispatch);
    // One state change for two connections: reaching the dispatch server is not announced, only
    // the game server that follows from its list.
    EXPECT_EQ(posts.take(), Posts{kStateChange});
    EXPECT_TRUE(data.m_bConnected);
    EXPECT_FALSE(data.m_bLoggedIn);

    sender.LoginGameServer(kLoginTypeGuest, "account", "a-secret-password", "");
    EXPECT_EQ(hall.requests().at(1).server, Server::Game);
    EXPECT_TRUE(data.m_bLoggedIn);
    EXPECT_EQ(me.m_strNickName, ScriptedHall::kMyNick);
    EXPECT_FALSE(log.contains("a-secret-password"));
}

TEST_F(ConnectionTest, HeartbeatFollowsTheConnectionAndStartsAnewWithTheNext) {
    hall.connect();
    EXPECT_EQ(hall.awaitHeartbeats(1), 1);
    // Beats are due at 0 and 30 seconds: after 15 the count is still 1, after 30 it is 2.
    client.thread().advanceClock(15s);
    EXPECT_EQ(hall.awaitHeartbeats(1), 1);
    client.thread().advanceClock(15s);
    EXPECT_EQ(hall.awaitHeartbeats(2), 2);
    EXPECT_THAT(hall.requests(), IsEmpty()) << "the client wrote nothing but the heartbeats";

    // The old chain would beat 15 seconds into the new connection.
    client.thread().advanceClock(15s);
    hall.cut();
    hall.connect();
    EXPECT_EQ(hall.awaitHeartbeats(3), 3);
    // The old chain had 15 of its 30 seconds left, so 16 more would bring a fourth beat if it
    // lived on. The new chain is not due before 30.
    client.thread().advanceClock(16s);
    hall.settle();
    EXPECT_EQ(hall.awaitHeartbeats(3), 3);
}

TEST_F(ConnectionTest, AHeartbeatThatFindsTheServerLostEndsItsChain) {
    hall.logIn();
    EXPECT_EQ(hall.awaitHeartbeats(1), 1);
    // With a hall that does not read and a narrow send buffer, bytes pile up in the client instead
    // of vanishing into the system's buffers.
    hall.setReading(false);
    hall.narrowClientsSendBuffer();
    // Requests that stay within the bound even if none of them leaves the client, so that a heartbeat passes it.
    PB::Packet request = makePacket(Command::SingleChatMsg);
    request.set_serialized(std::string(65000, 'x'));
    const size_t frame = kPacketFrame.headerSize + request.ByteSizeLong();
    // Here written already includes the frame about to be sent, so the loop ends with the total
    // still within the bound. Less than one such frame of room is left, which the small heartbeats
    // then use up.
    for (size_t written = frame; written <= NetworkClient::kMostUnsentBytes; written += frame) {
        sender.SendMsgToNetwork(&request);
        awaitNetworkThread();
    }
    // The loss of a connection reaches data.m_bConnected by way of the receive queue, so the queue
    // is drained before the flag is read.
    receiver.PopRecvPacketQueue();
    ASSERT_TRUE(data.m_bConnected);
    // A limit for the loop below: this many heartbeat frames would fill the bound from nothing. If
    // the connection never closes, the loop still ends and the assertion after it fails.
    const size_t mostBeats = NetworkClient::kMostUnsentBytes / ScriptedHall::frame(Command::Heartbeat).size();
    for (size_t beats = 0; data.m_bConnected && beats < mostBeats; ++beats) {
        client.thread().advanceClock(30s);
        awaitNetworkThread();
        receiver.PopRecvPacketQueue();
    }
    ASSERT_FALSE(data.m_bConnected);
    EXPECT_TRUE(log.contains("Closing the game connection: it leaves more than"));

    // A chain that went on would beat 15 seconds into the next connection, and every 30 seconds from then. A second at
    // a time, the next connection's own beats at 0, 30, 60 and 90 seconds come well before or after any step.
    client.thread().advanceClock(15s);
    hall.setReading(true);
    const int before = hall.heartbeats();
    hall.connect();
    // The new chain gives 4 beats. A surviving old one would add those at 15, 45, 75 and 105
    // seconds and make it 8.
    for (int second = 1; second <= 105; ++second) {
        client.thread().advanceClock(1s);
        hall.settle();
    }
    EXPECT_EQ(hall.heartbeats() - before, 4) << "in the first 105 seconds of the next connection";
}

TEST_F(ConnectionTest, FramesAreALittleEndianLengthAndAPacket) {
    // What the hall writes the client reads, and the hall reads the client with the same format.
    EXPECT_EQ(ScriptedHall::frame(Command::Heartbeat), std::string("\x06\0\0\0\x08\0\x10\xB3\x9C\x01", 10));
}

TEST_F(ConnectionTest, PostsAreRoutedByCommand) {
    hall.connect();
    // Only three of these arrive: 20000 at the dispatch server, 20001 and 50000 at the game
    // server. 0, 4, 10, 10000 and 50001 reach neither.
    for (const uint32_t command : {0, 4, 10, 10000, 20000, 20001, 50000, 50001}) post(command);

    // The two servers have separate connections, so the order between their requests is not fixed;
    // a set leaves it out of the comparison.
    std::set<std::pair<Server, uint32_t>> arrived;
    for (const auto& request : hall.requests()) arrived.emplace(request.server, numberOf(request.command));
    EXPECT_EQ(arrived, (decltype(arrived){{Server::Dispatch, 20000}, {Server::Game, 20001}, {Server::Game, 50000}}));
}

TEST_F(ConnectionTest, RequestsForAClosedConnectionAreDroppedAndOnlyDispatchReconnects) {
    sender.ChangeTable();
    EXPECT_FALSE(hall.isConnected());
    EXPECT_THAT(posts.take(), IsEmpty());

    // Unlike the request above, this command opens the dispatch connection by itself and asks for
    // the list of game servers.
    post(10005);
    EXPECT_THAT(hall.commands(), ElementsAre(Command::GameServerListRequest));
}

TEST_F(ConnectionTest, SplitAndJoinedFramesArriveWhole) {
    hall.connect();
    posts.take();
    for (const char byte : ping.substr(0, ping.size() - 1)) hall.sendBytes({&byte, 1});
    EXPECT_THAT(posts.take(), IsEmpty());
    // The first byte completes the ping sent byte by byte, the next ping comes whole, and two
    // bytes of a third stay behind for the burst.
    hall.sendBytes(ping.back() + ping + ping.substr(0, 2));
    EXPECT_EQ(posts.take(), (Posts{kPing, kPing}));

    // The rest of the third ping and 19999 whole ones make 20000 notifications.
    std::string burst = ping.substr(2);
    for (int i = 1; i < 20000; ++i) burst += ping;
    hall.sendBytes(burst);
    EXPECT_EQ(posts.take().size(), 20000U);
}

TEST_F(ConnectionTest, UnusableFramesAreSkipped) {
    hall.connect();
    posts.take();
    receiver.ClearGameLogicData();
    // The lengths 0, 3 and 2 match the bytes that follow them, so the client can step over each
    // frame and still find the next ping.
    const std::string empty(4, '\0');
    const std::string rubbish("\x03\0\0\0\xFF\xFF\xFF", 7);
    const std::string withoutCommand("\x02\0\0\0\x08\0", 6);

    hall.sendBytes(empty + ping + rubbish + withoutCommand + ping);
    EXPECT_EQ(posts.take(), (Posts{kPing, kPing}));
    EXPECT_EQ(receiver.gameLogicRecordCount(), 2U);
}

TEST_F(ConnectionTest, IncompleteMessagesAreDroppedWithoutFillingTheLog) {
    // Static because protobuf's log handler is a plain function pointer, so the lambda cannot
    // capture; atomic because the network thread may complain too.
    static std::atomic<int> complaints = 0;
    google::protobuf::SetLogHandler([](auto, auto, auto, auto&) { ++complaints; });
    sitDown();
    NotificationLog answers{NOTIFICATION_GAMESERVER_LOGIN_RESPONSE, NOTIFICATION_GAMESERVER_LEAVESEAT_BC,
                            NOTIFICATION_GAMESERVER_DODADARUR_ADDSCORE, NOTIFICATION_TAKECHANCE_ADDWINNER};

    // One for each routing table: on arrival, at the table, and inside the two envelopes.
    receive(20002, "");
    receive(20017, wire({{3, 2}}));
    receive(20018, wire({{1, 100}, {100, wire({{1, 2}})}}));
    receive(20102, wire({{1, 9}, {2, wire({{1, kRavi}})}}));
    while (receiver.gameLogicRecordCount() > 0) receiver.HandleGameLogicData();
    // Nor does the client's own order to connect, when it lacks its address.
    post(numberOf(Command::ConnectRoom));
    hall.settle();

    EXPECT_THAT(answers.take(), IsEmpty());
    // The table still stands as sitDown() left it: an incomplete message must not take effect in
    // part.
    EXPECT_EQ(data.GetMyTableSeatIdByUserId(kRavi), 2);
    EXPECT_TRUE(data.m_bConnected);
    EXPECT_EQ(complaints, 0);
}

TEST_F(ConnectionTest, AFrameMayHaveFourMebibytesAndNoMore) {
    hall.connect();
    posts.take();
    // Beside the text the packet takes 11 bytes: 6 for its first two fields, as in a heartbeat, 1
    // for the tag of the text and 4 for its length, which lies between 2^21 and 2^28. That brings
    // the packet to exactly 4194304 bytes.
    const std::string largest =
        ScriptedHall::frame(Command::PurchaseInfoChanged, std::string(4 * 1024 * 1024 - 11, 'x'));
    ASSERT_EQ(largest.size(), 4 + 4 * 1024 * 1024U);
    hall.sendBytes(largest);
    EXPECT_EQ(posts.take(), Posts{kPing});

    // The first length is 0x00400001, or 4194305, one byte too many; the second is the largest
    // that four bytes hold. The length alone closes the connection, with no packet behind it,
    // while the ping before it still counts.
    for (const std::string& length : {std::string("\x01\0\x40\0", 4), std::string("\xFF\xFF\xFF\xFF")}) {
        hall.sendBytes(ping + length);
        EXPECT_FALSE(hall.isConnected());
        EXPECT_EQ(posts.take(), (Posts{kPing, kStateChange}));
        hall.connect();
        posts.take();
    }
    EXPECT_TRUE(log.contains("Closing the game connection"));
}

// Presents of chips between two others, numbered by their giver so that their order shows, and each made longer by a
// field that nobody reads.
std::string presentFlood(size_t presents, size_t padding) {
    std::string flood;
    for (size_t i = 0; i < presents; ++i) {
        GameServer::GameServerPresentScoreResponse present;
        present.set_result(GameServer::RESULT_SUCCESS);
        present.set_useridfrom(i);
        present.set_useridto(ScriptedHall::kMyUserID + 1);
        present.set_scorefrom(1);
        present.set_scoreto(1);
        const std::string unread = padding > 0 ? wire({{100, std::string(padding, 'x')}}) : "";
        flood += ScriptedHall::frame(Command::PresentScoreResponse, present.SerializeAsString() + unread);
    }
    return flood;
}

TEST_F(ConnectionTest, AFloodThatNoFrameDrainsWaitsInTheServerAndArrivesInOrderOnceFramesResume) {
    using Receiver = NetworkMsgReceiver;
    const PacketQueue::Weight bound{Receiver::kMaxWaitingRecords, Receiver::kMaxWaitingBytes};
    // Each flood is about four times the bound in records or in bytes, so it cannot be held whole
    // even with the overshoot allowed below.
    const struct {
        Server server;
        size_t presents;
        size_t padding;
    } floods[] = {
        // Many short ones pass the bound in count, few long ones in bytes.
        {Server::Game, 4 * Receiver::kMaxWaitingRecords, 0},
        {Server::Game, 4 * Receiver::kMaxWaitingBytes / 65536, 65536},
        {Server::Dispatch, 4 * Receiver::kMaxWaitingRecords, 0},
        {Server::Dispatch, 4 * Receiver::kMaxWaitingBytes / 65536, 65536},
    };

    hall.logIn();
    int beats = hall.awaitHeartbeats(1);
    std::vector<uint64_t> seen;
    engine::Object observer;
    engine::NotificationCenter::shared().observe(observer, NOTIFICATION_PRESENT_SCORE, [&](engine::Object* present) {
        seen.push_back(messageOf<GameServer::GameServerPresentScoreResponse>(present)->useridfrom());
    });

    for (const auto& flood : floods) {
        SCOPED_TRACE(fmt::format("server {}, padding {}", static_cast<int>(flood.server), flood.padding));
        seen.clear();
        // As in the background: no frame is drawn, so nothing drains the receive queue.
        size_t unsent = hall.sendUndrained(presentFlood(flood.presents, flood.padding), flood.server);
        // Taken before any frame drains the queue, to compare it with the bound and with what is
        // held later.
        const PacketQueue::Weight held = receiver.receivedWeight();
        // The kernel may still widen the sockets' buffers as the last acknowledgements come in, on a busy machine
        // after the client has come to rest: the server's bytes then fill them, and none of them is read.
        for (size_t before = 0, rounds = 0; unsent != before && rounds < 100; ++rounds) {
            before = unsent;
            unsent = hall.sendUndrained("", flood.server);
        }
        // The short ones fit in the sockets' buffers.
        if (flood.padding > 0) EXPECT_GT(unsent, 0U) << "the server waits";
        EXPECT_TRUE(held.exceeds(bound)) << held.records << " records, " << held.bytes << " bytes";
        // Reading stops once the bound has been passed, not before it, so the queue may hold more
        // than one bound but not more than two.
        EXPECT_FALSE(held.exceeds(bound + bound)) << held.records << " records, " << held.bytes << " bytes";
        EXPECT_EQ(hall.sendUndrained("", flood.server), unsent) << "nothing more is read while no frame drains";
        EXPECT_EQ(receiver.receivedWeight().records, held.records);

        // Pausing the reading must not stop the writing: one more beat has to go out in each
        // round, with the queue still full.
        client.thread().advanceClock(30s);
        hall.sendUndrained("", flood.server);
        EXPECT_EQ(hall.heartbeats(), ++beats) << "the heartbeat goes on";
        EXPECT_THAT(seen, IsEmpty());

        // Frames again.
        hall.settle();
        // Equality with 0, 1, 2 and so on shows that no present was lost, doubled or moved while
        // the server had to wait.
        std::vector<uint64_t> numbers(flood.presents);
        std::iota(numbers.begin(), numbers.end(), 0);
        EXPECT_EQ(seen, numbers);
        EXPECT_TRUE(hall.isConnected(flood.server));
    }
}

// A request that the hall does not answer, padded to `bytes` in its packet.
PB::Packet requestOf(size_t bytes) {
    PB::Packet packet = makePacket(Command::SingleChatMsg);
    packet.set_serialized(std::string(bytes, 'x'));
    return packet;
}

TEST_F(ConnectionTest, AServerThatLeavesTooMuchUnreadIsLostAsIfItsConnectionBroke) {
    hall.logIn();
    posts.take();
    hall.setReading(false);
    // As much as the bound and the system's buffers take, and then some: a mebibyte at a time, so that the network
    // thread keeps up.
    const PB::Packet request = requestOf(65000);
    // Each round adds 16 requests of 65000 bytes of text. The limit of 16 times the bound only
    // ends the loop if the connection is never given up.
    for (size_t sent = 0; data.m_bConnected && sent < 16 * NetworkClient::kMostUnsentBytes; sent += 16 * 65000) {
        for (int i = 0; i < 16; ++i) sender.SendMsgToNetwork(&request);
        hall.settle();
    }
    EXPECT_FALSE(data.m_bConnected);
    EXPECT_EQ(posts.take(), Posts{kStateChange});
    EXPECT_TRUE(log.contains("Closing the game connection: it leaves more than"));

    hall.setReading(true);
    hall.logIn();
    EXPECT_TRUE(data.m_bConnected);
}

TEST_F(ConnectionTest, RequestsThatPileUpPastTheBoundForAServerAreRefusedAndTheServerIsLost) {
    hall.logIn();
    posts.take();
    const PB::Packet request = requestOf(16384);
    // The packet adds 10 bytes to the 16384 of text and the frame 4 more, so 16398 bytes count for
    // each request. The loop below sends one request more than fit, and the last one passes the
    // bound.
    const size_t fitting = NetworkClient::kMostUnsentBytes / (kPacketFrame.headerSize + request.ByteSizeLong());
    Roadblock roadblock(client);
    for (size_t i = 0; i <= fitting; ++i) sender.SendMsgToNetwork(&request);
    roadblock.lift();

    // At most, not exactly: once the server is lost, requests still waiting need not go out
    // either.
    EXPECT_LE(static_cast<size_t>(std::ranges::count(hall.commands(), Command::SingleChatMsg)), fitting);
    EXPECT_FALSE(data.m_bConnected);
    EXPECT_EQ(posts.take(), Posts{kStateChange});
    EXPECT_TRUE(log.contains("Closing the game connection: more than"));
}

TEST_F(ConnectionTest, RequestsRefusedForALostServerLeaveTheNextConnectionOpen) {
    hall.logIn();
    hall.cut();
    posts.take();
    const PB::Packet request = requestOf(16384);
    const size_t fitting = NetworkClient::kMostUnsentBytes / (kPacketFrame.headerSize + request.ByteSizeLong());
    // The player comes back while the requests of the lost connection still wait for the network thread.
    Roadblock roadblock(client);
    sender.ConnectRoom({"127.0.0.1", hall.port(Server::Game)});
    for (size_t i = 0; i <= fitting; ++i) sender.SendMsgToNetwork(&request);
    roadblock.lift();

    EXPECT_TRUE(hall.isConnected());
    EXPECT_TRUE(data.m_bConnected);
    // The state change of the cut was taken above, so this one is the new connection's opening,
    // and no second one follows for an end.
    EXPECT_EQ(posts.take(), Posts{kStateChange});
    EXPECT_FALSE(log.contains("Closing the game connection"));
    hall.forgetRequests();
    // A request must get through again, so the refused ones may not go on counting against the new
    // connection.
    sender.ChangeTable();
    EXPECT_THAT(hall.commands(), ElementsAre(Command::ChangeTableRequest));
}

TEST_F(ConnectionTest, ARequestTooLargeForTheSendBufferIsRefused) {
    hall.connect();
    // The larger size is refused and the next smaller one goes out: 65532 with its 4 bytes of
    // length makes 65536. The text is 10 bytes shorter than its packet, hence the 65522 below.
    for (const size_t packetSize : {65533, 65532}) {
        PB::Packet packet = makePacket(Command::SingleChatMsg);
        packet.set_serialized(std::string(packetSize - 10, 'x'));
        ASSERT_EQ(packet.ByteSizeLong(), packetSize);
        sender.SendMsgToNetwork(&packet);
    }
    ASSERT_EQ(hall.requests().size(), 1U);
    EXPECT_EQ(hall.requests()[0].body->size(), 65522U);
    EXPECT_TRUE(log.contains("Request 20053 is not sent"));
}

TEST_F(ConnectionTest, ACutInMidFrameUnseatsMeAndLeavesNothingForTheNextConnection) {
    sitDown();
    posts.take();
    // The length and two bytes of the packet. If they were kept, the next connection's ping would
    // be read as the rest of this frame and be lost.
    hall.sendBytes(ping.substr(0, 6));
    hall.cut();
    EXPECT_EQ(posts.take(), Posts{kStateChange});
    EXPECT_FALSE(data.m_bConnected);
    EXPECT_FALSE(data.m_bLoggedIn);
    EXPECT_EQ(me.m_iSeatID, -1);

    hall.connect();
    posts.take();
    hall.sendBytes(ping);
    EXPECT_EQ(posts.take(), Posts{kPing});
}

TEST_F(ConnectionTest, AServerCannotSendTheClientsOwnCommands) {
    hall.logIn();
    posts.take();
    receiver.ClearGameLogicData();
    // Both connections are tried, since the ban on these numbers must hold for each. The text
    // would reach the client's own handling if a number slipped through, which hasQuit() would
    // show.
    for (const Server server : {Server::Dispatch, Server::Game}) {
        for (const uint32_t command : {1, 2, 3, 4, 5, 1002, 10000, 0x8002001}) {
            hall.sendBytes(ScriptedHall::frame(static_cast<Command>(command), wire({{1, "EXITGAME"}})), server);
        }
    }
    EXPECT_EQ(receiver.gameLogicRecordCount(), 0U);
    EXPECT_THAT(posts.take(), IsEmpty());
    EXPECT_FALSE(hasQuit());
}

TEST_F(ConnectionTest, LosingTheDispatchServerMattersOnlyWithoutAGameServer) {
    hall.setListening(false, Server::Dispatch);
    hall.connect();
    EXPECT_EQ(posts.take(), Posts{kStateChange});

    hall.setListening(true, Server::Dispatch);
    sitDown();
    posts.take();
    hall.cut(Server::Dispatch);
    EXPECT_THAT(posts.take(), IsEmpty());
    EXPECT_TRUE(data.m_bConnected);
    EXPECT_EQ(me.m_iSeatID, 1);
}

TEST_F(ConnectionTest, ARefusingGameServerIsReportedAsClosed) {
    hall.setListening(false);
    hall.connect();
    EXPECT_EQ(posts.take(), Posts{kStateChange});
    EXPECT_FALSE(data.m_bConnected);
}

TEST_F(ConnectionTest, ADispatchReconnectEndsTheOldConnectionFirst) {
    // With an empty handler the list request leads to no game server, so connect() gets no further
    // than the dispatch server.
    hall.onRequest(Command::GameServerListRequest, {});
    hall.connect();
    sender.ConnectDispatch();
    EXPECT_THAT(hall.commands(), ElementsAre(Command::GameServerListRequest));
    // This is the end of the old connection, which counts because no game server is connected.
    EXPECT_EQ(posts.take(), Posts{kStateChange});
}

TEST_F(ConnectionTest, OnlyTheFirstServerOfAListIsTried) {
    hall.onRequest(Command::GameServerListRequest, {});
    hall.connect();
    const int64_t port = hall.port(Server::Game);
    const auto offer = [&](const std::string& list) {
        hall.sendBytes(ScriptedHall::frame(Command::GameServerListResponse, list), Server::Dispatch);
        return hall.isConnected();
    };

    // An address without a port is stored but not tried, and nothing is announced: the first
    // take() below finds only the change of its own offer.
    EXPECT_FALSE(offer(wire({{1, 1}, {3, "127.0.0.1"}})));
    EXPECT_EQ(data.m_lastGameServerList.gameserverip_size(), 1);
    // A name that does not resolve, and a port that is none: both count as a closed connection.
    for (const std::string& unusable :
         {wire({{1, 1}, {3, ""}, {4, port}}), wire({{1, 1}, {3, "127.0.0.1"}, {4, port + 65536}})}) {
        // The second port would be the hall's own again if it were cut to 16 bits: 5000 + 65536 =
        // 70536 becomes 5000. It has to be refused before any such cut.
        EXPECT_FALSE(offer(unusable));
        EXPECT_EQ(posts.take(), Posts{kStateChange});
    }
    // The first address goes with the first port; the second pair leads elsewhere and must not be
    // used.
    EXPECT_TRUE(offer(wire({{1, 0}, {3, "localhost"}, {3, "127.0.0.2"}, {4, port}, {4, 1}})));
}

TEST_F(ConnectionTest, ALogoutIsAnnouncedOnceEvenWithoutAConnection) {
    hall.logIn();
    posts.take();
    data.m_bLogoutAsked = true;
    sender.DisconnectRoomSocket();
    EXPECT_FALSE(hall.isConnected());
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_LOGOUT_SUCESS});

    // The first disconnect used up the wish to log out, so this one, with nothing left to close,
    // is reported as a plain state change.
    sender.DisconnectRoomSocket();
    hall.settle();
    EXPECT_EQ(posts.take(), Posts{kStateChange});
}

TEST_F(ConnectionTest, ADisconnectCallsOffAConnectStillUnderWay) {
    Roadblock roadblock(client);
    // Both orders wait behind the roadblock, so the disconnect is already queued when the connect
    // begins. Settling afterwards gives a connect that was not called off the time to show itself.
    sender.ConnectRoom({"127.0.0.1", hall.port(Server::Game)});
    sender.DisconnectRoomSocket();
    roadblock.lift();
    hall.settle();

    EXPECT_FALSE(hall.isConnected());
    EXPECT_EQ(posts.take(), Posts{kStateChange});
    EXPECT_FALSE(data.m_bConnected);
}

TEST_F(ConnectionTest, AClosingGameServerDiscardsPendingRequestsButNotHostResults) {
    hall.connect();
    posts.take();
    Roadblock roadblock(client);
    sender.DisconnectRoomSocket();
    sender.GetGameServerList();
    // The result comes from a thread of its own, as a host's may. Joining it makes sure that the
    // result is queued before the roadblock is lifted.
    std::thread([] { DeviceBridge::sharedDevice()->CreateAvatarRet("photo.png"); }).join();
    roadblock.lift();

    EXPECT_THAT(hall.commands(), IsEmpty());
    EXPECT_EQ(posts.take(), (Posts{kStateChange, with(NOTIFICATION_AVATAR_SELECT_SUCESS, "photo.png")}));
}

TEST_F(ConnectionTest, ABrokenPipeDoesNotEndTheProcess) {
    // By default this signal ends the process, and writing to a socket that the other side has
    // closed can raise it. The call returns only if the signal is ignored or handled.
    EXPECT_EQ(std::raise(SIGPIPE), 0);
}

} // namespace
