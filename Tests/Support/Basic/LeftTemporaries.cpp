/*
 * Plants files beside the named ones and sorts their paths into two lists: drafts that a clean-up
 * ought to take, and look-alikes that it must leave. The test then runs the code under test, and
 * the two queries look at the disk afresh to tell which paths ended on the wrong side. `folder` is
 * joined to the names as plain text, so it has to end with "/".
 */
#include "Tests/Support/Basic/LeftTemporaries.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// What Files::write puts between the file's name and the six random characters of a temporary.
constexpr char kMark[] = ".tarrow-draft-";

std::string plant(const std::string& path, bool isStale) {
    std::ofstream(path, std::ios::binary) << "half a save";
    if (isStale) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(2));
    return path;
}

} // namespace

LeftTemporaries::LeftTemporaries(const std::string& folder, const std::vector<std::string>& fileNames) {
    fs::create_directories(folder);
    for (const std::string& name : fileNames) {
        const std::string path = folder + name;
        m_dead.push_back(plant(path + kMark + "a1B2c3", true));
        m_kept.push_back(plant(path + kMark + "f1R2s3", false));
        // Five characters, seven, and six with a "-" among them: each misses the shape of a real
        // suffix by one detail.
        for (const char* nearMiss : {"a1B2c", "a1B2c3d", "a1-2c3"}) {
            m_kept.push_back(plant(path + kMark + nearMiss, true));
        }
        // A player's own copies, some of which look like a random suffix.
        for (const char* copy : {".backup", ".before", ".a1B2c3", "~"}) m_kept.push_back(plant(path + copy, true));
        m_kept.push_back(plant(folder + "x" + name + kMark + "a1B2c3", true));
        const std::string asFolder = path + kMark + "d1R2c3";
        fs::create_directory(asFolder);
        // Backdated like the files, so that its age cannot be what spares it.
        fs::last_write_time(asFolder, fs::file_time_type::clock::now() - std::chrono::hours(2));
        m_kept.push_back(asFolder);
    }
}

std::vector<std::string> LeftTemporaries::deadThatStayed() const {
    std::vector<std::string> stayed;
    for (const std::string& path : m_dead) {
        if (fs::exists(path)) stayed.push_back(path);
    }
    return stayed;
}

std::vector<std::string> LeftTemporaries::keptThatWent() const {
    std::vector<std::string> went;
    for (const std::string& path : m_kept) {
        if (!fs::exists(path)) went.push_back(path);
    }
    return went;
}
