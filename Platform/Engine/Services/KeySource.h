// Where the installation's key to the credential store is kept.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The key travels as printable text, so that any keyring can hold it.
class KeySource {
public:
    virtual ~KeySource() = default;

    // Nothing when no key has been saved yet.
    virtual std::optional<std::string> load() = 0;
    virtual bool save(const std::string& key) = 0;
};

// Keeps the key in a file of the writable folder that only its owner can read.
class FileKeySource final : public KeySource {
public:
    static constexpr char kFileName[] = "credentials.key";

    std::optional<std::string> load() override;
    bool save(const std::string& key) override;
};

} // namespace engine
