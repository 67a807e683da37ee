// The one way the client parses a message, whether a peer sent it or the client posted it to itself.
#pragma once

#include <google/protobuf/message_lite.h>

#include <string_view>

// False for broken bytes and for a missing required field. Unlike ParseFromArray it logs nothing, so a peer cannot
// flood the log; where a failure of the client's own message is worth a line, the caller writes it.
inline bool parseQuietly(google::protobuf::MessageLite& message, std::string_view bytes) {
    return message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) && message.IsInitialized();
}
