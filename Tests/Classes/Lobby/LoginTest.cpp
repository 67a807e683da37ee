// From the launch to the lobby and back: the login screen, the remembered login and the update dialog.
#include "Tests/Support/Basic/UnreadableFile.h"
#include "Tests/Support/ClientTest.h"
#include "Tests/Support/LocalHallTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/App/AudioManager.h"
#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Lobby/Login/LoginLayer.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Network/SeededHash.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Services/CredentialStore.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Settings.h"

#include <filesystem>

using namespace GameServer;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr char kGuestButton[] = "bn_Login_AsGuest_s01.png";
// Despite the picture's name, this is the Facebook button: a tap on it makes the client call the
// host's "loginasfacebook".
constexpr char kFacebookButton[] = "bn_Login_AsGuest_W_english_s01.png";
constexpr char kLobbyPicture[] = "img_MainMenu_Background.png";
constexpr char kStoreAddress[] = "market://tarrow";
constexpr char kUploadPath[] = "/ports/facenew/upload";

// Tests steer the hall through hall.loginAnswer, which answers each login until it is changed
// again. A refusal or an update offer set for one login therefore meets the later ones too, unless
// the test clears or replaces it.
class LoginTest : public ClientTest {
protected:
    static engine::Settings& settings() { return engine::Settings::shared(); }
    // The suffix belongs to the account itself: the hall receives it at login, and the password is
    // hashed from the whole text, not from the bare id.
    static std::string socialAccount(const std::string& id) { return id + buildSettings().socialAccountSuffix; }

    // Plays the host's reply to a Facebook login. The doubled braces are fmt's escape for single
    // ones, so "77" and "Meera" give {"userId":"77","userName":"Meera"}. Neither value is escaped,
    // so a quote or a backslash in one would break the JSON.
    void hostLogsIn(const std::string& id, const std::string& name, const std::string& head = "") {
        host.sendResult("LoginFacebookSuccess", fmt::format(R"({{"userId":"{}","userName":"{}"}})", id, name), head);
    }

    // Needs the login screen on stage, and a hall that accepts connections, since it returns only
    // once the lobby shows. The host answers by hand because the recording host merely notes the
    // client's call.
    void logInThroughFacebook(const std::string& id, const std::string& name, const std::string& head = "") {
        player.tap(kFacebookButton);
        hostLogsIn(id, name, head);
        player.waitFor(kLobbyPicture);
    }

    // Starts in the lobby and ends on the login screen. The drag comes first to bring the Logout
    // row within reach, and the row's button is picked by the label beside it. The logout takes
    // effect only after the confirmation.
    void logOut() {
        player.tap("bn_MainMenu_Settings.png");
        player.drag({284, 60}, {284, 200});
        player.wait(1);
        player.tapBeside("bn_Setting_Common_s01.png", "Logout");
        player.wait(0.5);
        player.tap("bn_Confirmation_OK_s01.png");
        player.waitFor(kGuestButton);
        player.wait(0.2);
    }

    // Only edits the prepared answer. The client learns of the offer at its next login, or when a
    // test sends the answer or hands it to a dialog itself.
    void offerUpdate(int type, const std::string& address = kStoreAddress, const std::string& description = "") {
        hall.loginAnswer->set_channelupdatetype(type);
        hall.loginAnswer->set_channelupdateurl(address);
        hall.loginAnswer->set_channelupdatedescribe(description);
    }

    // The password must not be empty, because an empty text is found in everything and the check
    // would fail. An entry that cannot be read, such as a folder, counts as empty text and passes.
    void expectNowhereInTheClear(const std::string& password) {
        EXPECT_THAT(log.text(), Not(HasSubstr(password)));
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder())) {
            EXPECT_THAT(engine::Files::shared().read(file.path().string()).value_or(""), Not(HasSubstr(password)))
                << file.path();
        }
    }
};

TEST_F(LoginTest, GuestReachesTheLobby) {
    launch();
    player.shot("login");
    EXPECT_TRUE(hall.isConnected());
    EXPECT_THAT(hall.all<LoginRequest>(), IsEmpty());
    // Drops what the client sent on connecting, so that the commands compared below come only from
    // the press and what follows it.
    hall.forgetRequests();

    player.tap(kGuestButton);
    player.waitFor(kLobbyPicture);

    // Taking the login out of the record here is why the command list below does not contain it.
    const auto login = hall.next<LoginRequest>();
    EXPECT_EQ(login.logintype(), LOGIN_TYPE_REGISTER_NEW_USER);
    EXPECT_EQ(login.account(), RecordingHost::kIdentity);
    EXPECT_EQ(login.password(), seededHashText(RecordingHost::kIdentity));
    EXPECT_EQ(login.nickname(), RecordingHost::kDevice);
    // No user query: the lobby that the answer brought about does not hear that answer.
    EXPECT_THAT(hall.commands(), ElementsAre(Command{20080}, Command{20047}, Command{20054}));

    EXPECT_EQ(onStage<LoginLayer>(), nullptr);
    EXPECT_TRUE(player.seesExactly(ScriptedHall::kMyNick));
    EXPECT_TRUE(settings().getBool(UD_KEY_BOOL_BACTIVE));
    EXPECT_EQ(settings().getString(UD_KEY_STR_LOGINTYPE), "guest");
    EXPECT_EQ(settings().getDouble(UD_KEY_STR_UNIID), ScriptedHall::kMyUserID);
    // A guest gets the active flag, the login type and the user id stored, but no entry among the
    // saved accounts, unlike a Facebook login.
    EXPECT_THAT(CDataManager::sharedDataManager()->m_vcAccountInfo, IsEmpty());
    expectNowhereInTheClear(login.password());
}

// The news that the login screen asks for once, after its login answer, may go with the connection that carried it; the
// lobby's own login does not ask for them, so its answer asks again for what was never answered, and only that.
TEST_F(LoginTest, WaitingNewsLostWithTheConnectionAreAskedAgainAtTheNextLogin) {
    constexpr Command kNews[] = {Command::GetNotificationRequest, Command::GetAddFriendRequestListRequest,
                                 Command::GetOfflineMsgRequest};
    // How often the client asked for each of the news after its last login. Forgets the requests.
    const auto newsAskedAfterTheLastLogin = [this, &kNews] {
        // The list starts afresh at each login, so requests from an earlier connection do not
        // count. For login, news, login, news it holds only the last login and its news, and each
        // count is 1 rather than 2.
        std::vector<Command> asked;
        for (const ScriptedHall::Request& request : hall.requests()) {
            if (request.command == Command::LoginRequest) asked.clear();
            asked.push_back(request.command);
        }
        hall.forgetRequests();
        std::vector<long> counts;
        for (const Command news : kNews) counts.push_back(std::ranges::count(asked, news));
        return counts;
    };
    // The client does not come back by itself after the cut here; the tap on a lobby button makes
    // it connect and log in again. The frames after it let the login's answer bring about its
    // follow-up requests.
    const auto reconnect = [this] {
        hall.cut();
        player.tap("bn_MainMenu_GetTalkTime.png");
        player.waitFrames();
    };
    launch();
    player.tap(kGuestButton);
    player.waitFor(kLobbyPicture);
    // The hall has been asked for all three and has answered none, so all three are still open
    // when the connection is cut next.
    EXPECT_THAT(newsAskedAfterTheLastLogin(), Each(1));

    reconnect();
    EXPECT_THAT(newsAskedAfterTheLastLogin(), Each(1));
    // From here each of the three requests gets its answer. All are needed: one left open would be
    // asked for again after the second cut, and its count would be 1 instead of 0.
    GetNotificationResponse notices;
    notices.set_result(RESULT_SUCCESS);
    notices.set_sessionid(0);
    SingleNotification& notice = *notices.add_notifications();
    notice.set_notificationid(5);
    notice.set_notificationtitle("Festival tables");
    notice.set_notificationcontent("Tonight only");
    notice.set_notificationaddtime("2024-01-01 00:00:00");
    notice.set_notificationtype(PB::NOTIFICATION_TYPE_IMPORTANT);
    notice.set_notificationforcepoptime("2024-01-01 00:00:00");
    hall.send(Command::GetNotificationResponse, notices);
    GetAddFriendRequestListResponse askers;
    askers.set_result(RESULT_SUCCESS);
    askers.set_userid(ScriptedHall::kMyUserID);
    *askers.add_userinfos() = ScriptedHall::user(7, "Asha");
    hall.send(Command::GetAddFriendRequestListResponse, askers);
    GetOfflineMsgResponse offline;
    offline.set_result(RESULT_SUCCESS);
    offline.set_userid(ScriptedHall::kMyUserID);
    offline.set_sessionid(0);
    SingleChatMsg& message = *offline.add_msgs();
    message.set_useridfrom(8);
    message.set_useridto(ScriptedHall::kMyUserID);
    message.set_msg("see you at nine");
    *message.mutable_userinfofrom() = ScriptedHall::user(8, "Ravi");
    hall.send(Command::GetOfflineMsgResponse, offline);
    player.waitFrames();
    EXPECT_TRUE(player.sees("Festival tables"));
    EXPECT_TRUE(player.seesExactly("2"));

    // With every answer held, nothing was lost, and nothing is asked again.
    reconnect();
    EXPECT_THAT(newsAskedAfterTheLastLogin(), Each(0));
}

TEST_F(LoginTest, NewsLostWithTheConnectionAreAskedOnceWhenTheNextLoginOffersAnUpdate) {
    launch();
    player.tap(kGuestButton);
    player.waitFor(kLobbyPicture);
    // Set after the first login, so that only the answer to the second one carries the offer and
    // the dialog comes up in the lobby.
    offerUpdate(CHANNEL_UPDATE_OPTIONAL);
    hall.cut();
    player.waitFrames();
    hall.forgetRequests();
    // As the lobby does when it is entered without a connection.
    NetworkMsgSender::sharedNetworkMsgSender()->ConnectDispatch();
    player.waitFor("Not Now");
    player.tap("Not Now");
    player.waitFrames();

    // Counts over the whole record, without starting afresh at a login. News asked for once when
    // the answer came and again after "Not Now" would therefore show as 2.
    std::vector<Command> asked;
    for (const ScriptedHall::Request& request : hall.requests()) asked.push_back(request.command);
    for (const Command news :
         {Command::GetNotificationRequest, Command::GetAddFriendRequestListRequest, Command::GetOfflineMsgRequest})
        EXPECT_EQ(std::ranges::count(asked, news), 1) << static_cast<int>(news);
}

TEST_F(LoginTest, GuestPressWithoutAConnectionWaitsForOne) {
    hall.setListening(false, ScriptedHall::Server::Dispatch);
    launch();
    player.tap(kGuestButton);
    // Brackets the time limit of the wait: the message still stands after 59 seconds and must be
    // gone within 2 more, so the client gives up at about 60.
    player.wait(59);
    EXPECT_TRUE(player.sees("logging in..."));
    player.shot("login-waiting");
    player.waitUntilGone("logging in...", 2);

    hall.setListening(true, ScriptedHall::Server::Dispatch);
    host.forgetCalls();
    player.tap(kGuestButton);
    player.waitFor(kLobbyPicture);
    // The press that ran out of time must not be made good later: once the hall listens again,
    // only the second press logs in.
    EXPECT_EQ(hall.all<LoginRequest>().size(), 1u);
    EXPECT_THAT(host.events(), ElementsAre("onLoginAsGuest", "onLoginAsGuest"));
}

TEST_F(LoginTest, FacebookLoginAdoptsNameAndHeadAndIsSaved) {
    launch();
    // The file has to exist before the host names it, since a head that is no local file is not
    // uploaded.
    scratch.write("head.png", pngOf({200, 40, 40}));
    logInThroughFacebook("77", "Meera", scratch.pathOf("head.png"));

    const auto login = hall.next<LoginRequest>();
    EXPECT_EQ(host.calls("loginasfacebook").size(), 1u);
    EXPECT_EQ(login.account(), socialAccount("77"));
    // The name from the host differs from the one the hall knows, so the client has to send it on.
    // Searching the serialized request leaves open which field carries it.
    EXPECT_THAT(hall.next<GameServerModifyUserInfoRequest>().SerializeAsString(), HasSubstr("Meera"));
    EXPECT_TRUE(player.seesExactly("Meera"));
    // The upload goes to the web server, apart from the hall's connection, and may arrive after
    // the lobby is already showing.
    player.waitUntil([&] { return !web.requestsFor(kUploadPath).empty(); });

    const auto& saved = CDataManager::sharedDataManager()->m_vcAccountInfo;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].m_szAccount, login.account());
    // The saved account holds a handle in its password field, and only the credential store turns
    // it back into the password. That is what lets the search through the log and files below find
    // nothing.
    EXPECT_EQ(engine::CredentialStore::shared().load(saved[0].m_szPassword), login.password());
    expectNowhereInTheClear(login.password());
}

TEST_F(LoginTest, TheButtonsClickWhileTheSoundIsOn) {
    launch();
    player.tap(kFacebookButton);
    EXPECT_THAT(takeSounds(), ElementsAre(kClickSound));

    // Taking the sounds has emptied the record, so the first click cannot be mistaken for one made
    // now. The second host call shows that the button still works when muted.
    settings().setBool(UD_KEY_BOOL_SOUND, false);
    player.tap(kFacebookButton);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_EQ(host.calls("loginasfacebook").size(), 2u);
}

TEST_F(LoginTest, HeadThatIsNoLocalFileIsNotUploaded) {
    launch();
    logInThroughFacebook("77", "Meera", "https://pictures.invalid/77.png");
    // Something that must not happen cannot be waited for, so an upload gets a second in which to
    // show itself.
    player.wait(1);
    EXPECT_THAT(log.text(), Not(HasSubstr("WriteUpLoadinglogFile")));
    EXPECT_THAT(web.requestsFor(kUploadPath), IsEmpty());
}

TEST_F(LoginTest, ConnectionBeforeTheHostAnswersDoesNotLogInThePreviousPlayer) {
    launch();
    logInThroughFacebook("77", "Meera");
    // Closed before the logout, so that the login screen comes up without a connection and the tap
    // below has none to use.
    hall.setListening(false, ScriptedHall::Server::Dispatch);
    logOut();
    hall.forgetRequests();

    player.tap(kFacebookButton);
    hall.setListening(true, ScriptedHall::Server::Dispatch);
    hall.connect();
    // The client is now connected while the host still owes its answer. If the connection alone
    // logged in account 77, the hall would accept it and the lobby would replace the login screen.
    player.wait(1);
    ASSERT_TRUE(onStage<LoginLayer>());

    // The answer finds the connection down again, and the login resumes once it is up.
    hall.cut();
    hostLogsIn("88", "Ravi");
    player.waitFor(kLobbyPicture);
    EXPECT_EQ(hall.next<LoginRequest>().account(), socialAccount("88"));
}

TEST_F(LoginTest, FacebookLoginIsRememberedAfterARestartWithTheSameHead) {
    inEarlierRun([&] {
        launch();
        logInThroughFacebook("77", "Meera");
    });
    const int head = settings().getInt(UD_KEY_STR_UNIQUE_HEAD_INDEX, -1);
    ASSERT_GE(head, 0);
    // Not the one that the same time of day would draw again.
    const int otherHead = (head + 5) % kBuiltInHeadCount;
    settings().setInt(UD_KEY_STR_UNIQUE_HEAD_INDEX, otherHead);

    launch();
    EXPECT_TRUE(onStage<CMainMenuVEZ>());
    const auto login = hall.next<LoginRequest>();
    // A remembered login goes out as a registered user's, without any tap, where the guest's
    // button registers a new one.
    EXPECT_EQ(login.logintype(), LOGIN_TYPE_REGISTERED_USER);
    EXPECT_EQ(login.account(), socialAccount("77"));
    EXPECT_EQ(login.password(), seededHashText(socialAccount("77")));
    // Here the lobby is already on stage when the login's answer arrives, so it hears it and asks
    // for the user. After a login from the login screen this query is missing.
    EXPECT_EQ(hall.next<GameServerQueryUserInfoRequest>().userid(), ScriptedHall::kMyUserID);
    EXPECT_TRUE(player.seesExactly(" 50000"));
    EXPECT_EQ(settings().getInt(UD_KEY_STR_UNIQUE_HEAD_INDEX), otherHead);
    EXPECT_TRUE(player.seesPicture(AvatarControl::headPicture(otherHead)));
}

TEST_F(LoginTest, GuestChoosesAgainAfterARestart) {
    inEarlierRun([&] {
        launch();
        player.tap(kGuestButton);
        player.waitFor(kLobbyPicture);
    });
    launch();
    // The earlier run did set the active flag, yet a guest is not logged in again by it, unlike a
    // Facebook player.
    EXPECT_TRUE(onStage<LoginLayer>());
}

TEST_F(LoginTest, LobbyWithoutASavedAccountLeavesOnlyTheLoginScreen) {
    rememberLogin("", "");
    launch();
    RootScene& scene = *RootScene::sharedRootScene();
    // The layer is tested for null first, as two missing layers would compare equal. Taking the
    // sounds also empties the record, so the second call judges only what the second attempt
    // played.
    const auto expectLoginAlone = [&] {
        EXPECT_EQ(scene.children().size(), 1u);
        EXPECT_TRUE(scene.getLoginLayer() && scene.getLoginLayer() == scene.getCurrentLayer());
        EXPECT_THAT(takeSounds(), IsEmpty());
    };
    expectLoginAlone();

    // The same on a scene that is already running.
    hall.cut();
    scene.showMainMenuLayer();
    expectLoginAlone();
    // A lobby left behind on the scene could still take this touch and report to the host.
    player.tap({500, 20});
    EXPECT_THAT(host.events(), IsEmpty());
}

TEST_F(LoginTest, RememberedLoginWhoseKeyCannotBeReadShowsTheLoginScreenAndLosesNothing) {
    inEarlierRun([&] {
        rememberLogin("meera", "secret");
        // Puts the settings on disk before the earlier run ends, so that the launch below finds
        // the remembered login.
        settings().flush();
    });
    {
        // The key is unreadable only until the closing brace, since the stored password has to be
        // readable again for the last check. The folder's path must end in a separator, as the
        // name is simply appended.
        const UnreadableFile key(dataFolder() + engine::FileKeySource::kFileName);
        launch();
        player.waitFor(kGuestButton);
        EXPECT_THAT(hall.all<LoginRequest>(), IsEmpty());

        // The guest's password is not kept, since keeping it would take a new key.
        player.tap(kGuestButton);
        player.waitFor(kLobbyPicture);
    }
    const std::string logged = log.text();
    // Must come before the comparison below: with no such line both searches would return npos and
    // count as equal. Equal positions then mean that the message was logged exactly once, though
    // the key was out of reach throughout.
    EXPECT_NE(logged.find("out of reach"), std::string::npos);
    EXPECT_EQ(logged.find("out of reach"), logged.rfind("out of reach"));
    EXPECT_EQ(engine::CredentialStore::shared().load(engine::CredentialStore::handleOf(UD_KEY_STR_PASSWORD)), "secret");
}

TEST_F(LoginTest, RefusalsKeepTheLoginScreenAndSaveNothing) {
    launch();
    for (const auto& [result, toast] : {std::pair{LOGIN_RESULT_REG_BLOCKED_BY_COUNT, "RegBlockedByCount"},
                                        {LOGIN_RESULT_WRONG_PASSWORD, "LoginResultWrongPassword"}}) {
        hall.loginAnswer->set_result(result);
        player.tap(kGuestButton);
        player.waitFor(toast);
        EXPECT_FALSE(player.sees("logging in..."));
        // Lets the toast go before the next round, so that each press is judged by its own
        // message.
        player.waitUntilGone(toast, 6);
    }
    EXPECT_TRUE(onStage<LoginLayer>());
    EXPECT_FALSE(settings().getBool(UD_KEY_BOOL_BACTIVE));
    EXPECT_EQ(settings().getString(UD_KEY_STR_ACCOUNT), "");
}

TEST_F(LoginTest, RefusedRememberedLoginLeavesTheLobbyUnlessAnUpdateIsRequired) {
    rememberLogin("meera", "secret");
    hall.loginAnswer->set_result(LOGIN_RESULT_WRONG_PASSWORD);
    // The same answer both refuses the login and requires an update, and the update wins: the
    // lobby stays. With the update cleared, the identical refusal leads back to the login screen.
    hall.loginAnswer->set_update(NEW_VERSION_REQUIRED);
    launch();
    EXPECT_TRUE(onStage<CMainMenuVEZ>());

    hall.loginAnswer->clear_update();
    hall.send(Command::LoginResponse, *hall.loginAnswer);
    EXPECT_TRUE(onStage<LoginLayer>());
}

TEST_F(LoginTest, LogoutForgetsTheLoginButKeepsTheAccount) {
    rememberLogin("meera", "secret");
    launch();
    // Drops the login made at launch, so that the check for none below speaks only of the time
    // after the logout.
    hall.forgetRequests();
    logOut();

    EXPECT_THAT(host.events(), ElementsAre("onShowSettings", "onLogout", "onLogOut"));
    EXPECT_FALSE(settings().getBool(UD_KEY_BOOL_BACTIVE));
    EXPECT_EQ(settings().getString(UD_KEY_STR_ACCOUNT), "meera");
    EXPECT_FALSE(CDataManager::sharedDataManager()->m_bLoggedIn);
    EXPECT_THAT(hall.all<LoginRequest>(), IsEmpty());

    player.tap(kGuestButton);
    player.waitFor(kLobbyPicture);
}

TEST_F(LoginTest, UpdateSendsThePlayerToTheStoreAndNotNowGoesOn) {
    offerUpdate(CHANNEL_UPDATE_OPTIONAL);
    launch();
    player.tap(kGuestButton);
    player.waitFor("NEW Edition");
    player.shot("update");
    // A second answer while the dialog is open must not put another one on top of it.
    hall.send(Command::LoginResponse, *hall.loginAnswer);
    EXPECT_EQ(player.findAll("NEW Edition").size(), 1u);

    player.tap("Update");
    player.wait(0.5);
    EXPECT_THAT(host.calls(), Contains(HostCall{"gotogoogleplaystore", kStoreAddress}));
    EXPECT_FALSE(player.sees("NEW Edition"));
    EXPECT_FALSE(hall.isConnected());

    // The answer still carries the offer, so logging in anew after the disconnection brings the
    // dialog back, this time to be declined.
    player.tap(kGuestButton);
    player.tap("Not Now");
    EXPECT_TRUE(onStage<CMainMenuVEZ>());
}

using UpdateAtTheLocalHallTest = LocalHallTest;

TEST_F(UpdateAtTheLocalHallTest, HallThatOffersAnUpdateSendsThePlayerToItsStorePage) {
    options.updateOffer = localhall::UpdateOffer::Optional;
    launch();
    player.tap(kGuestButton);
    player.waitFor("NEW Edition");
    player.tap("Update");
    player.wait(0.5);
    EXPECT_THAT(host.calls(), Contains(HostCall{"gotogoogleplaystore", localHall().webBase() + "/store"}));
    EXPECT_FALSE(player.sees(kLobbyPicture));

    player.tap(kGuestButton);
    player.waitFor("Not Now");
    player.tap("Not Now");
    player.waitFor(kLobbyPicture);
}

TEST_F(LoginTest, UpdateDialogChoosesItsMessageAndButtons) {
    const std::string builtIn = "There is a new edition of the game.\nUpdate and enjoy \nBetter game experinece.\n";
    // Type 0 offers a choice, but an address of "null" reduces it to a lone OK, as type 1 has
    // anyway; type 2 shows no button at all. A description that is empty or "null" gives way to
    // the built-in text. The texts are compared in order.
    const struct {
        int type;
        std::string address, description;
        std::vector<std::string> texts;
    } cases[] = {
        {0, "https", "Fixes", {"NEW Edition", "Fixes", "Update", "Not Now"}},
        {0, "null", "null", {"NEW Edition", builtIn, "OK"}},
        {1, "https", "", {"NEW Edition", builtIn, "OK"}},
        {2, "https", "Fixes", {"NEW Edition", "Fixes"}},
    };
    launch();
    for (const auto& row : cases) {
        offerUpdate(row.type, row.address, row.description);
        UpdateVersionVEZ* dialog = UpdateVersionVEZ::create(nullptr);
        dialog->Init(*hall.loginAnswer);
        show(dialog);
        EXPECT_EQ(player.texts(), row.texts);
        // Without this the next row would find the texts of both dialogs.
        dialog->removeFromParent();
    }
}

TEST_F(LoginTest, LobbyOffersTheUpdateAndGoesOnEitherWay) {
    rememberLogin("meera", "secret");
    offerUpdate(CHANNEL_UPDATE_FORCED);
    launch();
    hall.forgetRequests();

    player.tap("OK");
    EXPECT_FALSE(player.sees("NEW Edition"));
    EXPECT_THAT(host.calls(), Contains(HostCall{"gotogoogleplaystore", kStoreAddress}));
    // The requests were forgotten after the launch, so these went out only after OK: the dialog
    // holds back what the lobby otherwise sends right after a login.
    EXPECT_THAT(hall.commands(), ElementsAre(Command{20080}, Command{20047}, Command{20054}));
}

TEST_F(LoginTest, BackKeyAsksOnceOnEitherScreen) {
    const auto pressBackTwiceAnd = [&](const char* answer) {
        player.pressBack();
        // The second press must not stack another question on the first, hence the count of one
        // below.
        player.pressBack();
        player.wait(0.5);
        EXPECT_EQ(player.findAll("Leave?").size(), 1u);
        player.tap(answer);
        EXPECT_FALSE(player.sees("Leave?"));
    };
    launch();
    pressBackTwiceAnd("Cancel");
    logIn();
    pressBackTwiceAnd("Cancel");
    EXPECT_FALSE(hasQuit());
    // Has to come last, since OK ends the client, while the two cancelled questions left it
    // running.
    pressBackTwiceAnd("OK");
    EXPECT_TRUE(hasQuit());
}

} // namespace
