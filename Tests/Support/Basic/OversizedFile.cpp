/*
 * Makes a sparse file and judges by the process's own read counter whether somebody has read
 * through it. The counter is noted at the end of the constructor, and later readings are compared
 * with that.
 */
#include "Tests/Support/Basic/OversizedFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <limits>

OversizedFile::OversizedFile(const std::string& path, std::string_view head) {
    std::ofstream(path, std::ios::binary) << head;
    EXPECT_EQ(truncate(path.c_str(), static_cast<off_t>(kSize)), 0) << path;
    m_bytesReadBefore = bytesReadSoFar();
}

bool OversizedFile::isLeftUnread() const {
    // The limit is 256 MiB / 8 = 32 MiB, counted over all reads of the process.
    return bytesReadSoFar() - m_bytesReadBefore < kSize / 8;
}

// "rchar" counts every byte that a read call of any thread has returned.
std::uint64_t OversizedFile::bytesReadSoFar() {
    std::ifstream counts("/proc/self/io");
    for (std::string name; counts >> name;) {
        std::uint64_t value = 0;
        if (counts >> value && name == "rchar:") return value;
    }
    ADD_FAILURE() << "the system does not count what this process reads";
    return std::numeric_limits<std::uint64_t>::max();
}
