// The envelope in which everything travels, on the wire and between the client's threads.
#pragma once

#include "Classes/Network/Command.h"
#include "packet.pb.h"

inline Command commandOf(const PB::Packet& packet) {
    return static_cast<Command>(packet.command());
}

inline PB::Packet makePacket(Command command) {
    PB::Packet packet;
    packet.set_version(0);
    packet.set_command(numberOf(command));
    return packet;
}

// A required field that the message lacks is simply missing from the bytes.
inline PB::Packet makePacket(Command command, const google::protobuf::MessageLite& message) {
    PB::Packet packet = makePacket(command);
    packet.set_serialized(message.SerializePartialAsString());
    return packet;
}
