// A client's connection, as the hall's services see it.
#pragma once

#include "Tools/LocalHall/Core/User.h"

namespace localhall {

class Peer {
public:
    virtual ~Peer() = default;
    virtual void send(Command command, const google::protobuf::MessageLite& message) = 0;
    // The connection ends after the present request or timer has been dealt with.
    virtual void close() = 0;

    User* user = nullptr; // Once logged in.
};

} // namespace localhall
