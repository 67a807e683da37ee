// A file far longer than any small file of the player's data, which costs no disk: a head, then a hole. It also tells
// whether this process has read through it since it was made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class OversizedFile {
public:
    static constexpr std::uint64_t kSize = std::uint64_t{256} * 1024 * 1024;

    OversizedFile(const std::string& path, std::string_view head);

    // The system's count of what the process has read since, from files and pipes alike, is below an eighth of the
    // file: more than any bounded read takes, and less than a whole read.
    bool isLeftUnread() const;

private:
    static std::uint64_t bytesReadSoFar();

    std::uint64_t m_bytesReadBefore = 0;
};
