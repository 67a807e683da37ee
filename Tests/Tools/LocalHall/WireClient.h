// A bare client of the local hall on a real socket, and a fixture with a hall whose clock the test moves.
#pragma once

#include "Tests/Support/HallLog.h"
#include "Tools/LocalHall/LocalHall.h"

#include "ClientGameServer/Tarrow.pb.h"
#include "ClientGameServer/clientgameserver.pb.h"

#include <gmock/gmock.h>

#include <deque>

namespace localhall {

class WireClient {
public:
    using Message = google::protobuf::MessageLite;

    // What the hall sent. A message of the game is taken out of its envelope, and goes by its own number.
    struct Received {
        int number;
        std::string body;

        template <class Wanted>
        Wanted as() const {
            Wanted message;
            EXPECT_TRUE(message.ParseFromString(body)) << number << " is not a whole " << message.GetTypeName();
            return message;
        }
    };

    // Goes through the dispatch server to the game server.
    explicit WireClient(const LocalHall& hall) : WireClient(hall.dispatchPort()) {}
    explicit WireClient(std::uint16_t dispatchPort);
    ~WireClient();
    WireClient(const WireClient&) = delete;

    static GameServer::LoginRequest loginRequest(const std::string& account);
    GameServer::LoginResponse logIn(const GameServer::LoginRequest& request);
    GameServer::LoginResponse logIn(const std::string& account) { return logIn(loginRequest(account)); }
    GameServer::GameServerQuickStartResponse quickStart(GameServer::EnumGameType type, Chips baseScore = 0);
    void leaveTable();
    void play(Action action);

    // These return when the hall has dealt with the request.
    void send(Command command, const Message& message);
    void send(Command command, const std::string& body = "");
    void sendBytes(std::string_view bytes) const;
    // Reads all that the hall has sent so far. Before the login, it waits for one message.
    void catchUp();
    bool waitForClose();

    // Takes the oldest message of that number, and drops those before it. Without one the test fails.
    template <class Wanted, class Number>
    Wanted take(Number number) {
        return takeThrough(static_cast<int>(number)).as<Wanted>();
    }
    template <class Number>
    bool has(Number number) {
        return testing::Value(numbers(), testing::Contains(static_cast<int>(number)));
    }
    std::vector<int> numbers();

    std::deque<Received> inbox;
    UserId id = 0;
    Seat seat = kNoSeat;

private:
    void connectTo(std::uint32_t port);
    void write(Command command, const std::string& body) const;
    std::optional<Received> read() const;
    Received takeThrough(int number);

    int m_socket = -1;
};

class HallTest : public testing::Test {
protected:
    // 2024-03-15 12:00:00 UTC
    static constexpr std::time_t kOpeningTime = 1710504000;

    HallTest();
    // Opens with `options` as they are at the first use.
    LocalHall& hall();
    // Lives until the end of the test.
    WireClient& loggedIn(const std::string& account);
    // Moves the clock until the client has such a message, and says how long that took.
    template <class Number>
    Millis waitFor(WireClient& client, Number number) {
        return waitUntil([&] { return client.has(number); });
    }
    Millis waitUntil(const std::function<bool()>& condition);

    HallOptions options{
        .manualClock = true, .openingTime = kOpeningTime, .lively = false, .log = failingOnIncompleteMessages()};

private:
    std::optional<LocalHall> m_hall;
    std::deque<WireClient> m_clients;
};

} // namespace localhall
