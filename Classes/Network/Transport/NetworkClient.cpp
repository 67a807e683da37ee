// The network client's posts, connections and heartbeat. Its bytes are in NetworkClientFrames.cpp.
#include "Classes/Network/Transport/NetworkClient.h"

#include "BuildSettings.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/Packet.h"
#include "Classes/Network/QuietParse.h"
#include "ClientGameServer/clientgameserver.pb.h"
#include "Platform/Engine/Services/Log.h"

#include <chrono>
#include <limits>
#include <utility>

namespace {

// Short, but still a post: the first heartbeat leaves from the loop and not from within the
// socket's signal.
constexpr std::chrono::milliseconds kFirstHeartbeatDelay{1};
constexpr std::chrono::milliseconds kHeartbeatPeriod{30000};

// A name is looked up only until it is known.
bool resolveInto(threading::SocketAddress& address, const std::string& host, uint32_t port) {
    // Checked before narrowing to 16 bits, which would turn port 70000 into 4464.
    if (port > std::numeric_limits<uint16_t>::max()) return false;
    if (address.host() != host || address.port() != port) address = {host, static_cast<uint16_t>(port)};
    return address.resolve();
}

// Counts its bytes among those that wait for its link until it is gone, whether handled or dropped.
class PostedBytes {
public:
    // A null count is allowed and makes the object count nothing, as for commands that go to no
    // link.
    PostedBytes(std::atomic<size_t>* count, size_t bytes) : m_count(count), m_bytes(bytes) {
        if (m_count) *m_count += m_bytes;
    }
    // The source gives up its pointer, so the bytes are subtracted once, by the last holder,
    // however often the payload is moved.
    PostedBytes(PostedBytes&& other) noexcept
        : m_count(std::exchange(other.m_count, nullptr)), m_bytes(other.m_bytes) {}
    PostedBytes& operator=(PostedBytes&&) = delete;
    ~PostedBytes() {
        if (m_count) *m_count -= m_bytes;
    }

private:
    std::atomic<size_t>* m_count;
    size_t m_bytes;
};

} // namespace

// The bytes stay counted as long as this payload lives, so removing a post frees its share just as
// handling it does.
struct NetworkClient::Posted {
    PB::Packet packet;
    PostedBytes bytes;
};

// Without an own thread the client is bound to the loop of the thread that constructs it.
NetworkClient::NetworkClient() : NetworkApplication(false) {
    engine::log("NetworkClient::NetworkClient");
    Init();
}

void NetworkClient::Init() {
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    NetworkMsgReceiver::sharedNetworkMsgReceiver()->setNetworkClient(this);
}

void NetworkClient::SendMsgToNetwork(const PB::Packet& packet) {
    if (commandOf(packet) == Command::HostResult) {
        // It may be the only word of a paid purchase.
        postErrand([this, packet] { SendMsgToGUI(packet); });
        return;
    }

    Link* const link = linkOf(commandOf(packet));
    // Counts the frame as it will be written: a packet of 100 bytes counts as 104. A command
    // without a link counts as 0 and is not bounded.
    const size_t bytes = link ? kPacketFrame.headerSize + packet.ByteSizeLong() : 0;
    // With 4194300 bytes waiting, a frame of 104 would pass the limit of 4194304, so the packet is
    // dropped.
    if (link && link->posted + bytes > kMostUnsentBytes) {
        // Only the first refusal posts an errand; later ones find the flag set until loseOverrun
        // clears it.
        if (!link->overrun.exchange(true)) {
            postErrand([link, connection = link->connection.load()] { loseOverrun(*link, connection); });
        }
        return;
    }
    thread().post(this, packet.command(),
                  threading::makePayload(Posted{packet, {link ? &link->posted : nullptr, bytes}}));
}

NetworkClient::Link* NetworkClient::linkOf(Command command) {
    if (command == Command::PayOrderRequest) return &m_tarnwick;
    if (goesToGameServer(command)) return &m_room;
    if (goesToDispatch(command)) return &m_dispatch;
    return nullptr;
}

void NetworkClient::stop() {
    // As an errand it also survives the closing of the game server, which would remove a post
    // addressed to the client.
    postErrand([this] { thread().stop(); });
}

void NetworkClient::resumeReading() {
    // An errand, since a closing game server removes the client's own posts: the next connection may be the one that
    // waits.
    postErrand([this] {
        for (const auto& [link, readOn] : {std::pair{&m_dispatch, &NetworkClient::OnDispatchSocketRead},
                                           std::pair{&m_room, &NetworkClient::OnRoomSocketRead},
                                           std::pair{&m_tarnwick, &NetworkClient::OnTarnwickSocketRead}}) {
            // The flag is cleared before reading, because the read sets it again if the receiver
            // still holds the link back. Clearing it afterwards would lose that, and the link
            // would never be resumed.
            if (link->socket && std::exchange(link->waiting, false)) (this->*readOn)();
        }
    });
}

void NetworkClient::postErrand(std::function<void()> errand) {
    // Addressed to m_errands rather than to the client, which puts it out of reach of
    // removePosts(this) in OnRoomSocketClosed.
    thread().post(&m_errands, 0, threading::makePayload(std::move(errand)));
}

void NetworkClient::Errands::OnMessage(threading::Message& message) {
    (*message.dataAs<std::function<void()>>())();
}

// The post's ID is the command. A post without a payload, such as a due heartbeat, yields no
// packet and so falls through to handleControl.
void NetworkClient::OnMessage(threading::Message& message) {
    const auto command = static_cast<Command>(message.id);
    const Posted* posted = message.dataAs<Posted>();
    const PB::Packet* packet = posted ? &posted->packet : nullptr;

    if (packet && command == Command::PayOrderRequest) {
        SendToTarnwick(*packet);
    } else if (packet && goesToGameServer(command)) {
        SendToRoom(*packet);
    } else if (packet && goesToDispatch(command)) {
        SendToDispatch(*packet);
    } else {
        handleControl(command, packet);
    }
}

void NetworkClient::handleControl(Command command, const PB::Packet* packet) {
    switch (command) {
    case Command::ConnectDispatch: ConnectDispatch(); break;
    case Command::ConnectTarnwick: ConnectTarnwick(); break;
    case Command::DisconnectRoom: DisconnectRoom(); break;
    case Command::HeartbeatDue: sendHeartbeat(); break;
    case Command::ConnectRoom:
        // The only control command that needs a body, for the address; without a readable one the
        // order is ignored.
        if (GameServer::ConnectGameServer order; packet && parseQuietly(order, packet->serialized())) {
            ConnectRoom(order.ip(), order.port());
        }
        break;
    default: break;
    }
}

void NetworkClient::SendMsgToGUI(const PB::Packet& packet) {
    NetworkMsgReceiver::sharedNetworkMsgReceiver()->PushRecvPacketQueue(packet);
}

// Connection events take the same way to the receiver as packets from the servers, so they are
// pushed in the order in which things happen.
void NetworkClient::postEvent(Command event) {
    SendMsgToGUI(makePacket(event));
}

void NetworkClient::ConnectDispatch() {
    connect(m_dispatch, buildSettings().dispatchHost, static_cast<uint32_t>(buildSettings().dispatchPort),
            {&NetworkClient::OnDispatchSocketConnected, &NetworkClient::OnDispatchSocketRead,
             &NetworkClient::OnDispatchSocketClosed});
}

void NetworkClient::ConnectRoom(const std::string& ip, uint32_t port) {
    connect(
        m_room, ip, port,
        {&NetworkClient::OnRoomSocketConnected, &NetworkClient::OnRoomSocketRead, &NetworkClient::OnRoomSocketClosed});
}

void NetworkClient::ConnectTarnwick() {
    connect(m_tarnwick, buildSettings().payOrderHost, static_cast<uint32_t>(buildSettings().payOrderPort),
            {&NetworkClient::OnTarnwickSocketConnected, &NetworkClient::OnTarnwickSocketRead,
             &NetworkClient::OnTarnwickSocketClosed});
}

void NetworkClient::connect(Link& link, const std::string& host, uint32_t port, Slots slots) {
    // An open predecessor reports its end as it goes.
    ++link.connection;
    link.socket = std::make_unique<XmppSocket>(true);
    // The start of a frame left over from the old stream would otherwise be joined to the new one,
    // and its bytes read as a wrong length.
    link.received.clear();
    link.waiting = false;

    // The slots are attached before Connect, so that no signal it raises is missed.
    link.socket->connected.connect(this, slots.connected);
    link.socket->readable.connect(this, slots.read);
    link.socket->closed.connect(this, slots.closed);

    // An address that cannot be resolved is reported through the closed slot, so the receiver sees
    // the same event as for a lost connection.
    if (resolveInto(link.address, host, port)) {
        link.socket->Connect(link.address);
    } else {
        (this->*slots.closed)();
    }
}

// With an open socket the report is left to OnRoomSocketClosed; in the other cases RoomClosed is
// posted here, even if there was no connection at all.
void NetworkClient::DisconnectRoom() {
    if (m_room.isOpen()) {
        m_room.socket->Close();
        return;
    }
    // A connect still under way is called off, or the connection would come up after its end had been reported.
    if (m_room.socket && m_room.socket->isConnecting()) m_room.socket.reset();
    postEvent(Command::RoomClosed);
}

void NetworkClient::DispatchCloseSocket() {
    const auto state = m_dispatch.socket ? m_dispatch.socket->state() : AsyncSocket::State::Closed;
    engine::log("NetworkClient::DispatchCloseSocket dispatch socket state = {}", static_cast<int>(state));
    if (m_dispatch.isOpen()) m_dispatch.socket->Close();
}

void NetworkClient::OnRoomSocketConnected() {
    postEvent(Command::RoomConnected);
    thread().postDelayed(kFirstHeartbeatDelay, this, numberOf(Command::HeartbeatDue));
}

void NetworkClient::OnRoomSocketClosed() {
    // Drops the waiting requests and the delayed heartbeat, which would otherwise run on beside
    // the chain of the next connection. This covers all posts addressed to the client, including
    // those for the other two servers.
    thread().removePosts(this);
    postEvent(Command::RoomClosed);
}

void NetworkClient::sendHeartbeat() {
    // Each heartbeat posts the next, so returning here ends the chain; OnRoomSocketConnected
    // starts a new one.
    if (!m_room.isOpen()) return;
    SendToRoom(makePacket(Command::Heartbeat));
    // The write may have found the server lost, which ends the chain.
    if (m_room.isOpen()) thread().postDelayed(kHeartbeatPeriod, this, numberOf(Command::HeartbeatDue));
}
