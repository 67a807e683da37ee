// Two running programs on one local hall.
#include "Platform/Engine/Services/Md5.h"
#include "Tests/Hosts/Desktop/ScriptedProgram.h"
#include "Tests/Support/Basic/TemporaryFolder.h"
#include "Tools/LocalHall/LocalHall.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kFriendsButton[] = "bn_MainMenu_Friends.png";
constexpr char kMessagesButton[] = "bn_MainMenu_MessageCenter.png";
constexpr char kChangeHeadButton[] = "bn_Profile_changeAvatar_s01.png";
constexpr char kWindow[] = "img_PopupWindows1_Background.png";
constexpr char kBadge[] = "img_MainMenu_MsgCountBg.png";

// ScriptedProgram puts these options after its own defaults, which already name a dispatch and a
// web address where nobody answers. The later ones have to win for the program to reach this hall.
std::vector<std::string> optionsFor(const localhall::LocalHall& hall, std::vector<std::string> more) {
    more.insert(more.end(), {"--dispatch", fmt::format("127.0.0.1:{}", hall.dispatchPort()), "--web", hall.webBase()});
    return more;
}

class Guest : public ScriptedProgram {
public:
    Guest(const localhall::LocalHall& hall, const TemporaryFolder& home, const std::vector<std::string>& more = {})
        : ScriptedProgram(home.path(), optionsFor(hall, more)) {
        // Returns once the button has been tapped, not once the login is through. Tests therefore
        // wait for something in the lobby before they rely on the player's being known to the
        // hall.
        tap("bn_Login_AsGuest_s01.png");
    }

    // The hall greets a new player with some friends, a request and a message.
    void dismissWelcome(localhall::LocalHall& hall, localhall::UserId me) {
        // The badge counts the request and the message together, so it reads 2, falls to 1 when
        // the request is denied, and goes when the message is deleted.
        expectUnread("2");
        // Emptied in the hall itself, so that the list of friends later starts out with "no
        // result".
        hall.editUser(me, [](localhall::User& user) { user.friends.clear(); });
        tap(kMessagesButton);
        tap("bn_msgcenter_deny_s01.png");
        expectUnread("1");
        tap("bn_del_userlist_item_s01.png");
        waitUntilGone(kBadge);
        closePopup();
    }

    // Tapping the placeholder text puts the edit box into editing, without which the typed text
    // would have nowhere to go. The placeholder must still be showing, so the box has to be empty.
    void write(const std::string& placeholder, const std::string& text, const std::string& button) {
        tap(placeholder);
        run("type " + text);
        tap(button);
    }

    void say(const std::string& text) { write("Click here and input", text, "send"); }

    void closePopup() {
        tap("bn_PopupWindows_Close_s01.png");
        // Waiting for the background to go keeps the next tap from meeting a popup that is still
        // closing.
        waitUntilGone(kWindow);
    }

    void waitForNode(const std::string& what, const std::function<bool(const Json::Value&)>& matches) {
        waitUntil(what, [&](const Json::Value& nodes) { return std::any_of(nodes.begin(), nodes.end(), matches); });
    }

    // Starts from the lobby and needs a player who has at least one friend, because it first waits
    // for any row that begins with "ID: ". Only then is the search sent, so that the first list
    // cannot arrive late and replace its result.
    void openProfileOf(const std::string& userID) {
        tap(kFriendsButton);
        waitForNode("the list of friends",
                    [](const Json::Value& node) { return node["text"].asString().starts_with("ID: "); });
        write("input user id and search", userID, "Search");
        waitFor("ID: " + userID);
        tap("bn_Friends_UserProfile_s01.png");
        waitFor("User Profile");
        waitFor("ID: " + userID);
    }

    // The name is compared at its end, since a dump may give a picture with its path. The place
    // tells apart two copies of one picture; a distance under 2 units allows for rounding in the
    // layout.
    void expectPictureAt(double x, double y, const std::string& name) {
        waitForNode(name, [&](const Json::Value& node) {
            return node["picture"].asString().ends_with(name) &&
                   std::hypot(node["x"].asDouble() - x, node["y"].asDouble() - y) < 2;
        });
    }

    // On the lobby's button.
    void expectUnread(const std::string& count) {
        // A bare "1" could be a label anywhere on the screen, so only one within 2 units of the
        // badge's place counts.
        waitForNode("a badge of " + count, [&](const Json::Value& node) {
            return node["text"] == count && std::hypot(node["x"].asDouble() - 165, node["y"].asDouble() - 29) < 2;
        });
    }
};

TEST(FriendshipTest, TwoPlayersMeetChatAndPart) {
    localhall::LocalHall hall({.lively = false, .offerSignIn = false});
    const TemporaryFolder firstHome;
    const TemporaryFolder secondHome;
    Guest first(hall, firstHome);
    // The test counts on ids being given in order of arrival: the first guest is through its
    // welcome as 500001 before the second program starts and becomes 500002.
    first.dismissWelcome(hall, 500001);
    // Held in an optional so that the program can be ended and started again later in the test.
    std::optional<Guest> second(std::in_place, hall, secondHome);
    second->dismissWelcome(hall, 500002);

    first.tap(kFriendsButton);
    first.waitFor("no result");
    first.write("input user id and search", "500002", "Search");
    first.tap("bn_Friends_AddFriend_s01.png");
    first.tap("Clear");

    second->expectUnread("1");
    second->tap(kMessagesButton);
    second->tap("bn_msgcenter_accept_s01.png");
    second->waitUntilGone(kBadge);
    second->closePopup();

    // The list is still open from before, so the accepted friend has to appear in it without its
    // being reopened.
    first.waitFor("ID: 500002");
    first.tap("bn_Friends_Chat_s01.png");
    first.say("Fancy a game?");
    second->expectUnread("1");
    second->tap(kMessagesButton);
    second->tap(hall.user(500001).nick);
    second->waitFor("500001: Fancy a game?");
    // Opening the conversation is what marks the message as read and clears the badge.
    second->waitUntilGone(kBadge);
    second->say("After dinner");
    first.waitFor("500002: After dinner");
    EXPECT_FALSE(first.sees(kBadge));

    EXPECT_EQ(second->finish(), 0);
    // The program's exit and the hall's noticing it are separate events. Without this wait the
    // next messages could be sent while the hall still takes the player to be online, and would
    // not test delivery to someone absent.
    first.waitUntil("the other's leaving", [&](const Json::Value&) { return !hall.user(500002).isOnline(); });
    first.say("Are you back?");
    first.say("The table is full");
    first.tap("bn_PopupWindows_Close_s01.png");
    first.waitUntilGone("Message center");

    // Replaces the ended program with a new one on the same data folder, which brings back the
    // same guest. The two messages sent meanwhile make the badge read 2.
    second.emplace(hall, secondHome);
    second->expectUnread("2");
    second->tap(kFriendsButton);
    second->waitFor("ID: 500001");
    second->tap("bn_Friends_Chat_s01.png");
    second->waitFor("500001: Are you back?");
    second->waitFor("500001: The table is full");
    EXPECT_FALSE(second->sees(kBadge));

    first.tap("bn_Friends_RemoveFriend_s01.png");
    first.tap("OK");
    first.waitFor("no result");
    // The removal must also reach the other player's open list, although nothing was done there.
    second->waitFor("no result");
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second->finish(), 0);
}

TEST(FriendshipTest, ANewNicknameHeadAndPhotoShowOnAnotherClient) {
    localhall::LocalHall hall({.lively = false, .offerSignIn = false});
    const TemporaryFolder watcherHome;
    const TemporaryFolder changerHome;
    Guest watcher(hall, watcherHome);
    // Makes sure the watcher is in the lobby before the changer starts, so that the changer is the
    // one to get id 500002. The watcher keeps its welcome friends, which openProfileOf needs.
    watcher.waitFor(kFriendsButton);
    // The file is written empty only to get its path; the watcher's screenshot then fills it with
    // a real PNG. This must be done before the changer starts with it as its photo.
    const std::string photo = changerHome.write("photo.png", "");
    watcher.run("shot " + photo);
    Guest changer(hall, changerHome, {"--photo", photo});
    // Shows that the changer is logged in, so the hall knows user 500002 when the nickname is read
    // below.
    changer.expectUnread("2");
    const std::string nick = hall.user(500002).nick + " II";

    changer.run("tap 500 20");
    changer.tap("img_MyProfile_Nickname.png");
    // The first space ends the command's name and the second is typed, so " II" is added to the
    // nickname already in the box.
    changer.run("type  II");
    changer.run("key enter");
    changer.tap(kChangeHeadButton);
    changer.tap("Male");
    // By its place, since the preview may be showing the same head.
    changer.expectPictureAt(314, 167, "img_MyProfile_MyAvatar-4.png");
    changer.run("tap 314 167");
    changer.tap("save");
    changer.waitUntilGone("save");
    // The dialog may close before the hall has stored the choice, so the hall is asked as well
    // before the watcher looks.
    changer.waitUntil("the new head", [&](const Json::Value&) { return hall.user(500002).avatarIndex == 4; });
    watcher.openProfileOf("500002");
    watcher.waitFor(nick);
    watcher.expectPictureAt(115, 215, "img_MyProfile_MyAvatar-4.png");
    watcher.closePopup();

    changer.tap(kChangeHeadButton);
    changer.tap("img_MyProfile_MyAvatar-xxx.png");
    // A picture with an absolute path is one from the disk, which tells the photo from the heads
    // named without a folder.
    changer.waitForNode("the photo's preview",
                        [](const Json::Value& node) { return node["picture"].asString().starts_with('/'); });
    changer.tap("save");
    changer.waitUntil("the upload", [&](const Json::Value&) { return !hall.user(500002).avatarUrl.empty(); });
    // A downloaded photo is expected under the MD5 of its full address plus ".png". The name can
    // be worked out only after the upload, when the hall has an avatarUrl; both programs must then
    // show that same file name.
    const std::string cachedPhoto = engine::md5Hex(hall.webBase() + "/" + hall.user(500002).avatarUrl) + ".png";
    changer.expectPictureAt(100.5, 212.5, cachedPhoto);
    watcher.openProfileOf("500002");
    watcher.expectPictureAt(115, 215, cachedPhoto);
    EXPECT_EQ(watcher.finish(), 0);
    EXPECT_EQ(changer.finish(), 0);
}

} // namespace
