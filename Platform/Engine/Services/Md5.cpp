/*
 * Hashes the bytes with OpenSSL's one-shot digest call and returns the 16-byte result as
 * hexadecimal text, two digits a byte.
 */
#include "Platform/Engine/Services/Md5.h"

#include "Platform/Engine/Services/Hex.h"

#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>

namespace engine {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return toHex(digest);
}

} // namespace engine
