#include "Hosts/Desktop/Activity/DeviceIdentity.h"

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Md5.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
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

bool isAbsent(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
}

// Whole or not at all, and never over the serial of a run that started at the same time: that one is kept instead.
bool writeOnce(const std::string& path, const std::string& serial) {
    const std::string draft = fmt::format("{}.{}", path, serial);
    if (!engine::Files::write(draft, serial + "\n")) return false;
    const bool isThere = link(draft.c_str(), path.c_str()) == 0 || errno == EEXIST;
    unlink(draft.c_str());
    return isThere;
}

} // namespace

std::optional<DeviceIdentity> DeviceIdentity::of(const std::string& dataFolder, std::string* failure) {
    const std::string path = dataFolder + kFileName;
    const auto fail = [failure](std::string reason) {
        if (failure) *failure = std::move(reason);
        return std::nullopt;
    };
    if (isAbsent(path) && !writeOnce(path, randomSerial())) return fail(fmt::format("cannot write {}", path));

    // The settings and the saved login belong to the guest of this serial; a new one would leave them behind for good.
    // A serial and its line end, with room for blanks; a longer file holds no serial, and is not read on.
    constexpr std::size_t kMostFileBytes = 64;
    const std::string serial = engine::Files::shared().read(path, kMostFileBytes).value_or("").substr(0, kSerialLength);
    if (!isSerial(serial)) {
        return fail(fmt::format("cannot read the device's serial number from {}, which is kept as it is: a new "
                                "number would make this device a new guest",
                                path));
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
