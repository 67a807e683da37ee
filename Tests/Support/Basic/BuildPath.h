// Where the build has put things, found from the test program's own place in it.
#pragma once

#include <filesystem>
#include <string>

// buildPath("assets"), buildPath("bin/tarrow")
inline std::string buildPath(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}
