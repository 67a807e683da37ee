// Protected storage for passwords and tokens: each is sealed with AES-256-GCM under a random key of this installation
// and kept in the writable folder. What callers keep is a handle, which tells nothing of the secret. GL thread only.
#pragma once

#include "Platform/Engine/Services/KeySource.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
public:
    static constexpr std::size_t kHandleLength = 32;
    static constexpr char kFolderName[] = "credentials";

    static CredentialStore& shared();

    // Replaces the default, a FileKeySource. The source is first asked when a secret is saved or loaded.
    void setKeySource(std::unique_ptr<KeySource> source);

    // The same name always has the same handle.
    static std::string handleOf(std::string_view name);

    // Replaces the secret of that name and returns its handle; empty when it could not be stored. A secret too long to
    // be opened again is refused, and the entry it would have replaced is kept.
    std::string save(std::string_view name, std::string_view secret);
    // Nothing when the handle is unknown, or the entry was altered or sealed under another key, or the key is out of
    // reach. While it is, nothing is saved either, and a new key is never made in its place. A saved key that is not
    // exactly a key, blanks around it aside, is out of reach too: it may be put right.
    std::optional<std::string> load(std::string_view handle);
    void erase(std::string_view handle);

private:
    // Until the key is held, which is after the first call of a run as a rule, each call also clears what saves of the
    // key and of the entries that died left.
    bool loadKey();
    // Said once in the log.
    bool isKeyOutOfReach();
    bool createKey();

    std::unique_ptr<KeySource> m_keySource = std::make_unique<FileKeySource>();
    std::string m_key;
    // The source gave something that is not a key.
    bool m_isKeyUnusable = false;
    bool m_isOutOfReachReported = false;
};

} // namespace engine
