// A message as a newer schema would send it: with a field that this one does not know, of `bytes` bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

template <class Message>
Message withUnknownField(Message message, std::size_t bytes) {
    const auto varint = [](uint64_t value) {
        std::string encoded;
        for (; value >= 0x80; value >>= 7) encoded += static_cast<char>((value & 0x7f) | 0x80);
        return encoded + static_cast<char>(value);
    };
    constexpr uint64_t kUnknownField = 1000;
    const std::string wire =
        message.SerializePartialAsString() + varint(kUnknownField << 3 | 2) + varint(bytes) + std::string(bytes, 'u');
    EXPECT_TRUE(message.ParsePartialFromString(wire));
    return message;
}
