// Takes away the right to read a file for as long as it lives, also from root, who otherwise reads any file: the
// calling thread gives up that privilege meanwhile, and so do the threads that it starts meanwhile.
#pragma once

#include <linux/capability.h>

#include <array>
#include <filesystem>
#include <string>

class UnreadableFile {
public:
    explicit UnreadableFile(std::string path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    std::string m_path;
    std::filesystem::perms m_permissions;
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_rights{};
};
