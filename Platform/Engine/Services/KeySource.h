// Where the installation's key to the credential store is kept.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The key travels as printable text, so that any keyring can hold it.
class KeySource {
public:
    virtual ~KeySource() = default;

    // Nothing when no key has been saved yet, or when the saved one is out of reach.
    virtual std::optional<std::string> load() = 0;
    virtual bool save(const std::string& key) = 0;
    // True when a key has been saved where this source cannot reach it now. A new key would then take its place for
    // good, and every secret sealed under the old one would be lost.
    virtual bool isKeyOutOfReach() { return false; }
};

// Keeps the key in a file of the writable folder that only its owner can read.
class FileKeySource final : public KeySource {
public:
    static constexpr char kFileName[] = "credentials.key";
    // Left in the writable folder by a source that keeps the key somewhere else, such as a keyring.
    static constexpr char kKeptElsewhereName[] = "credentials.key-elsewhere";

    std::optional<std::string> load() override;
    bool save(const std::string& key) override;
    // The key file is there but cannot be read, or there is none and another source has kept the key.
    bool isKeyOutOfReach() override;
    // Something lies where the key file belongs, but it cannot be read: a file without the right to read it, say.
    bool isUnreadable();

    // For the other source, once it holds the key.
    static bool noteKeptElsewhere();
    // What the note says does not matter, so one that cannot be read counts as well.
    static bool isKeptElsewhere();
    // Clears what saves of the key file or of the note that died left, once it is an hour old, whatever the source.
    static void removeDeadTemporaries();
};

} // namespace engine
