// A fresh, empty folder that is removed with everything in it at the end of a test.
#pragma once

#include <string>
#include <string_view>

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Absolute, with a closing "/".
    const std::string& path() const { return m_path; }
    std::string pathOf(std::string_view name) const { return m_path + std::string(name); }

    // Creates the folders on the way, and returns the file's full path.
    std::string write(std::string_view name, std::string_view content) const;
    // Empty when there is no such file.
    std::string read(std::string_view name) const;
    bool has(std::string_view name) const;

private:
    std::string m_path;
};
