/*
 * Exercises the avatar cache against a scripted web server and game hall, checking the files it
 * leaves, the requests it sends and the notifications it raises. A picture is kept in the avatar
 * folder under the MD5 of its full URL, and two marker files beside it name the listed downloads
 * and the unfinished upload. A test typically scripts the replies, launches or logs in, asks for
 * pictures or starts an upload, and lets frames pass before it looks. Holding a reply keeps its
 * request under way until the release, which makes the states in between visible.
 */
#include "BuildSettings.h"
#include "Classes/AppFrame/Avatar/CHttpAvatar.h"
#include "Classes/AppFrame/Avatar/FileUtils.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Md5.h"
#include "Tests/Support/Basic/OversizedFile.h"
#include "Tests/Support/ClientTest.h"
#include "Tests/Support/NotificationLog.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// Lists the downloads under way and those that failed. A download that succeeds is taken off the
// list.
constexpr char kDownloading[] = "Downloadingfile.Velmora";
constexpr char kUploading[] = "Uploadingfile.Velmora";
// Follows each name in the marker that the cache writes, the last one included.
constexpr char kSeparator[] = "^&$&!";
constexpr char kUploadPath[] = "/ports/facenew/upload";

class AvatarCacheTest : public ClientTest {
protected:
    static CHttpAvatar& cache() { return *CHttpAvatar::ShareHttpAvatar(); }

    // The hash covers the query too and has a fixed length, so even a URL of thousands of
    // characters gives a name of 36.
    std::string fileNameOf(const std::string& url) const { return md5Hex(web.url("/" + url)) + ".png"; }
    std::optional<std::string> saved(const std::string& name) const {
        return Files::shared().read(avatarFolder() + name);
    }
    void save(const std::string& name, const std::string& content) const {
        ASSERT_TRUE(Files::write(avatarFolder() + name, content));
    }

    // Asks, and lets any download end.
    std::optional<std::string> ask(const std::string& url) {
        // The answer dates from before the frames, so the ask that starts a download returns
        // nothing even if the picture arrives meanwhile; the next ask returns the path.
        std::optional<std::string> path = cache().pictureOf(url);
        player.waitFrames(3);
        return path;
    }

    void awaitUploads(std::size_t count) {
        // The count covers all uploads since the test began, not only the latest. The marker must
        // be gone too, as it outlives the arrival of the request at the server.
        player.waitUntil([&] { return web.requestsFor(kUploadPath).size() == count && !saved(kUploading); });
        player.waitFrames(3);
    }

    // Callers rely on a call counting only what came since the one before: the test with four
    // replies expects 1 and then 0 three times.
    std::size_t reportedUploads() { return hall.all<GameServer::GameServerModifyUserInfoRequest>().size(); }

    const std::string picture = pngOf({200, 0, 0});
    NotificationLog arrivals{NOTIFICATION_AVATAR_DOWNLOAD_SUCESS};
};

TEST_F(AvatarCacheTest, APictureIsCompleteWhenItsEndingLiesInItsSecondHalf) {
    // For a picture of n bytes, n - 1 bytes of padding make 2n - 1, so the ending still lies past
    // the middle; n bytes make 2n, and the ending closes the first half. The later cases lack the
    // last or the first byte, so both ends of the picture count.
    const std::pair<std::string, bool> cases[] = {
        {picture, true},
        {picture + std::string(picture.size() - 1, 'x'), true},
        {picture + std::string(picture.size(), 'x'), false},
        {picture.substr(0, picture.size() - 1), false},
        {picture.substr(1), false},
        {"", false},
    };
    for (const auto& [content, complete] : cases) {
        EXPECT_EQ(FileUtils::IsCompletedImage(scratch.write("a.png", content)), complete) << content.size();
    }
    EXPECT_FALSE(FileUtils::IsCompletedImage(scratch.pathOf("absent.png")));
}

TEST_F(AvatarCacheTest, APictureIsFetchedOnceWhileTheMarkerListsIt) {
    const std::string longUrl = "b.png?" + std::string(3000, 'x');
    web.reply("/a.png", picture);
    web.reply("/b.png", picture);
    // Keeps the second download under way after the first has ended, so that the marker can be
    // seen with one name left.
    web.hold("/b.png");
    launch();

    cache().pictureOf("a.png");
    cache().pictureOf(longUrl);
    cache().pictureOf("a.png");
    // Read before a frame has passed: the asking itself writes the marker, and the repeated ask
    // for a.png adds no second entry.
    EXPECT_EQ(saved(kDownloading), fileNameOf("a.png") + kSeparator + fileNameOf(longUrl) + kSeparator);
    player.waitUntil([&] { return saved(kDownloading) == fileNameOf(longUrl) + kSeparator; });
    web.release("/b.png");
    player.waitUntil([&] { return saved(kDownloading) == ""; });

    EXPECT_THAT(arrivals.take(), SizeIs(2));
    EXPECT_EQ(ask(longUrl), avatarFolder() + fileNameOf(longUrl));
    EXPECT_EQ(saved(fileNameOf("a.png")), picture);

    bool ready = false;
    // Takes the full URL where pictureOf() takes the part after the host; both lead to the same
    // file, so no further request is sent.
    EXPECT_EQ(cache().GetAvatarByUrl(web.url("/a.png"), ready, true, false), avatarFolder() + fileNameOf("a.png"));
    EXPECT_TRUE(ready);
    EXPECT_THAT(web.requestsFor("/a.png"), SizeIs(1));
}

TEST_F(AvatarCacheTest, APictureCutShortIsDeletedOnTheNextAskAndFetchedOnTheOneAfter) {
    // Without its last 8 bytes the picture lacks its ending. It is saved all the same, as
    // completeness is judged only on the next ask.
    web.reply("/a.png", picture.substr(0, picture.size() - 8));
    launch();
    ask("a.png");
    EXPECT_TRUE(saved(fileNameOf("a.png")));

    web.reply("/a.png", picture);
    EXPECT_FALSE(ask("a.png"));
    EXPECT_FALSE(saved(fileNameOf("a.png")));
    // The download that was cut short did end, yet it announced no picture.
    EXPECT_THAT(arrivals.take(), IsEmpty());

    // This ask starts the second download and the next one finds its file, which makes two
    // requests for four asks.
    EXPECT_FALSE(ask("a.png"));
    EXPECT_TRUE(ask("a.png"));
    EXPECT_THAT(web.requestsFor("/a.png"), SizeIs(2));
}

TEST_F(AvatarCacheTest, AHeadLongerThanAnyDownloadIsDeletedUnreadAndFetchedAgain) {
    web.reply("/a.png", picture);
    launch();
    const std::string path = avatarFolder() + fileNameOf("a.png");
    const OversizedFile vast(path, picture);
    // Even one that ends as a picture ends.
    std::ofstream(path, std::ios::binary | std::ios::app) << picture;

    // Deleting and fetching take separate asks: this one only removes the file, and the next sends
    // the request.
    EXPECT_FALSE(ask("a.png"));
    EXPECT_TRUE(vast.isLeftUnread());
    EXPECT_FALSE(Files::isThere(path));
    EXPECT_THAT(web.requestsFor("/a.png"), IsEmpty());

    EXPECT_FALSE(ask("a.png"));
    EXPECT_EQ(ask("a.png"), path);
    // The new file has the size of the picture alone, so nothing of the vast one is left in it.
    EXPECT_EQ(std::filesystem::file_size(path), picture.size());
}

TEST_F(AvatarCacheTest, AFailedDownloadIsNotAskedForAgain) {
    launch();
    // The server has no reply for this name and answers 404. The name stays in the marker, which
    // is what holds back the second request.
    ask("gone.png");
    EXPECT_FALSE(ask("gone.png"));
    EXPECT_THAT(web.requestsFor("/gone.png"), SizeIs(1));
    EXPECT_TRUE(log.contains("request avatar failed, code=404"));
    EXPECT_THAT(arrivals.take(), IsEmpty());
}

TEST_F(AvatarCacheTest, NoMoreDownloadsAreUnderWayAtOnceThanTheBoundAndTheRestWaitTheirTurn) {
    constexpr std::size_t kMost = CHttpAvatar::kMostDownloads;
    // One more than can wait, so that the first to wait is forgotten.
    constexpr std::size_t kAsked = kMost + CHttpAvatar::kMostWaitingDownloads + 1;
    const auto nameOf = [](std::size_t i) { return std::to_string(i) + ".png"; };
    const auto fetched = [&] {
        std::size_t count = 0;
        for (std::size_t i = 0; i < kAsked; ++i) count += web.requestsFor("/" + nameOf(i)).size();
        return count;
    };
    for (std::size_t i = 0; i < kAsked; ++i) {
        web.reply("/" + nameOf(i), picture);
        web.hold("/" + nameOf(i));
    }
    launch();

    for (std::size_t i = 0; i < kAsked; ++i) cache().pictureOf(nameOf(i));
    // Waits for at least the bound and then a few frames more, so that a download beyond it would
    // have time to show up in the exact check.
    player.waitUntil([&] { return fetched() >= kMost; });
    player.waitFrames(3);
    EXPECT_EQ(fetched(), kMost);
    for (std::size_t i = 0; i < kAsked; ++i) web.release("/" + nameOf(i));
    player.waitUntil([&] { return fetched() == kAsked - 1 && saved(kDownloading) == ""; });
    EXPECT_THAT(web.requestsFor("/" + nameOf(kMost)), IsEmpty());
    EXPECT_THAT(arrivals.take(), SizeIs(kAsked - 1));

    // Asking for all of them again fetches only the forgotten one. The arrivals were taken above,
    // so just its own notification is left.
    for (std::size_t i = 0; i < kAsked; ++i) ask(nameOf(i));
    EXPECT_EQ(fetched(), kAsked);
    EXPECT_THAT(arrivals.take(), SizeIs(1));
}

TEST_F(AvatarCacheTest, TheHeadAskedForLastIsFetchedFirstWhenADownloadEnds) {
    constexpr std::size_t kMost = CHttpAvatar::kMostDownloads;
    constexpr std::size_t kAsked = kMost + 4;
    const auto nameOf = [](std::size_t i) { return std::to_string(i) + ".png"; };
    // Keeps the order in which the requests came, so that back() is the download begun last.
    const auto fetched = [&] {
        std::vector<std::string> paths;
        for (const WebRequest& request : web.requests()) {
            if (request.path.ends_with(".png")) paths.push_back(request.path);
        }
        return paths;
    };
    for (std::size_t i = 0; i < kAsked; ++i) {
        web.reply("/" + nameOf(i), picture);
        web.hold("/" + nameOf(i));
    }
    launch();

    // As in a list scrolled quickly to its end, and back by one row: the rows in view asked last.
    for (std::size_t i = 0; i < kAsked; ++i) cache().pictureOf(nameOf(i));
    // The waiting heads are kMost to kMost + 3, the newest foremost. Asking again moves kMost + 1
    // to the front, which gives the order checked below.
    cache().pictureOf(nameOf(kMost + 1));
    player.waitUntil([&] { return fetched().size() >= kMost; });

    const std::size_t order[] = {kMost + 1, kMost + 3, kMost + 2, kMost};
    for (std::size_t done = 0; done < std::size(order); ++done) {
        // Ends downloads 0 to 3, which must be among those under way from the start, so the loop
        // needs a bound of at least 4.
        web.release("/" + nameOf(done));
        player.waitUntil([&] { return fetched().size() > kMost + done; });
        player.waitFrames(3);
        ASSERT_THAT(fetched(), SizeIs(kMost + done + 1)) << "one download ends, and one begins";
        EXPECT_EQ(fetched().back(), "/" + nameOf(order[done])) << done;
    }
    for (std::size_t i = 0; i < kAsked; ++i) web.release("/" + nameOf(i));
    player.waitUntil([&] { return saved(kDownloading) == ""; });
    EXPECT_THAT(arrivals.take(), SizeIs(kAsked));
}

TEST_F(AvatarCacheTest, FailuresAreRememberedAsFarAsTheMarkerListsThemAndThenTheOldestGoes) {
    constexpr std::size_t kMost = CHttpAvatar::kMostListedDownloads;
    const auto nameOf = [](std::size_t i) { return "gone" + std::to_string(i) + ".png"; };
    launch();
    // One failure more than the marker lists, so name 0 drops out and names 1 to kMost remain.
    for (std::size_t i = 0; i <= kMost; ++i) ask(nameOf(i));

    const std::string marker = saved(kDownloading).value_or("");
    // An entry takes 41 characters, 36 for the file name and 5 for the separator. The string_view
    // leaves out the terminating null that sizeof would count.
    EXPECT_EQ(marker.size(), kMost * (fileNameOf(nameOf(0)).size() + std::string_view(kSeparator).size()));
    EXPECT_THAT(marker, Not(HasSubstr(fileNameOf(nameOf(0)))));
    // Name 1 must be asked for first. Name 0 fails anew and is listed again, which pushes out name
    // 1 as the oldest.
    ask(nameOf(1));
    ask(nameOf(0));
    EXPECT_THAT(web.requestsFor("/" + nameOf(1)), SizeIs(1));
    EXPECT_THAT(web.requestsFor("/" + nameOf(0)), SizeIs(2));
}

TEST_F(AvatarCacheTest, TheLaunchReadsBackAMarkerThatListsAsManyFailuresAndDownloadsAsItCan) {
    constexpr std::size_t kFailures = CHttpAvatar::kMostListedDownloads;
    constexpr std::size_t kUnderWay = CHttpAvatar::kMostDownloads;
    const auto nameOf = [](std::size_t i) { return "gone" + std::to_string(i) + ".png"; };
    for (std::size_t i = kFailures; i < kFailures + kUnderWay; ++i) web.hold("/" + nameOf(i));
    launch();
    // The failures come while the other downloads are under way, which leave them room enough all the same.
    for (std::size_t i = kFailures; i + 1 < kFailures + kUnderWay; ++i) ask(nameOf(i));
    for (std::size_t i = 0; i < kFailures; ++i) ask(nameOf(i));
    // No second request means that the oldest failure is still listed, so the downloads under way
    // do not use up the room for failures.
    ask(nameOf(0));
    EXPECT_THAT(web.requestsFor("/" + nameOf(0)), SizeIs(1));
    ask(nameOf(kFailures + kUnderWay - 1));

    std::vector<std::string> listed;
    StrUtils::SplitStringA(saved(kDownloading).value_or(""), kSeparator, listed);
    ASSERT_THAT(listed, SizeIs(kFailures + kUnderWay));
    // What a download that the process did not live to finish leaves.
    for (const std::string& name : listed) save(name, picture.substr(0, 10));
    cache().DeleteAllDownLoadingFile();
    for (const std::string& name : listed) EXPECT_FALSE(saved(name)) << name;

    // Lets the held requests end before the test does.
    for (std::size_t i = kFailures; i < kFailures + kUnderWay; ++i) web.release("/" + nameOf(i));
}

TEST_F(AvatarCacheTest, NothingIsFetchedWithoutAFolderAndOnlyMineWithTheSwitchOff) {
    host.answer("AvatarPath", "");
    launch();
    CDataManager& state = *CDataManager::sharedDataManager();
    // With the switch off, only the picture named in m_strAvatar is still fetched.
    state.m_bDownloadAvatar = false;
    state.m_MyUserInfo.m_strAvatar = "mine.png";

    ask("mine.png");
    ask("");
    EXPECT_THAT(web.requestsFor("/mine.png"), IsEmpty());

    // The new answer takes effect without another launch.
    host.answer("AvatarPath", avatarFolder());
    ask("mine.png");
    ask("theirs.png");
    EXPECT_THAT(web.requestsFor("/mine.png"), SizeIs(1));
    EXPECT_THAT(web.requestsFor("/theirs.png"), IsEmpty());
    EXPECT_TRUE(saved(kDownloading));
}

TEST_F(AvatarCacheTest, AMarkerThatCannotBeWrittenKeepsItsOldNames) {
    launch();
    // This download fails for want of a reply, so its name stays in the marker.
    ask("a.png");
    const std::string before = fileNameOf("a.png") + kSeparator;
    ASSERT_EQ(saved(kDownloading), before);

    // As on a full disk: the writer is refused beyond a size that the new names exceed.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The old marker has 41 bytes, so the limit is 49, while two names need 82. The hard limit
    // stays as it was, so that the soft one can be raised again.
    const rlimit tight{.rlim_cur = before.size() + 8, .rlim_max = limit.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default; once it is ignored,
    // the write fails with an error instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    cache().pictureOf("b.png");
    // The limit holds for every file the process writes, so it is lifted right after the one call
    // under test.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);

    EXPECT_EQ(saved(kDownloading), before);
    EXPECT_TRUE(log.contains("Cannot write " + avatarFolder() + kDownloading));
}

TEST_F(AvatarCacheTest, TheLaunchDeletesUnfinishedDownloads) {
    for (const char* name : {"unfinished.png", "finished.png", "tiny.png", "../outside.png"}) save(name, picture);
    // Three names are listed, but only unfinished.png is to go: tiny.png and the name that leads
    // out of the folder stay although listed, and finished.png is not listed at all.
    save(kDownloading, std::string("unfinished.png") + kSeparator + "tiny.png" + kSeparator + "../outside.png");
    launch();

    EXPECT_FALSE(saved("unfinished.png") || saved(kDownloading));
    EXPECT_TRUE(saved("finished.png") && saved("tiny.png") && saved("../outside.png"));
}

TEST_F(AvatarCacheTest, AnUploadIsAFormOfOnePictureAndOnlyResultOneIsReported) {
    buildSettings().avatarUploadTag = "123";
    const std::string path = scratch.write("photo.png", picture);
    logIn();

    const std::pair<std::string, std::size_t> replies[] = {
        {R"({"msg": ")" + std::string(100'000, 'x') + R"(", "result": 1})", 1},
        {R"({"result": 0})", 0},
        {R"({"result": {}})", 0},
        {"[]", 0},
    };
    std::size_t sent = 0;
    for (const auto& [reply, reports] : replies) {
        web.reply(kUploadPath, reply);
        cache().OnCreateAvatarRet(path);
        // Replies that report nothing clear the marker as well, or this wait would not be met.
        awaitUploads(++sent);
        EXPECT_EQ(reportedUploads(), reports) << reply.substr(0, 20);
    }

    const WebRequest upload = web.requestsFor(kUploadPath).at(0);
    EXPECT_EQ(upload.target, "/ports/facenew/upload?a=1001&t=123&f=iphone");
    EXPECT_EQ(upload.headers.at("User-Agent"), "ZorezAzozu IM Agent v1.x");
    EXPECT_EQ(upload.form.at("face_file").contentType, "image/png");
    EXPECT_EQ(upload.form.at("face_file").content, picture);
}

TEST_F(AvatarCacheTest, AnUploadWritesNeitherItsKeyNorItsHeadersToTheLog) {
    buildSettings().avatarUploadTag = "739";
    const std::string path = scratch.write("photo.png", picture);
    web.reply(kUploadPath, R"({"result": 1})");
    logIn();

    // Captured only after the login, so that stderr holds what the upload writes; the log is added
    // because either could carry the key.
    testing::internal::CaptureStderr();
    cache().OnCreateAvatarRet(path);
    awaitUploads(1);
    const std::string written = testing::internal::GetCapturedStderr() + log.text();

    EXPECT_EQ(reportedUploads(), 1u);
    // Shows that the key really was sent, without which its absence from the log would prove
    // nothing.
    EXPECT_EQ(web.requestsFor(kUploadPath).at(0).query.at("t"), "739");
    for (const char* secret : {"t=739", "User-Agent", "face_file"}) EXPECT_THAT(written, Not(HasSubstr(secret)));
}

TEST_F(AvatarCacheTest, AnUploadRefusesAReplyLargerThanAnyWebReplyMayBe) {
    const std::string path = scratch.write("photo.png", picture);
    // NOLINTNEXTLINE(bugprone-string-constructor)
    web.reply(kUploadPath, R"({"result": 1, "msg": ")" + std::string(17'000'000, 'x') + R"("})");
    logIn();

    cache().OnCreateAvatarRet(path);
    // The reply arrives with status 200 and a result of 1, yet it counts as a failure for its
    // size: nothing is reported and the marker keeps the path.
    EXPECT_TRUE(player.waitUntil([&] { return log.contains("upload avatar failed, code=200"); }));
    cache().stopUploads();
    player.waitFrames(3);
    EXPECT_EQ(saved(kUploading), path);
    EXPECT_EQ(reportedUploads(), 0u);
}

TEST_F(AvatarCacheTest, AnUploadBrokenOffKeepsItsMarker) {
    const std::string path = scratch.write("photo.png", picture);
    web.hold(kUploadPath);
    logIn();

    cache().OnCreateAvatarRet(path);
    cache().stopUploads();
    // The path left here is what a later login picks up, as the next test shows.
    EXPECT_EQ(saved(kUploading), path);
    EXPECT_EQ(reportedUploads(), 0u);
}

TEST_F(AvatarCacheTest, AnUnfinishedUploadWaitsForTheFirstSuccessfulLogin) {
    // Six folders of 201 characters each make a path of over 1,200, which must come back whole
    // from the marker. Each name alone stays within the usual limit of 255.
    const std::string folder = std::string(200, 'x') + "/";
    const std::string path = scratch.write(folder + folder + folder + folder + folder + folder + "photo.png", picture);
    save(kUploading, path);
    web.reply(kUploadPath, R"({"result": 1})");
    launch();

    GameServer::LoginResponse refusal;
    refusal.set_result(GameServer::LOGIN_RESULT_WRONG_PASSWORD);
    hall.connect();
    hall.send(Command::LoginResponse, refusal);
    // Gives an upload wrongly started by the refused login time to reach the server.
    player.waitFrames(3);
    EXPECT_THAT(web.requestsFor(kUploadPath), IsEmpty());
    EXPECT_EQ(saved(kUploading), path);

    hall.send(Command::LoginResponse, ScriptedHall::acceptedLogin());
    awaitUploads(1);
    EXPECT_EQ(web.requestsFor(kUploadPath).at(0).query.at("a"), "1001");
    EXPECT_EQ(reportedUploads(), 1u);
}

} // namespace
