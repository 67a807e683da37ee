/*
 * Seals each secret into a file named by a hash of the caller's name, and opens it again by that
 * handle. save and load both go through loadKey, which asks the key source until a usable key is
 * held in m_key. A new key is made in save alone, and not while the existing one is out of reach,
 * because entries sealed under the old key would not open with a new one.
 */
#include "Platform/Engine/Services/CredentialStore.h"

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Hex.h"
#include "Platform/Engine/Services/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

// An entry is the nonce, the encrypted secret and the tag. The tag also covers the handle, so that one entry cannot
// be passed off as another.
constexpr std::size_t kKeySize = 32;
// OpenSSL's default nonce length for GCM, so runCipher does not have to set it.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// Far above the entry of any password or token, so that a longer one is damaged.
constexpr std::size_t kMostEntryBytes = std::size_t{64} * 1024;
// A longer secret would be sealed into an entry that no load opens.
constexpr std::size_t kLongestSecret = kMostEntryBytes - kNonceSize - kTagSize;

enum class Direction { Open = 0, Seal = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Sealing fills the tag; opening checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view handle, std::string_view input, std::string& tag) {
    // Frees the context on both returns. A failed allocation is caught by the first test in the
    // chain below.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool isSealing = direction == Direction::Seal;
    // GCM adds no padding, so the output is exactly as long as the input.
    std::string output(input.size(), '\0');
    int length = 0;

    // GCM dictates this order: key and nonce, then the handle as authenticated data, marked by the
    // null output, then the text. The tag is given before the final call when opening and fetched
    // after it when sealing. On opening, the final call fails if the tag does not match, and the
    // bytes already decrypted are dropped. The casts to int hold for the text because save bounds
    // the secret and load bounds the entry.
    const bool succeeded =
        cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), isSealing) == 1 &&
        EVP_CipherUpdate(cipher, nullptr, &length, bytesOf(handle), static_cast<int>(handle.size())) == 1 &&
        EVP_CipherUpdate(cipher, bytesOf(output), &length, bytesOf(input), static_cast<int>(input.size())) == 1 &&
        (isSealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, bytesOf(output) + output.size(), &length) == 1 &&
        (!isSealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    if (!succeeded) return std::nullopt;
    return output;
}

std::optional<std::string> seal(std::string_view key, std::string_view handle, std::string_view secret) {
    std::string nonce(kNonceSize, '\0');
    std::string tag(kTagSize, '\0');
    // Each sealing takes a fresh nonce, since repeating one under the same key breaks GCM's
    // protection. No random bytes therefore means no entry.
    if (RAND_bytes(bytesOf(nonce), kNonceSize) != 1) return std::nullopt;

    const std::optional<std::string> encrypted = runCipher(Direction::Seal, key, nonce, handle, secret, tag);
    if (!encrypted) return std::nullopt;
    return nonce + *encrypted + tag;
}

std::optional<std::string> unseal(std::string_view key, std::string_view handle, std::string_view entry) {
    // Keeps the subtractions below from wrapping round. An entry of exactly 28 bytes holds an
    // empty secret; the empty text that Files::read gives for an overlong file ends here.
    if (entry.size() < kNonceSize + kTagSize) return std::nullopt;
    std::string tag(entry.substr(entry.size() - kTagSize));
    const std::string_view encrypted = entry.substr(kNonceSize, entry.size() - kNonceSize - kTagSize);
    return runCipher(Direction::Open, key, entry.substr(0, kNonceSize), handle, encrypted, tag);
}

// The key in the printable form that its source keeps, hexadecimal digits, with blanks around them or none.
std::optional<std::string> keyOf(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // Text of blanks alone gives npos, which substr would reject with an exception, so the start
    // is clamped to the end and the digits come out empty. For " ab\n" the start is 1 and the
    // length 2.
    const std::size_t begin = std::min(text.find_first_not_of(kBlanks), text.size());
    const std::string digits(text.substr(begin, text.find_last_not_of(kBlanks) + 1 - begin));

    std::string key(kKeySize, '\0');
    std::size_t size = 0;
    // 64 digits make 32 bytes. The '\0' tells OpenSSL that no separator stands between the bytes.
    if (digits.size() != 2 * kKeySize ||
        OPENSSL_hexstr2buf_ex(bytesOf(key), key.size(), &size, digits.c_str(), '\0') != 1 || size != kKeySize) {
        return std::nullopt;
    }
    return key;
}

std::string folderOfEntries() {
    return Files::shared().writablePath() + CredentialStore::kFolderName;
}

bool isHandle(std::string_view name) {
    return name.size() == CredentialStore::kHandleLength &&
           name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Handles come back from files that anybody may have edited, so only a well-formed one becomes a path.
std::string pathOfEntry(std::string_view handle) {
    // load and erase pass the empty path on as it is: nothing can be read from it or unlinked at
    // it.
    if (!isHandle(handle) || Files::shared().writablePath().empty()) return "";
    return fmt::format("{}/{}", folderOfEntries(), handle);
}

// What saves of the key, of its note or of an entry that died left.
void removeDeadTemporaries() {
    if (Files::shared().writablePath().empty()) return;
    FileKeySource::removeDeadTemporaries();
    Files::removeDeadFiles(folderOfEntries(), [](std::string_view name) {
        const std::optional<std::string_view> entry = Files::fileOfTemporary(name);
        return entry && isHandle(*entry);
    });
}

} // namespace

CredentialStore& CredentialStore::shared() {
    static auto& instance = *new CredentialStore;
    return instance;
}

void CredentialStore::setKeySource(std::unique_ptr<KeySource> source) {
    m_keySource = std::move(source);
    // Forgetting the old source's key makes the next save or load ask the new source, whose
    // trouble may then be logged afresh.
    m_key.clear();
    m_isOutOfReachReported = false;
}

std::string CredentialStore::handleOf(std::string_view name) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(bytesOf(name), name.size(), digest.data());
    // Half of the digest's 64 digits, the length that isHandle accepts.
    return toHex(digest).substr(0, kHandleLength);
}

std::string CredentialStore::save(std::string_view name, std::string_view secret) {
    if (secret.size() > kLongestSecret) {
        log("A credential is not kept: it is longer than any that can be opened");
        return "";
    }
    std::string handle = handleOf(name);
    const std::string path = pathOfEntry(handle);
    // The path is tested first, so that without a writable folder the key source is not asked.
    const bool hasKey = !path.empty() && loadKey();
    // Returns without a message of its own, as isKeyOutOfReach has seen to the log. Going on would
    // reach createKey and replace a key that may still come back.
    if (!path.empty() && !hasKey && isKeyOutOfReach()) return "";
    if (path.empty() || !(hasKey || createKey())) {
        log("A credential is not kept: there is no place for it or for its key");
        return "";
    }

    // The folder is for its owner alone. The result is not tested because an existing folder fails
    // too; if there is none, the write below fails and the handle comes back empty.
    mkdir(folderOfEntries().c_str(), S_IRWXU);
    const std::optional<std::string> entry = seal(m_key, handle, secret);
    return entry && Files::write(path, *entry) ? handle : "";
}

std::optional<std::string> CredentialStore::load(std::string_view handle) {
    const std::optional<std::string> entry = Files::shared().read(pathOfEntry(handle), kMostEntryBytes);
    if (!entry) return std::nullopt;

    // loadKey has to run first, since it sets the flag that isKeyOutOfReach reads.
    const bool isOutOfReach = !loadKey() && isKeyOutOfReach();
    std::optional<std::string> secret = m_key.empty() ? std::nullopt : unseal(m_key, handle, *entry);
    if (!secret && !isOutOfReach) log("A saved credential cannot be opened");
    return secret;
}

void CredentialStore::erase(std::string_view handle) {
    unlink(pathOfEntry(handle).c_str());
}

bool CredentialStore::loadKey() {
    if (!m_key.empty()) return true;
    removeDeadTemporaries();
    const std::optional<std::string> text = m_keySource->load();
    std::optional<std::string> key = text ? keyOf(*text) : std::nullopt;
    // Text that is no key must not pass for an absent key, or save would put a new one in its
    // place.
    m_isKeyUnusable = text && !key;
    if (!key) return false;
    m_key = std::move(*key);
    return true;
}

bool CredentialStore::isKeyOutOfReach() {
    if (!m_isKeyUnusable && !m_keySource->isKeyOutOfReach()) return false;
    // exchange returns the earlier value, so the message appears on the first call and not again
    // until the source is replaced.
    if (!std::exchange(m_isOutOfReachReported, true)) {
        log("Saved credentials are neither opened nor kept: their key is out of reach, and a new one would lose them");
    }
    return true;
}

bool CredentialStore::createKey() {
    std::array<unsigned char, kKeySize> key{};
    // The key is saved before it is held. If the source cannot keep it, m_key stays empty and
    // nothing is sealed under a key that the next run would lack.
    if (RAND_priv_bytes(key.data(), kKeySize) != 1 || !m_keySource->save(toHex(key))) return false;
    m_key.assign(key.begin(), key.end());
    return true;
}

} // namespace engine
