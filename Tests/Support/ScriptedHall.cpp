/*
 * Plays the three servers a client talks to, on local ports, and runs the conversation from the
 * test's own thread. Requests are cut from a port's inbox, decoded and recorded, and may trigger a
 * registered answer, whose bytes are queued for the same exchange. deliver only moves bytes until
 * both sides are at rest; settle also lets the client dispatch what arrived, and repeats until
 * nothing more comes of it. Most of the sending and querying methods settle first or last, so a
 * test sees a finished state. While an answer runs, m_answering turns settle and deliver into
 * no-ops.
 */
#include "Tests/Support/ScriptedHall.h"

#include "BuildSettings.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Network/Packet.h"
#include "Classes/Network/Transport/Framing.h"
#include "ClientLoginServer/clientloginserver.pb.h"
#include "Platform/Engine/Core/Scheduler.h"
#include "Tests/Support/CommandsByClass.h"
#include "Tests/Support/NetworkThread.h"
#include "Tests/Support/ScriptedPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Server = ScriptedHall::Server;

constexpr char kLoopback[] = "127.0.0.1";
// Real time, unlike the frame clock: it only bounds a wait that would otherwise hang, and a normal
// wait ends as soon as its condition holds.
constexpr std::chrono::seconds kPatience{60};

NetworkMsgReceiver::Source sourceOf(Server server) {
    using Source = NetworkMsgReceiver::Source;
    return server == Server::Dispatch ? Source::Dispatch
           : server == Server::Game   ? Source::GameServer
                                      : Source::PayOrder;
}

template <class Condition>
bool await(Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the deadline, so it gets at least one chance, and its side
    // effects happen on every round.
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// A pay order frame carries its command in the header, and its body is the message itself. On the
// other two servers the body is a packet that names the command, and a packet without content
// gives an absent body, not an empty one.
ScriptedHall::Request decode(Server server, std::string_view header, std::string_view body) {
    if (server == Server::PayOrder) return {server, static_cast<Command>(readWord(header.data())), std::string(body)};

    PB::Packet packet;
    EXPECT_TRUE(packet.ParseFromString(std::string(body))) << "the client sent a frame that is no packet";
    EXPECT_EQ(packet.version(), 0U);
    return {server, commandOf(packet), packet.has_serialized() ? std::optional(packet.serialized()) : std::nullopt};
}

// The bytes of the message in a request, if it is the one asked for.
std::optional<std::string> contentOf(const ScriptedHall::Request& request, Command command,
                                     std::optional<int32_t> gameCommand) {
    if (request.command != command) return std::nullopt;
    if (!gameCommand) return request.body;

    GameServer::GameServerLogicData envelope;
    // Many game messages share the one logic command, so the number inside the envelope has to
    // match as well.
    if (!envelope.ParseFromString(request.body.value_or("")) || envelope.cmd() != gameCommand) return std::nullopt;
    return envelope.serialized();
}

GameServer::GameServerLogicData inEnvelope(std::optional<int32_t> gameCommand, const ScriptedHall::Message& message) {
    EXPECT_TRUE(gameCommand) << message.GetTypeName() << " does not travel in the logic envelope";
    GameServer::GameServerLogicData envelope;
    // Without a game command the test has already failed above; zero merely lets it run on instead
    // of throwing.
    envelope.set_cmd(gameCommand.value_or(0));
    envelope.set_serialized(message.SerializePartialAsString());
    return envelope;
}

} // namespace

ScriptedHall::ScriptedHall() {
    // The ports must exist before the settings are filled, since their numbers are read from them.
    // The game port is not among the settings: the client learns it from the server list answered
    // below.
    for (auto& port : m_ports) port = std::make_unique<ScriptedPort>();
    buildSettings().dispatchHost = buildSettings().payOrderHost = kLoopback;
    buildSettings().dispatchPort = port(Server::Dispatch);
    buildSettings().payOrderPort = port(Server::PayOrder);

    onRequest(Command::GameServerListRequest, [this](const Request&) {
        PB::ClientLoginServerResponseGameServer list;
        list.set_result(true);
        list.add_gameserverip(kLoopback);
        list.add_gameserverport(port(Server::Game));
        sendBytes(frame(Command::GameServerListResponse, list), Server::Dispatch);
    });
    onRequest(Command::LoginRequest, [this](const Request&) {
        // Looked up when the request arrives, so a test can change the answer up to that moment,
        // or empty it to leave the login unanswered.
        if (loginAnswer) send(Command::LoginResponse, *loginAnswer);
    });
}

ScriptedHall::~ScriptedHall() = default;

GameServer::BasicUserInfo ScriptedHall::user(uint64_t id, const std::string& nick, int64_t chips) {
    GameServer::BasicUserInfo user;
    user.set_userid(id);
    user.set_usernick(nick);
    user.set_useravatar("");
    user.set_usergender(GameServer::GENDER_1);
    user.set_userscore(chips);
    user.set_userexperience(0);
    return user;
}

GameServer::LoginResponse ScriptedHall::acceptedLogin(const GameServer::BasicUserInfo& me) {
    GameServer::LoginResponse response;
    response.set_result(GameServer::LOGIN_RESULT_SUCCESS);
    *response.mutable_basicuserinfo() = me;
    for (const int gameType : {257, 258, 259}) {
        GameServer::GameInfo* game = response.add_gameinfo();
        game->set_gametype(static_cast<GameServer::EnumGameType>(gameType));
        game->set_gametypestatus(GameServer::GAME_TYPE_STATUS_OPEN);
    }
    return response;
}

std::string ScriptedHall::frame(Command command, const Message& message) {
    // Partial serialisation lets a test build a frame from a message that lacks required fields.
    return frame(command, message.SerializePartialAsString());
}

std::string ScriptedHall::frame(Command command, const std::optional<std::string>& body) {
    PB::Packet packet = makePacket(command);
    if (body) packet.set_serialized(*body);

    std::string bytes(kPacketFrame.headerSize, '\0');
    // The length counts the packet without its header: a packet of 20 bytes is announced as 20,
    // though headerSize more bytes go out.
    writeWord(bytes.data(), static_cast<uint32_t>(packet.ByteSizeLong()));
    return bytes + packet.SerializeAsString();
}

std::string ScriptedHall::logicFrame(const Message& gameMessage) {
    return frame(Command::LogicData, inEnvelope(gameCommandOf(gameMessage), gameMessage));
}

void ScriptedHall::settle() {
    // An answer runs in the middle of readRequests, whose views point into the inbox. Settling
    // again from there would read into that same inbox, so the bytes just queue and the round in
    // progress carries them.
    if (m_answering) return;
    for (;;) {
        deliver();
        // Dispatching may make the client send again, so the loop ends only after a delivery that
        // left nothing to dispatch.
        if (NetworkMsgReceiver::sharedNetworkMsgReceiver()->PopRecvPacketQueue() == 0) break;
        // As a frame does after its messages, so that the screens show them.
        engine::Scheduler::shared().runCallsBeforeDrawing();
    }
}

void ScriptedHall::deliver() {
    if (m_answering) return;
    EXPECT_TRUE(await([this] { return exchange(); })) << "the client's connections do not come to rest";
}

// The client has its turn first, with all that the hall had sent by then: if the hall then finds nothing to read, to
// accept or to answer, neither side has more to say. Whatever the hall does costs another round. A server whose client
// waits for its receiver says no more until the receiver lets it go.
bool ScriptedHall::exchange() {
    const auto allPorts = {Server::Dispatch, Server::Game, Server::PayOrder};
    // Must be taken before the network thread gets its turn: bytes that leave later in this round
    // have not been seen by the client yet. A server that the receiver holds back counts as
    // delivered, or the wait could not end before the receiver is drained.
    const bool delivered = std::ranges::all_of(allPorts, [&](Server server) {
        return portOf(server).hasDelivered() ||
               NetworkMsgReceiver::sharedNetworkMsgReceiver()->isHoldingBack(sourceOf(server));
    });
    awaitNetworkThread();

    bool active = false;
    for (const Server server : allPorts) {
        ScriptedPort& port = portOf(server);
        const uint64_t before = port.activity();
        // Reads again after each accepted connection, so that what came with it is handled in the
        // same round.
        do {
            readRequests(server);
        } while (port.acceptNext());
        active |= port.activity() != before;
    }
    return delivered && !active;
}

void ScriptedHall::readRequests(Server server) {
    ScriptedPort& port = portOf(server);
    port.transfer();
    const FrameFormat format = server == Server::PayOrder ? kPayFrame : kPacketFrame;
    const auto consumed = cutFrames(format, port.inbox(), [&](std::string_view header, std::string_view body) {
        record(decode(server, header, body));
    });
    // Only whole frames are consumed; the start of an unfinished one stays for the next transfer.
    // If the bytes cannot be cut into frames, there is no count and the whole inbox is dropped.
    port.inbox().erase(0, consumed.value_or(std::string::npos));
}

void ScriptedHall::record(const Request& request) {
    // Heartbeats depend on real time, so they are only counted. Among the requests they would make
    // the recorded list differ from run to run.
    if (request.command == Command::Heartbeat) {
        ++m_heartbeats;
        return;
    }

    m_requests.push_back(request);
    // A copy, so that an answer may replace itself.
    if (const auto answer = m_answers[request.command]) {
        m_answering = true;
        answer(request);
        m_answering = false;
    }
}

void ScriptedHall::onRequest(Command command, std::function<void(const Request&)> answer) {
    // There is one answer for each command, so a new one replaces the old, including those set in
    // the constructor. An empty function leaves the request recorded but unanswered.
    m_answers[command] = std::move(answer);
}

void ScriptedHall::connect() {
    NetworkMsgSender::sharedNetworkMsgSender()->ConnectDispatch();
    // Settles before it clears, which is what carries the connection through; the requests made on
    // the way are then dropped.
    forgetRequests();
}

void ScriptedHall::logIn() {
    if (!isConnected()) connect();
    NetworkMsgSender::sharedNetworkMsgSender()->LoginGameServer(kLoginTypeGuest, "guest-account", "guest-password", "");
    forgetRequests();
}

void ScriptedHall::send(Command command, const Message& message) {
    EXPECT_TRUE(message.IsInitialized()) << message.GetTypeName() << " lacks a required field; sendBytes can send that";
    sendBytes(frame(command, message));
}

void ScriptedHall::send(Command command) {
    sendBytes(frame(command));
}

void ScriptedHall::sendLogic(const Message& gameMessage) {
    EXPECT_TRUE(gameMessage.IsInitialized()) << gameMessage.GetTypeName() << " lacks a required field";
    sendBytes(logicFrame(gameMessage));
}

void ScriptedHall::sendLogic(int32_t gameCommand, const Message& gameMessage) {
    // Takes any number for the message, even one that does not belong to its type. Only the
    // envelope is checked for required fields here, not the message inside.
    send(Command::LogicData, inEnvelope(gameCommand, gameMessage));
}

void ScriptedHall::sendBytes(std::string_view bytes, Server server) {
    // Outside an answer this also settles, so the connection state is current. Within an answer it
    // may still be out of date, which is why the check below lets that case pass.
    const bool connected = isConnected(server);
    EXPECT_TRUE(connected || m_answering) << "the client is not connected to that server";
    portOf(server).queue(bytes);
    settle();
}

size_t ScriptedHall::sendUndrained(std::string_view bytes, Server server) {
    portOf(server).queue(bytes);
    // Delivers without dispatching, so the messages pile up in the client's receiver. The result
    // is the number of bytes that the hall could not get rid of.
    deliver();
    return portOf(server).unsent();
}

// Unlike deliver, this does not insist that all bytes leave: it stops once nothing moves any more
// and returns what the client would not take. There is no deadline, so it runs for as long as
// either side makes progress.
size_t ScriptedHall::offer(std::string_view bytes) {
    ScriptedPort& port = portOf(Server::Game);
    port.queue(bytes);
    // A round in which the client dispatches nothing, the hall sends nothing and reads nothing finds both at rest.
    size_t unsent = 0;
    uint64_t activity = 0;
    size_t dispatched = 0;
    do {
        unsent = port.unsent();
        activity = port.activity();
        awaitNetworkThread();
        dispatched = NetworkMsgReceiver::sharedNetworkMsgReceiver()->PopRecvPacketQueue();
        readRequests(Server::Game);
    } while (dispatched > 0 || port.unsent() != unsent || port.activity() != activity);
    return port.unsent();
}

void ScriptedHall::cut(Server server) {
    // What was already under way arrives and is acted on before the cut; the second settle lets
    // the client notice the loss.
    settle();
    portOf(server).cut();
    settle();
}

void ScriptedHall::setListening(bool listening, Server server) {
    // Traffic comes to rest under the old setting first, so the change affects only what follows.
    // The same holds for the two methods below.
    deliver();
    portOf(server).setListening(listening);
}

void ScriptedHall::setReading(bool reading, Server server) {
    deliver();
    portOf(server).setReading(reading);
}

void ScriptedHall::narrowClientsSendBuffer(Server server) {
    deliver();
    portOf(server).narrowClientsSendBuffer();
}

bool ScriptedHall::isConnected(Server server) {
    // Asking can therefore run the client's message handlers.
    settle();
    return portOf(server).isConnected();
}

uint16_t ScriptedHall::port(Server server) const {
    return portOf(server).number();
}

bool ScriptedHall::take(Message& message, std::optional<Command> command) {
    const std::optional<int32_t> gameCommand = gameCommandOf(message);
    // An explicit command wins; otherwise a message with a game command is sought in the logic
    // envelope, and any other under its own request command.
    if (!command) command = gameCommand ? Command::LogicData : requestCommandOf(message);
    if (!command) {
        ADD_FAILURE() << "the client never sends a " << message.GetTypeName();
        return false;
    }

    settle();
    for (auto request = m_requests.begin(); request != m_requests.end(); ++request) {
        if (const std::optional<std::string> content = contentOf(*request, *command, gameCommand)) {
            EXPECT_TRUE(message.ParseFromString(*content)) << "the client sent a broken " << message.GetTypeName();
            // The oldest match is removed, so with two alike requests waiting, two calls yield
            // them in order and a third returns false. A match that does not parse fails the test
            // but is removed too. Erasing invalidates the iterator, hence the return at once.
            m_requests.erase(request);
            return true;
        }
    }
    return false;
}

void ScriptedHall::reportMissing(const Message& message) const {
    std::string waiting;
    for (const Request& request : m_requests) waiting += " " + std::to_string(numberOf(request.command));
    ADD_FAILURE() << "the client sent no " << message.GetTypeName() << "; the commands waiting are:" << waiting;
}

const std::vector<ScriptedHall::Request>& ScriptedHall::requests() {
    settle();
    // This is the live list: later traffic or a take changes it, so copy it to compare before and
    // after.
    return m_requests;
}

std::vector<Command> ScriptedHall::commands() {
    std::vector<Command> commands;
    for (const Request& request : requests()) commands.push_back(request.command);
    return commands;
}

void ScriptedHall::forgetRequests() {
    // Requests still on their way are brought in first; otherwise they would turn up after the
    // list was cleared.
    settle();
    m_requests.clear();
}

int ScriptedHall::awaitHeartbeats(int count) {
    // The count runs from the hall's creation, not from this call: with 2 already counted, asking
    // for 3 waits for one more. When patience runs out, the smaller count is returned for the
    // caller to judge.
    await([&] {
        deliver();
        return m_heartbeats >= count;
    });
    return m_heartbeats;
}
