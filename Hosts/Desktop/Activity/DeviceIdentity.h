// What stands in for a phone's numbers: a random identity that lives as long as the data folder does.
#pragma once

#include <optional>
#include <string>

namespace desktop {

class DeviceIdentity {
public:
    // Creates the identity on first use, and never replaces one: a file that holds no serial is left as it is. Nothing
    // when it cannot be stored or read; `failure` then says why, naming the file.
    static std::optional<DeviceIdentity> of(const std::string& dataFolder, std::string* failure = nullptr);
    // As above, with the calls that put a new serial's whole draft in place, never over a file that is there: link(2),
    // and where the filesystem has no hard links, `move`. Only where both fail so, the serial is created in place.
    using Place = int (*)(const char* draft, const char* path);
    static std::optional<DeviceIdentity> of(const std::string& dataFolder, std::string* failure, Place link,
                                            Place move = moveOnce);
    // A rename that never replaces a file that is there, which FAT and exFAT offer though they have no hard links.
    static int moveOnce(const char* draft, const char* path);

    // Fifteen decimal digits, like a phone's serial number.
    const std::string& serial() const { return m_serial; }
    std::string macAddress() const;
    // Derived one way, since the serial opens the guest account.
    std::string socialUserId() const;

private:
    explicit DeviceIdentity(std::string serial) : m_serial(std::move(serial)) {}

    std::string m_serial;
};

} // namespace desktop
