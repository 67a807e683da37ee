#include "Tools/LocalHall/Servers/PacketConversation.h"

#include "Classes/Network/Packet.h"
#include "Classes/Network/Transport/Framing.h"

namespace localhall {
namespace {

// No client's send buffer holds more, and what is passed on to other clients must fit their limit.
constexpr std::size_t kLargestPacket = 65532;

} // namespace

PacketConversation::PacketConversation(Connection& connection, const Router& router, std::function<void(Peer&)> onGone,
                                       const World& world)
    : m_connection(connection), m_router(router), m_onGone(std::move(onGone)), m_world(world) {}

std::size_t PacketConversation::onBytes(std::string_view bytes) {
    const auto used = cutFrames(kPacketFrame, bytes, [this](std::string_view, std::string_view frame) {
        if (!m_closed && !handle(frame)) close();
    });
    if (!used) close();
    return used.value_or(bytes.size());
}

bool PacketConversation::handle(std::string_view frame) {
    PB::Packet packet;
    return frame.size() <= kLargestPacket && packet.ParseFromArray(frame.data(), static_cast<int>(frame.size())) &&
           m_router.dispatch(*this, commandOf(packet), packet.serialized());
}

void PacketConversation::send(Command command, const google::protobuf::MessageLite& message) {
    PB::Packet packet = makePacket(command);
    packet.set_serialized(m_world.bytesOf(message));
    std::string frame(kPacketFrame.headerSize, '\0');
    writeWord(frame.data(), static_cast<std::uint32_t>(packet.ByteSizeLong()));
    packet.AppendToString(&frame);
    m_connection.write(frame);
    if (m_world.options.overhear) m_world.options.overhear(frame.substr(kPacketFrame.headerSize));
}

void PacketConversation::close() {
    m_closed = true;
    m_connection.close();
}

} // namespace localhall
