// The fasthash function, with which the client signs its requests.
#pragma once

#include <cstddef>
#include <cstdint>

std::uint64_t fasthash64(const void* data, std::size_t length, std::uint64_t seed);
std::uint32_t fasthash32(const void* data, std::size_t length, std::uint32_t seed);
