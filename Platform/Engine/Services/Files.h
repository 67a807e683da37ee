// Where the assets and the player's data lie, and whole-file reading and writing.
// The folders are set at start-up; everything else may be called from any thread.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static Files& shared();

    // Each folder is kept with a closing "/", or empty while it is not set.
    void setAssetRoot(std::string_view folder);
    const std::string& assetRoot() const { return m_assetRoot; }
    // Relative to the asset root.
    void setResourceDirectory(std::string_view folder);
    const std::string& resourceDirectory() const { return m_resourceDirectory; }
    void setWritablePath(std::string_view folder);
    const std::string& writablePath() const { return m_writablePath; }

    // The full path of an existing file, else empty. An absolute path stands for itself; any other name is looked for
    // in the resource directory and then at the asset root.
    std::string resolve(std::string_view name) const;
    // As resolve(), for an asset that ought to exist: a miss goes to noteMissing().
    std::string require(std::string_view name);

    // Logs the name and records it, once until the record is taken.
    void noteMissing(std::string_view name);
    std::vector<std::string> takeMissing();

    // The content of the file that resolve() finds, read whole: for assets and pictures.
    std::optional<std::string> read(std::string_view name) const;
    // The same for a small file that anybody may have edited, read no further than `mostBytes`. A longer file gives an
    // empty text, since none of its kind is sound when empty: its reader takes it for damage, as it is.
    std::optional<std::string> read(std::string_view name, std::size_t mostBytes) const;
    // Whether anything stands at the path, a dangling link included. What cannot even be looked at counts as there.
    static bool isThere(const std::string& path);
    // Replaces the file in one step, so that a kill leaves either the old content or the new. Only the owner may read
    // it. A failure is logged. A kill mid-write leaves a temporary, which removeDeadTemporaries() clears.
    static bool write(const std::string& path, std::string_view content);
    // The name of the file that write() would fill a temporary named `name` for, if it is such a temporary; both
    // without a folder. For a folder whose files are known by their kind rather than by name. Only a name of the shape
    // that write() gives, with its mark, counts: a player's own copy beside a file is not ours to take.
    static std::optional<std::string_view> fileOfTemporary(std::string_view name);
    // Whether `name` is that of a temporary that write() fills for the file named `fileName`, both without a folder.
    static bool isTemporaryOf(std::string_view name, std::string_view fileName);
    // Removes the temporaries of the file at `path` that are more than an hour old, plain files only. A write takes a
    // moment, so an older one was left by a run that died mid-write; a younger one may belong to a run writing now.
    static void removeDeadTemporaries(const std::string& path);
    // The same rule for other leftovers of a folder, picked by name.
    static void removeDeadFiles(const std::string& folder, const std::function<bool(std::string_view)>& isLeftover);

private:
    std::string m_assetRoot;
    std::string m_resourceDirectory;
    std::string m_writablePath;

    std::mutex m_missingMutex;
    std::vector<std::string> m_missing;
};

} // namespace engine
