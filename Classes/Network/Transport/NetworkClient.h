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

    // Receives the posts that a closing game server must not discard with the client's own.
    class Errands final : public threading::MessageHandler {
        void OnMessage(threading::Message& message) override;
    };

    void Init();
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
