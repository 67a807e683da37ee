// Bytes as hexadecimal text, for digests and keys.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>

namespace engine {

inline std::string toHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace engine
