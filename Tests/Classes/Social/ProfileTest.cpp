// My profile with its head chooser, and the profiles of other players.
#include "Tests/Classes/Table/Screen/ScriptedTableTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Social/Profile/GameAvatarLayer.h"
#include "Classes/Social/Profile/MyProfileLayer.h"
#include "Classes/Social/Profile/UserProfileLayer.h"
#include "Classes/State/FriendsManager.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"
#include "Tests/Classes/Social/SocialScreens.h"
#include "Tests/Support/NotificationLog.h"

using namespace GameServer;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// The tests play the client against a scripted hall and a local web server: they tap and type on
// stage, send the hall's answers, and read back pictures, texts, pixels and requests. The
// fixture's helpers open a screen up to the point where a test begins. Opening a profile sends a
// query, so openProfileOf() only asks, and nothing is filled in until sendRecord() answers. Taps
// that open or close a layer go through tapAndWait(), because the layers fade. The data manager is
// shared by the client and the tests, which also write into it to set up a case.
constexpr char kChangeButton[] = "bn_Profile_changeAvatar_s01.png";
constexpr char kCameraEntry[] = "img_MyProfile_MyAvatar-xxx.png";

// Points count upwards from the bottom of the screen, as showsLettersIn() relies on when it turns
// them into rows.
constexpr Point kNickNameField{238, 225};
constexpr Point kMyHead{100, 215};
constexpr Point kPreview{133, 245};
constexpr Point kUsersHead{115, 215};

// Enough experience for the progress bar to read 100, in my profile and in those of others.
constexpr int kTopExperience = 5'000'000;

// Beside the pencil, at the right end of the nickname's field, and in the padding at its left end; beside the head's
// rim, at the right end of the name in the lobby's bar.
constexpr engine::Rect kBesideThePencil{272, 218, 7, 14};
// Starts four points further right than the strip beside the pencil, 276 against 272: while a name
// is being typed its letters may come that much closer.
constexpr engine::Rect kUnderThePencil{276, 218, 5, 14};
constexpr engine::Rect kInsideTheFieldsLeftEnd{193, 218, 6, 14};
constexpr engine::Rect kBesideTheHead{517, 21, 4, 12};

class ProfileTest : public ScriptedTableTest {
protected:
    // Photos are then fetched from and uploaded to the test's own web server, where a test can
    // prepare replies and look through the requests.
    void SetUp() override { buildSettings().avatarService = web.url(); }

    // A reference into the live model, so a test can change what the client believes about me as
    // well as read it.
    static SuserFullInfo& me() { return CDataManager::sharedDataManager()->m_MyUserInfo; }

    // The target may be a point, a picture's name or a text. Tests call player.tap() directly
    // where the moment right after the tap matters, such as a second tap during the fade.
    template <class Target>
    void tapAndWait(const Target& target) {
        player.tap(target);
        player.wait(kFadeSeconds);
    }

    // The head has to be in the login answer before logIn(), since the client learns it from
    // there. The host's calls are forgotten last, so that host.events() lists only what the test
    // itself causes.
    void openChooser(int myHead) {
        BasicUserInfo user = userOn(kMe);
        user.set_avatarindex(myHead);
        hall.loginAnswer = ScriptedHall::acceptedLogin(user);
        logIn();
        tapAndWait(kMyCornerOfTheLobby);
        tapAndWait(kChangeButton);
        host.forgetCalls();
    }

    // Takes the request out of the hall's queue and returns its fields as number and value, in the
    // order they were sent. A rename to "Asha Rao" gives the single pair (1, "Asha Rao").
    std::vector<std::pair<int, std::string>> nextChange() {
        const auto request = hall.next<GameServerModifyUserInfoRequest>();
        EXPECT_EQ(request.userid(), ScriptedHall::kMyUserID);
        std::vector<std::pair<int, std::string>> fields;
        for (const PairIntString& field : request.kv()) fields.emplace_back(field.fieldname(), field.fieldvalue());
        return fields;
    }
    // Requests already taken by nextChange() no longer count, so after it this means that nothing
    // more was sent.
    bool sentNoChange() { return hall.all<GameServerModifyUserInfoRequest>().empty(); }

    // The same head can be on stage several times, for instance in the lobby's bar and in the
    // profile, so finding the picture is not enough: one copy must cover the given place.
    bool showsHead(int index, Point place) {
        return std::ranges::any_of(player.findAll(AvatarControl::headPicture(index)),
                                   [&](const engine::Appearance& head) { return head.bounds.contains(place); });
    }

    // Calls the lobby's method directly instead of tapping through a list. The query is consumed
    // here, so a test that calls next() afterwards doesn't read this one.
    void openProfileOf(const BasicUserInfo& user) {
        onStage<CMainMenuVEZ>()->onShowUserProfile(user.userid());
        player.wait(kFadeSeconds);
        EXPECT_EQ(hall.next<GameServerQueryUserInfoRequest>().userid(), user.userid());
    }

    // 20 wins, 10 losses and 30 draws. My profile leaves the draws out and shows 20 of 30, 66%;
    // another player's profile counts them and shows 20 of 60, 33%.
    void sendRecord(const BasicUserInfo& user) {
        hall.send(Command::QueryUserInfoResponse, recordOf(user, 20, 10, 30));
    }

    // The white of the letters in an area, in pixels of two to a point.
    bool showsLettersIn(engine::Rect area) {
        const engine::Image frame = player.pixels();
        // Rows of the image run downwards while points run upwards, so the area's top edge gives
        // the first row. For the strip beside the pencil, 218 to 232 points high, the rows run
        // from height - 464 up to but not including height - 436, and the columns from 544 to 557.
        for (int y = frame.height - static_cast<int>(2 * area.top()); y < frame.height - 2 * area.bottom(); ++y) {
            for (int x = static_cast<int>(2 * area.left()); x < 2 * area.right(); ++x) {
                const engine::Image::Pixel& pixel = frame.at(x, y);
                // The darkest channel decides, so a bright but coloured pixel is no letter: (20,
                // 200, 220) has a minimum of 20.
                if (std::min({pixel[0], pixel[1], pixel[2]}) >= 200) return true;
            }
        }
        return false;
    }
};

TEST_F(ProfileTest, ShowsMyRecordAndLeavesDrawsOutOfTheWinRate) {
    logIn();
    tapAndWait(kMyCornerOfTheLobby);
    // The profile opens before its record has come, with no games to divide by, and must still
    // show a rate.
    EXPECT_TRUE(player.seesExactly("0%"));
    EXPECT_EQ(hall.next<GameServerQueryUserInfoRequest>().userid(), ScriptedHall::kMyUserID);
    player.shot("profile-new");

    BasicUserInfo veteran = userOn(kMe);
    veteran.set_userexperience(kTopExperience);
    sendRecord(veteran);
    // A tap within the profile, which must leave it open; only the later one outside may close it.
    tapAndWait(Point(300, 100));
    tapAndWait(Point(70, 215)); // on the head, where it reaches beyond the touch area
    ASSERT_NE(onStage<MyProfileLayer>(), nullptr);
    tapAndWait(kOutside);
    ASSERT_EQ(onStage<MyProfileLayer>(), nullptr);

    // Opened again, the profile must show the record that came the first time.
    tapAndWait(kMyCornerOfTheLobby);
    // 60 is the sum of 20 wins, 10 losses and 30 draws; 66% is 20 of 30, rounded down.
    for (const char* text : {"1001", "$ 50000", "60", "20", "10", "66%", "30"}) EXPECT_TRUE(player.seesExactly(text));
    EXPECT_EQ(onStage<engine::ProgressTimer>()->percentage(), 100);
    player.shot("profile-full");
}

TEST_F(ProfileTest, AGuestIsRenamedAtOnceUnlessTheNameIsBanned) {
    logIn();
    tapAndWait(kMyCornerOfTheLobby);
    player.tap(kNickNameField);
    // Typing appends to the name already in the field, "Asha".
    player.type(" Rao");
    player.pressEnter();
    EXPECT_THAT(nextChange(), ElementsAre(Pair(1, "Asha Rao")));
    EXPECT_EQ(player.findAll("Asha Rao").size(), 2u) << "in the field and in the lobby's bar";

    player.tap(kNickNameField);
    player.type("钓鱼岛");
    player.pressEnter();
    EXPECT_TRUE(player.sees("含有敏感词汇"));
    // The refused text stays in the field for the player to correct, while the model keeps the
    // last accepted name and the hall hears nothing.
    EXPECT_TRUE(player.seesExactly("Asha Rao钓鱼岛"));
    EXPECT_EQ(me().m_strNickName, "Asha Rao");
    EXPECT_TRUE(sentNoChange());
}

// As a long Latin name begins clear of the field's left end and of the bar's, and ends under the pencil and the head.
TEST_F(ProfileTest, ALongUrduNameBeginsClearOfThePencilAndOfTheHeadAndEndsInsideItsBoxes) {
    constexpr char kName[] = "آصف علی خان صاحب بہادر";
    logIn();
    tapAndWait(kMyCornerOfTheLobby);
    player.tap(kNickNameField);
    // Removes the four letters of "Asha", so that the field holds the Urdu name alone.
    player.pressBackspace(4);
    player.type(kName);
    player.shot("profile-urdu-name-typed");
    EXPECT_FALSE(showsLettersIn(kUnderThePencil)) << "while it is typed";
    player.pressEnter();
    EXPECT_THAT(nextChange(), ElementsAre(Pair(1, kName)));
    player.shot("profile-urdu-name");
    // Read from right to left, the name begins at the pencil's side, so its first letters are the
    // ones that could run under the pencil.
    EXPECT_FALSE(showsLettersIn(kBesideThePencil));
    EXPECT_FALSE(showsLettersIn(kInsideTheFieldsLeftEnd));

    tapAndWait(kOutside);
    player.shot("lobby-urdu-name");
    // Makes sure the name is in the bar at all; without it, an empty bar would pass the check for
    // stray letters.
    EXPECT_TRUE(player.seesExactly(kName));
    EXPECT_FALSE(showsLettersIn(kBesideTheHead));
}

TEST_F(ProfileTest, ASocialLoginCanChangeNothing) {
    // The remembered login must be stored before logIn(), which then enters with this account
    // instead of as a guest.
    rememberLogin("7@social", "token");
    logIn();
    tapAndWait(kMyCornerOfTheLobby);
    EXPECT_EQ(player.findAll("Asha").size(), 2u);
    EXPECT_FALSE(player.seesPicture(kChangeButton));
    player.tap(kNickNameField);
    // The field looks the same as a guest's, so the closed keyboard is the proof that it can't be
    // edited.
    EXPECT_FALSE(engine::Keyboard::shared().isOpen());

    // Logging out asks first: only after "OK" does the login screen with its guest button come
    // back.
    onStage<MyProfileLayer>()->onLogout();
    player.wait(kFadeSeconds);
    player.tap("OK");
    player.waitFor("bn_Login_AsGuest_s01.png");
}

TEST_F(ProfileTest, AHeadAtTheTableOpensItsPlayersRecordForReading) {
    logIn();
    enter();
    // My own head is tried too: at the table even my profile is only for reading, without the
    // button that changes the head.
    for (const int seat : {kMeera, kMe}) {
        tapAndWait(AvatarControl::headPicture(userOn(seat).avatarindex()));
        EXPECT_TRUE(player.seesExactly(std::to_string(idOf(seat))));
        EXPECT_TRUE(showsHead(userOn(seat).avatarindex(), kMyHead));
        EXPECT_FALSE(player.seesPicture(kChangeButton));
        player.shot("profile-table");
        tapAndWait(kCloseButton);
        EXPECT_EQ(onStage<MyProfileLayer>(), nullptr);
    }
}

TEST_F(ProfileTest, WithoutTheHeadPicturesAHeadAtTheTableOpensNothing) {
    logIn();
    enter();
    // The place is noted while the pictures can still be loaded, and the tap goes to that point.
    const Point meerasHead = player.find(AvatarControl::headPicture(userOn(kMeera).avatarindex())).bounds.centre();
    std::vector<std::string> heads;
    for (int index = 0; index < kBuiltInHeadCount; ++index) heads.push_back(AvatarControl::headPicture(index));
    hideAssets(heads);

    tapAndWait(meerasHead);
    EXPECT_EQ(onStage<MyProfileLayer>(), nullptr);
    // The head already drawn at the table must survive the failed attempt to open a profile.
    EXPECT_TRUE(player.seesPicture(AvatarControl::headPicture(userOn(kMeera).avatarindex())));
    EXPECT_THAT(takeMissingAssets(), testing::Contains(testing::StartsWith("img_MyProfile_MyAvatar-")));
}

TEST_F(ProfileTest, ABuiltInHeadCountsOnlyOnceItIsSaved) {
    openChooser(9);
    player.shot("chooser-female");
    EXPECT_TRUE(player.seesPicture(AvatarControl::headPicture(13)));
    EXPECT_FALSE(player.seesPicture(AvatarControl::headPicture(6)));
    // Nothing has been chosen yet, so saving sends no request and leaves the chooser open for the
    // next tap.
    tapAndWait("save");
    player.tap(AvatarControl::headPicture(13));
    EXPECT_TRUE(showsHead(13, kPreview));
    // Leaving the chooser without saving drops the choice: head 13 was only in the preview, and my
    // head is still 9.
    tapAndWait(kOutside);
    EXPECT_EQ(onStage<GameAvatarLayer>(), nullptr);
    EXPECT_TRUE(showsHead(9, kMyHead));
    EXPECT_TRUE(sentNoChange());

    // An uploaded photo from before, which a built-in head has to clear when it is saved.
    me().m_strAvatar = "old-photo.png";
    tapAndWait(kChangeButton);
    player.tap("Male");
    player.tap(kCameraEntry);
    // The photo is picked first and head 3 after it: the last choice wins, and the photo must not
    // be sent.
    host.pickPicture(scratch.write("photo.png", pngOf(kPhotoColor)));
    player.tap(AvatarControl::headPicture(3));
    player.shot("chooser-male");
    player.tap("save");
    tapAndWait(Point(286, 51)); // once more, while it fades
    // Field 4 empties the old photo and field 12 carries the index of the new head.
    EXPECT_THAT(nextChange(), ElementsAre(Pair(4, ""), Pair(12, "3")));
    EXPECT_TRUE(sentNoChange());
    EXPECT_EQ(me().m_strAvatar, "");
    EXPECT_EQ(onStage<GameAvatarLayer>(), nullptr);
    EXPECT_TRUE(showsHead(3, kMyHead));
    // The first save is the one without a choice. The last two are the double tap: both reach the
    // handler, yet only one request went out.
    EXPECT_THAT(host.events(), ElementsAre("onGameAvatarSave", "onChoiceMale", "onChangeMyAvatar", "onGameAvatarSave",
                                           "onGameAvatarSave"));
}

TEST_F(ProfileTest, APickedPhotoIsUploadedEvenAfterThePickerWasLeftEmptyHanded) {
    openChooser(-1);
    player.tap(AvatarControl::headPicture(5));
    player.tap(kCameraEntry);
    host.pickPicture(scratch.write("photo.png", pngOf(kPhotoColor)));
    player.tap(kCameraEntry);
    // An empty path is what the picker hands back when nothing was picked. It must not wipe out
    // the photo chosen before.
    host.pickPicture("");
    EXPECT_EQ(player.colorAt(kPreview), kPhotoColor);
    player.shot("chooser-photo");

    tapAndWait("save");
    EXPECT_EQ(onStage<GameAvatarLayer>(), nullptr);
    // A photo doesn't go to the hall as a changed field; it is uploaded to the avatar service
    // instead.
    EXPECT_TRUE(sentNoChange());
    // The upload may start after the chooser has closed, so the test waits for the request.
    player.waitUntil([&] {
        return std::ranges::any_of(web.requests(),
                                   [](const WebRequest& request) { return request.path == "/ports/facenew/upload"; });
    });
}

TEST_F(ProfileTest, AnotherPlayersRecordFillsInAsItArrives) {
    logIn();
    BasicUserInfo meera = userOn(kMeera);
    meera.set_useravatar("meera.png");
    meera.set_userexperience(kTopExperience);
    web.reply("/meera.png", pngOf(kPhotoColor, 192));
    openProfileOf(meera);
    // A late answer about somebody else, which the open profile of Meera must ignore.
    sendRecord(userOn(kRavi));
    EXPECT_FALSE(player.sees("ID: "));
    player.shot("user-empty");

    sendRecord(meera);
    // "no result" stands in the place of the properties, which haven't been answered yet.
    for (const char* text : {"ID: 2001", "Meera", "$50000", "33%", "30", "no result"}) {
        EXPECT_TRUE(player.seesExactly(text));
    }
    EXPECT_EQ(onStage<engine::ProgressTimer>()->percentage(), 100);
    player.wait(kFadeSeconds);
    EXPECT_EQ(player.colorAt(kUsersHead), kPhotoColor);
    EXPECT_EQ(player.colorAt(kUsersHead + Point(-27, 27)), kPhotoColor); // near the corner of the 60-point head
    player.shot("user-photo");

    onStage<UserProfileLayer>()->requestUserProperty();
    const auto query = hall.next<QueryUserPropertyReq>();
    EXPECT_EQ(query.userid(), meera.userid());
    // An empty list is still an answer: once it is stored and announced, "no result" has to go.
    CDataManager::sharedDataManager()->add_property_for_uid(meera.userid(), {});
    engine::NotificationCenter::shared().post(NOTIFICATION_USERPROPERTY_RESPONSE);
    player.waitFrames();
    EXPECT_FALSE(player.sees("no result"));

    tapAndWait(kOutside);
    // The lobby keeps its own pointer to the layer, which must be cleared when the layer closes.
    EXPECT_EQ(onStage<CMainMenuVEZ>()->getUserProfileLayer(), nullptr);
    EXPECT_EQ(onStage<UserProfileLayer>(), nullptr);
}

// A frame plays every answer that has come: the profile is drawn once for them all, with the last of them.
TEST_F(ProfileTest, AFrameOfAnswersDrawsTheProfileOnceWithTheLast) {
    logIn();
    const BasicUserInfo meera = userOn(kMeera);
    openProfileOf(meera);
    sendRecord(meera);
    onStage<UserProfileLayer>()->requestUserProperty();
    // Both property pages carry this number back as answers to the one request.
    const uint32_t request = hall.next<QueryUserPropertyReq>().sessionid();
    const auto propertyPage = [&](int id) {
        QueryUserPropertyRsp page;
        page.set_returncode(RESULT_SUCCESS);
        page.set_sessionid(request);
        page.set_userid(meera.userid());
        page.set_end(true);
        PropertyInfo& property = *page.add_properties();
        property.set_id(id);
        property.set_name("Ring");
        property.set_price(100);
        property.set_picurl("");
        property.set_type(1);
        return ScriptedHall::frame(Command::QueryUserPropertyResponse, page);
    };
    const auto recordFrame = [&](uint32_t wins, uint32_t losses) {
        return ScriptedHall::frame(Command::QueryUserInfoResponse, recordOf(meera, wins, losses, 0));
    };
    // Sums up the profile in one line: the last text ending in a percent sign, and whether
    // properties are shown.
    const auto shown = [this] {
        std::string winRate;
        for (const std::string& text : player.texts()) {
            if (text.ends_with('%')) winRate = text;
        }
        return winRate + (player.sees("no result") ? ", no properties" : ", properties");
    };
    // Records what shown() returns at the moment of each notification, before any later drawing.
    ShownAtEachPost drawn({NOTIFICATION_QUERYUSERINFO_RESPONSE, NOTIFICATION_USERPROPERTY_RESPONSE}, shown);

    // Sent as one block, so that all five answers are played in the same frame.
    hall.sendBytes(recordFrame(1, 3) + propertyPage(1) + recordFrame(3, 1) + propertyPage(2) + recordFrame(1, 1));
    // At each of the five posts the profile still shows the first record, 20 of 60. The rates in
    // between, 25% and 75%, are never drawn.
    EXPECT_THAT(drawn.take(), ElementsAre("33%, no properties", "33%, no properties", "33%, no properties",
                                          "33%, no properties", "33%, no properties"));
    // The last record has one win and one loss.
    EXPECT_EQ(shown(), "50%, properties");
}

TEST_F(ProfileTest, OnlyAStrangerIsInvitedAndOnlyWhileThereIsRoom) {
    logIn();
    FriendsManager& friends = *FriendsManager::sharedFriendsManager();
    friends.add_friend(userOn(kRavi));
    openProfileOf(userOn(kRavi));
    sendRecord(userOn(kRavi));
    // Ravi is already a friend, so the tap sends no invitation.
    player.tap(kAddButton);
    EXPECT_THAT(hall.all<AddFriendRequest>(), IsEmpty());

    openProfileOf(userOn(kLata));
    sendRecord(userOn(kLata));
    EXPECT_TRUE(showsHead(11, kUsersHead));
    player.shot("user-full");
    player.tap(kAddButton);
    EXPECT_EQ(hall.next<AddFriendRequest>().useridadded(), idOf(kLata));
    EXPECT_TRUE(player.sees("Friend invitation sent"));

    // Adds 199 friends to Ravi. The next tap is refused by the client itself, before a request is
    // sent.
    for (uint64_t id = 1; id < 200; ++id) friends.add_friend(ScriptedHall::user(id, "Friend"));
    player.tap(kAddButton);
    EXPECT_TRUE(player.sees("Friends reach maximum amount."));
    EXPECT_THAT(hall.all<AddFriendRequest>(), IsEmpty());
}

} // namespace
