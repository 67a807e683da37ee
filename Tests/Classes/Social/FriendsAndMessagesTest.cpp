// The friends panel and the message centre, opened from the lobby.
#include "Tests/Support/ClientTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Social/Friends/FriendsLayer.h"
#include "Classes/Social/Messages/MsgCenterLayer.h"
#include "Classes/Social/Messages/UserListTableViewCell.h"
#include "Classes/State/CMsgManager.h"
#include "Classes/State/FriendsManager.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"
#include "Tests/Classes/Social/SocialScreens.h"
#include "Tests/Support/MixedLines.h"

#include <fmt/format.h>

#include <numeric>

using namespace GameServer;
using engine::Appearance;
using engine::Point;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// The ids double as text on screen: a person who is not a friend has no name in the message
// centre, so the tests find his row by "30001" and the hall account's by "10000".
constexpr uint64_t kMe = ScriptedHall::kMyUserID;
constexpr uint64_t kRavi = 20001;
constexpr uint64_t kMeera = 20002;
constexpr uint64_t kKabir = 20003;
constexpr uint64_t kStranger = 30001;
constexpr uint64_t kHallAccount = 10000;

constexpr char kFriendsButton[] = "bn_MainMenu_Friends.png";
constexpr char kMessagesButton[] = "bn_MainMenu_MessageCenter.png";
constexpr char kProfileButton[] = "bn_Friends_UserProfile_s01.png";
constexpr char kChatButton[] = "bn_Friends_Chat_s01.png";
constexpr char kRemoveButton[] = "bn_Friends_RemoveFriend_s01.png";
constexpr char kAcceptButton[] = "bn_msgcenter_accept_s01.png";
constexpr char kDenyButton[] = "bn_msgcenter_deny_s01.png";
constexpr char kDeleteButton[] = "bn_del_userlist_item_s01.png";
constexpr char kHighlight[] = "img_ListItem_Selected.png";

// Places in the frame, with y growing upwards. The fields and the badges have no text of their own
// to be found by, so they are tapped or read by position; a change of layout has to be followed
// here.
constexpr Point kSearchField{335, 245};
constexpr Point kChatField{334, 50};
constexpr Point kDetailsHead{290, 180};
constexpr Point kLobbyBadge{165, 29};
constexpr Point kChatBadge{389, 77};

// In the message centre's left-hand list, while it shows its top.
Point countOfRow(int row) {
    // Rows are 48 apart and counted from 0, the system's row while the list shows its top. Row 2
    // has its count at y 222 - 96 = 126.
    return {93, 222 - 48 * row};
}

// Serves both to read a row's head and to select the row by a tap on it; row 1 is at y 187.
Point headOfRow(int row) {
    return {82, 235 - 48 * row};
}

// The head is an index which AvatarControl::headPicture() turns into a picture's name. People in
// one test get different heads, so that a head shown on the wrong row is noticed.
BasicUserInfo person(uint64_t id, const std::string& nick, int head, int64_t chips = 1500) {
    BasicUserInfo user = ScriptedHall::user(id, nick, chips);
    user.set_avatarindex(head);
    return user;
}

// Ids run from 40000 without gaps, clear of the named people, so an id minus 40000 gives the place
// in the crowd. Player 3 has id 40003, head 3 and 3000 chips.
std::vector<BasicUserInfo> crowd(int count) {
    std::vector<BasicUserInfo> users;
    users.reserve(count);
    for (int i = 0; i < count; ++i) users.push_back(person(40000 + i, fmt::format("Player {}", i), i, 1000 * i));
    return users;
}

// The win rate and level of the friends panel's details, and how far the level's bar is filled.
struct Figures {
    // Both are empty when the pane shows no value, which is not the same as the "0%" and "1" of a
    // user without games.
    std::string winRate, level;
    // In percent, 0 to 100. It is compared exactly, so expectations should keep to values such as
    // 0, 50 and 100.
    float bar = 0;
    bool operator==(const Figures&) const = default;
    // Lets a failed comparison print the figures in readable form.
    friend std::ostream& operator<<(std::ostream& out, const Figures& figures) {
        return out << '"' << figures.winRate << "\", level \"" << figures.level << "\", bar " << figures.bar;
    }
};

// The fixture of both panels: a logged-in player in the lobby, a scripted hall that answers only
// when a test tells it to, and a web server for photos. The helpers prefixed send and receive play
// the hall's part, the others the player's or read the frame. The two aliases below only give the
// tests separate suite names, so a change here reaches both suites.
class SocialTest : public ClientTest {
protected:
    // The avatar service is pointed at the test's web server before the login, so that a photo
    // wanted at any time after it is fetched from there.
    void SetUp() override {
        buildSettings().avatarService = web.url();
        web.reply("/photo.png", pngOf(kPhotoColor, 192));
        logIn();
    }

    // The wait lets a panel finish fading in or out. It is also used on buttons that should lead
    // nowhere: a panel opened by mistake would then have had time to appear before the check.
    void open(const char* button) {
        player.tap(button);
        player.wait(kFadeSeconds);
    }

    void close() { open(kCloseButton); }

    // One page of the friend list. The request number must be that of a request the client made; 1
    // is the first after the login. Pages add up, and the rows appear once a page marked as the
    // last has come. A further page sent under the same number still adds its friends.
    void sendFriends(const std::vector<BasicUserInfo>& users, bool isLastPage = true, uint32_t request = 1) {
        GetFriendListResponse page;
        page.set_result(RESULT_SUCCESS);
        page.set_userid(kMe);
        page.set_sessionid(request);
        page.set_end(isLastPage);
        for (const BasicUserInfo& user : users) *page.add_userinfos() = user;
        hall.send(Command::GetFriendListResponse, page);
    }

    // The list request and the lookup of the first friend stay unread in the hall, so a test that
    // counts later requests has to take them first.
    void openFriends(const std::vector<BasicUserInfo>& users) {
        open(kFriendsButton);
        sendFriends(users);
    }

    void search(uint64_t id, const std::optional<BasicUserInfo>& found) {
        player.tap(kSearchField);
        // A uint64_t has at most 20 digits, so this empties the field of any id left by an earlier
        // search. Without it the new digits would join the old ones.
        player.pressBackspace(20);
        player.type(std::to_string(id));
        player.tap("Search");
        EXPECT_EQ(hall.next<GameServerSearchUserRequest>().userid(), id);

        GameServerSearchUserResponse response;
        // A search without a match is answered by a failure that still names the id searched for.
        response.set_result(found ? RESULT_SUCCESS : RESULT_FAILURE);
        response.set_userid(id);
        if (found) *response.mutable_basicuserinfo() = *found;
        hall.send(Command::SearchUserResponse, response);
    }

    void receiveChat(uint64_t from, const std::string& text) {
        SingleChatMsg message;
        message.set_useridfrom(from);
        message.set_useridto(kMe);
        message.set_msg(text);
        hall.send(Command::SingleChatMsg, message);
    }

    // The asker's whole record travels with the request, which is how the message centre can show
    // name, head and chips of someone who is not a friend.
    void receiveRequest(const BasicUserInfo& asker) {
        AddFriendRequest request;
        request.set_useridadd(asker.userid());
        request.set_useridadded(kMe);
        *request.mutable_userinfoadd() = asker;
        hall.send(Command::AddFriendRequest, request);
    }

    // Needs an open conversation that takes replies. The field is not emptied first, so text left
    // over from a refused message would precede the new text.
    void write(const std::string& text) {
        player.tap(kChatField);
        player.type(text);
        player.tap("send");
    }

    // The topmost label or picture that is centred there; empty if there is none.
    static std::string shownAt(Point place, Appearance::Kind kind) {
        std::string found;
        for (const Appearance& shown : engine::Director::shared().describeFrame()) {
            // No break here: the frame is described from back to front, so the last match is the
            // one on top. Centres less than 2 apart count as the same place.
            if (shown.kind == kind && (shown.bounds.centre() - place).length() < 2) found = shown.content;
        }
        return found;
    }
    // A badge that is not shown reads as "", so the tests compare with that for "nothing unread".
    static std::string textAt(Point place) { return shownAt(place, Appearance::Kind::Text); }
    static std::string pictureAt(Point place) { return shownAt(place, Appearance::Kind::Picture); }

    // The pictures through which the message centre's heads are drawn.
    std::vector<std::string> masksOfTheHeads() const {
        // Walks the node tree instead of the described frame, because the mask is a property of
        // the head's sprite and not a picture of its own. The message centre must be on stage, as
        // its pointer is dereferenced. The lambda is held in a std::function so that it can call
        // itself.
        std::vector<std::string> masks;
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            if (const auto* head = dynamic_cast<const AvatarControl*>(&node)) {
                masks.push_back(head->getavatarSprite()->getMaskTexture()->name());
            }
            for (const auto& child : node.children()) visit(*child);
        };
        visit(*onStage<MsgCenterLayer>());
        return masks;
    }

    // Demands exactly one highlight in the frame, so two selected rows fail as well as none. The
    // name may also stand in the details pane; the first one found is compared. A name that is not
    // shown at all makes at(0) throw, which fails the test.
    bool isHighlighted(std::string_view name) {
        const std::vector<Appearance> marks = player.findAll(kHighlight);
        return marks.size() == 1 && marks[0].bounds.contains(player.findAll(name).at(0).bounds.centre());
    }

    // Each test has its own copies and may change experience or photo before sending them.
    BasicUserInfo ravi = person(kRavi, "Ravi", 2);
    BasicUserInfo meera = person(kMeera, "Meera", 9, 2'750'000);
    BasicUserInfo kabir = person(kKabir, "Kabir Chowdhury", 5, 0);
};

using FriendsPanelTest = SocialTest;
using MessageCentreTest = SocialTest;

TEST_F(FriendsPanelTest, ListsTheFriendsAndShowsTheSelectedOne) {
    open(kFriendsButton);
    EXPECT_TRUE(player.sees("loading"));
    // Reading a request with next() or all() takes it from the hall, so later checks in the same
    // test see only what was asked since.
    EXPECT_EQ(hall.next<GetFriendListRequest>().userid(), kMe);
    // The rows do not follow the order of arrival: Ravi, sent last, comes first and is selected,
    // and Meera is second, just as when they are sent the other way round.
    sendFriends({kabir, meera, ravi});
    EXPECT_FALSE(player.sees("loading"));
    EXPECT_TRUE(player.seesExactly("(3)"));
    EXPECT_TRUE(isHighlighted("Ravi"));
    EXPECT_EQ(hall.next<GameServerQueryUserInfoRequest>().userid(), kRavi);

    // Left of the touch area, where anything but the list closes the panel.
    player.tap(Point(62, 190));
    player.wait(kFadeSeconds);
    EXPECT_TRUE(isHighlighted("Meera"));
    EXPECT_TRUE(player.seesExactly("ID: 20002"));
    // Once in the row and once in the details pane.
    EXPECT_EQ(player.findAll("$2750000").size(), 2u);
    EXPECT_EQ(pictureAt(kDetailsHead), AvatarControl::headPicture(9));
    EXPECT_EQ(hall.next<GameServerQueryUserInfoRequest>().userid(), kMeera);

    // Draws count as games and the rate is cut, not rounded: 2 wins in 3 games are 66.67, shown as
    // 66%. No games give 0% without a division by zero. Level 2 begins at 25 experience, and 43
    // more is half of the way to the next, hence the bar at 50. Five million gives level 30 with a
    // full bar.
    const struct {
        uint32_t wins, losses, draws;
        int experience;
        const char* winRate;
        const char* level;
        float bar;
    } records[] = {
        {0, 0, 0, 0, "0%", "1", 0}, {2, 0, 1, 25 + 43, "66%", "2", 50}, {1, 2, 0, 5'000'000, "33%", "30", 100}};
    for (const auto& record : records) {
        meera.set_userexperience(record.experience);
        hall.send(Command::QueryUserInfoResponse, recordOf(meera, record.wins, record.losses, record.draws));
        EXPECT_TRUE(player.seesExactly(record.winRate));
        EXPECT_TRUE(player.seesExactly(record.level));
        EXPECT_FLOAT_EQ(onStage<engine::ProgressTimer>()->percentage(), record.bar);
    }
    receiveChat(kRavi, "Hello");
    player.shot("friends-full");

    player.tap(kOutside);
    player.wait(kFadeSeconds);
    EXPECT_EQ(onStage<FriendsLayer>(), nullptr);
    open(kFriendsButton);
    // Meera was selected when the panel closed; a new opening starts at the first friend again.
    EXPECT_TRUE(isHighlighted("Ravi"));
    EXPECT_THAT(hall.all<GetFriendListRequest>(), IsEmpty());

    host.forgetCalls();
    // Tapped without a wait for the fade: the panel has to be off the stage at once when the
    // profile is handed to the host.
    player.tap(kProfileButton);
    EXPECT_EQ(onStage<FriendsLayer>(), nullptr);
    EXPECT_THAT(host.events(), ElementsAre("onShowUserProfile"));
}

// Win rate and level are those of the user shown or none. Moved on from a friend whose figures show to one whose
// record is not held, the pane shows none until his own answer comes, whatever else is answered meanwhile, and none
// for good when his answer is a refusal.
TEST_F(FriendsPanelTest, TheFiguresShownAreTheSelectedUsersOrNone) {
    // Right of the captions "Win: " and "Level: ", whose values begin at x 396.
    const auto figuresShown = [this] {
        const auto valueAt = [](float y) {
            for (const Appearance& shown : engine::Director::shared().describeFrame()) {
                // Found by the left edge, since the values are aligned there and their centres
                // move with their width; "0%" and "100%" have different centres.
                if (shown.kind == Appearance::Kind::Text && std::abs(shown.bounds.left() - 396) < 2 &&
                    std::abs(shown.bounds.centre().y - y) < 4)
                    return shown.content;
            }
            return std::string();
        };
        return Figures{valueAt(169), valueAt(150), onStage<engine::ProgressTimer>()->percentage()};
    };
    // Row 0 is at y 238 and row 3 at y 94. The rows stand in the order Ravi, Meera, Kabir, Asha.
    const auto selectRow = [&](int row) { player.tap(Point(150, 238 - 48 * row)); };
    const Figures none{};

    const BasicUserInfo asha = person(20004, "Asha", 3);
    ravi.set_userexperience(25 + 43);
    openFriends({ravi, meera, kabir, asha});
    // Ravi is answered first, so that his record is held and selecting him again brings his
    // figures back without another answer.
    hall.send(Command::QueryUserInfoResponse, recordOf(ravi, 2, 0, 1));
    const Figures ravisFigures{"66%", "2", 50};
    ASSERT_EQ(figuresShown(), ravisFigures);

    // One win in one game and level 30 belong to nobody else here, so an answer that landed in the
    // wrong pane would show as 100%, "30" and a full bar.
    BasicUserInfo stranger = person(kStranger, "Stranger", 4);
    stranger.set_userexperience(5'000'000);
    GameServerQueryUserInfoResponse refusal = recordOf(kabir, 1, 0, 0);
    // The refusal still carries a complete record of one win. Using it in spite of its result
    // would show 100% instead of nothing.
    refusal.set_result(RESULT_FAILURE);
    BasicUserInfo ashaAsAnswered = asha;
    ashaAsAnswered.set_userexperience(25);
    // Each case has a friend of its own, as a record once received is held and would spoil the
    // wait in a later case. Asha's answer has 25 experience, exactly the start of level 2, so her
    // bar is at 0, and 1 win in 3 games gives 33%.
    const struct {
        const char* story;
        int row;
        std::optional<GameServerQueryUserInfoResponse> answer;
        Figures shown;
    } cases[] = {
        {"while the answer is awaited", 1, std::nullopt, none},
        {"after a refusal", 2, refusal, none},
        {"after the user's answer", 3, recordOf(ashaAsAnswered, 1, 2, 0), {"33%", "2", 0}},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.story);
        // Going back to Ravi puts real figures on the pane first; only then does the empty pane
        // afterwards prove that they were cleared.
        selectRow(0);
        EXPECT_EQ(figuresShown(), ravisFigures);
        selectRow(shown.row);
        EXPECT_EQ(figuresShown(), none);
        hall.send(Command::QueryUserInfoResponse, recordOf(stranger, 1, 0, 0));
        EXPECT_EQ(figuresShown(), none) << "an answer about another user";
        if (shown.answer) hall.send(Command::QueryUserInfoResponse, *shown.answer);
        EXPECT_EQ(figuresShown(), shown.shown);
    }
    player.shot("friends-awaited");

    // I am found by a search; the answer about me goes to my own record, which the pane does not show.
    search(kMe, ScriptedHall::user(kMe, ScriptedHall::kMyNick));
    EXPECT_TRUE(player.seesExactly(fmt::format("ID: {}", kMe)));
    EXPECT_EQ(figuresShown(), none);
}

TEST_F(FriendsPanelTest, AnEmptyListOffersOnlyTheMessages) {
    openFriends({});
    EXPECT_TRUE(player.sees("no result"));
    EXPECT_FALSE(player.seesPicture(kAddButton));
    EXPECT_FALSE(player.seesPicture(kRemoveButton));
    player.shot("friends-empty");

    // Without a selected friend there is no profile to show, so the button must leave the panel
    // open.
    open(kProfileButton);
    EXPECT_NE(onStage<FriendsLayer>(), nullptr);
    open(kChatButton);
    EXPECT_TRUE(isHighlighted("System Message"));
    // The message centre lies over the friends panel, so the first close takes away only the
    // message centre.
    close();
    EXPECT_EQ(onStage<MsgCenterLayer>(), nullptr);
    EXPECT_NE(onStage<FriendsLayer>(), nullptr);
}

TEST_F(FriendsPanelTest, SearchesAndInvitesUntilTheListIsFull) {
    // One short of the limit of 200, so a single further friend fills the list.
    openFriends(crowd(199));
    player.shot("friends-long");
    search(7, std::nullopt);
    EXPECT_TRUE(player.sees("no result"));
    // The number counts the rows shown, here the search's results, and not the friends held.
    EXPECT_TRUE(player.seesExactly("(0)"));
    search(kMe, ScriptedHall::user(kMe, ScriptedHall::kMyNick));
    EXPECT_FALSE(player.seesPicture(kAddButton));

    search(kMeera, meera);
    player.shot("friends-search");
    EXPECT_FALSE(player.seesPicture(kRemoveButton));
    // Meera was found by the search but is not a friend, so the chat button opens nothing.
    open(kChatButton);
    EXPECT_EQ(onStage<MsgCenterLayer>(), nullptr);
    player.tap(kAddButton);
    EXPECT_EQ(hall.next<AddFriendRequest>().useridadded(), kMeera);
    EXPECT_TRUE(player.sees("Friend invitation sent"));

    // A friend arrives while the search result is on show: 199 + 1 = 200. The result stays, but
    // the next invitation has to be judged by the new total.
    sendFriends({ravi});
    player.tap(kAddButton);
    EXPECT_TRUE(player.sees("Friend amount reach maximum amount."));
    // The client refuses by itself, without asking the hall.
    EXPECT_THAT(hall.all<AddFriendRequest>(), IsEmpty());

    player.waitUntilGone("maximum amount");
    player.tap("Clear");
    EXPECT_TRUE(player.seesExactly("(200)"));
    EXPECT_TRUE(player.sees("input user id and search"));
    EXPECT_FALSE(player.sees("loading"));
}

TEST_F(FriendsPanelTest, AnEmptySearchLeavesAWayBackToTheFriends) {
    openFriends({ravi});
    // The field is empty, so nothing is asked and the panel stays with the friends: the page that
    // comes next is counted at once, 1 + 1 = 2.
    player.tap("Search");
    sendFriends({meera});
    EXPECT_THAT(hall.all<GameServerSearchUserRequest>(), IsEmpty());
    EXPECT_TRUE(player.seesExactly("(2)"));

    search(7, std::nullopt);
    player.tap(kSearchField);
    // One backspace removes the "7". The empty search that follows must not lose the button that
    // leads from the failed search back to the friends.
    player.pressBackspace();
    player.tap("Search");
    player.tap("Clear");
    EXPECT_TRUE(player.seesExactly("(2)"));
}

TEST_F(FriendsPanelTest, RemovesTheFriendWhoWasAskedAbout) {
    openFriends({ravi, meera});
    player.tap("Meera");
    open(kRemoveButton);
    player.tap("Cancel");
    EXPECT_THAT(hall.all<RemoveFriendRequest>(), IsEmpty());

    open(kRemoveButton);
    player.shot("friends-remove");
    // The list changes while the question is open, and the selection moves to Ravi. The answer
    // must still concern Meera, the one named in the question, so her id has to be kept from when
    // it was asked.
    sendFriends({kabir});
    // An ASSERT, since with Meera still selected the rest would pass without proving anything.
    ASSERT_TRUE(isHighlighted("Ravi"));
    player.tap("OK");
    EXPECT_EQ(hall.next<RemoveFriendRequest>().useridremoved(), kMeera);
    // Sending the request does not by itself take her off the screen.
    EXPECT_TRUE(player.sees("Meera"));
}

TEST_F(FriendsPanelTest, APhotoReplacesOnlyItsOwnersHeads) {
    ravi.set_useravatar("photo.png");
    // Holding the photo back keeps the built-in head on show long enough to note where both of
    // Ravi's heads are.
    web.hold("/photo.png");
    openFriends({ravi, meera});
    const std::vector<Appearance> heads = player.findAll(AvatarControl::headPicture(2));
    ASSERT_EQ(heads.size(), 2u);

    web.release("/photo.png");
    player.waitUntilGone(AvatarControl::headPicture(2));
    // The row's head and the details pane's, each filled by the photo to its corners.
    for (const Appearance& head : heads) {
        EXPECT_EQ(player.colorAt(head.bounds.centre()), kPhotoColor);
        // The corner is checked too, since a photo drawn smaller than the head or through a
        // rounded mask would still pass at the centre.
        EXPECT_EQ(player.colorAt(cornerOf(head.bounds)), kPhotoColor);
    }
    EXPECT_TRUE(player.seesPicture(AvatarControl::headPicture(9)));
    player.shot("friends-photo");
}

TEST_F(FriendsPanelTest, RowsStayEmptyUntilTheLastPageHasCome) {
    open(kFriendsButton);
    // Not marked as the last page, so the list is incomplete and stays so across the closing and
    // reopening below.
    sendFriends({ravi}, false);
    player.waitUntilGone("loading", 11);
    close();
    open(kFriendsButton);
    // The place of the first row. With the list incomplete, a tap there must select nobody and ask
    // nothing.
    player.tap(Point(150, 238));
    EXPECT_FALSE(player.sees("Ravi"));
    EXPECT_THAT(hall.all<GameServerQueryUserInfoRequest>(), IsEmpty());

    // The last page completes the list with the friends of the earlier one, so Ravi appears
    // although only Meera is in this page.
    sendFriends({meera});
    EXPECT_TRUE(isHighlighted("Ravi"));
}

// A list that never came is asked for again at the first opening 20 s after the request; one that came, only after
// half an hour.
TEST_F(FriendsPanelTest, AListThatIsLostIsAskedForAgainAtALaterOpening) {
    // Gives the list requests made since the last look, which are those caused by this opening, if
    // any.
    const auto reopenAfter = [&](double seconds) {
        close();
        player.wait(seconds);
        open(kFriendsButton);
        return hall.all<GetFriendListRequest>();
    };
    open(kFriendsButton);
    EXPECT_EQ(hall.next<GetFriendListRequest>().sessionid(), 1U);
    player.waitUntilGone("loading", 11);
    EXPECT_TRUE(player.seesExactly("(0)"));
    EXPECT_THAT(reopenAfter(1), IsEmpty());

    const std::vector<GetFriendListRequest> again = reopenAfter(FriendsManager::kUnansweredSeconds);
    ASSERT_THAT(again, SizeIs(1));
    // Each request has a new number, by which the pages that answer it are told from late ones.
    EXPECT_EQ(again[0].sessionid(), 2U);
    // Ravi's page answers the request that was given up and is dropped; counting it would give
    // "(3)".
    sendFriends({ravi}, false, 1);
    sendFriends({meera, kabir}, true, 2);
    EXPECT_TRUE(player.seesExactly("(2)"));
    player.shot("friends-asked-again");

    // This is long enough for a list that never came, but a complete one is kept.
    EXPECT_THAT(reopenAfter(FriendsManager::kUnansweredSeconds + 1), IsEmpty());
    EXPECT_TRUE(player.seesExactly("(2)"));
}

TEST_F(FriendsPanelTest, APanelOnItsWayOutLeavesNoToast) {
    player.tap(kFriendsButton);
    // Tapped before the opening has faded in, so the panel closes while its list is still awaited.
    player.tap(kOutside);
    player.wait(kFadeSeconds);
    EXPECT_EQ(onStage<FriendsLayer>(), nullptr);
    EXPECT_FALSE(player.sees("loading"));

    openFriends({ravi});
    player.tap(kSearchField);
    player.type("7");
    player.tap(kOutside);
    // The panel is already fading out when its button is tapped, and must not start a search whose
    // "loading" would outlive it.
    open("Search");
    EXPECT_EQ(onStage<FriendsLayer>(), nullptr);
    EXPECT_FALSE(player.sees("loading"));
}

// A frame plays every message that has come: the panel is drawn once for them all, with the last of them, and asks
// only about the user whom it shows.
TEST_F(FriendsPanelTest, AFrameOfMessagesRedrawsTheListOnceAndLooksUpOnlyWhomItShows) {
    openFriends({ravi, meera});
    EXPECT_EQ(hall.next<GameServerQueryUserInfoRequest>().userid(), kRavi);
    // The friend count is the label that begins with a bracket, so this reads what is drawn at
    // that moment, not what the manager holds.
    const auto shownCount = [] {
        for (const Appearance& shown : engine::Director::shared().describeFrame()) {
            if (shown.kind == Appearance::Kind::Text && shown.content.starts_with('(')) return shown.content;
        }
        return std::string();
    };
    std::vector<std::string> countAtEachChange;
    struct Watcher final : engine::Object {
    } watcher;
    // Noting the label at each notification shows when the panel is drawn. The friends go from 2
    // to 3 and back to 2, so a panel drawn at each change would leave a "(3)" in one of the two
    // notes.
    engine::NotificationCenter::shared().observe(watcher, NOTIFICATION_MY_FRIENDS_UPDATED,
                                                 [&](engine::Object*) { countAtEachChange.push_back(shownCount()); });

    std::string frames;
    // Noise that must change nothing: each stranger ends a friendship that does not exist and then
    // comes in a list under number 7, which was never asked for. Taking any of it in would add
    // notifications or redraws.
    for (const BasicUserInfo& stranger : crowd(300)) {
        RemoveFriendBC removal;
        removal.set_useridremove(stranger.userid());
        removal.set_useridremoved(kMe);
        frames += ScriptedHall::frame(Command::RemoveFriendBC, removal);
        GetFriendListResponse unasked;
        unasked.set_result(RESULT_SUCCESS);
        unasked.set_userid(kMe);
        unasked.set_sessionid(7);
        unasked.set_end(true);
        *unasked.add_userinfos() = stranger;
        frames += ScriptedHall::frame(Command::GetFriendListResponse, unasked);
    }
    AcceptFriendRequest acceptance;
    acceptance.set_useridaccept(kKabir);
    acceptance.set_useridaccepted(kMe);
    *acceptance.mutable_userinfoaccept() = kabir;
    RemoveFriendBC removal;
    removal.set_useridremove(kRavi);
    removal.set_useridremoved(kMe);
    frames += ScriptedHall::frame(Command::AcceptFriendRequest, acceptance) +
              ScriptedHall::frame(Command::RemoveFriendBC, removal);
    EXPECT_EQ(hall.sendUndrained(frames), 0u);
    player.waitFrames();

    EXPECT_THAT(countAtEachChange, ElementsAre("(2)", "(2)")) << "told only of the two changes, and drawn after both";
    EXPECT_TRUE(player.seesExactly("(2)"));
    EXPECT_TRUE(isHighlighted("Meera"));
    EXPECT_FALSE(player.sees("Ravi"));
    // One lookup for Meera, now the first row. Kabir, who was a friend before the frame was drawn
    // but not shown, is not asked about.
    EXPECT_THAT(hall.all<GameServerQueryUserInfoRequest>(), SizeIs(1));

    // Shown again and again, Meera is asked about once until her answer comes, and not at all while it is held.
    hall.sendUndrained(ScriptedHall::frame(Command::AcceptFriendRequest, acceptance) +
                       ScriptedHall::frame(Command::RemoveFriendBC, removal));
    acceptance.set_useridaccept(kRavi);
    *acceptance.mutable_userinfoaccept() = ravi;
    // Each round puts Ravi back and takes him out again. He and Meera have both been asked about
    // and neither has been answered, so no round may ask again.
    for (int i = 0; i < 3; ++i) {
        hall.send(Command::AcceptFriendRequest, acceptance);
        hall.send(Command::RemoveFriendBC, removal);
    }
    EXPECT_THAT(hall.all<GameServerQueryUserInfoRequest>(), IsEmpty());
    hall.send(Command::QueryUserInfoResponse, recordOf(meera, 1, 2, 0));
    EXPECT_TRUE(player.seesExactly("33%"));
    hall.send(Command::AcceptFriendRequest, acceptance);
    hall.send(Command::RemoveFriendBC, removal);
    EXPECT_THAT(hall.all<GameServerQueryUserInfoRequest>(), IsEmpty());
    EXPECT_TRUE(player.seesExactly("33%"));
}

// A user shown is looked up once until his answer comes, and no more than 32 users at once. An answer ends its own
// wait; the end of the link and my opening of the panel end them all, since no answer comes for them after that.
TEST_F(FriendsPanelTest, NoMoreUsersAreAwaitedAtOnceThanTheBoundAndEachEndOfAWaitLetsThemBeAskedAgain) {
    constexpr int kMostAwaited = 32;
    // Twice the bound, so that there are strangers left to try after the first 32 waits are taken.
    const std::vector<BasicUserInfo> strangers = crowd(2 * kMostAwaited);
    // Shows each of them in turn, found by a search, and gives the ones looked up.
    const auto lookedUpAt = [&](const std::vector<int>& shown) {
        for (const int at : shown) search(strangers[at].userid(), strangers[at]);
        std::vector<int> asked;
        for (const auto& query : hall.all<GameServerQueryUserInfoRequest>())
            asked.push_back(static_cast<int>(query.userid() - strangers[0].userid()));
        return asked;
    };
    // The end is excluded: each(0, 32) gives 0 to 31.
    const auto each = [](int from, int to) {
        std::vector<int> range(static_cast<std::size_t>(to - from));
        std::iota(range.begin(), range.end(), from);
        return range;
    };
    openFriends({});
    // Takes up all 32 waits; none is answered until the next step.
    EXPECT_EQ(lookedUpAt(each(0, kMostAwaited)), each(0, kMostAwaited));
    EXPECT_THAT(lookedUpAt({kMostAwaited, 0}), IsEmpty()) << "past the bound, and already awaited";

    hall.send(Command::QueryUserInfoResponse, recordOf(strangers[5], 1, 2, 0));
    // The answer about 5 frees one wait. 5 itself is now held and not asked about, 32 takes the
    // free wait, and 33 finds none.
    EXPECT_THAT(lookedUpAt({5, kMostAwaited, kMostAwaited + 1}), ElementsAre(kMostAwaited)) << "after an answer";

    // The link ends while the panel is open, and is back before the hall answers the login, whose answer would open
    // the panel anew.
    hall.cut();
    player.tap("Can't connect game server");
    // Without a login answer the link is back but the panel is not opened anew, so what follows is
    // due to the end of the link alone.
    hall.loginAnswer.reset();
    hall.logIn();
    ASSERT_NE(onStage<FriendsLayer>(), nullptr);
    EXPECT_THAT(lookedUpAt({0, kMostAwaited + 1}), ElementsAre(0, kMostAwaited + 1)) << "after the end of the link";

    // 34 to 63 are 30 users. With 0 and 33 from the step before, that makes 32 waits and the bound
    // is reached again, so 1 is turned away.
    EXPECT_EQ(lookedUpAt(each(kMostAwaited + 2, 2 * kMostAwaited)), each(kMostAwaited + 2, 2 * kMostAwaited));
    EXPECT_THAT(lookedUpAt({1}), IsEmpty());
    close();
    open(kFriendsButton);
    EXPECT_THAT(lookedUpAt({1, 0}), ElementsAre(1, 0)) << "after an opening of the panel";
}

TEST_F(MessageCentreTest, AFrameOfMessagesFromNewSendersRedrawsTheConversationsOnce) {
    open(kMessagesButton);
    const auto rowsShown = [this] {
        int rows = 0;
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            // Cells that are not on stage are left out, as a table may keep them for reuse.
            if (dynamic_cast<const UserListTableViewCell*>(&node) && node.isRunning()) ++rows;
            for (const auto& child : node.children()) visit(*child);
        };
        visit(*onStage<MsgCenterLayer>());
        return rows;
    };
    std::vector<int> rowsAtEachMessage;
    struct Watcher final : engine::Object {
    } watcher;
    // Told once for each message, before the frame is drawn, so the notes show whether rows were
    // rebuilt in between.
    engine::NotificationCenter::shared().observe(watcher, NOTIFICATION_RECV_FRIEND_MSG,
                                                 [&](engine::Object*) { rowsAtEachMessage.push_back(rowsShown()); });

    std::string frames;
    for (int i = 0; i < 200; ++i) {
        SingleChatMsg message;
        message.set_useridfrom(50000 + i);
        message.set_useridto(kMe);
        message.set_msg("Hello");
        frames += ScriptedHall::frame(Command::SingleChatMsg, message);
    }
    EXPECT_EQ(hall.sendUndrained(frames), 0u);
    player.waitFrames();
    EXPECT_THAT(rowsAtEachMessage, AllOf(SizeIs(200), Each(1))) << "only the system's row until the frame is drawn";
    EXPECT_GT(rowsShown(), 1);
    EXPECT_TRUE(player.sees("50000"));
}

TEST_F(MessageCentreTest, TheBadgesCountWhatHasNotBeenRead) {
    openFriends({ravi, meera});
    EXPECT_EQ(textAt(kChatBadge), "");
    receiveRequest(kabir);
    receiveChat(kRavi, "Hello");
    // One request, one line from Ravi and seven from Meera make 9, the highest number shown as
    // such; the tenth gives "9+".
    for (int i = 0; i < 7; ++i) receiveChat(kMeera, "Well?");
    EXPECT_EQ(textAt(kChatBadge), "9");
    receiveChat(kMeera, "Well?");
    EXPECT_EQ(textAt(kChatBadge), "9+");

    // Ravi is the selected friend, so his conversation opens and is read. His next line comes into
    // the open conversation and does not count either. The requests count on the system's row, 2
    // with Zoya's, and Meera keeps her 8.
    open(kChatButton);
    receiveChat(kRavi, "Still there?");
    receiveRequest(person(kStranger, "Zoya", 11));
    EXPECT_TRUE(player.sees("20001: Still there?"));
    EXPECT_FALSE(player.sees("Zoya"));
    EXPECT_THAT((std::array{textAt(countOfRow(0)), textAt(countOfRow(1)), textAt(countOfRow(2))}),
                ElementsAre("2", "", "8"));
    player.tap(headOfRow(2));
    EXPECT_EQ(textAt(countOfRow(2)), "");
    // Meera's 8 are read; the two requests still wait for an answer.
    EXPECT_EQ(textAt(kChatBadge), "2");

    close();
    // The message centre is closed, so a line counts again even though Meera's conversation was
    // the last one open: 2 requests + 1 = 3.
    receiveChat(kMeera, "Gone again?");
    close();
    EXPECT_EQ(textAt(kLobbyBadge), "3");
    open(kMessagesButton);
    // Opened from the lobby, the centre goes to Meera's conversation, which reads her line and
    // leaves the 2 requests.
    EXPECT_TRUE(isHighlighted("Meera"));
    EXPECT_EQ(textAt(kLobbyBadge), "2");
}

TEST_F(MessageCentreTest, AConversationPastItsBoundCountsOnlyTheLinesItHolds) {
    // Of 520 lines the oldest 250 are dropped and 270 remain. The dropped ones must leave the
    // unread count as well, or the badge would announce lines that can no longer be read.
    for (int line = 0; line < 520; ++line) receiveChat(kStranger, fmt::format("L{}", line));
    open(kMessagesButton);
    EXPECT_EQ(textAt(countOfRow(1)), "270") << "L250 to L519";
    EXPECT_EQ(CMsgManager::SharedMsgManager()->getFriendMessageUnreadCount(), 270);
}

TEST_F(MessageCentreTest, SendsWhatIsTypedWithinTheLimits) {
    openFriends({ravi, meera});
    // The friends stay known after their panel closes, which is why Ravi's conversation can be
    // found by name below.
    close();
    receiveChat(kRavi, "One more hand?");
    receiveChat(kMeera, "Good game");
    receiveChat(kStranger, "Hello");
    open(kMessagesButton);
    player.tap("Ravi");

    // The limit is 64 bytes and never splits a character. The last case has 62 letters and one
    // character of 3 bytes in UTF-8, 65 in all, so the whole character goes and 62 bytes are sent.
    const struct {
        std::string typed;
        std::string sent;
    } cases[] = {{"Deal me in", "Deal me in"},
                 {std::string(70, 'a'), std::string(64, 'a')},
                 {std::string(62, 'b') + "好", std::string(62, 'b')}};
    for (const auto& [typed, sent] : cases) {
        write(typed);
        const auto message = hall.next<SingleChatMsg>();
        EXPECT_EQ(message.useridto(), kRavi);
        EXPECT_EQ(message.msg(), sent);
        EXPECT_TRUE(player.seesExactly("1001: " + sent));
    }
    player.shot("messages-chat");
    // Touching a line shows it again in a toast, hence two findings; the tap outside takes the
    // toast away before the next step.
    player.tap("20001: One more hand?");
    EXPECT_EQ(player.findAll("20001: One more hand?").size(), 2u);
    player.tap(kOutside);

    // The field is empty after the last message, so this sends nothing; the check for no
    // SingleChatMsg below covers it too.
    player.tap("send");
    write("去钓鱼岛");
    EXPECT_TRUE(player.sees("含有敏感词汇"));
    // The refused text stays in the field for the player to change.
    EXPECT_TRUE(player.sees("去钓鱼岛"));
    EXPECT_THAT(hall.all<SingleChatMsg>(), IsEmpty());

    // More lines than fit: the conversation follows the newest line and the oldest leaves the
    // view.
    for (int i = 0; i < 12; ++i) receiveChat(kRavi, fmt::format("Line {}", i));
    EXPECT_TRUE(player.sees("Line 11"));
    EXPECT_FALSE(player.sees("One more hand?"));
}

// The sender's id and the text are each ordered by itself, in the row and in the toast of the row touched, as the
// table's chat orders a name and a message. The id has no letters, so the row is read in the direction of the text:
// after an Urdu text, the id stands at the right, its colon at its left.
TEST_F(MessageCentreTest, TheIdAndTheTextAreEachOrderedByThemselvesInTheRowAndItsToast) {
    for (const MixedLine& line : kMixedLines) receiveChat(kStranger, line.message);
    open(kMessagesButton);
    player.tap("30001");
    for (const MixedLine& line : kMixedLines) {
        // The parts are listed from left to right as they should be drawn, so for a text read from
        // the right the id comes last and the colon turns its space to the other side.
        const std::vector<std::string> parts = line.messageFromRight
                                                   ? std::vector<std::string>{line.message, " :", "30001"}
                                                   : std::vector<std::string>{"30001", ": ", line.message};
        const Appearance row = player.find("30001: " + line.message);
        EXPECT_TRUE(looksAsItsParts(player, row, parts)) << line.message;
        player.tap(row);
        const std::vector<Appearance> shown = player.findAll("30001: " + line.message);
        ASSERT_EQ(shown.size(), 2u) << "Once more, in a toast.";
        // The order of the two findings is not relied on: the one whose node is not the row's is
        // the toast.
        EXPECT_TRUE(looksAsItsParts(player, shown[shown[0].node == row.node ? 1 : 0], parts)) << line.message;
        // Closes the toast, so that the next line again has exactly one row and one toast.
        player.tap(kOutside);
    }
}

TEST_F(MessageCentreTest, TheHallsOwnMessagesTakeNoReply) {
    open(kMessagesButton);
    EXPECT_FALSE(player.sees("Click here and input"));
    EXPECT_FALSE(player.seesPicture(kDeleteButton));
    player.shot("messages-empty");

    receiveChat(kHallAccount, "Welcome");
    receiveChat(kStranger, "Hello");
    player.tap("10000");
    EXPECT_TRUE(player.sees("10000: Welcome"));
    EXPECT_FALSE(player.seesExactly("send"));
    player.tap("30001");
    EXPECT_TRUE(player.seesExactly("send"));

    // Every row but the system's has the same delete button, so it is picked by the row it stands
    // in. The deleted row is not the open one, yet the selection goes back to the system's
    // messages.
    player.tapBeside(kDeleteButton, "10000");
    EXPECT_FALSE(player.sees("10000"));
    EXPECT_TRUE(player.seesExactly("30001"));
    EXPECT_TRUE(isHighlighted("System Message"));
}

TEST_F(MessageCentreTest, ReusedRowsShowTheirOwnHeadsAtFullStrength) {
    ravi.set_useravatar("photo.png");
    openFriends({ravi, meera, kabir});
    close();
    // The newest sender comes first below the system's row, so the rows are Ravi, Meera, Kabir and
    // the stranger.
    for (const uint64_t from : {kStranger, kKabir, kMeera, kRavi}) receiveChat(from, "Hello");
    open(kMessagesButton);
    player.waitUntilGone(AvatarControl::headPicture(2));
    EXPECT_EQ(player.find("System Message").opacity, 255);
    // Kabir's long name has to end before the delete button.
    EXPECT_LE(player.find("Kabir").bounds.right(), player.find(kDeleteButton).bounds.left());
    // Each head is drawn through its own built-in picture, not through a mask.
    EXPECT_THAT(masksOfTheHeads(), AllOf(SizeIs(5), Each(StartsWith("img_MyProfile_MyAvatar-"))));
    player.shot("messages-long-name");

    player.tapBeside(kDeleteButton, "Ravi");
    // The rows move up by one and Ravi's photo must not stay behind in a reused cell: Meera has 9,
    // Kabir 5, and the stranger, of whom nothing is known, the default head 0.
    EXPECT_THAT(
        (std::array{pictureAt(headOfRow(1)), pictureAt(headOfRow(2)), pictureAt(headOfRow(3))}),
        ElementsAre(AvatarControl::headPicture(9), AvatarControl::headPicture(5), AvatarControl::headPicture(0)));
    // Built-in heads come with the client, so their names must not be sent to the avatar service
    // as if they were photos.
    for (const WebRequest& request : web.requests()) EXPECT_THAT(request.path, Not(testing::HasSubstr("MyAvatar")));

    // Four more senders make eight rows with the system's, more than the list can show.
    for (uint64_t from = kStranger + 1; from < kStranger + 5; ++from) receiveChat(from, "Hello");
    EXPECT_TRUE(player.seesExactly("30005"));
    EXPECT_FALSE(player.sees("System Message"));
}

TEST_F(MessageCentreTest, AnswersTheRequestWhoseButtonWasPressed) {
    ravi.set_useravatar("photo.png");
    receiveRequest(ravi);
    receiveRequest(meera);
    open(kMessagesButton);
    // Arrives while the requests are on show. With no nick the id stands in for the name, and the
    // negative chips are shown as 0.
    receiveRequest(person(kStranger, "", 12, -5));
    EXPECT_TRUE(player.seesExactly("Chips:2750000"));
    EXPECT_TRUE(player.seesExactly("Chips:0"));
    // Having the requests open does not read them; the count falls only as they are answered.
    EXPECT_EQ(textAt(countOfRow(0)), "3");
    EXPECT_THAT(masksOfTheHeads(), AllOf(SizeIs(4), Each(StartsWith("img_MyProfile_MyAvatar-"))));
    player.shot("messages-requests");

    // The buttons are alike in each request, so the answer must carry the id of the row pressed,
    // not that of the first or the newest request.
    player.tapBeside(kAcceptButton, "Meera");
    const auto acceptance = hall.next<AcceptFriendRequest>();
    EXPECT_EQ(acceptance.useridaccept(), kMe);
    EXPECT_EQ(acceptance.useridaccepted(), kMeera);
    EXPECT_FALSE(player.sees("Meera"));
    // With Meera's request gone, the stranger's moves up into its place and brings its own head
    // along.
    EXPECT_EQ(pictureAt({266, 135}), AvatarControl::headPicture(12));

    player.tapBeside(kDenyButton, "30001");
    EXPECT_EQ(hall.next<RejectFriendRequest>().useridrejected(), kStranger);
    EXPECT_TRUE(player.sees("Ravi"));
    EXPECT_EQ(textAt(countOfRow(0)), "1");

    // Of a request made while I was away only the id is kept, so the head is the one last seen with that id.
    GetAddFriendRequestListResponse waiting;
    waiting.set_result(RESULT_SUCCESS);
    waiting.set_userid(kMe);
    *waiting.add_userinfos() = person(kStranger, "Zoya", 3);
    hall.send(Command::GetAddFriendRequestListResponse, waiting);
    EXPECT_TRUE(player.seesExactly("30001"));
    EXPECT_EQ(pictureAt({266, 135}), AvatarControl::headPicture(12));
}

} // namespace
