// The desktop program: checks its surroundings, opens the window and runs the client in it.
#include "Hosts/Desktop/Activity/DesktopActivity.h"
#include "Hosts/Desktop/FrameLoop.h"
#include "Hosts/Desktop/KeyringKeySource.h"
#include "Hosts/Desktop/Options.h"
#include "Hosts/Desktop/Script/LineReader.h"
#include "Hosts/Desktop/Script/Script.h"
#include "Hosts/Desktop/Window.h"
#include "Platform/Engine/Services/CredentialStore.h"
#include "Platform/Engine/Services/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {
namespace {

namespace fs = std::filesystem;

int refuse(const std::string& reason) {
    fmt::print(stderr, "tarrow: {}\n", reason);
    return EXIT_FAILURE;
}

// The program lies in bin/, beside assets/.
fs::path assetFolder() {
    // The link leads to the running program itself, so the result does not depend on the current
    // directory: /opt/game/bin/tarrow gives /opt/game/assets.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

// A folder that cannot be opened yields the end iterator, so a missing, an unreadable and an empty
// folder all answer false.
bool hasFiles(const fs::path& folder) {
    std::error_code error;
    return fs::directory_iterator(folder, error) != fs::directory_iterator();
}

bool makeWritableFolder(const fs::path& folder) {
    std::error_code error;
    // create_directories answers true only when it made the folder, so one that was there before
    // keeps its permissions. Errors up to here are not looked at, because the next line judges the
    // outcome. Entries can be made in a folder only with both write and search permission.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    return fs::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

int play(Window& window, DesktopActivity& activity, LineReader* script) {
    // Recording starts before the loop exists, and so before the first command plays.
    if (script) activity.recordCalls();
    FrameLoop loop(window, activity);
    if (script) return Script(loop, activity).play(*script) ? EXIT_SUCCESS : EXIT_FAILURE;
    while (!loop.isOver()) loop.step();
    return EXIT_SUCCESS;
}

// Whatever can be refused without a display is checked before the window opens.
int run(const Options& options) {
    options.applyToBuildSettings();
    engine::Files& files = engine::Files::shared();

    const fs::path assets = assetFolder();
    if (!hasFiles(assets)) return refuse(fmt::format("the pictures and sounds are missing from {}", assets.string()));
    files.setAssetRoot(assets.string());

    const std::unique_ptr<LineReader> script = options.script ? LineReader::open(*options.script) : nullptr;
    // A null reader means either that no script was asked for or that it could not be opened; only
    // the second is an error.
    if (options.script && !script) return refuse(fmt::format("cannot read the script {}", *options.script));

    std::error_code error;
    files.setWritablePath(fs::absolute(options.dataFolder, error).string());
    // Joined as plain text, which relies on writablePath() ending in a slash.
    const std::string avatarFolder = files.writablePath() + "avatars/";
    if (!makeWritableFolder(options.dataFolder) || !makeWritableFolder(avatarFolder)) {
        return refuse(fmt::format("cannot write to the data folder {}", options.dataFolder.string()));
    }
    std::string failure;
    // Comes after the folder check, since the identity is given the data folder to work with.
    const std::optional<DeviceIdentity> identity = DeviceIdentity::of(files.writablePath(), &failure);
    if (!identity) return refuse(failure);

    // A keyring may ask for its password, and without a display nobody could answer.
    if (!options.headless) {
        engine::CredentialStore::shared().setKeySource(std::make_unique<KeyringKeySource>(identity->macAddress()));
    }

    Window window(options.headless);
    if (!window.failure().empty()) return refuse(window.failure());

    // Declared after the window and so destroyed before it, while the GL context still exists.
    DesktopActivity activity(window, *identity, avatarFolder);
    if (options.photo && !activity.offerPhoto(options.photo->string())) {
        return refuse(fmt::format("{} is no picture", options.photo->string()));
    }
    return play(window, activity, script.get());
}

} // namespace
} // namespace desktop

int main(int argc, char** argv) {
    const std::variant<desktop::Options, int> parsed = desktop::parseOptions(argc, argv);
    // An int means that the program ends here with that exit status, before anything is opened.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return desktop::run(std::get<desktop::Options>(parsed));
}
