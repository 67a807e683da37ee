// The MD5 digest, for the file names and request signatures that the servers expect.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

} // namespace engine
