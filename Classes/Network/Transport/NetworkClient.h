// Owns the connections to the dispatch, game ("room") and pay-order ("Tarnwick") servers, on the network thread.
// Packets reach it as posts and are routed by command; what comes back goes into the receiver's queue.
#pragma once

#include "Classes/Network/Command.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/Transport/Framing.h"
#include "Classes/Network/Transport/NetworkApplication.h"
#include "Classes/Network/Transport/XmppSocket.h"
#include "Platform/Threading/Message.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace PB {
class Packet;
}

class NetworkClient final : public NetworkApplication, public threading::SlotHolder, public threading::MessageHandler {
public:
    // A server that leaves more than this unread is lost, as one whose connection broke; and so is one for which more
    // than this waits for the network thread, which then takes no more for it. A hall reads what a client sends as it
    // comes, a few small requests a second, and the network thread writes them as they come, so that even a burst
    // waits in the system's buffers rather than here: 4 MiB are 64 of the largest frames and minutes of a client's
    // requests, and the smallest requests wait as posts of some 50 MiB at most. Without the bound, a server that reads
    // nothing, or whose answers make the client ask faster than the network thread writes, keeps in the client all
    // that the client sends it.
    static constexpr size_t kMostUnsentBytes = size_t{4} * 1024 * 1024;

    NetworkClient();

    // These three are for other threads.
    void SendMsgToNetwork(const PB::Packet& packet);
    // Ends the message loop, after everything posted before.
    void stop();
    // Reads on from every server that waited for the receiver (see NetworkMsgReceiver::holdBackIfBehind).
    void resumeReading();

    void OnMessage(threading::Message& message) override;
    void DispatchCloseSocket();

private:
    struct Link {
        const char* name;
        NetworkMsgReceiver::Source source;
        threading::SocketAddress address;
        std::unique_ptr<XmppSocket> socket;
        std::string received; // not yet cut into frames
        bool waiting = false; // for the receiver's word to read on
        // The bytes of the frames posted for the link and not yet handled, and whether one was refused for them. Any
        // thread.
        std::atomic<size_t> posted = 0;
        std::atomic<bool> overrun = false;
        // Counts the connects, so that a refusal is held against the connection it was made for. Any thread.
        std::atomic<uint64_t> connection = 0;

        bool isOpen() const { return socket && socket->state() == AsyncSocket::State::Open; }
    };

    using Slot = void (NetworkClient::*)();
    struct Slots {
        Slot connected;
        Slot read;
        Slot closed;
    };

    // The number of bytes consumed; nothing when the stream cannot be followed any further.
    using Consumed = std::optional<size_t>;
    using Cutter = Consumed (NetworkClient::*)(std::string_view);

    // A packet posted to the network thread.
    struct Posted;

    // Receives the posts that a closing game server must not discard with the client's own.
    class Errands final : public threading::MessageHandler {
        void OnMessage(threading::Message& message) override;
    };

    void Init();
    // The link that a request goes out on; null for the client's own commands.
    Link* linkOf(Command command);
    void postErrand(std::function<void()> errand);
    void handleControl(Command command, const PB::Packet* packet);
    void SendMsgToGUI(const PB::Packet& packet);
    void postEvent(Command event);
    void sendHeartbeat();

    // Connecting
    void ConnectDispatch();
    void ConnectRoom(const std::string& ip, uint32_t port);
    void ConnectTarnwick();
    void DisconnectRoom();
    void connect(Link& link, const std::string& host, uint32_t port, Slots slots);

    void OnDispatchSocketConnected() { postEvent(Command::DispatchConnected); }
    void OnDispatchSocketRead() { read(m_dispatch, &NetworkClient::HandleDispatchData); }
    void OnDispatchSocketClosed() { postEvent(Command::DispatchClosed); }
    void OnRoomSocketConnected();
    void OnRoomSocketRead() { read(m_room, &NetworkClient::HandleRoomData); }
    void OnRoomSocketClosed();
    void OnTarnwickSocketConnected() { postEvent(Command::TarnwickConnected); }
    void OnTarnwickSocketRead() { read(m_tarnwick, &NetworkClient::HandleTarnwickData); }
    void OnTarnwickSocketClosed() { postEvent(Command::TarnwickClosed); }

    // Writing
    void SendToDispatch(const PB::Packet& packet);
    void SendToRoom(const PB::Packet& packet);
    void SendToTarnwick(const PB::Packet& packet);
    void SendToDispatch(const char* frame, size_t length);
    void SendToRoom(const char* frame, size_t length);
    void SendToTarnwick(const char* frame, size_t length);
    template <class Body>
    std::optional<size_t> buildFrame(FrameFormat format, uint32_t command, const Body& body);
    static bool write(Link& link, const char* frame, size_t length);
    static void loseOverrun(Link& link, uint64_t connection);

    // Reading
    void read(Link& link, Cutter cutter);
    Consumed HandleDispatchData(std::string_view bytes) { return cutPackets(bytes); }
    Consumed HandleRoomData(std::string_view bytes) { return cutPackets(bytes); }
    Consumed HandleTarnwickData(std::string_view bytes);
    Consumed cutPackets(std::string_view bytes);
    static void ClearBuffer(std::string& buffer, size_t consumed) { buffer.erase(0, consumed); }

    static constexpr size_t kSendBufferSize = 65536;

    Errands m_errands;
    Link m_dispatch{"dispatch", NetworkMsgReceiver::Source::Dispatch};
    Link m_tarnwick{"pay-order", NetworkMsgReceiver::Source::PayOrder};
    Link m_room{"game", NetworkMsgReceiver::Source::GameServer};
    std::array<char, kSendBufferSize> m_sendBuffer{};
};
