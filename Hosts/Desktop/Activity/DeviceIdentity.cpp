#include "Hosts/Desktop/Activity/DeviceIdentity.h"

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Md5.h"

#include <algorithm>
#include <random>

namespace desktop {
namespace {

constexpr char kFileName[] = "device-id";
constexpr std::size_t kSerialLength = 15;

bool isSerial(const std::string& text) {
    return text.size() == kSerialLength && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string randomSerial() {
    std::random_device source;
    std::uniform_int_distribution<int> digit('0', '9');
    std::string serial(kSerialLength, '0');
    std::ranges::generate(serial, [&] { return static_cast<char>(digit(source)); });
    return serial;
}

} // namespace

std::optional<DeviceIdentity> DeviceIdentity::of(const std::string& dataFolder) {
    const std::string path = dataFolder + kFileName;
    std::string serial = engine::Files::shared().read(path).value_or("").substr(0, kSerialLength);
    if (!isSerial(serial)) {
        serial = randomSerial();
        if (!engine::Files::write(path, serial + "\n")) return std::nullopt;
    }
    return DeviceIdentity(serial);
}

std::string DeviceIdentity::macAddress() const {
    constexpr std::size_t kDerivedBytes = 5;
    const std::string digits = engine::md5Hex("mac " + m_serial);
    std::string address = "02"; // Locally administered: no real card has it.
    for (std::size_t i = 0; i < kDerivedBytes; ++i) address += ":" + digits.substr(2 * i, 2);
    return address;
}

std::string DeviceIdentity::socialUserId() const {
    constexpr std::size_t kHexDigits = 12;
    return std::to_string(std::stoull(engine::md5Hex("social " + m_serial).substr(0, kHexDigits), nullptr, 16));
}

} // namespace desktop
