#include "Platform/Engine/Services/KeySource.h"

#include "Platform/Engine/Services/Files.h"

namespace engine {
namespace {

// A key takes 64 hexadecimal digits. This leaves room for blanks around it; a longer file holds no key.
constexpr std::size_t kMostKeyFileBytes = 1024;

// Empty without a writable folder.
std::string pathOf(const char* name) {
    const std::string& folder = Files::shared().writablePath();
    return folder.empty() ? "" : folder + name;
}

} // namespace

std::optional<std::string> FileKeySource::load() {
    const std::string path = pathOf(kFileName);
    return path.empty() ? std::nullopt : Files::shared().read(path, kMostKeyFileBytes);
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
    return !path.empty() && !load() && Files::isThere(path);
}

bool FileKeySource::noteKeptElsewhere() {
    const std::string path = pathOf(kKeptElsewhereName);
    // It tells nothing of the key, only that one exists.
    return !path.empty() && (isKeptElsewhere() || Files::write(path, "The key is kept outside this folder.\n"));
}

bool FileKeySource::isKeptElsewhere() {
    const std::string path = pathOf(kKeptElsewhereName);
    return !path.empty() && Files::isThere(path);
}

void FileKeySource::removeDeadTemporaries() {
    const std::string& folder = Files::shared().writablePath();
    if (folder.empty()) return;
    Files::removeDeadFiles(folder, [](std::string_view name) {
        return Files::isTemporaryOf(name, kFileName) || Files::isTemporaryOf(name, kKeptElsewhereName);
    });
}

} // namespace engine
