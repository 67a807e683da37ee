// The saved accounts: in a file of the avatar directory or, when the host names none, in the settings store.
#include "Classes/State/CDataManager.h"

#include "Classes/AppFrame/Avatar/CHttpAvatar.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/State/Containers.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Log.h"
#include "Platform/Engine/Services/Settings.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr char kAccountFileName[] = "SaveAccountInfo.Velmora";
constexpr std::size_t kAccountsLoaded = 5;
// The file holds the whole list of the run that wrote it, which grows by one with each new account logged in with,
// though only the first five are loaded. No player logs in with a thousand, so a longer file is damaged.
constexpr std::size_t kMostFileBytes = 1000 * sizeof(AccountInfo);

using Accounts = std::vector<AccountInfo>;
using Field = char[AccountInfo::kFieldSize];

std::optional<std::string> accountFile() {
    const std::string folder = CHttpAvatar::ShareHttpAvatar()->GetAvatarSavePath();
    if (folder.empty()) return std::nullopt;
    return folder + kAccountFileName;
}

// The keys are numbered from 1.
std::string keyOf(const char* base, std::size_t position) {
    return base + std::to_string(position + 1);
}

// A text that is cut would be another account or a wrong password, so one that does not fit leaves the field empty.
bool store(Field& field, std::string_view text) {
    if (text.size() >= sizeof field || text.find('\0') != std::string_view::npos) return false;
    text.copy(field, text.size());
    return true;
}

// A field that lacks its terminator reads as a text too long to be stored again.
std::string_view textIn(const Field& field) {
    return {field, strnlen(field, sizeof field)};
}

std::optional<AccountInfo> makeRecord(std::string_view account, std::string_view protectedPassword) {
    AccountInfo record;
    if (!store(record.m_szAccount, account)) {
        engine::log("Saved accounts: a name of {} bytes does not fit its field and is left out", account.size());
        return std::nullopt;
    }
    if (!store(record.m_szPassword, protectedPassword)) {
        engine::log("Saved accounts: a credential does not fit its field and is left out");
    }
    return record;
}

Accounts readFile(const std::string& path) {
    engine::Files::removeDeadTemporaries(path);
    // Files reads a regular file only: a pipe put in the file's place would hold up the launch.
    const std::string content = engine::Files::shared().read(path, kMostFileBytes).value_or("");
    Accounts accounts;
    AccountInfo raw;
    for (std::size_t n = 0; n < std::min(kAccountsLoaded, content.size() / sizeof raw); ++n) {
        std::memcpy(&raw, content.data() + n * sizeof raw, sizeof raw);
        if (const auto record = makeRecord(textIn(raw.m_szAccount), textIn(raw.m_szPassword))) {
            accounts.push_back(*record);
        }
    }
    return accounts;
}

void writeFile(const std::string& path, const Accounts& accounts) {
    engine::Files::write(path, {reinterpret_cast<const char*>(accounts.data()), accounts.size() * sizeof(AccountInfo)});
}

Accounts readSettings() {
    const engine::Settings& settings = engine::Settings::shared();
    Accounts accounts;
    for (std::size_t n = 0; n < kAccountsLoaded; ++n) {
        const std::string account = settings.getString(keyOf(UD_KEY_STR_ACCOUNT, n));
        if (account.empty()) continue;
        if (const auto record = makeRecord(account, settings.getString(keyOf(UD_KEY_STR_PASSWORD, n)))) {
            accounts.push_back(*record);
        }
    }
    return accounts;
}

void writeSetting(std::size_t position, const AccountInfo& record) {
    engine::Settings::shared().setString(keyOf(UD_KEY_STR_ACCOUNT, position), textIn(record.m_szAccount));
    engine::Settings::shared().setString(keyOf(UD_KEY_STR_PASSWORD, position), textIn(record.m_szPassword));
}

} // namespace

void CDataManager::getaccountinfofromxml() {
    const std::optional<std::string> file = accountFile();
    m_vcAccountInfo = file ? readFile(*file) : readSettings();
}

void CDataManager::changeaccountinfo(const std::string& account, const std::string& protectedPassword) {
    const std::optional<AccountInfo> record = makeRecord(account, m_bRememberPassword ? protectedPassword : "");
    if (!record) return;

    const auto earlier =
        std::ranges::find(m_vcAccountInfo, account, [](const AccountInfo& held) { return textIn(held.m_szAccount); });
    if (earlier != m_vcAccountInfo.end()) m_vcAccountInfo.erase(earlier);
    m_vcAccountInfo.insert(m_vcAccountInfo.begin(), *record);
}

void CDataManager::setaccountinfotoxml() const {
    if (const std::optional<std::string> file = accountFile()) {
        writeFile(*file, m_vcAccountInfo);
        return;
    }
    for (std::size_t n = 0; n < std::min(kAccountsLoaded, m_vcAccountInfo.size()); ++n) {
        writeSetting(n, m_vcAccountInfo[n]);
    }
}

void CDataManager::deleteoneinfo(const std::string& account, int32_t index) {
    const AccountInfo* record = findAt(m_vcAccountInfo, index);
    if (!record || textIn(record->m_szAccount) != account) return;
    m_vcAccountInfo.erase(m_vcAccountInfo.begin() + index);

    if (const std::optional<std::string> file = accountFile()) {
        writeFile(*file, m_vcAccountInfo);
        return;
    }
    for (std::size_t n = 0; n < kAccountsLoaded; ++n) {
        if (engine::Settings::shared().getString(keyOf(UD_KEY_STR_ACCOUNT, n)) == account) writeSetting(n, {});
    }
}
