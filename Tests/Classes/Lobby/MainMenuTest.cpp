// The lobby's main view and its commands, the settings panel and the help pages.
#include "Tests/Support/LocalHallTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Dialogs/GameLoading.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Lobby/Settings/ManualLayer.h"
#include "Classes/Social/Profile/MyProfileLayer.h"
#include "Classes/State/CDataManager.h"
#include "Classes/State/CMsgManager.h"
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Classes/Social/SocialScreens.h"
#include "Tests/Support/NotificationLog.h"

#include <algorithm>
#include <numeric>

using namespace GameServer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using MusicState = engine::Audio::MusicState;

namespace {

constexpr char kQuickStartButton[] = "bn_mainmenu_rightui-0.png";
constexpr char kTablesButton[] = "bn_mainmenu_rightui-1.png";
constexpr char kTournamentButton[] = "bn_mainmenu_rightui-2.png";
constexpr char kSitAndGoButton[] = "bn_mainmenu_rightui-3.png";
constexpr char kSettingsButton[] = "bn_MainMenu_Settings.png";
constexpr char kBackButton[] = "bn_InformLayer_Back_s01.png";
constexpr char kListBackButton[] = "bn_MainMenuVEZ_Back.png";
constexpr char kRowButton[] = "bn_Setting_Common_s01.png";
constexpr char kNoConnection[] = "Can't connect game server, please check network";
constexpr engine::Point kAvatarArea{500, 20};
constexpr engine::Point kSignInArea{400, 295};
constexpr int kTournamentKind = 1;
constexpr double kLoadingSeconds = 20;

class MainMenuTest : public ClientTest {
protected:
    static CDataManager& state() { return *CDataManager::sharedDataManager(); }
    static MusicState music() { return engine::Audio::shared().musicState(); }
    bool isLoading() const { return onStage<GameLoading>(); }

    void answerQuickStart(int gameType) {
        GameServerQuickStartResponse response;
        response.set_result(RESULT_SUCCESS);
        response.mutable_tableinfo()->set_gametype(static_cast<EnumGameType>(gameType));
        response.mutable_tableinfo()->set_tableid(7);
        response.mutable_tableinfo()->set_seatcount(5);
        hall.send(Command::QuickStartResponse, response);
    }

    void answerEnterGame(EnumGameType gameType, int result = RESULT_SUCCESS) {
        GameServerEnterGameResponse response;
        response.set_result(static_cast<EnumResult>(result));
        response.set_gametype(gameType);
        hall.send(Command::EnterGameResponse, response);
    }

    void sendTournamentRooms(const std::vector<int>& roomIDs) {
        Tournament::GetTournamentGameRoomListResponse list;
        list.set_gametype(kGameTypeTournament);
        list.set_tournamentgametype(kTournamentKind);
        for (const int id : roomIDs) list.add_tournamentroomids(id);
        hall.send(Command::GetTournamentGameRoomListResponse, list);
    }

    void sendTournamentConfig(int roomID) {
        Tournament::GetTournamentConfigResponse config;
        config.set_result(0);
        config.set_gametype(kGameTypeTournament);
        config.set_tournamentgametype(kTournamentKind);
        config.set_tournamentroomid(roomID);
        Tournament::TournamentGameConfig& room = *config.mutable_gameconfig();
        room.set_gametype(kGameTypeTournament);
        room.set_tournamentgametype(kTournamentKind);
        room.set_tournamentroomid(roomID);
        room.set_tournamentroomscore(100);
        room.set_applyfee(0);
        room.set_minapplycount(2);
        room.set_startkey(Tournament::START_KEY_WHEN_FULL);
        room.set_startvalue(0);
        room.set_initscore(1000);
        room.set_tournamentroomname(fmt::format("Cup {}", roomID));
        hall.send(Command::GetTournamentConfigResponse, config);
    }

    std::vector<int> roomsAskedAbout() {
        std::vector<int> rooms;
        for (const auto& request : hall.all<Tournament::GetTournamentGameConfigRequest>()) {
            rooms.push_back(request.tournamentroomid());
        }
        return rooms;
    }

    // The hall answers the road to the tournament list at once, with one kind and its `listedRooms`, but loses its
    // next answer to `lostAnswerTo`; of the configurations, it loses room 12's.
    void answerTournamentRequests() {
        hall.onRequest(Command::GetTournamentGameTypeRequest, [this](const ScriptedHall::Request&) {
            Tournament::GetTournamentGameTypeResponse kinds;
            kinds.set_gametype(kGameTypeTournament);
            kinds.add_tournamentgametype(kTournamentKind);
            hall.send(Command::GetTournamentGameTypeResponse, kinds);
        });
        hall.onRequest(Command::GetTournamentGameRoomListRequest, [this](const ScriptedHall::Request&) {
            if (!losesAnswerTo(Command::GetTournamentGameRoomListRequest)) sendTournamentRooms(listedRooms);
        });
        hall.onRequest(Command::GetTournamentConfigRequest, [this](const ScriptedHall::Request& request) {
            Tournament::GetTournamentGameConfigRequest asked;
            asked.ParseFromString(request.body.value_or(""));
            const int room = asked.tournamentroomid();
            if (room != 12 || !losesAnswerTo(Command::GetTournamentConfigRequest)) sendTournamentConfig(room);
        });
    }

    bool losesAnswerTo(Command command) {
        if (lostAnswerTo != command) return false;
        lostAnswerTo.reset();
        return true;
    }

    std::optional<Command> lostAnswerTo;
    std::vector<int> listedRooms{11, 12};

    void openLowerSettings() {
        player.tap(kSettingsButton);
        player.drag({284, 60}, {284, 200});
        player.wait(1);
    }
};

using MainRoadTest = LocalHallTest;

TEST_F(MainRoadTest, GuestLogsInAndQuickStartsAtTheLocalHall) {
    logInAsGuest();
    EXPECT_TRUE(player.seesExactly(fmt::format(" {}", me().chips)));
    player.wait(2.5);
    player.shot("lobby");

    player.tap(kQuickStartButton);
    player.waitUntil([&] { return !onStage<CMainMenuVEZ>(); });
    EXPECT_EQ(CDataManager::sharedDataManager()->m_lastQuickStartResponse.tableinfo().gametype(), kGameTypeNormal);
}

TEST_F(MainMenuTest, QuickStartLeadsToATableOfThisGameOnly) {
    logIn();
    NotificationLog posts{NOTIFICATION_GOTO_GAMEPLAY_VEZ};
    player.tap(kQuickStartButton);
    const auto request = hall.next<GameServerQuickStartRequest>();
    EXPECT_EQ(request.gametype(), kGameTypeNormal);
    EXPECT_EQ(request.basescore(), 0u);
    EXPECT_THAT(host.events(), ElementsAre("onQuickStart"));
    EXPECT_TRUE(isLoading());
    player.shot("lobby-loading");

    answerQuickStart(kGameTypeSlots);
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(posts.take(), IsEmpty());
    EXPECT_EQ(music(), MusicState::Playing);

    answerQuickStart(kGameTypeNormal);
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_GOTO_GAMEPLAY_VEZ});
    EXPECT_EQ(onStage<CMainMenuVEZ>(), nullptr);
    EXPECT_EQ(music(), MusicState::Stopped);
}

TEST_F(MainMenuTest, RefusedQuickStartSaysWhy) {
    const std::pair<std::optional<int>, const char*> cases[] = {{std::nullopt, "Not neough chips to enter room"},
                                                                {2, "UnFinished Game to enter room"},
                                                                {0, "Other Exception to enter room"}};
    logIn();
    for (const auto& [reason, toast] : cases) {
        player.tap(kQuickStartButton);
        GameServerQuickStartResponse response;
        response.set_result(static_cast<EnumResult>(1));
        if (reason) response.set_failreason(*reason);
        hall.send(Command::QuickStartResponse, response);
        EXPECT_TRUE(player.seesExactly(toast));
        EXPECT_FALSE(isLoading());
        player.waitUntilGone(toast, 3.1);
    }
}

TEST_F(MainMenuTest, ButtonPressedWithoutAConnectionIsReplayedAfterEveryLogin) {
    logIn();
    hall.cut();
    player.wait(1);
    EXPECT_FALSE(player.sees(kNoConnection));
    EXPECT_FALSE(hall.isConnected());

    hall.setListening(false, ScriptedHall::Server::Dispatch);
    player.tap(kQuickStartButton);
    player.waitFor(kNoConnection);
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(host.events(), IsEmpty());
    player.tap({284, 160});

    hall.setListening(true, ScriptedHall::Server::Dispatch);
    player.tap(kQuickStartButton);
    player.wait(1);
    EXPECT_EQ(hall.next<LoginRequest>().logintype(), LOGIN_TYPE_GUEST);
    EXPECT_EQ(hall.all<GameServerQuickStartRequest>().size(), 1u);

    // A game that is still running is resumed by its own request, without a user query.
    hall.forgetRequests();
    hall.loginAnswer->set_offline2online(true);
    hall.send(Command::LoginResponse, *hall.loginAnswer);
    EXPECT_EQ(hall.all<GameServerQuickStartRequest>().size(), 1u);
    EXPECT_THAT(hall.all<GameServerQueryUserInfoRequest>(), IsEmpty());
}

TEST_F(MainMenuTest, GamesThatAreClosedOrUnlistedAreComingSoon) {
    hall.loginAnswer->mutable_gameinfo()->RemoveLast();
    for (GameInfo& game : *hall.loginAnswer->mutable_gameinfo()) game.set_gametypestatus(GAME_TYPE_STATUS_COMING_SOON);
    logIn();
    for (const char* button : {kTablesButton, kTournamentButton, kSitAndGoButton}) {
        player.tap(button);
        player.tap("coming soon");
        EXPECT_FALSE(player.sees("coming soon"));
    }
    EXPECT_THAT(hall.commands(), IsEmpty());
}

TEST_F(MainMenuTest, RoomListOpensOnceItsRoomsAreKnownAndOutlastsTheLobby) {
    logIn();
    player.tap(kSitAndGoButton);
    EXPECT_EQ(hall.next<GameServerEnterGameRequest>().gametype(), kGameTypeSitAndGo);
    answerEnterGame(GAME_TYPE_TARROW_SIT_AND_GO, 1);
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(player.seesPicture(kSitAndGoButton));

    player.tap(kSitAndGoButton);
    answerEnterGame(GAME_TYPE_TARROW_SIT_AND_GO);
    EXPECT_FALSE(player.seesPicture(kSitAndGoButton));

    RootScene::sharedRootScene()->showMainMenuLayer();
    player.wait(1);
    EXPECT_EQ(CMainMenuVEZ::m_iShowMainMenuType, kLobbySitAndGo);
    EXPECT_FALSE(player.seesPicture(kSitAndGoButton));
    host.forgetCalls();
    player.tap(kSignInArea);
    EXPECT_THAT(host.events(), IsEmpty());
}

TEST_F(MainMenuTest, TournamentListOpensWhenEveryRoomHasAnswered) {
    logIn();
    player.tap(kTournamentButton);
    EXPECT_THAT(hall.commands(), ElementsAre(Command::GetTournamentGameTypeRequest));
    hall.forgetRequests();

    sendTournamentRooms({11, 12});
    const Command perRoom[] = {Command::QueryIsUserInTournamentRequest, Command::GetTournamentPlayerCountRequest,
                               Command::GetTournamentConfigRequest};
    EXPECT_THAT(hall.commands(), ElementsAre(perRoom[0], perRoom[1], perRoom[2], perRoom[0], perRoom[1], perRoom[2]));

    sendTournamentConfig(11);
    EXPECT_TRUE(isLoading());
    sendTournamentConfig(12);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(CMainMenuVEZ::m_iShowMainMenuType, kLobbyTournaments);
}

TEST_F(MainMenuTest, ARoomIsAskedAboutOnceWhileItsConfigurationIsAwaitedAndNoMoreAtOnceThanAreKept) {
    logIn();
    sendTournamentRooms({11, 11, 12});
    EXPECT_THAT(roomsAskedAbout(), ElementsAre(11, 12));
    sendTournamentRooms({11, 12});
    EXPECT_THAT(roomsAskedAbout(), IsEmpty());
    sendTournamentConfig(11);
    sendTournamentRooms({12, 11});
    EXPECT_THAT(roomsAskedAbout(), ElementsAre(11));

    std::vector<int> others(CDataManager::kMostTournamentRooms);
    std::iota(others.begin(), others.end(), 100);
    sendTournamentRooms(others);
    EXPECT_EQ(roomsAskedAbout().size(), CDataManager::kMostTournamentRooms - 2) << "12 and 11 are still awaited";

    hall.cut();
    hall.logIn();
    sendTournamentRooms({12});
    EXPECT_THAT(roomsAskedAbout(), ElementsAre(12)) << "no answer comes after the connection's end";
}

TEST_F(MainMenuTest, TheTapAfterALostTournamentAnswerAsksAgainAndOpensTheList) {
    // The kind's room list is lost while the client knows no room, then room 12's configuration once it knows both,
    // and again with both rooms closed before the next tap, which then asks for the kind's rooms again.
    const struct {
        Command lost;
        bool roomsClose;
    } kCases[] = {{Command::GetTournamentGameRoomListRequest, false},
                  {Command::GetTournamentConfigRequest, false},
                  {Command::GetTournamentConfigRequest, true}};
    answerTournamentRequests();
    logIn();
    for (const auto& [lost, roomsClose] : kCases) {
        lostAnswerTo = lost;
        player.tap(kTournamentButton);
        EXPECT_TRUE(isLoading());
        player.wait(kLoadingSeconds);
        EXPECT_FALSE(isLoading());
        EXPECT_EQ(CMainMenuVEZ::m_iShowMainMenuType, kLobbyMainView);
        if (roomsClose) sendTournamentRooms({});
        hall.forgetRequests();

        player.tap(kTournamentButton);
        const bool roomsUnknown = lost == Command::GetTournamentGameRoomListRequest || roomsClose;
        EXPECT_THAT(hall.all<Tournament::GetTournamentGameRoomListRequest>(), SizeIs(roomsUnknown ? 1 : 0));
        EXPECT_THAT(roomsAskedAbout(), ElementsAre(11, 12));
        EXPECT_FALSE(isLoading());
        EXPECT_EQ(CMainMenuVEZ::m_iShowMainMenuType, kLobbyTournaments);
        player.wait(1);
        player.tap(kListBackButton);
        hall.forgetRequests();
    }
}

TEST_F(MainMenuTest, ARoomThatTheListNamesTwiceIsShownOnceAndTheListOpens) {
    listedRooms = {11, 11, 12};
    answerTournamentRequests();
    logIn();
    for (int tap = 0; tap < 2; ++tap) {
        player.tap(kTournamentButton);
        EXPECT_THAT(roomsAskedAbout(), ElementsAre(11, 12));
        EXPECT_FALSE(isLoading());
        EXPECT_EQ(CMainMenuVEZ::m_iShowMainMenuType, kLobbyTournaments);
        player.wait(1);
        const std::vector<std::string> shown = player.texts();
        EXPECT_EQ(std::ranges::count(shown, "Cup 11"), 1);
        EXPECT_EQ(std::ranges::count(shown, "Cup 12"), 1);
        if (tap == 0) player.shot("tournaments-named-twice");
        player.tap(kListBackButton);
        hall.forgetRequests();
    }
}

// A login or enter-game answer runs the tap on Tournaments again, but what it asks is the hall's doing: a hall that
// sends many of them has nothing awaited asked for again.
TEST_F(MainMenuTest, AnswersThatRunTheTournamentTapAgainAskForNothingAwaited) {
    Tournament::GetTournamentGameTypeResponse kinds;
    kinds.set_gametype(kGameTypeTournament);
    kinds.add_tournamentgametype(kTournamentKind);
    const auto sendAnswersThatRunTheTapAgain = [&] {
        for (int i = 0; i < 3; ++i) {
            hall.send(Command::LoginResponse, *hall.loginAnswer);
            answerEnterGame(GAME_TYPE_TARROW_TOURNAMENT);
        }
    };
    logIn();
    player.tap(kTournamentButton);
    hall.send(Command::GetTournamentGameTypeResponse, kinds);
    EXPECT_THAT(hall.all<Tournament::GetTournamentGameRoomListRequest>(), SizeIs(1));
    hall.forgetRequests();
    sendAnswersThatRunTheTapAgain();
    EXPECT_THAT(hall.all<Tournament::GetTournamentGameTypeRequest>(), SizeIs(6));
    hall.send(Command::GetTournamentGameTypeResponse, kinds);
    EXPECT_THAT(hall.all<Tournament::GetTournamentGameRoomListRequest>(), IsEmpty());

    sendTournamentRooms({11, 12});
    EXPECT_THAT(roomsAskedAbout(), ElementsAre(11, 12));
    hall.forgetRequests();
    sendAnswersThatRunTheTapAgain();
    EXPECT_THAT(roomsAskedAbout(), IsEmpty());
    sendTournamentConfig(11);
    hall.send(Command::LoginResponse, *hall.loginAnswer);
    EXPECT_THAT(roomsAskedAbout(), ElementsAre(11)) << "a room no longer awaited is asked about as before";
}

TEST_F(MainMenuTest, LateTournamentConfigLeavesAnotherListAlone) {
    logIn();
    sendTournamentRooms({11});
    player.tap(kTablesButton);
    answerEnterGame(GAME_TYPE_TARROW_NORMAL);
    player.wait(1);
    const std::string before = player.describeScreen();

    sendTournamentConfig(11);
    EXPECT_EQ(player.describeScreen(), before);
    EXPECT_EQ(CMainMenuVEZ::m_iShowMainMenuType, kLobbyNormalRooms);
}

TEST_F(MainMenuTest, TalkTimeAddressCarriesTheChannelEncoded) {
    host.answer("districhannelidnew", "a&sign=1 #");
    logIn();
    player.tap("bn_MainMenu_GetTalkTime.png");
    const std::string address = web.url() +
                                "/ynhf/start?awardClassId=0&userName=1001&reason=2&gameid=031&gametype=16&roomid=1"
                                "&channel=a%26sign%3D1%20%23&taskid=-1&isplaytitle=false&sign=" +
                                buildSettings().talkTimeSign;
    EXPECT_THAT(host.calls(), Contains(HostCall{"openurlbybrowserview", address}));
}

TEST_F(MainMenuTest, NoticesAreShownOneAtATimeHoweverTheyAreClosed) {
    logIn();
    for (const uint64_t id : {1, 2, 3}) {
        state().m_vcSysNoticeMsg.push_back(
            {.m_strTitle = fmt::format("Notice {}", id), .m_strContent = "The hall closes at ten.", .m_uNoticeID = id});
    }
    ForcePopNotificationNotify force;
    for (const uint64_t id : {3, 99, 1, 2}) force.add_notificationid(id);
    postMessage(NOTIFICATION_SYSTEMNOTICE_POPUP, force);
    postNotification(NOTIFICATION_SYSTEMNOTICE_IMPORTENT);
    player.wait(0.5);
    player.shot("notice");
    EXPECT_TRUE(player.sees("Notice 3"));
    EXPECT_TRUE(player.sees("The hall closes at ten."));
    EXPECT_EQ(player.findAll("Notice").size(), 1u);

    player.tap({10, 310});
    EXPECT_FALSE(player.sees("Notice"));
    postNotification(NOTIFICATION_SYSTEMNOTICE_IMPORTENT);
    EXPECT_TRUE(player.sees("Notice 1"));

    player.waitUntilGone("Notice 1", 5.5);
    postNotification(NOTIFICATION_SYSTEMNOTICE_IMPORTENT);
    EXPECT_TRUE(player.sees("Notice 2"));
    EXPECT_THAT(state().m_vcImportantSysNoticeMsg, IsEmpty());
    EXPECT_EQ(state().m_vcSysNoticeMsg.size(), 3u);
}

TEST_F(MainMenuTest, BottomBarFollowsMyChipsAndUnreadMessages) {
    logIn();
    const auto showUnread = [&](int count) {
        CMsgManager::SharedMsgManager()->setFriendMessageUnreadCount(count);
        postNotification(NOTIFICATION_UNREAD_MSG_COUNT_CHANGED);
        player.waitFrames();
    };
    EXPECT_FALSE(player.seesPicture("img_MainMenu_MsgCountBg.png"));
    showUnread(9);
    EXPECT_TRUE(player.seesExactly("9"));
    showUnread(10);
    EXPECT_TRUE(player.seesExactly("9+"));

    state().tellMyTotal(5'000'000'000);
    postNotification(NOTIFICATION_UPDATE_MYINFO);
    player.waitFrames();
    const engine::Rect icon = player.find("img_MainMenu_ChipsIcon.png").bounds;
    const engine::Rect number = player.find(" 5000000000").bounds;
    EXPECT_NEAR(icon.right(), number.left(), 0.6);
    EXPECT_NEAR((icon.left() + number.right()) / 2, 485, 0.6);
    player.shot("lobby-unread");

    postNotification(NOTIFICATION_RESET_PLAYER_INFO);
    player.waitFrames();
    EXPECT_TRUE(player.seesExactly(" 0"));
    EXPECT_FALSE(player.sees(ScriptedHall::kMyNick));
}

// The hall tells my total at any time: the lobby's bar, my profile over it and the tournament list's bar show it.
TEST_F(MainMenuTest, ATotalToldAtTheLobbyIsShownWhereverMyChipsAre) {
    answerTournamentRequests();
    logIn();
    int64_t total = ScriptedHall::kMyChips;
    const auto tellTotal = [&] {
        GamerServerTotalScoreChanged change;
        change.set_userid(ScriptedHall::kMyUserID);
        change.set_totalscorechanged(1);
        change.set_totalscoreafterchanged(++total);
        change.set_reason(SCORE_REASON_0);
        hall.send(Command::TotalScoreChanged, change);
        player.waitFrames();
        return std::to_string(total);
    };

    EXPECT_TRUE(player.seesExactly(" " + tellTotal()));

    player.tap(kAvatarArea);
    player.wait(1);
    ASSERT_TRUE(onStage<MyProfileLayer>());
    const std::string told = tellTotal();
    EXPECT_TRUE(player.seesExactly("$ " + told));
    EXPECT_TRUE(player.seesExactly(" " + told));
    // The profile's own question about me is answered with my total too.
    EXPECT_EQ(hall.next<GameServerQueryUserInfoRequest>().userid(), ScriptedHall::kMyUserID);
    BasicUserInfo me = ScriptedHall::user(ScriptedHall::kMyUserID, ScriptedHall::kMyNick, ++total);
    hall.send(Command::QueryUserInfoResponse, recordOf(me, 0, 0, 0));
    player.waitFrames();
    EXPECT_TRUE(player.seesExactly("$ " + std::to_string(total)));
    player.tap(engine::Point(20, 160));
    player.wait(1);

    player.tap(kTournamentButton);
    player.wait(1);
    ASSERT_EQ(CMainMenuVEZ::m_iShowMainMenuType, kLobbyTournaments);
    EXPECT_TRUE(player.seesExactly(tellTotal()));
    player.shot("tournaments-told-total");
}

TEST_F(MainMenuTest, WithoutTheHeadPicturesTheLobbyLosesOnlyTheHeadsAndTheProfile) {
    std::vector<std::string> heads;
    for (int index = 0; index < kBuiltInHeadCount; ++index) heads.push_back(AvatarControl::headPicture(index));
    launch();
    hideAssets(heads);
    logIn();
    player.tap(kAvatarArea);
    player.wait(1);
    player.shot("lobby-without-heads");
    EXPECT_FALSE(onStage<MyProfileLayer>());
    EXPECT_TRUE(player.sees(ScriptedHall::kMyNick));

    postNotification(NOTIFICATION_UPDATE_MYINFO);
    postNotification(NOTIFICATION_RESET_PLAYER_INFO);
    player.tap(kSettingsButton);
    EXPECT_TRUE(player.sees("Music"));
    EXPECT_THAT(takeMissingAssets(), Contains(testing::StartsWith("img_MyProfile_MyAvatar-")));
}

TEST_F(MainMenuTest, SwitchesTakeEffectAtOnceAndAreKept) {
    const std::pair<const char*, const char*> switches[] = {{"Download Avatar", UD_KEY_DOWNLOAD_AVATAR},
                                                            {"Show Broadcast", UD_KEY_BOOL_SHOWXIAOLABA},
                                                            {"Music", UD_KEY_BOOL_MUSIC},
                                                            {"Sound", UD_KEY_BOOL_SOUND}};
    logIn();
    player.tap(kSettingsButton);
    player.shot("settings");
    for (const auto& [name, key] : switches) {
        player.tapBeside("img_Settings_SwitchOn.png", name);
        engine::Settings::shared().reload();
        EXPECT_FALSE(engine::Settings::shared().getBool(key, true)) << name;
    }
    EXPECT_FALSE(state().m_bDownloadAvatar);
    EXPECT_EQ(music(), MusicState::Stopped);
    EXPECT_THAT(host.events(), ElementsAre("onShowSettings", "onDownloadAvatarChanged", "onShowXiaolabaChange",
                                           "onMusicValueChanged", "onSoundValueChanged"));

    player.tap(kBackButton);
    player.tap(kSettingsButton);
    EXPECT_EQ(player.findAll("img_Settings_SwitchOff.png").size(), 4u);
    player.tapBeside("img_Settings_SwitchOff.png", "Sound");
    player.tapBeside("img_Settings_SwitchOff.png", "Music");
    EXPECT_EQ(music(), MusicState::Playing);
}

TEST_F(MainMenuTest, SettingsCoverTheLobbyAndSurviveACancelledLogout) {
    logIn();
    openLowerSettings();
    player.shot("settings-lower");
    // The sign-in icon, the quick-start button and my head lie beneath these.
    for (const engine::Point point : {kSignInArea, {486, 260}, {555, 20}}) player.tap(point);

    player.tapBeside(kRowButton, "Logout");
    player.wait(0.5);
    player.shot("settings-logout");
    player.tap("Cancel");
    EXPECT_TRUE(player.seesExactly("System settings"));
    EXPECT_TRUE(hall.isConnected());
    EXPECT_THAT(host.events(), ElementsAre("onShowSettings", "onLogout"));
}

TEST_F(MainMenuTest, HelpPagesCoverTheLobbyUntilTheirBackButton) {
    logIn();
    openLowerSettings();
    player.tap("View");
    EXPECT_FALSE(player.sees("System settings"));
    EXPECT_TRUE(player.seesPicture("img_mainmenu_normalhelp_content.png"));
    EXPECT_TRUE(player.seesExactly("Contact us: " + buildSettings().supportMailbox));
    player.shot("help");
    player.tap(kQuickStartButton);
    player.tap(kAvatarArea);
    player.tap(kBackButton);
    EXPECT_EQ(onStage<ManualLayer>(), nullptr);
    EXPECT_THAT(host.events(), ElementsAre("onShowSettings", "SettingsLayer.onShowHelp", "onShowHelp"));

    for (const int mode : {kManualTournament, kManualSitAndGo, 3}) {
        onStage<CMainMenuVEZ>()->ShowHelp(mode);
        player.shot(fmt::format("help-{}", mode));
        EXPECT_TRUE(player.sees("Players get knocked out"));
        EXPECT_EQ(bool(player.sees("Top three players")), mode == kManualTournament);
        EXPECT_EQ(bool(player.sees("all the buy in of other players")), mode == kManualSitAndGo);
        player.tap(kBackButton);
    }
}

} // namespace
