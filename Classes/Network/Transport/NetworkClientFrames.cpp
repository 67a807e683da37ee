// The network client's bytes: packets into frames on the way out, frames into packets on the way in.
#include "Classes/Network/Transport/NetworkClient.h"

#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/Packet.h"
#include "Classes/Network/QuietParse.h"
#include "Platform/Engine/Services/Log.h"
#include "Tarnwick/VorinPay.pb.h"

#include <algorithm>

namespace {

constexpr size_t kReadChunkSize = 4096;

} // namespace

// Returns the length of the frame in the send buffer; all of its header but the length is zero.
template <class Body>
std::optional<size_t> NetworkClient::buildFrame(FrameFormat format, uint32_t command, const Body& body) {
    const size_t length = body.ByteSizeLong();
    if (length > m_sendBuffer.size() - format.headerSize) {
        engine::log("Request {} is not sent: its {} bytes do not fit the send buffer", command, length);
        return std::nullopt;
    }

    std::fill_n(m_sendBuffer.begin(), format.headerSize, '\0');
    writeWord(m_sendBuffer.data() + format.lengthOffset, static_cast<uint32_t>(length));
    body.SerializePartialToArray(m_sendBuffer.data() + format.headerSize, static_cast<int>(length));
    return format.headerSize + length;
}

void NetworkClient::SendToDispatch(const PB::Packet& packet) {
    if (const auto length = buildFrame(kPacketFrame, packet.command(), packet)) {
        SendToDispatch(m_sendBuffer.data(), *length);
    }
}

void NetworkClient::SendToRoom(const PB::Packet& packet) {
    if (const auto length = buildFrame(kPacketFrame, packet.command(), packet))
        SendToRoom(m_sendBuffer.data(), *length);
}

void NetworkClient::SendToTarnwick(const PB::Packet& packet) {
    REQVorinPayConn request;
    if (commandOf(packet) != Command::PayOrderRequest) {
        engine::log("Error! invalid tarn wick cmd[{}]", packet.command());
    } else if (!parseQuietly(request, packet.serialized())) {
        engine::log("Error! parse REQVorinPayConn");
    } else if (const auto length = buildFrame(kPayFrame, packet.command(), request)) {
        writeWord(m_sendBuffer.data(), packet.command());
        SendToTarnwick(m_sendBuffer.data(), *length);
    }
}

// A frame for a connection that is not open is dropped, also where it starts a connect.
void NetworkClient::SendToDispatch(const char* frame, size_t length) {
    if (!write(m_dispatch, frame, length)) ConnectDispatch();
}

void NetworkClient::SendToRoom(const char* frame, size_t length) {
    write(m_room, frame, length);
}

void NetworkClient::SendToTarnwick(const char* frame, size_t length) {
    if (!write(m_tarnwick, frame, length)) ConnectTarnwick();
}

bool NetworkClient::write(Link& link, const char* frame, size_t length) {
    if (!link.isOpen()) return false;
    link.socket->Write(frame, length);
    if (link.socket->unsentBytes() > kMostUnsentBytes) {
        engine::log("Closing the {} connection: it leaves more than {} bytes unread", link.name, kMostUnsentBytes);
        link.socket->Close();
    }
    return true;
}

// The requests refused for the link are lost, and so is the connection that it had when they were refused, as when a
// write fails. A newer one, which the player may have come back on since, is kept.
void NetworkClient::loseOverrun(Link& link, uint64_t connection) {
    link.overrun = false;
    if (link.connection != connection || !link.isOpen()) return;
    engine::log("Closing the {} connection: more than {} bytes wait for it", link.name, kMostUnsentBytes);
    link.socket->Close();
}

// A link that stops reading hears from its socket again only once it reads on, so a server left unread while too much
// waits for the GL thread waits for the receiver's word.
void NetworkClient::read(Link& link, Cutter cutter) {
    NetworkMsgReceiver* const receiver = NetworkMsgReceiver::sharedNetworkMsgReceiver();
    std::array<char, kReadChunkSize> chunk;
    const auto waits = [&] { return link.waiting = receiver->holdBackIfBehind(link.source); };
    for (size_t count = 0; !waits() && link.socket->Read(chunk.data(), chunk.size(), &count);) {
        link.received.append(chunk.data(), count);

        const Consumed consumed = (this->*cutter)(link.received);
        if (!consumed) {
            engine::log("Closing the {} connection: a frame announces more than {} bytes", link.name, kMaxIncomingBody);
            link.socket->Close();
            return;
        }
        ClearBuffer(link.received, *consumed);
    }
}

NetworkClient::Consumed NetworkClient::cutPackets(std::string_view bytes) {
    PB::Packet packet;
    return cutFrames(kPacketFrame, bytes, [&](std::string_view, std::string_view body) {
        // Under one of the client's own commands a server could pose as the host, or fake a connection event.
        if (parseQuietly(packet, body) && !isClientsOwn(commandOf(packet))) SendMsgToGUI(packet);
    });
}

NetworkClient::Consumed NetworkClient::HandleTarnwickData(std::string_view bytes) {
    return cutFrames(kPayFrame, bytes, [this](std::string_view header, std::string_view body) {
        ACKVorinPayConn answer;
        if (readWord(header.data()) == numberOf(Command::PayOrderResponse) && parseQuietly(answer, body)) {
            SendMsgToGUI(makePacket(Command::PayOrderResponse, answer));
        }
    });
}
