#include "Platform/Engine/Services/KeySource.h"

#include "Platform/Engine/Services/Files.h"

namespace engine {

std::optional<std::string> FileKeySource::load() {
    const std::string& folder = Files::shared().writablePath();
    return folder.empty() ? std::nullopt : Files::shared().read(folder + kFileName);
}

bool FileKeySource::save(const std::string& key) {
    const std::string& folder = Files::shared().writablePath();
    return !folder.empty() && Files::write(folder + kFileName, key);
}

} // namespace engine
