// The two wire formats. Both are a header of little-endian 32-bit words, one of them the length of the body, and then
// the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct FrameFormat {
    size_t headerSize;
    size_t lengthOffset;
};

// Dispatch and game server: the length, then a PB::Packet.
inline constexpr FrameFormat kPacketFrame{.headerSize = 4, .lengthOffset = 0};
// Pay-order server: the command, the length and a reserved word, then a bare message.
inline constexpr FrameFormat kPayFrame{.headerSize = 12, .lengthOffset = 4};

inline constexpr size_t kMaxIncomingBody = size_t{4} * 1024 * 1024;

inline uint32_t readWord(const char* bytes) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return word;
}

inline void writeWord(char* bytes, uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(word >> (8 * i));
}

// Calls `onFrame(header, body)` for each complete frame at the front of the bytes and returns how many bytes those
// were. Returns nothing on reaching a frame that announces more than kMaxIncomingBody.
template <class OnFrame>
std::optional<size_t> cutFrames(FrameFormat format, std::string_view bytes, OnFrame onFrame) {
    std::string_view rest = bytes;
    while (rest.size() >= format.headerSize) {
        const size_t length = readWord(rest.data() + format.lengthOffset);
        if (length > kMaxIncomingBody) return std::nullopt;
        if (rest.size() - format.headerSize < length) break;

        onFrame(rest.substr(0, format.headerSize), rest.substr(format.headerSize, length));
        rest.remove_prefix(format.headerSize + length);
    }
    return bytes.size() - rest.size();
}
