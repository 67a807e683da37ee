/*
 * Finds, reads and replaces files, and records the names that were not found. Reading goes through
 * resolve, which takes absolute paths as they are and looks for other names under the asset root,
 * so files in the writable folder are read by absolute path. Writing fills a draft beside the
 * target and renames it into place, so a reader meets the old content or the new. Drafts left by a
 * write that died are told by their names and removed once they are old enough.
 */
#include "Platform/Engine/Services/Files.h"

#include "Platform/Engine/Services/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Nobody takes the record in an ordinary run, and some names come from servers.
constexpr std::size_t kMostMissingNames = 1000;
constexpr std::size_t kReadChunkSize = std::size_t{16} * 1024;
// A temporary is named after its file, with a mark of ours and six letters and digits that mkostemp fills in for the
// X. The mark keeps the sweep off what else may lie beside the file, such as a copy that a player named
// "settings.json.backup".
constexpr std::string_view kTemporaryMark = ".tarrow-draft-";
constexpr std::string_view kTemporaryRandom = "XXXXXX";
// A younger draft may belong to a write that is still going on, so the sweep leaves it.
constexpr auto kTemporaryLifetime = std::chrono::hours(1);

std::string asFolder(std::string_view path) {
    // An empty path stays empty, since a slash alone would mean the root folder.
    return path.empty() || path.ends_with('/') ? std::string(path) : std::string(path) + '/';
}

// A path built on a relative folder would be taken for the name of an asset when it is read.
std::string asAbsoluteFolder(std::string_view path) {
    std::error_code error;
    // On an error absolute gives an empty path and asFolder keeps it so, which CredentialStore
    // reads as having no writable folder.
    return asFolder(std::filesystem::absolute(path, error).string());
}

bool isFile(const std::string& path) {
    // With an error code the test does not throw, and a path that cannot be examined counts as no
    // file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        // One call may take just part of the content, so the loop goes on with the rest. A call
        // interrupted by a signal wrote nothing and is repeated.
        const ssize_t count = ::write(file, content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool failToWrite(const std::string& path, int error) {
    log("Cannot write {}: {}", path, std::generic_category().message(error));
    return false;
}

} // namespace

Files& Files::shared() {
    static auto& instance = *new Files;
    return instance;
}

void Files::setAssetRoot(std::string_view folder) {
    m_assetRoot = asAbsoluteFolder(folder);
}

void Files::setResourceDirectory(std::string_view folder) {
    m_resourceDirectory = asFolder(folder);
}

void Files::setWritablePath(std::string_view folder) {
    m_writablePath = asAbsoluteFolder(folder);
}

std::string Files::resolve(std::string_view name) const {
    const std::string file(name);
    if (file.starts_with('/')) return isFile(file) ? file : "";

    // The resource directory wins over the plain root. With "/a/" and "hd/", "x.png" is sought as
    // "/a/hd/x.png" and then as "/a/x.png".
    for (const std::string& path : {m_assetRoot + m_resourceDirectory + file, m_assetRoot + file}) {
        if (isFile(path)) return path;
    }
    return "";
}

std::string Files::require(std::string_view name) {
    std::string path = resolve(name);
    if (path.empty()) noteMissing(name);
    return path;
}

void Files::noteMissing(std::string_view name) {
    {
        // Held for the list alone and released before logging. A recorded name returns without a
        // second message, while a new one that no longer fits is still logged.
        const std::lock_guard lock(m_missingMutex);
        if (std::find(m_missing.begin(), m_missing.end(), name) != m_missing.end()) return;
        if (m_missing.size() < kMostMissingNames) m_missing.emplace_back(name);
    }
    log("Missing file: {}", name);
}

std::vector<std::string> Files::takeMissing() {
    const std::lock_guard lock(m_missingMutex);
    // Leaves an empty list behind, so a name that is missing again later is recorded and logged
    // again.
    return std::exchange(m_missing, {});
}

std::optional<std::string> Files::read(std::string_view name) const {
    return read(name, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> Files::read(std::string_view name, std::size_t mostBytes) const {
    // An unresolved name gives an empty path, which open refuses.
    const int file = open(resolve(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;

    // One byte past the bound tells a file that is too long.
    std::string content;
    std::array<char, kReadChunkSize> chunk;
    ssize_t count = 0;
    do {
        // Cannot wrap, because the loop ends as soon as the content passes the bound. With a bound
        // of 10 and a file of 12 bytes, the first call asks for 11, and getting them ends the
        // loop. The extra byte is added just when the room is smaller than a chunk, so the largest
        // bound does not overflow.
        const std::size_t room = mostBytes - content.size();
        count = ::read(file, chunk.data(), room < chunk.size() ? room + 1 : chunk.size());
        if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
    } while (content.size() <= mostBytes && (count > 0 || (count < 0 && errno == EINTR)));
    close(file);

    // Interrupted calls were repeated above, so this is a real error, and what was read before it
    // is dropped.
    if (count < 0) return std::nullopt;
    // An overlong file gives empty text, as an empty file does, and not the nothing that stands
    // for a failed read.
    if (content.size() > mostBytes) return "";
    return content;
}

bool Files::isThere(const std::string& path) {
    std::error_code error;
    // The link itself is examined, so one that points nowhere is there. So is a path whose status
    // cannot be read, since that is not the same as not found.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

bool Files::write(const std::string& path, std::string_view content) {
    // A name of its own for each writer; mkostemp makes the file owner-only.
    std::string draft = path + std::string(kTemporaryMark) + std::string(kTemporaryRandom);
    // mkostemp writes the chosen characters into the draft's own buffer, so the name used below is
    // the real one. Lying beside the target keeps the draft on the same file system, which rename
    // needs.
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return failToWrite(path, errno);

    // The data is flushed before the rename, so that a crash does not leave the final name on a
    // half-written file. The first step to fail ends the chain.
    const bool isReplaced =
        writeAll(file, content) && fdatasync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    // Taken at once, because close and unlink may change errno.
    const int error = errno;
    close(file);
    if (isReplaced) return true;

    unlink(draft.c_str());
    return failToWrite(path, error);
}

std::optional<std::string_view> Files::fileOfTemporary(std::string_view name) {
    const std::size_t suffixSize = kTemporaryMark.size() + kTemporaryRandom.size();
    // A name no longer than the suffix has no file name before it. "a.json" followed by the mark
    // and "Ab3xY9" gives "a.json".
    if (name.size() <= suffixSize) return std::nullopt;
    const std::string_view file = name.substr(0, name.size() - suffixSize);
    const std::string_view suffix = name.substr(file.size());
    // The lambda takes an unsigned char because isalnum is undefined for negative values.
    if (!suffix.starts_with(kTemporaryMark) ||
        !std::ranges::all_of(suffix.substr(kTemporaryMark.size()),
                             [](unsigned char c) { return std::isalnum(c) != 0; })) {
        return std::nullopt;
    }
    return file;
}

bool Files::isTemporaryOf(std::string_view name, std::string_view fileName) {
    // An empty optional equals no name, so a file that is not a draft gives false.
    return fileOfTemporary(name) == fileName;
}

void Files::removeDeadTemporaries(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string fileName = file.filename().string();
    removeDeadFiles(file.parent_path().string(),
                    [&fileName](std::string_view name) { return isTemporaryOf(name, fileName); });
}

void Files::removeDeadFiles(const std::string& folder, const std::function<bool(std::string_view)>& isLeftover) {
    namespace fs = std::filesystem;
    const fs::file_time_type deadBefore = fs::file_time_type::clock::now() - kTemporaryLifetime;
    std::error_code error;
    // A folder that is missing or cannot be opened sets the error, and the loop ends without a
    // round.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Separate from the loop's own error, so trouble with one file does not end the sweep.
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() != fs::file_type::regular ||
            !isLeftover(entry->path().filename().string())) {
            continue;
        }
        const fs::file_time_type written = entry->last_write_time(ignored);
        // A time that could not be read says nothing about the age, so such a file stays.
        if (!ignored && written < deadBefore) fs::remove(entry->path(), ignored);
    }
}

} // namespace engine
