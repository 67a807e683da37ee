// Which command a message travels under, so that tests need not repeat what its class already says.
#pragma once

#include "Classes/Network/Command.h"

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <optional>

// For what the client sends bare. Of two commands that carry the same class, the lower.
std::optional<Command> requestCommandOf(const google::protobuf::MessageLite& message);

// For what travels in the logic envelope, either way.
std::optional<int32_t> gameCommandOf(const google::protobuf::MessageLite& message);
