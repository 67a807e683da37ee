#include "Classes/AppFrame/Device/InterfaceAddresses.h"

std::array<std::string, kMaxInterfaces> if_names;
std::array<std::string, kMaxInterfaces> hw_addrs;
std::array<std::string, kMaxInterfaces> ip_names;
std::array<std::uint32_t, kMaxInterfaces> ip_addrs;

void InitAddresses() {
    if_names = {};
    hw_addrs = {};
    ip_names = {};
    ip_addrs = {};
}

void FreeAddresses() {
    InitAddresses();
}
