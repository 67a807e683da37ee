/*
 * Folds a buffer into a 64-bit hash, one mixed word of up to eight bytes at a time; the 32-bit
 * hash is reduced from that result.
 */
#include "Classes/AppFrame/Helpers/FastHash.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::uint64_t kMultiplier = 0x880355f21e6d1965;
constexpr std::uint64_t kMixMultiplier = 0x2127599bf4325c37;
constexpr std::size_t kWordSize = 8;

std::uint64_t mix(std::uint64_t value) {
    value = (value ^ (value >> 23)) * kMixMultiplier;
    return value ^ (value >> 47);
}

// Puts the first byte lowest whatever the machine's byte order; a short tail leaves the high bytes
// 0, so 01 02 gives 0x0201.
std::uint64_t littleEndianWord(std::span<const std::uint8_t> bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) word |= std::uint64_t{bytes[i]} << (8 * i);
    return word;
}

} // namespace

std::uint64_t fasthash64(const void* data, std::size_t length, std::uint64_t seed) {
    const std::span bytes(static_cast<const std::uint8_t*>(data), length);
    // The length goes in because a tail and the same tail with zero bytes added make the same
    // word.
    std::uint64_t hash = seed ^ (length * kMultiplier);
    for (std::size_t offset = 0; offset < length; offset += kWordSize) {
        const std::uint64_t word = littleEndianWord(bytes.subspan(offset, std::min(kWordSize, length - offset)));
        hash = (hash ^ mix(word)) * kMultiplier;
    }
    return mix(hash);
}

std::uint32_t fasthash32(const void* data, std::size_t length, std::uint32_t seed) {
    const std::uint64_t hash = fasthash64(data, length, seed);
    // The low half minus the high half, modulo 2^32.
    return static_cast<std::uint32_t>(hash - (hash >> 32));
}
