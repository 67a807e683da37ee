// The names and addresses of the device's network interfaces. This platform does not reveal them: the tables stay
// empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr std::size_t kMaxInterfaces = 32;

extern std::array<std::string, kMaxInterfaces> if_names;
extern std::array<std::string, kMaxInterfaces> hw_addrs;
extern std::array<std::string, kMaxInterfaces> ip_names;
extern std::array<std::uint32_t, kMaxInterfaces> ip_addrs;

void InitAddresses();
void FreeAddresses();

inline void GetIPAddresses() {}
inline void GetHWAddresses() {}

// Not the host's answer, which DeviceBridge::GetMACAddresses gives.
inline std::string GetMACAddresses() {
    return {};
}
