#include "Hosts/Desktop/KeyringKeySource.h"

#include "Platform/Engine/Services/Log.h"

#include <libsecret/secret.h>

namespace desktop {
namespace {

constexpr char kInstallation[] = "installation";
constexpr char kLabel[] = "Tarrow: key to the saved logins";

const SecretSchema kSchema{.name = "org.tarrow.CredentialKey",
                           .flags = SECRET_SCHEMA_NONE,
                           .attributes = {{kInstallation, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void logAndFree(GError* error) {
    if (!error) return;
    engine::log("No keyring answers: {}", error->message);
    g_error_free(error);
}

} // namespace

std::optional<std::string> KeyringKeySource::load() {
    // The file exists only if the keyring was out of reach when the latest secrets were sealed.
    if (std::optional<std::string> key = m_file.load()) return key;
    // Nor is the keyring's key the one to use while that file is there.
    if (m_file.isUnreadable()) return std::nullopt;

    GError* error = nullptr;
    gchar* const found =
        secret_password_lookup_sync(&kSchema, nullptr, &error, kInstallation, m_installation.c_str(), nullptr);
    m_keyringAnswered = !error;
    logAndFree(error);
    if (!found) return std::nullopt;
    std::string key = found;
    secret_password_free(found);
    return key;
}

bool KeyringKeySource::save(const std::string& key) {
    // While a key file is there, the key goes into it, or that file would hide the keyring's key at the next start.
    if (m_file.load()) return m_file.save(key);

    GError* error = nullptr;
    const bool stored = secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, key.c_str(), nullptr,
                                                   &error, kInstallation, m_installation.c_str(), nullptr);
    logAndFree(error);
    // So that a run that does not ask the keyring, or finds it out of reach, makes no key of its own.
    if (stored) return engine::FileKeySource::noteKeptElsewhere();
    return m_file.save(key);
}

bool KeyringKeySource::isKeyOutOfReach() {
    return m_file.isUnreadable() || (!m_keyringAnswered && !m_file.load() && engine::FileKeySource::isKeptElsewhere());
}

} // namespace desktop
