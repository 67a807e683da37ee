/*
 * Creates a uniquely named folder under the system's temporary folder, and reads and writes files
 * in it by relative name. Names are appended to the stored path as they are, which its closing "/"
 * makes possible.
 */
#include "Tests/Support/Basic/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path(fs::absolute(fs::temp_directory_path() / "tarrow-test-XXXXXX")) {
    // mkdtemp replaces the six X's in place and wants them at the very end, so the "/" is added
    // afterwards.
    if (!mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), m_path);
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view content) const {
    const fs::path file = pathOf(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::read(std::string_view name) const {
    std::ifstream file(pathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool TemporaryFolder::has(std::string_view name) const {
    return fs::exists(pathOf(name));
}
