#include "Platform/Engine/Services/KeySource.h"

#include "Platform/Engine/Services/Files.h"

#include <filesystem>

namespace engine {
namespace {

// Empty without a writable folder.
std::string pathOf(const char* name) {
    const std::string& folder = Files::shared().writablePath();
    return folder.empty() ? "" : folder + name;
}

// Whatever cannot even be looked at counts as there.
bool isThere(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

} // namespace

std::optional<std::string> FileKeySource::load() {
    const std::string path = pathOf(kFileName);
    return path.empty() ? std::nullopt : Files::shared().read(path);
}

bool FileKeySource::save(const std::string& key) {
    const std::string path = pathOf(kFileName);
    return !path.empty() && Files::write(path, key);
}

bool FileKeySource::isKeyOutOfReach() {
    return isUnreadable() || (!load() && isKeptElsewhere());
}

bool FileKeySource::isUnreadable() {
    const std::string path = pathOf(kFileName);
    return !path.empty() && !load() && isThere(path);
}

bool FileKeySource::noteKeptElsewhere() {
    const std::string path = pathOf(kKeptElsewhereName);
    // It tells nothing of the key, only that one exists.
    return !path.empty() && (isKeptElsewhere() || Files::write(path, "The key is kept outside this folder.\n"));
}

bool FileKeySource::isKeptElsewhere() {
    const std::string path = pathOf(kKeptElsewhereName);
    return !path.empty() && isThere(path);
}

} // namespace engine
