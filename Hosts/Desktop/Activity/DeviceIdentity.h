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
    // As above, with the call that puts a new serial's draft in place, never over a file that is there: link(2) above.
    // Where the filesystem has no hard links, the serial is created in place instead.
    using Link = int (*)(const char* draft, const char* path);
    static std::optional<DeviceIdentity> of(const std::string& dataFolder, std::string* failure, Link placeDraft);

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
