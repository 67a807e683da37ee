/*
 * Clears the file's permission bits and drops the thread's capabilities that would override them;
 * the destructor puts both back. The old values are stored before anything changes.
 */
#include "Tests/Support/Basic/UnreadableFile.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

__user_cap_header_struct thisThread() {
    return {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
}

} // namespace

UnreadableFile::UnreadableFile(std::string path) : m_path(std::move(path)) {
    m_permissions = std::filesystem::status(m_path).permissions();
    std::filesystem::permissions(m_path, std::filesystem::perms::none);

    __user_cap_header_struct header = thisThread();
    EXPECT_EQ(syscall(SYS_capget, &header, m_rights.data()), 0);
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> fewer = m_rights;
    // Just the effective bits go: the permitted ones stay, which lets the destructor raise the
    // rights again. Both capabilities have numbers below 32, hence the first word.
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) fewer[0].effective &= ~(1u << right);
    EXPECT_EQ(syscall(SYS_capset, &header, fewer.data()), 0);
}

UnreadableFile::~UnreadableFile() {
    __user_cap_header_struct header = thisThread();
    EXPECT_EQ(syscall(SYS_capset, &header, m_rights.data()), 0);
    std::filesystem::permissions(m_path, m_permissions);
}
