// Two running programs on one local hall.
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
constexpr char kWindow[] = "img_PopupWindows1_Background.png";
constexpr char kBadge[] = "img_MainMenu_MsgCountBg.png";

class Guest : public ScriptedProgram {
public:
    Guest(const localhall::LocalHall& hall, const TemporaryFolder& home)
        : ScriptedProgram(home.path(),
                          {"--dispatch", fmt::format("127.0.0.1:{}", hall.dispatchPort()), "--web", hall.webBase()}) {
        tap("bn_Login_AsGuest_s01.png");
    }

    // The hall greets a new player with some friends, a request and a message.
    void dismissWelcome(localhall::LocalHall& hall, localhall::UserId me) {
        expectUnread("2");
        hall.editUser(me, [](localhall::User& user) { user.friends.clear(); });
        tap(kMessagesButton);
        tap("bn_msgcenter_deny_s01.png");
        expectUnread("1");
        tap("bn_del_userlist_item_s01.png");
        waitUntilGone(kBadge);
        closePopup();
    }

    void write(const std::string& placeholder, const std::string& text, const std::string& button) {
        tap(placeholder);
        run("type " + text);
        tap(button);
    }

    void say(const std::string& text) { write("Click here and input", text, "send"); }

    void closePopup() {
        tap("bn_PopupWindows_Close_s01.png");
        waitUntilGone(kWindow);
    }

    // On the lobby's button.
    void expectUnread(const std::string& count) {
        waitUntil("a badge of " + count, [&](const Json::Value& nodes) {
            return std::any_of(nodes.begin(), nodes.end(), [&](const Json::Value& node) {
                return node["text"] == count && std::hypot(node["x"].asDouble() - 165, node["y"].asDouble() - 29) < 2;
            });
        });
    }
};

TEST(FriendshipTest, TwoPlayersMeetChatAndPart) {
    localhall::LocalHall hall({.lively = false, .offerSignIn = false});
    const TemporaryFolder firstHome;
    const TemporaryFolder secondHome;
    Guest first(hall, firstHome);
    first.dismissWelcome(hall, 500001);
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

    first.waitFor("ID: 500002");
    first.tap("bn_Friends_Chat_s01.png");
    first.say("Fancy a game?");
    second->expectUnread("1");
    second->tap(kMessagesButton);
    second->tap(hall.user(500001).nick);
    second->waitFor("500001: Fancy a game?");
    second->waitUntilGone(kBadge);
    second->say("After dinner");
    first.waitFor("500002: After dinner");
    EXPECT_FALSE(first.sees(kBadge));

    EXPECT_EQ(second->finish(), 0);
    first.waitUntil("the other's leaving", [&](const Json::Value&) { return !hall.user(500002).isOnline(); });
    first.say("Are you back?");
    first.say("The table is full");
    first.tap("bn_PopupWindows_Close_s01.png");
    first.waitUntilGone("Message center");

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
    second->waitFor("no result");
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second->finish(), 0);
}

} // namespace
