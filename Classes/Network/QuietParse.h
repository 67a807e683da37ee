// Parsing of what a peer has sent.
#pragma once

#include <google/protobuf/message_lite.h>

#include <string_view>

// False for broken bytes and for a missing required field. Unlike ParseFromArray it logs nothing, so a peer cannot
// flood the log.
inline bool parseQuietly(google::protobuf::MessageLite& message, std::string_view bytes) {
    return message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) && message.IsInitialized();
}
