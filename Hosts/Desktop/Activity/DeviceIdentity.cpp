#include "Hosts/Desktop/Activity/DeviceIdentity.h"

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Md5.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>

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

// Our drafts by name: "device-id.<serial>", which writeOnce() makes, and the temporary that Files::write fills before
// it renames that to the draft.
bool isDraft(std::string_view name) {
    const std::string prefix = fmt::format("{}.", kFileName);
    const std::string_view draft = name.substr(0, prefix.size() + kSerialLength);
    return draft.starts_with(prefix) && isSerial(std::string(draft.substr(prefix.size()))) &&
           (name.size() == draft.size() || engine::Files::isTemporaryOf(name, draft));
}

// What link(2) says on a filesystem without hard links (FAT, exFAT, some network and FUSE mounts).
bool hasNoLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == ENOSYS;
}

// What renameat2(2) says where the filesystem cannot rename without replacing.
bool hasNoMoveOnce(int error) {
    return error == EINVAL || error == ENOSYS;
}

// Never over a file that is there. A run that dies before the serial is written and synced leaves at most a part of
// one, which is refused as a damaged file is; no guest can have used that serial yet. Only for a filesystem that can
// neither link nor move a draft into place.
bool createOnce(const std::string& path, const std::string& content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return errno == EEXIST;
    const bool isWhole =
        write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size()) && fdatasync(file) == 0;
    close(file);
    if (!isWhole) unlink(path.c_str());
    return isWhole;
}

// Whole or not at all, and never over the serial of a run that started at the same time: that one is kept instead.
bool writeOnce(const std::string& path, const std::string& serial, DeviceIdentity::Place link,
               DeviceIdentity::Place move) {
    const std::string draft = fmt::format("{}.{}", path, serial);
    if (!engine::Files::write(draft, serial + "\n")) return false;
    const auto errorOf = [&](DeviceIdentity::Place place) {
        return place(draft.c_str(), path.c_str()) == 0 ? 0 : errno;
    };
    int error = errorOf(link);
    if (hasNoLinks(error)) error = errorOf(move);
    const bool isThere = error == 0 || error == EEXIST || (hasNoMoveOnce(error) && createOnce(path, serial + "\n"));
    unlink(draft.c_str());
    return isThere;
}

} // namespace

std::optional<DeviceIdentity> DeviceIdentity::of(const std::string& dataFolder, std::string* failure) {
    return of(dataFolder, failure, ::link);
}

int DeviceIdentity::moveOnce(const char* draft, const char* path) {
    return renameat2(AT_FDCWD, draft, AT_FDCWD, path, RENAME_NOREPLACE);
}

std::optional<DeviceIdentity> DeviceIdentity::of(const std::string& dataFolder, std::string* failure, Place link,
                                                 Place move) {
    const std::string path = dataFolder + kFileName;
    const auto fail = [failure](std::string reason) {
        if (failure) *failure = std::move(reason);
        return std::nullopt;
    };
    // A draft lives from its write to its placing, a moment, as a temporary of Files::write does.
    engine::Files::removeDeadFiles(dataFolder, isDraft);
    if (!engine::Files::isThere(path) && !writeOnce(path, randomSerial(), link, move)) {
        return fail(fmt::format("cannot write {}", path));
    }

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
