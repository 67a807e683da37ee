/*
 * Tests the desktop host's serial file, its answers to the game's calls, its way to the browser
 * and its storage of the key. Calls enter the activity on the test's thread, and the answers
 * arrive on another one, where Results queues them until next() takes them. The serial tests pass
 * in their own link and move functions to play filesystems that lack either. Files live in a
 * temporary folder per test, but the environment variables and the writable path are set for the
 * whole process, so each test that depends on one sets it first.
 */
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Hosts/Desktop/Activity/Browser.h"
#include "Hosts/Desktop/Activity/DesktopActivity.h"
#include "Hosts/Desktop/KeyringKeySource.h"
#include "Hosts/Desktop/Window.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Services/Files.h"
#include "Tests/Support/Basic/OversizedFile.h"
#include "Tests/Support/Basic/TemporaryFolder.h"
#include "Tests/Support/Basic/UnreadableFile.h"
#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

using namespace desktop;

namespace {

// Is the host's listener for as long as it lives, so only one may exist at a time.
class Results final : public engine::HostListener {
public:
    Results() { engine::setHostListener(this); }
    ~Results() override { engine::setHostListener(nullptr); }

    // Takes the oldest answer, including one that came before the call. After a minute without any
    // it returns an empty call, so the test fails on its expectations and does not hang.
    HostCall next() {
        std::unique_lock lock(m_mutex);
        if (!m_arrived.wait_for(lock, std::chrono::minutes(1), [this] { return !m_results.empty(); })) return {};
        HostCall result = m_results.front();
        m_results.pop_front();
        return result;
    }

private:
    // Pictures join the same queue under a key of their own, with the path as the first value.
    void CreateAvatarRet(const char* path) override { SetStringByKey2("picture", path, ""); }
    void SetStringByKey2(const char* key, const char* value1, const char* value2) override {
        // Answers must not come on the thread that made the call, which is also why the queue
        // needs its lock.
        EXPECT_NE(std::this_thread::get_id(), m_glThread);
        const std::lock_guard lock(m_mutex);
        m_results.push_back({key, value1, value2});
        m_arrived.notify_one();
    }

    // Set during construction, so Results must be created on the thread that will make the calls.
    const std::thread::id m_glThread = std::this_thread::get_id();
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<HostCall> m_results;
};

// The order of the members matters. The listener is registered before the activity exists and
// removed only after the activity is gone, and the folder outlives everything that uses its path.
class ActivityTest : public testing::Test {
protected:
    TemporaryFolder folder;
    LogCapture log;
    Results results;
    Window window{true};
    DesktopActivity activity{window, DeviceIdentity::of(folder.path()).value(), folder.path()};
};

TEST(DeviceIdentityTest, AVastSerialFileIsRefusedAsDamagedWithoutBeingReadThrough) {
    const TemporaryFolder folder;
    const std::string path = folder.pathOf("device-id");
    {
        // The file begins with a valid serial, so only its size can be the reason for the refusal.
        // Its block ends before the same name is written again below.
        const OversizedFile vast(path, "123456789012345\n");
        std::string failure;
        EXPECT_FALSE(DeviceIdentity::of(folder.path(), &failure).has_value());
        EXPECT_THAT(failure, testing::HasSubstr(path));
        EXPECT_TRUE(vast.isLeftUnread());
        EXPECT_EQ(std::filesystem::file_size(path), OversizedFile::kSize);
    }
    // A Windows line end and a blank line after the digits do not count as damage.
    folder.write("device-id", "123456789012345\r\n   \n");
    EXPECT_EQ(DeviceIdentity::of(folder.path())->serial(), "123456789012345");
}

TEST(DeviceIdentityTest, StaysWithItsDataFolder) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    const std::string serial = DeviceIdentity::of(first.path())->serial();
    // The first call created the file, and this one has to read it back.
    EXPECT_EQ(DeviceIdentity::of(first.path())->serial(), serial);
    EXPECT_NE(DeviceIdentity::of(second.path())->serial(), serial);

    EXPECT_THAT(serial, testing::MatchesRegex("[0-9]{15}"));
    EXPECT_EQ(first.read("device-id"), serial + "\n");
}

TEST(DeviceIdentityTest, ADamagedSerialIsNeverReplaced) {
    const TemporaryFolder folder;
    const std::string path = folder.pathOf("device-id");
    const auto expectRefusal = [&](const std::string& damage) {
        SCOPED_TRACE(damage);
        std::string failure;
        EXPECT_FALSE(DeviceIdentity::of(folder.path(), &failure).has_value());
        EXPECT_THAT(failure, testing::HasSubstr(path));
    };

    // Nothing at all, too few digits, and 15 characters of which the last is a letter: the right
    // length alone is not enough.
    for (const std::string damage : {"", "12345\n", "12345678901234x\n"}) {
        folder.write("device-id", damage);
        expectRefusal(damage);
        // The refused file must keep its content, since a new serial would make this a different
        // device.
        EXPECT_EQ(folder.read("device-id"), damage);
    }
    folder.write("device-id", "123456789012345\n");
    {
        // The content is valid again, so the refusal can come only from the failed read.
        const UnreadableFile unreadable(path);
        expectRefusal("unreadable");
    }
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    expectRefusal("a folder");
    EXPECT_TRUE(std::filesystem::is_directory(path));

    // Once the path is free a new serial is made, which shows that the refusals were about the
    // file and not the folder.
    std::filesystem::remove(path);
    EXPECT_THAT(DeviceIdentity::of(folder.path())->serial(), testing::MatchesRegex("[0-9]{15}"));
    // Counts the folder's entries: the serial file must be the only one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft is left";
}

// What link(2) or renameat2(2) says where the filesystem lacks what is asked.
template <int kError>
int refuse(const char*, const char*) {
    // Fails the way a system call does, with errno set and -1 returned. The error is a template
    // argument because a plain function pointer cannot carry it.
    errno = kError;
    return -1;
}

// What each move of a draft found: the draft's content, or that a file stood in its place already.
std::vector<std::string> moves;
int recordMove(const char* draft, const char* path) {
    // The draft is opened before the move, which takes its name away. The place is also checked
    // first, because afterwards a file would be there in any case.
    std::ifstream file(draft);
    moves.push_back(engine::Files::isThere(path) ? "a file in place"
                                                 : std::string(std::istreambuf_iterator<char>(file), {}));
    return DeviceIdentity::moveOnce(draft, path);
}

TEST(DeviceIdentityTest, WithoutHardLinksTheWholeSerialIsMovedIntoPlaceOrElseCreatedThereAndNeverOverAnother) {
    struct Case {
        DeviceIdentity::Place link;
        DeviceIdentity::Place move;
        bool isMoved;
    };
    // The link fails in every row with an error that means "not supported here". In the first four
    // the move then does the work. In the last two it is refused as well, and the serial has to be
    // created directly under its final name.
    const Case cases[] = {
        {&refuse<EPERM>, &recordMove, true},      {&refuse<EOPNOTSUPP>, &recordMove, true},
        {&refuse<EXDEV>, &recordMove, true},      {&refuse<ENOSYS>, &recordMove, true},
        {&refuse<EPERM>, &refuse<EINVAL>, false}, {&refuse<EXDEV>, &refuse<ENOSYS>, false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(index);
        const auto& [link, move, isMoved] = cases[index];
        const TemporaryFolder folder;
        // The list is global, since recordMove has nowhere else to write, so each case must start
        // by emptying it.
        moves.clear();
        std::string failure;
        const std::optional<DeviceIdentity> identity = DeviceIdentity::of(folder.path(), &failure, link, move);
        ASSERT_TRUE(identity.has_value()) << failure;
        EXPECT_THAT(identity->serial(), testing::MatchesRegex("[0-9]{15}"));
        EXPECT_EQ(folder.read("device-id"), identity->serial() + "\n");
        // Compares all permission bits: exactly read and write for the owner, whichever way the
        // file was made.
        EXPECT_EQ(std::filesystem::status(folder.pathOf("device-id")).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft is left";
        // A second start must find the file and move nothing, so the list checked next still holds
        // a single entry.
        EXPECT_EQ(DeviceIdentity::of(folder.path(), nullptr, link, move)->serial(), identity->serial());
        EXPECT_EQ(moves, isMoved ? std::vector{identity->serial() + "\n"} : std::vector<std::string>{});
    }

    // A run that started at the same time wrote its serial first.
    const DeviceIdentity::Place beaten = [](const char*, const char* path) {
        // The rival's file appears inside the link call, after this run has begun to place its own
        // serial. That is the moment at which a plain rename would overwrite it.
        std::ofstream(path) << "111111111111111\n";
        return refuse<EPERM>(nullptr, nullptr);
    };
    for (const DeviceIdentity::Place move : {&recordMove, &refuse<EINVAL>}) {
        const TemporaryFolder folder;
        moves.clear();
        // The loser takes over the winner's serial, so both runs report the same device.
        EXPECT_EQ(DeviceIdentity::of(folder.path(), nullptr, beaten, move)->serial(), "111111111111111");
        EXPECT_EQ(folder.read("device-id"), "111111111111111\n");
        // The move was tried once and met the rival's file. Where moving is refused, nothing is
        // recorded.
        EXPECT_EQ(moves,
                  move == &recordMove ? std::vector<std::string>{"a file in place"} : std::vector<std::string>{});
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft is left";
    }

    // Anything else stops the start, and leaves nothing behind.
    for (const auto& [link, move] : {std::pair{&refuse<EACCES>, &recordMove}, {&refuse<EPERM>, &refuse<EACCES>}}) {
        const TemporaryFolder folder;
        std::string failure;
        EXPECT_FALSE(DeviceIdentity::of(folder.path(), &failure, link, move).has_value());
        EXPECT_EQ(failure, "cannot write " + folder.pathOf("device-id"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
    }
}

TEST(DeviceIdentityTest, TheDraftsOfARunThatDiedAreRemovedAtTheNextStart) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    folder.write("device-id", "123456789012345\n");
    // Age is what separates a dead run's draft from one still in use, so everything that the name
    // or kind alone should save is made two hours old too.
    const auto makeStale = [](const fs::path& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(2));
    };
    // The two forms that are removed: the file name with 15 digits, and the same followed by the
    // draft mark and six letters or digits.
    const std::set<std::string> drafts = {"device-id.123456789012345", "device-id.987654321098765.tarrow-draft-a1B2c3"};
    for (const std::string& name : drafts) makeStale(folder.write(name, "987654321098765\n"));
    // Near misses, nearly all one detail away from those forms: 14 or 16 digits, a letter among
    // them, a suffix of five or seven characters or with a hyphen, another ending, another
    // beginning. All are old, so only their names can save them.
    const std::set<std::string> others = {
        "device-id.12345678901234",
        "device-id.1234567890123456",
        "device-id.12345678901234x",
        "device-id.123456789012345.tarrow-draft-a1B2c",
        "device-id.123456789012345.tarrow-draft-a1B2c3d",
        "device-id.123456789012345.tarrow-draft-a1-2c3",
        "device-id.123456789012345.a1B2c3",
        "device-id.123456789012345.backup",
        "device-id.123456789012345~",
        "xdevice-id.123456789012345",
        "settings.123456789012345",
    };
    for (const std::string& name : others) makeStale(folder.write(name, "987654321098765\n"));
    folder.write("device-id.222222222222222", "222222222222222\n"); // a run that is starting now
    // Has a draft's name and age, but is a folder.
    fs::create_directory(folder.pathOf("device-id.333333333333333"));
    makeStale(folder.pathOf("device-id.333333333333333"));
    makeStale(folder.write("target", "444444444444444\n"));
    // A link with a draft's name that leads to an old file. Following it would make it look like a
    // stale draft, but both link and target must stay.
    fs::create_symlink(folder.pathOf("target"), folder.pathOf("device-id.444444444444444"));

    EXPECT_EQ(DeviceIdentity::of(folder.path())->serial(), "123456789012345");
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        left.insert(entry.path().filename().string());
    }
    std::set<std::string> kept = others;
    kept.insert(
        {"device-id", "device-id.222222222222222", "device-id.333333333333333", "target", "device-id.444444444444444"});
    // Comparing whole sets catches a draft that was left as well as a file that was wrongly
    // removed.
    EXPECT_EQ(left, kept);
}

TEST_F(ActivityTest, TheSocialLoginNamesAUserAndALocalPicture) {
    activity.getStringByKey2("loginasfacebook", "");
    const HostCall result = results.next();
    EXPECT_EQ(result.key, "LoginFacebookSuccess");
    const JsonValue user = JsonValue::parse(result.value1);
    EXPECT_THAT(user["userId"].asString(), testing::MatchesRegex("[0-9]+"));
    EXPECT_NE(user["userName"].asString(), "");
    // The second value is the path of a file that must load as an image.
    EXPECT_TRUE(engine::Image::load(result.value2));

    activity.getStringByKey2("loginasfacebook", "");
    // Logging in again must give the same user, not a new one.
    EXPECT_EQ(results.next().value1, result.value1);
}

TEST_F(ActivityTest, EachChannelReportsItsPurchase) {
    // The purchase is a bare list of members without braces, while the order is a complete JSON
    // object. The channels differ in which they pass and in which argument.
    const char* const purchase = R"("userid":"7","gamecode":"003","gameid":"031","channel":"37","fee":"42")";
    const char* const order = R"({"userId":"7","orderId":"A1","price":"42","productName":"chips"})";
    // Each row holds a call, the key of its answer, and one member to look for in the JSON of the
    // answer's second value. For example, the order's "orderId" A1 must come back as "bookNo" A1,
    // and the purchase's "fee" 42 as "price" 42.
    const struct {
        HostCall call;
        std::string key, member, value;
    } cases[] = {
        {{"GOOGLEOnBuyCommodityChips", "chips1", purchase}, "GOOGLEOnPurchaseSucceeded", "userid", "7"},
        {{"GOOGLEOnBuyCommodityChips", "chips1", purchase}, "GOOGLEOnPurchaseSucceeded", "fee", "42"},
        {{"fortumoBuyChips", "chips1", purchase}, "wpayresult", "price", "42"},
        {{"mobogeniepay", order, ""}, "wpayresult", "bookNo", "A1"},
        {{"ucpay", "7", order}, "wpayresult", "price", "42"},
        {{"infobipBuyChips", "A1", "chips1"}, "wpayresult", "bookNo", "A1"},
    };
    for (const auto& [call, key, member, value] : cases) {
        activity.getStringByKey3(call.key.c_str(), call.value1.c_str(), call.value2.c_str());
        const HostCall result = results.next();
        EXPECT_EQ(result.key, key) << call.key;
        EXPECT_EQ(JsonValue::parse(result.value2)[member].asString(), value) << call.key;
    }

    // Number, password and key all contain "card-", so one search shows whether any of them got
    // into the log.
    activity.getStringByKey3("shenzhoufu", "50@card-number@card-password", "card-key");
    EXPECT_FALSE(log.contains("card-"));
}

TEST_F(ActivityTest, ARequestForAPictureWaitsForOneAndGetsItsMiddleSquare) {
    constexpr engine::Image::Pixel kGreen{0, 200, 0, 255};
    engine::Image wide{.width = 30, .height = 10, .pixels = std::vector<engine::Image::Pixel>(300, {200, 0, 0, 255})};
    // Paints columns 10 to 19 green in an image 30 wide and 10 high, which is its middle square.
    // In row 2 that is pixels 70 to 79.
    for (int y = 0; y < wide.height; ++y) std::fill_n(wide.pixels.begin() + y * wide.width + 10, 10, kGreen);
    ASSERT_TRUE(wide.savePng(folder.pathOf("wide.png")));

    activity.myExtraAction(1, 0);
    // A file that is no picture is turned down without using up the request, so the next offer
    // still answers it.
    EXPECT_FALSE(activity.offerPhoto(folder.write("notes.txt", "no picture")));
    EXPECT_TRUE(activity.offerPhoto(folder.pathOf("wide.png")));
    const std::string path = results.next().value1;
    const std::optional<engine::Image> portrait = engine::Image::load(path);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->width, portrait->height);
    // One column too far to either side would bring red into the portrait.
    EXPECT_THAT(portrait->pixels, testing::Each(kGreen));

    activity.myExtraAction(1, 0);
    // Nothing was offered this time: the request is answered with the earlier portrait.
    EXPECT_EQ(results.next().value1, path);
}

TEST_F(ActivityTest, OnlyWebAddressesReachTheBrowserAndOnlyWithADisplay) {
    const std::string opened = folder.pathOf("opened");
    // Opening a pipe to read waits for a writer, so the test needs no timer to wait for the
    // browser script.
    ASSERT_EQ(mkfifo(opened.c_str(), S_IRWXU), 0);
    // Stands in for the system's opener and writes each argument on its own line.
    chmod(folder.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + opened + "\n").c_str(), S_IRWXU);
    // The folder becomes the whole search path, so the real opener cannot be found. The script
    // still works because its shell is named in full and printf is built into the shell.
    setenv("PATH", folder.path().c_str(), 1);

    // The address itself is acceptable, but it goes through the fixture's activity and must not
    // reach the script.
    activity.getStringByKey2("openurlbybrowserview", "http://127.0.0.1/headless");
    // Nothing, a local file, a command-line option, an address without a host, and ones with a
    // space or a line break.
    for (const char* address : {"", "file:///etc/passwd", "--help", "http:///etc", "http://a b", "https://a\n"}) {
        EXPECT_FALSE(isWebAddress(address)) << address;
        openInBrowser(address);
    }
    // Full of characters that a shell would interpret. It must arrive unchanged and as one
    // argument, and a split would show as extra lines.
    const std::string page = "https://127.0.0.1/page?a=$(id)&b=';'";
    openInBrowser(page);

    std::ifstream pipe(opened);
    // Reads until the script closes the pipe. The single expected line also leaves no room for
    // output from the addresses before.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(pipe), {}), page + "\n");
}

TEST(KeyringTest, WithoutAKeyringTheKeyGoesIntoTheFile) {
    const TemporaryFolder folder;
    engine::Files::shared().setWritablePath(folder.path());
    // No socket exists at this address, so no keyring can be reached, whatever runs on the
    // machine.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.pathOf("no-bus")).c_str(), 1);

    EXPECT_EQ(KeyringKeySource("one").load(), std::nullopt);
    EXPECT_TRUE(KeyringKeySource("one").save("0123"));
    EXPECT_TRUE(folder.has(engine::FileKeySource::kFileName));
    // A new object for each step, so the key has to come from the file and not from memory.
    EXPECT_EQ(KeyringKeySource("one").load(), "0123");
}

TEST(KeyringTest, AKeyThatAnEarlierRunKeptInTheKeyringIsOutOfReachWhileItDoesNotAnswer) {
    const TemporaryFolder folder;
    engine::Files::shared().setWritablePath(folder.path());
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.pathOf("no-bus")).c_str(), 1);

    KeyringKeySource source("one");
    EXPECT_EQ(source.load(), std::nullopt);
    // No key and no note of one is simply a first start, not a key out of reach.
    EXPECT_FALSE(source.isKeyOutOfReach());

    // From now on a missing key means that it exists but cannot be fetched. The keyring is just as
    // dead as before, so the note alone changes the answer.
    ASSERT_TRUE(engine::FileKeySource::noteKeptElsewhere());
    EXPECT_EQ(source.load(), std::nullopt);
    EXPECT_TRUE(source.isKeyOutOfReach());
}

TEST(KeyringTest, AKeyFileThatCannotBeReadIsOutOfReachAndTheKeyringIsNotAsked) {
    const TemporaryFolder folder;
    engine::Files::shared().setWritablePath(folder.path());
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.pathOf("no-bus")).c_str(), 1);
    const LogCapture log;

    // A folder in the place of the key file makes reading fail although something is there, unlike
    // a file that does not exist.
    std::filesystem::create_directory(folder.pathOf(engine::FileKeySource::kFileName));
    KeyringKeySource source("one");
    EXPECT_EQ(source.load(), std::nullopt);
    EXPECT_TRUE(source.isKeyOutOfReach());
    // With no bus to reach, asking the keyring would have logged this, so its absence shows that
    // the source stopped at the file.
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("No keyring answers")));
}

} // namespace
