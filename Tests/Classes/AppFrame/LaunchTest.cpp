/*
 * Starts the client against a recording host, a scripted hall and prepared web replies, then
 * checks what the launch has set up and how later events change it. Settings and files are put in
 * place before launch() or logIn(), because the launch reads them. After that, notifications drive
 * RootScene from screen to screen, and a NotificationLog collects what is posted in answer. Much
 * of the state sits in shared objects, so some tests throw one away and make it again to imitate a
 * new start.
 */
#include "BuildSettings.h"
#include "Classes/AppFrame/App/AdActivation.h"
#include "Classes/AppFrame/App/AudioManager.h"
#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/App/VersionSwitchManager.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Resolution.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Lobby/Login/LoginLayer.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Lobby/Tournament/TournamentEndLayer.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/State/CDataManager.h"
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Md5.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Support/Basic/LeftTemporaries.h"
#include "Tests/Support/Basic/WaitingPipe.h"
#include "Tests/Support/ClientTest.h"
#include "Tests/Support/NotificationLog.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kSwitchPath[] = "/api/check";

class LaunchTest : public ClientTest {
protected:
    // The setting remembers the build for which the switch was last seen on, and is compared as
    // plain text.
    static std::string switchMarker() { return Settings::shared().getString(UD_KEY_STRING_ADWALL_VERSION_ON); }
    static bool isSwitchOn() { return VersionSwitchManager::sharedVersionSwitchManager()->isAdWallEnabled(); }
};

TEST_F(LaunchTest, SetsTheResolutionAndFillsTheStateInOrder) {
    // Both values differ from what a launch finds without them, so they show up in the state only
    // if the launch really read them.
    Settings::shared().setBool(UD_KEY_DOWNLOAD_AVATAR, false);
    Settings::shared().setString(UD_KEY_STR_DEFAULTLANGUAGE, "english");
    launch();

    EXPECT_EQ(winSize, Size(568, 320));
    EXPECT_EQ(Director::shared().contentScale(), 2);
    EXPECT_EQ(Files::shared().resourceDirectory(), "zarazoruduzi/x3/");
    EXPECT_EQ(Director::shared().runningScene(), RootScene::sharedRootScene());
    EXPECT_EQ(CLanguageManager::sharedCLanguageManager()->getCurrentLanguage(), "english");

    std::vector<std::string> keys;
    for (const HostCall& call : host.calls()) keys.push_back(call.key);
    // Compares just the first seven calls. Were there fewer, resize would pad the list with empty
    // keys and the comparison would fail cleanly.
    keys.resize(7);
    // The order is part of the check, not only the presence of each key.
    EXPECT_THAT(keys, ElementsAre("PNP", "deviceversion", "osversion", "districhannelid", "districhannelidnew",
                                  "AvatarPath", "MallVersion"));

    const CDataManager& state = *CDataManager::sharedDataManager();
    EXPECT_FALSE(state.m_bDownloadAvatar);
    EXPECT_EQ(state.m_strPhoneNoAndProvider, RecordingHost::kIdentity);
    EXPECT_EQ(state.m_strDeviceVersion, RecordingHost::kDevice);
    EXPECT_EQ(state.m_strOSVersion, RecordingHost::kOsVersion);
    EXPECT_EQ(state.m_strDistriChannelID, RecordingHost::kChannel);
    EXPECT_EQ(state.m_strDistriChannelIDNew, RecordingHost::kChannelNumber);
}

TEST_F(LaunchTest, ANewSurfaceDoesNotLaunchAgain) {
    launch();
    NotificationLog posts{kContextRestoredNotification};
    // Drops the calls of the launch itself, so that any call seen below comes from the new
    // surface.
    host.forgetCalls();

    // Hands over the same createApplication as a first start would. Running it again would ask the
    // host for its values once more, and the list of calls would not stay empty.
    Director::shared().surfaceCreated(800, 480, createApplication);

    EXPECT_EQ(posts.take(), Posts{kContextRestoredNotification});
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_EQ(CLanguageManager::sharedCLanguageManager()->getCurrentLanguage(), "auto");
}

TEST_F(LaunchTest, TheBackgroundPausesTheMusicAndHoldsBackWhatArrives) {
    launch();
    // Any sound that exists will do as music here. The click is simply one that does.
    Audio::shared().playMusic(kClickSound);
    NotificationLog posts{NOTIFICATION_AVATAR_SELECT_SUCESS};

    player.goToBackground();
    // The result arrives while the client is in the background. It must be kept and posted on
    // return, neither lost nor delivered early.
    host.pickPicture("/photo.png");
    EXPECT_EQ(Audio::shared().musicState(), Audio::MusicState::Paused);
    EXPECT_THAT(posts.take(), IsEmpty());

    player.returnToForeground();
    EXPECT_EQ(Audio::shared().musicState(), Audio::MusicState::Playing);
    EXPECT_EQ(posts.take(), Posts{with(NOTIFICATION_AVATAR_SELECT_SUCESS, "/photo.png")});
}

TEST_F(LaunchTest, NullTextsFromTheHostCountAsEmptyAndResultsKeepTheirOrder) {
    launch();
    NotificationLog posts{NOTIFICATION_AVATAR_SELECT_SUCESS};

    // Building a std::string from a null pointer is undefined behaviour, so the listener has to
    // turn null into empty text before it stores or posts anything.
    hostListener().SetStringByKey2(nullptr, nullptr, nullptr);
    hostListener().CreateAvatarRet(nullptr);
    host.sendResult(kHostResultAvatarCreated, "second");

    // The null result is posted with an empty text and not skipped, and it stays ahead of the one
    // sent after it.
    EXPECT_EQ(posts.take(),
              (Posts{with(NOTIFICATION_AVATAR_SELECT_SUCESS, ""), with(NOTIFICATION_AVATAR_SELECT_SUCESS, "second")}));
}

TEST_F(LaunchTest, TheBridgeTellsAnAbsentValueFromAnEmptyOne) {
    DeviceBridge& device = *DeviceBridge::sharedDevice();
    // An absent third value is left out of the call, while getNetworkState passes two empty texts.
    // The host can tell the two apart, so they must not be merged.
    device.getStringByKey3("canceltournamentalarm", "7", std::nullopt);
    device.getNetworkState();
    countEvent("onShowMall");
    EXPECT_THAT(host.calls(), ElementsAre(HostCall{"canceltournamentalarm", "7"}, HostCall{"getnetworkstate", "", ""},
                                          HostCall{"statistical", "onShowMall", "1"}));

    // Without a host, each question gets an empty or false answer instead of a crash.
    setHost(nullptr);
    EXPECT_EQ(device.getIMEI(), "");
    EXPECT_FALSE(device.myFindFileAtDisk(scratch.path()));
}

TEST_F(LaunchTest, TheRemoteSwitchIsAskedUntilItHasBeenOnForThisBuild) {
    // The marker names build 509 while the query below reports 510, so it does not count for this
    // build and the switch is asked for.
    Settings::shared().setString(UD_KEY_STRING_ADWALL_VERSION_ON, "17_0_509");
    launch();
    // at(0) throws if no request was made, which fails the test instead of reading past the end.
    const WebRequest query = web.requestsFor(kSwitchPath).at(0);
    EXPECT_EQ(query.target, "/api/check?appid=17&v1=0&v2=510");
    EXPECT_EQ(query.headers.at("User-Agent"), "iTunes-iPhone/5.1.1 (6; 16GB; dt:73)");

    // Imitates a new start. The reply is set first, because making the manager anew is what sends
    // the request, and the frames give the answer time to arrive.
    const auto startAgainWith = [this](const char* body, int status) {
        web.reply(kSwitchPath, body, status);
        VersionSwitchManager::destroy();
        VersionSwitchManager::sharedVersionSwitchManager();
        player.waitFrames(3);
        return isSwitchOn();
    };
    // The body must be exactly "1": a trailing line break leaves the switch off, and so does a
    // status of 500. Neither touches the marker.
    EXPECT_FALSE(startAgainWith("1\n", 200));
    EXPECT_FALSE(startAgainWith("1", 500));
    EXPECT_EQ(switchMarker(), "17_0_509");
    EXPECT_TRUE(startAgainWith("1", 200));
    EXPECT_EQ(switchMarker(), "17_0_510");
    // The marker now names this build, so the switch is on without a request and the "0" is never
    // fetched.
    EXPECT_TRUE(startAgainWith("0", 200));
    // One request from the launch and one from each of the first three restarts.
    EXPECT_EQ(web.requestsFor(kSwitchPath).size(), 4u);
}

TEST_F(LaunchTest, TheActivationReportIsAFormPost) {
    // Set before the launch and the report, which carries the number as appId.
    buildSettings().adNetworkAppId = 42;
    launch();
    limeiActivate();
    player.waitFrames(3);

    const WebRequest report = web.requestsFor("/adapi/limei_callback").at(0);
    EXPECT_EQ(report.method, "POST");
    // An empty value is still sent with its key, so the receiver finds each field of the form.
    EXPECT_EQ(report.body, "appId=42&udid=&returnFormat=1");
}

TEST_F(LaunchTest, TheSoundSettingSilencesEverythingAndOnlyTheClickHasNoFolder) {
    AudioManager& audio = *AudioManager::sharedAudioManager();
    // The effect and the music do not exist on purpose. Each failed lookup records the full path
    // that was tried, which shows the folder put before the name.
    const auto playAll = [&audio] {
        audio.playClickEffect();
        audio.playEffect("no-effect.mp3");
        audio.playBackgroundMusic("no-music.mp3");
    };

    playAll();
    // The click is found under its bare name. With the folder put before it, it would turn up in
    // the list below instead.
    EXPECT_THAT(takeSounds(), ElementsAre(kClickSound));
    EXPECT_THAT(takeMissingAssets(), ElementsAre("zarazoruduzi/no-effect.mp3", "zarazoruduzi/no-music.mp3"));

    // The same calls again: the setting is looked at on each call, so a change needs no restart.
    Settings::shared().setBool(UD_KEY_BOOL_SOUND, false);
    playAll();
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(LaunchTest, OnlyMyReturnToAThreeCardGameReopensTheTable) {
    logIn();
    NotificationLog posts{NOTIFICATION_GOTO_GAMEPLAY_VEZ, NOTIFICATION_GAMESERVER_DODADARUR_OFF2ONLINE_GAMESCENE};
    // Posts the answer of the server for one user and one kind of game, and returns what was
    // posted because of it. Since take() empties the log, each call sees its own posts.
    const auto comeBack = [&posts](std::uint64_t userID, int gameType) {
        GameServer::ClientGameServerOffline2OnlineResponse response;
        response.set_userid(userID);
        response.mutable_tableinfo()->set_gametype(static_cast<GameServer::EnumGameType>(gameType));
        postMessage(NOTIFICATION_GAMESERVER_OFF2ONLINE_RESPONSE, response);
        return posts.take();
    };
    // The table is opened first and the scene follows, so that there is a table to receive it. The
    // scene is a default one, because the response was given none.
    const Posts reopened{NOTIFICATION_GOTO_GAMEPLAY_VEZ, with(NOTIFICATION_GAMESERVER_DODADARUR_OFF2ONLINE_GAMESCENE,
                                                              Tarrow::TarrowOffline2OnlineGameScene())};
    const CDataManager& state = *CDataManager::sharedDataManager();

    // Right game but another user, then the right user but another kind of game. Each condition
    // alone is enough to leave the table closed.
    EXPECT_THAT(comeBack(ScriptedHall::kMyUserID + 1, kGameTypeNormal), IsEmpty());
    EXPECT_THAT(comeBack(ScriptedHall::kMyUserID, kGameTypeSlots), IsEmpty());
    EXPECT_EQ(comeBack(ScriptedHall::kMyUserID, kGameTypeNormal), reopened);
    // Checked before the tournament case, which sets this pointer. Afterwards it could no longer
    // show that a normal game leaves it unset.
    EXPECT_FALSE(state.m_pCurrentTournamentGame);
    EXPECT_EQ(comeBack(ScriptedHall::kMyUserID, kGameTypeTournament), reopened);
    EXPECT_TRUE(state.m_pCurrentTournamentGame);
}

TEST_F(LaunchTest, AChangeOfTableKeepsTheQueuedGameMessagesAndANewTableDropsThem) {
    logIn();
    const NetworkMsgReceiver& receiver = *NetworkMsgReceiver::sharedNetworkMsgReceiver();
    hall.send(Command::LogicData);
    const std::size_t queued = receiver.gameLogicRecordCount();
    // Without a queued message the comparison below would hold at 0 and prove nothing, so the test
    // stops here.
    ASSERT_GT(queued, 0u);

    // Redrawing replaces the screen in the middle of a game, and the queued messages belong to
    // that game. A tournament start opens a new one, for which they would be stale.
    RootScene::sharedRootScene()->ReDrawGamePlayLayer(false);
    EXPECT_EQ(receiver.gameLogicRecordCount(), queued);
    postNotification(NOTIFICATION_TOURNAMENT_START);
    EXPECT_EQ(receiver.gameLogicRecordCount(), 0u);
}

// One start: what is remembered beforehand, and whether the lobby is expected. An empty loginType
// leaves the setting unwritten.
struct FirstScreen {
    bool remembered;
    std::string loginType;
    bool lobby;
};

class FirstScreenTest : public LaunchTest, public testing::WithParamInterface<FirstScreen> {};

TEST_P(FirstScreenTest, IsTheLobbyOnlyForARememberedLoginThatIsNoGuests) {
    if (GetParam().remembered) rememberLogin("player", "secret");
    if (!GetParam().loginType.empty()) Settings::shared().setString(UD_KEY_STR_LOGINTYPE, GetParam().loginType);
    launch();

    const RootScene& root = *RootScene::sharedRootScene();
    EXPECT_EQ(onStage<CMainMenuVEZ>() != nullptr, GetParam().lobby);
    EXPECT_EQ(onStage<LoginLayer>() != nullptr, !GetParam().lobby);
    // The two getters return different pointer types, which the conditional operator cannot join
    // without the casts to Layer.
    EXPECT_EQ(root.getCurrentLayer(),
              GetParam().lobby ? static_cast<Layer*>(root.getCMainMenu()) : static_cast<Layer*>(root.getLoginLayer()));
}

// The middle case is the telling one: a login is remembered, but as a guest, and the login screen
// still comes up.
INSTANTIATE_TEST_SUITE_P(Settings, FirstScreenTest,
                         testing::Values(FirstScreen{false, "", false}, FirstScreen{true, "guest", false},
                                         FirstScreen{true, "registeredUser", true}));

// What another application may leave in the place of the small files that the launch reads.
enum class StandIn { Pipe, Folder };

class StandInTest : public LaunchTest, public testing::WithParamInterface<StandIn> {};

TEST_P(StandInTest, ForASmallFileOfTheDataFolderIsDamagedAndTheLaunchGoesOn) {
    std::filesystem::create_directories(avatarFolder());
    // Owns the pipes until the checks at the end. For a folder there is nothing to own, so the
    // pointer is null.
    std::vector<std::pair<std::string, std::unique_ptr<WaitingPipe>>> files;
    for (const char* name : {"SaveAccountInfo.Velmora", "Downloadingfile.Velmora", "Uploadingfile.Velmora"}) {
        const std::string path = avatarFolder() + name;
        if (GetParam() == StandIn::Pipe) {
            // Opening a pipe for reading normally blocks until someone writes to it, so a launch
            // that opened one could hang. The kind of file must be checked before it is opened.
            files.emplace_back(name, std::make_unique<WaitingPipe>(path));
        } else {
            std::filesystem::create_directory(path);
            files.emplace_back(name, nullptr);
        }
    }
    logIn();

    EXPECT_NE(onStage<CMainMenuVEZ>(), nullptr);
    // A file that cannot be read counts as damaged: no accounts come from it and no upload is
    // started, yet the lobby is reached.
    EXPECT_THAT(CDataManager::sharedDataManager()->m_vcAccountInfo, IsEmpty());
    EXPECT_THAT(web.requestsFor("/ports/facenew/upload"), IsEmpty());
    // The pointer is null in the folder case, hence the test before the call.
    for (const auto& [name, pipe] : files) EXPECT_FALSE(pipe && pipe->wasOpened()) << name << " was opened";
}

// The second function gives the cases readable names in place of numbers.
INSTANTIATE_TEST_SUITE_P(DataFolder, StandInTest, testing::Values(StandIn::Pipe, StandIn::Folder),
                         [](const testing::TestParamInfo<StandIn>& info) {
                             return info.param == StandIn::Pipe ? "Pipe" : "Folder";
                         });

TEST_F(LaunchTest, ClearsWhatWritesThatDiedLeftOfTheAccountsMarkersAndHeadsOnceItIsAnHourOld) {
    // Placed before the launch, which does the clearing. A head is stored under the MD5 of its
    // address, so its leftovers are found by the shape of the name and not by a fixed one.
    const LeftTemporaries left(avatarFolder(), {"SaveAccountInfo.Velmora", "Downloadingfile.Velmora",
                                                "Uploadingfile.Velmora", md5Hex("a head's address") + ".png"});
    launch();

    EXPECT_THAT(left.deadThatStayed(), IsEmpty());
    EXPECT_THAT(left.keptThatWent(), IsEmpty());
}

TEST_F(LaunchTest, APlayersOwnCopiesInTheDataFolderOutliveAStartThatLogsIn) {
    namespace fs = std::filesystem;
    // Leaves real settings and a remembered login on disk, so that the later start has something
    // to log in with. The flush writes them out before this run ends.
    inEarlierRun([&] {
        rememberLogin("player", "secret");
        Settings::shared().flush();
    });
    // These names begin like the files of the client but lack the mark of its own drafts. A
    // clean-up that matched the beginning alone would delete them.
    const std::string copies[] = {"settings.json.backup",
                                  "settings.json.before",
                                  "credentials.key.backup",
                                  "credentials.key.oldkey",
                                  "avatars/SaveAccountInfo.Velmora.backup",
                                  "avatars/Downloadingfile.Velmora.backup"};
    const std::string files[] = {"settings.json", "credentials.key", "avatars/SaveAccountInfo.Velmora",
                                 "avatars/Downloadingfile.Velmora"};
    // The stream is a temporary that closes at the end of its statement, so the time set
    // afterwards is not overwritten by a late write. Three hours is well past the one hour after
    // which a draft counts as dead.
    const auto plant = [&](const std::string& name, bool isOld) {
        const std::string path = dataFolder() + name;
        std::ofstream(path, std::ios::binary) << "mine";
        if (isOld) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(3));
        return path;
    };
    fs::create_directories(avatarFolder());
    std::vector<std::string> kept;
    std::vector<std::string> dead;
    // The copies are made old as well, so it is their name and not their age that saves them.
    for (const std::string& copy : copies) kept.push_back(plant(copy, true));
    for (const std::string& file : files) {
        // Two drafts of the same file differ in age: the old one must go, while the fresh one may
        // belong to a write still under way and must stay.
        dead.push_back(plant(file + ".tarrow-draft-a1B2c3", true));
        kept.push_back(plant(file + ".tarrow-draft-f1R2s3", false));
    }

    inEarlierRun([&] {
        launch();
        // Shows that the start went all the way through the login, since one that stopped early
        // might leave the files alone for that reason.
        EXPECT_TRUE(CDataManager::sharedDataManager()->m_bLoggedIn) << "the start logs in with the saved password";
    });
    for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    for (const std::string& path : dead) EXPECT_FALSE(fs::exists(path)) << path;
}

TEST_F(LaunchTest, EachSwitchLeavesTheNewScreenAloneOnStage) {
    logIn();
    const RootScene& root = *RootScene::sharedRootScene();

    // The table is opened so that the switch to the main menu has a screen to clear away.
    postNotification(NOTIFICATION_GOTO_GAMEPLAY_VEZ);
    postNotification(NOTIFICATION_GOTO_MAINMENU);
    EXPECT_EQ(onStage<GamePlayLayerVEZ>(), nullptr);
    // The pointer held by the root must be cleared along with the screen. Left set, it would point
    // to a layer that is no longer on stage.
    EXPECT_EQ(root.getGamePlayLayerVEZ(), nullptr);
    EXPECT_NE(root.getCMainMenu(), nullptr);
    EXPECT_EQ(onStage<CMainMenuVEZ>(), root.getCMainMenu());

    postNotification(NOTIFICATION_TOURNAMENT_END);
    EXPECT_EQ(onStage<CMainMenuVEZ>(), nullptr);
    EXPECT_NE(onStage<TournamentEndLayer>(), nullptr);
    EXPECT_EQ(root.getCurrentLayer(), onStage<TournamentEndLayer>());
    // The end screen is reached through getCurrentLayer, and the getters of the other three must
    // all be null by now.
    EXPECT_FALSE(root.getCMainMenu() || root.getLoginLayer() || root.getGamePlayLayerVEZ());
    // Lets the new screen run for a few frames after the old ones have gone, so that anything
    // still tied to them would show.
    player.waitFrames(3);
}

} // namespace
