// Plays the dispatch, game and pay-order servers for the client in this process, on real loopback sockets and on the
// test's own thread. Every operation ends by settling, so when it returns the client has dispatched what was sent and
// the hall holds what the client sent in reply. The table's messages then wait in the game-logic queue, one a frame.
//
//     hall.send(Command::QuickStartResponse, response);
//     hall.sendLogic(gameStart);
//     EXPECT_EQ(hall.next<Tarrow::TarrowClientAddScore>().score(), 200);
#pragma once

#include "Classes/Network/Command.h"
#include "ClientGameServer/clientgameserver.pb.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScriptedPort;

class ScriptedHall {
public:
    using Message = google::protobuf::MessageLite;

    enum class Server { Dispatch, Game, PayOrder };

    struct Request {
        Server server;
        Command command;
        std::optional<std::string> body;
    };

    static constexpr uint64_t kMyUserID = 1001;
    static constexpr char kMyNick[] = "Asha";
    static constexpr int64_t kMyChips = 50000;

    // Listens on free ports and points the build settings at them. The client may start before or after.
    ScriptedHall();
    ~ScriptedHall();

    // Ready-made records, complete enough to parse.
    static GameServer::BasicUserInfo user(uint64_t id, const std::string& nick, int64_t chips = kMyChips);
    static GameServer::LoginResponse acceptedLogin(const GameServer::BasicUserInfo& me = user(kMyUserID, kMyNick));
    // The bytes of a frame, for sendBytes.
    static std::string frame(Command command, const Message& message);
    static std::string frame(Command command, const std::optional<std::string>& body = std::nullopt);
    static std::string logicFrame(const Message& gameMessage);

    // Moves all bytes both ways and lets the client dispatch what it received, until neither side has more to say.
    void settle();
    // Moves the bytes only: what the client received stays in its receive queue, for its next frame. A client that
    // stops reading, with its receive queue full, is taken to be at rest.
    void deliver();

    // The hall answers two requests by itself: the server list with its own game server, and the login with this.
    // Without a value, logins stay unanswered.
    std::optional<GameServer::LoginResponse> loginAnswer = acceptedLogin();
    // Runs `answer` for every later request of that command, which is still recorded; it replaces the earlier one, and
    // an empty function leaves the command unanswered. An answer may send.
    void onRequest(Command command, std::function<void(const Request&)> answer);

    // For tests without a login screen: takes the client through dispatch to the game server, and on through a login.
    // Both forget the requests of the way.
    void connect();
    void logIn();

    // From the game server
    void send(Command command, const Message& message);
    void send(Command command);
    // A message of the three-card game in the logic envelope, under the game command that belongs to its class.
    void sendLogic(const Message& gameMessage);
    void sendLogic(int32_t gameCommand, const Message& gameMessage);
    // Any bytes: several frames for one frame of the client, part of a frame, or rubbish.
    void sendBytes(std::string_view bytes, Server server = Server::Game);
    // Sends from the game server as sendBytes does, to a client that may stop reading: moves bytes and lets the client
    // dispatch only until it takes no more. Returns how many bytes still wait in the hall.
    size_t offer(std::string_view bytes);
    // Sends as sendBytes does, but as to a client in the background, whose receive queue no frame drains: moves bytes
    // until the client takes no more. Returns how many bytes still wait in the hall.
    size_t sendUndrained(std::string_view bytes, Server server = Server::Game);

    // Closes the client's connection; the server goes on listening.
    void cut(Server server = Server::Game);
    // Refuses new connections, or takes them again.
    void setListening(bool listening, Server server = Server::Game);
    // Stops reading what the client sends, or reads on.
    void setReading(bool reading, Server server = Server::Game);
    // Leaves the system little room for what the client sends to the server, so that what the hall does not read
    // waits in the client after a few KiB rather than megabytes.
    void narrowClientsSendBuffer(Server server = Server::Game);
    bool isConnected(Server server = Server::Game);
    uint16_t port(Server server) const;

    // Takes the oldest request that carries a `Wanted`, bare or in the logic envelope. Without one, the test fails and
    // the message is empty. A command is needed only to tell apart two that carry the same class.
    template <class Wanted>
    Wanted next(std::optional<Command> command = std::nullopt) {
        Wanted message;
        if (!take(message, command)) reportMissing(message);
        return message;
    }

    // Takes every such request, oldest first; `EXPECT_TRUE(hall.all<Wanted>().empty())` says that none was sent.
    template <class Wanted>
    std::vector<Wanted> all(std::optional<Command> command = std::nullopt) {
        std::vector<Wanted> messages;
        for (Wanted message; take(message, command);) messages.push_back(message);
        return messages;
    }

    // The requests not yet taken, oldest first. Heartbeats are not among them.
    const std::vector<Request>& requests();
    std::vector<Command> commands();
    void forgetRequests();

    // Waits until that many heartbeats have come, and returns how many have.
    int awaitHeartbeats(int count);
    // The heartbeats that have come so far, without waiting for more.
    int heartbeats() const { return m_heartbeats; }

private:
    ScriptedPort& portOf(Server server) const { return *m_ports.at(static_cast<size_t>(server)); }

    bool exchange();
    void readRequests(Server server);
    void record(const Request& request);
    bool take(Message& message, std::optional<Command> command);
    void reportMissing(const Message& message) const;

    std::array<std::unique_ptr<ScriptedPort>, 3> m_ports;
    std::vector<Request> m_requests;
    std::map<Command, std::function<void(const Request&)>> m_answers;
    int m_heartbeats = 0;
    bool m_answering = false;
};
