// Keeps the key to the credential store in the user's keyring; where no keyring answers, in the owner-only file.
#pragma once

#include "Platform/Engine/Services/KeySource.h"

namespace desktop {

class KeyringKeySource final : public engine::KeySource {
public:
    // `installation` tells the keys of several data folders apart.
    explicit KeyringKeySource(std::string installation) : m_installation(std::move(installation)) {}

    std::optional<std::string> load() override;
    bool save(const std::string& key) override;
    // The keyring holds the key, but did not answer the last look-up; or the key file is there but cannot be read.
    bool isKeyOutOfReach() override;

private:
    std::string m_installation;
    engine::FileKeySource m_file;
    bool m_keyringAnswered = false;
};

} // namespace desktop
