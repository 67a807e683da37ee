/*
 * Runs the whole client inside a test, against local servers and a host and player that the test
 * controls. The constructor points the engine at test data before anything starts, launch()
 * creates the application, and logIn() goes on from there to a logged-in client with clean
 * records. Restarts are played by child processes that share the data folder, since a process
 * launches once. The destructor shuts the client down and fails the test if an asset was asked for
 * that does not exist.
 */
#include "Tests/Support/ClientTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Graphics/TextureCache.h"
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/CredentialStore.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Support/Basic/BuildPath.h"
#include "Tests/Support/Basic/ChildProcess.h"
#include "Tests/Support/OtherThreads.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Set in the process of an earlier run: which of the test's earlier runs it is, and the data folder to use.
constexpr char kRunVariable[] = "TARROW_TEST_RUN";
constexpr char kFolderVariable[] = "TARROW_TEST_DATA";

// Enough for dispatch, connection, login and the requests that follow it.
constexpr int kSettlingFrames = 10;
constexpr int kShownZ = 1000;

// Depth first, last child first, and children before their parent. With children A and B, and C
// inside B, the order is C, B, A, then the node itself.
engine::Node* findIn(engine::Node& node, const std::function<bool(const engine::Node&)>& matches) {
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (engine::Node* found = findIn(**child, matches)) return found;
    }
    return matches(node) ? &node : nullptr;
}

void expectNoMissingAssets() {
    EXPECT_THAT(engine::Files::shared().takeMissing(), testing::IsEmpty()) << "These assets do not exist.";
}

// Makes `folder` a folder of links to the entries of `original`, so that one of them can be taken away.
void unfold(const std::filesystem::path& folder, const std::filesystem::path& original) {
    std::filesystem::create_directory(folder);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(original))
        std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
}

} // namespace

ClientTest::ClientTest()
    : host(avatarFolder()), player([this] {
          // Until the launch there is no application to draw, so the player's frames do nothing.
          if (m_launched) serveFrame();
      }) {
    // These are set before the services below are first used: no sound device is needed, local
    // times are the same on every machine, and requests to the loopback servers bypass any proxy.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    setenv("no_proxy", "*", 1);
    engine::Clock::freezeAt(std::chrono::seconds(kStartTime));
    engine::Files::shared().setAssetRoot(buildPath("assets"));
    engine::Files::shared().setWritablePath(dataFolder());
    buildSettings().setWebBase(web.url());
    // Other threads finish their work first, so that the frames which follow can already act on
    // its outcome.
    host.afterResult = [this] {
        waitForOtherThreads();
        player.waitFrames();
    };
}

ClientTest::~ClientTest() {
    // As a host does at its exit, so that every test also takes its last screen off the stage.
    if (m_launched) engine::Director::shared().shutDown();
    engine::Audio::shared().close();
    expectNoMissingAssets();
}

void ClientTest::launch() {
    ASSERT_FALSE(m_launched) << "A process launches once; inEarlierRun gives a test a restart.";
    // Set before the frames below, which the player's callback would otherwise skip. The servers
    // are prepared before the application exists, so its first requests find them ready.
    m_launched = true;
    prepareServers();
    engine::Director::shared().surfaceCreated(Player::kFrameWidth, Player::kFrameHeight, engine::createApplication);
    player.waitFrames(kSettlingFrames);
}

void ClientTest::logIn() {
    if (!m_launched) launch();
    hall.logIn();
    player.waitFrames(kSettlingFrames);
    // What the login itself caused is dropped, so a test's expectations start from its own
    // actions.
    hall.forgetRequests();
    host.forgetCalls();
    takeSounds();
}

void ClientTest::rememberLogin(const std::string& account, const std::string& password) {
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool(UD_KEY_BOOL_BACTIVE, true);
    settings.setString(UD_KEY_STR_LOGINTYPE, "registeredUser");
    settings.setString(UD_KEY_STR_ACCOUNT, account);
    // The password goes to the credential store, apart from the other settings.
    engine::CredentialStore::shared().save(UD_KEY_STR_PASSWORD, password);
}

// The child starts the same test again and runs its body up to the call whose number it was given.
// For a second call the parent passes "2": the child returns from its first call, since "1"
// differs, runs the story in the second and exits there. Whatever the test does before the call
// therefore happens in the child too.
void ClientTest::inEarlierRun(const std::function<void()>& story) {
    ASSERT_FALSE(m_launched) << "An earlier run comes before the launch.";
    const std::string run = std::to_string(++m_earlierRuns);

    if (const char* const myRun = std::getenv(kRunVariable)) {
        if (myRun != run) return;
        story();
        expectNoMissingAssets();
        if (HasFailure()) fmt::print("The earlier run's log:\n{}", log.text());
        // _Exit below runs no destructors and flushes no streams, so both are done by hand. The
        // data folder belongs to the parent and survives.
        std::filesystem::remove_all(scratch.path());
        std::fflush(nullptr);
        // Phones end an application without warning, so nothing gets a last chance to be saved.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    ChildProcess earlier({"/proc/self/exe", fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())},
                         {{kRunVariable, run}, {kFolderVariable, dataFolder()}});
    // Read to the end before waiting, since a child whose output nobody takes could block and not
    // exit.
    const std::string output = earlier.readAll();
    EXPECT_EQ(earlier.wait(), EXIT_SUCCESS) << "The earlier run failed:\n" << output << earlier.errors();
    // The child has worked in the same data folder, so this process takes up the settings it left
    // there.
    engine::Settings::shared().reload();
}

void ClientTest::addToScene(engine::Node* node) {
    ASSERT_TRUE(m_launched) << "Launch the client before creating anything to show.";
    engine::Director::shared().runningScene()->addChild(node, kShownZ);
    player.waitFrames();
}

// Null when no node matches, and also while no scene is running.
engine::Node* ClientTest::findNode(const std::function<bool(const engine::Node&)>& matches) {
    engine::Node* const scene = engine::Director::shared().runningScene();
    return scene ? findIn(*scene, matches) : nullptr;
}

std::vector<std::string> ClientTest::takeSounds() {
    std::vector<std::string> names = engine::Audio::shared().takePlayed();
    for (std::string& name : names) name = std::filesystem::path(name).filename();
    return names;
}

std::vector<std::string> ClientTest::takeMissingAssets() {
    return engine::Files::shared().takeMissing();
}

// The built assets stay as they are: the client is pointed at a copy made of links, from which the names go.
void ClientTest::hideAssets(const std::vector<std::string>& names) {
    namespace fs = std::filesystem;
    engine::Files& files = engine::Files::shared();
    const fs::path copy = scratch.pathOf("assets");
    // Done on the first call only; later calls go on with the same copy, so what was hidden stays
    // hidden.
    if (files.assetRoot() != copy.string() + "/") {
        unfold(copy, files.assetRoot());
        files.setAssetRoot(copy.string());
    }
    for (const std::string& name : names) {
        const std::string found = files.resolve(name);
        ASSERT_FALSE(found.empty()) << "There is no asset " << name << " to hide.";
        const fs::path relative = fs::path(found).lexically_relative(copy);
        fs::path folder = copy;
        // Replaces each linked folder on the way by a real one filled with links. For
        // "ui/icons/a.png" that is "ui", then "ui/icons"; the last part is the file itself and is
        // left out. Folders already replaced are passed over.
        for (auto part = relative.begin(); std::next(part) != relative.end(); ++part) {
            folder /= *part;
            if (!fs::is_symlink(folder)) continue;
            const fs::path original = fs::read_symlink(folder);
            fs::remove(folder);
            unfold(folder, original);
        }
        // This removes a link. Had a folder above it still been a link, the built asset itself
        // would be deleted.
        fs::remove(copy / relative);
        // A texture loaded earlier could otherwise still be served from the cache.
        engine::TextureCache::shared().forget(name);
    }
}

bool ClientTest::hasQuit() const {
    return engine::Director::shared().hasEnded();
}

std::string ClientTest::dataFolder() const {
    // In the process of an earlier run this is the parent's folder, which is how saved data passes
    // from one run to the next.
    const char* const inherited = std::getenv(kFolderVariable);
    return inherited ? inherited : scratch.pathOf("data/");
}

std::string ClientTest::pngOf(engine::Color color, int side) {
    const TemporaryFolder folder;
    engine::Image image{.width = side, .height = side};
    // Opaque whatever the alpha of `color`; a side of 2 gives four pixels.
    image.pixels.assign(static_cast<std::size_t>(side) * side, {color.r, color.g, color.b, 255});
    EXPECT_TRUE(image.savePng(folder.pathOf("plain.png")));
    return folder.read("plain.png");
}
