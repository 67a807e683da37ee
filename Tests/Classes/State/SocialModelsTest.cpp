// The friends model and the message centre.
#include "Classes/State/CMsgManager.h"
#include "Classes/State/FriendsManager.h"
#include "Platform/Engine/Core/Clock.h"
#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;
using namespace std::chrono_literals;
using testing::IsEmpty;

namespace {

// Feeds the two shared models, either by calling them directly or through answers of the scripted
// hall, and checks their lists, counts and notifications.
class SocialModelsTest : public ScreenlessClientTest {
protected:
    void receiveFrom(uint64_t sender, int count = 1) {
        SingleChatMsg message;
        message.set_useridfrom(sender);
        message.set_msg("hello");
        while (count-- > 0) messages.onReceiveFriendMessage(message);
    }

    void requestFrom(uint64_t asker, const char* reason = "") {
        SSystemMessage message{.m_iType = SSystemMessage::kFriendRequest};
        message.m_addFriendRequest.set_useridadd(asker);
        message.m_addFriendRequest.set_reason(reason);
        messages.AddSystemMessage(message);
    }

    // Reads back the numbers that writeLines gave the lines. The partner must have a conversation
    // and its lines must be numbers, since at and stoull throw otherwise; the "hello" of
    // receiveFrom would not do.
    std::vector<uint64_t> heldLines(uint64_t partner) const {
        std::vector<uint64_t> numbers;
        for (const SingleChatMsg& line : messages.getFriendConversations().at(partner).m_vcMsg) {
            numbers.push_back(std::stoull(line.msg()));
        }
        return numbers;
    }

    // The whole list, in one page, as the answer to that request.
    void sendFriendList(uint32_t request, const std::vector<uint64_t>& friendIDs) {
        GetFriendListResponse page;
        page.set_result(RESULT_SUCCESS);
        page.set_userid(kMe);
        // The session id ties the page to one request; a page with an older id does not count as
        // its answer.
        page.set_sessionid(request);
        page.set_end(true);
        for (const uint64_t id : friendIDs) *page.add_userinfos() = user(id);
        hall.send(Command::GetFriendListResponse, page);
    }

    // Numbers the lines of each sender from 0.
    void writeLines(uint64_t sender, int count) {
        // The numbering starts again at 0 with each call, so a line written by a second call can
        // have a lower number than the lines before it.
        SingleChatMsg message;
        message.set_useridfrom(sender);
        for (int line = 0; line < count; ++line) {
            message.set_msg(std::to_string(line));
            messages.onReceiveFriendMessage(message);
        }
    }

    FriendsManager& friends = *FriendsManager::sharedFriendsManager();
    CMsgManager& messages = *CMsgManager::SharedMsgManager();
    // Take returns what was posted since the last take, so tests also call it just to discard the
    // notifications of their setup.
    NotificationLog posts{NOTIFICATION_MY_FRIENDS_UPDATED, NOTIFICATION_UNREAD_MSG_COUNT_CHANGED,
                          NOTIFICATION_RECV_FRIEND_MSG, NOTIFICATION_RECV_SYSTEM_MSG};
};

TEST_F(SocialModelsTest, TheFriendListIsAskedForOnceInHalfAnHour) {
    friends.request_my_friends();
    EXPECT_EQ(hall.next<GetFriendListRequest>().sessionid(), 1U);
    sendFriendList(1, {7});
    posts.take();

    // At exactly 1800 seconds the list is still good: the notification comes at once, without a
    // request. One second later a request goes out, and the old friends are dropped before its
    // answer arrives.
    engine::Clock::advance(1800s);
    friends.request_my_friends();
    EXPECT_THAT(hall.requests(), IsEmpty());
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_MY_FRIENDS_UPDATED});
    EXPECT_EQ(friends.get_my_friends_count(), 1);

    engine::Clock::advance(1s);
    friends.request_my_friends();
    const auto request = hall.next<GetFriendListRequest>();
    EXPECT_EQ(request.sessionid(), 2U);
    EXPECT_EQ(request.userid(), kMe);
    EXPECT_EQ(friends.get_my_friends_count(), 0);
}

TEST_F(SocialModelsTest, AFriendListThatDoesNotComeIsAskedForAgainAfterTwentySeconds) {
    friends.request_my_friends();
    EXPECT_EQ(hall.next<GetFriendListRequest>().sessionid(), 1U);
    // After 20 seconds the first request still counts as under way; at 21 it is given up and a
    // second one goes out.
    engine::Clock::advance(20s);
    friends.request_my_friends();
    EXPECT_THAT(hall.requests(), IsEmpty());

    engine::Clock::advance(1s);
    friends.request_my_friends();
    EXPECT_EQ(hall.next<GetFriendListRequest>().sessionid(), 2U);
    // This page answers request 1 while request 2 is waiting. If it were accepted, the list would
    // be good for half an hour and no third request would follow 21 seconds later.
    sendFriendList(1, {});
    engine::Clock::advance(21s);
    friends.request_my_friends();
    EXPECT_EQ(hall.next<GetFriendListRequest>().sessionid(), 3U) << "a page of an earlier request is no answer";
}

TEST_F(SocialModelsTest, FriendsAreFoundByTheirPositionAtTheLastSort) {
    for (const uint64_t id : {30, 7, 12}) friends.add_friend(user(id));
    friends.add_friend(ScriptedHall::user(7, "renamed"));
    friends.sort_my_friends();
    // The sort gave the positions 7, 12, 30. Removing 12 afterwards leaves a hole at position 1
    // until the next sort, so 30 is still found at 2 and the lookup at 1 fails.
    friends.remove_friend(12);

    BasicUserInfo found;
    EXPECT_TRUE(friends.get_my_friend(found, 2));
    EXPECT_EQ(found.userid(), 30U);
    EXPECT_TRUE(friends.get_my_friend(found, 0));
    for (const int index : {-1, 1, 3}) EXPECT_FALSE(friends.get_my_friend(found, index)) << index;
    // The failed lookups left the record untouched, so it is still that of index 0. Its nick shows
    // that adding user 7 a second time did not replace the first record.
    EXPECT_EQ(found.usernick(), "user7");
}

TEST_F(SocialModelsTest, RequestsGoOutInMyNameAndASearchForgetsTheLastOne) {
    friends.add_user_search_result(user(5));
    friends.search_user(6);
    friends.add_user_as_friend(7);
    friends.remove_friendship(8);

    // The earlier result, user 5, is dropped when the new search goes out, not when its answer
    // comes.
    EXPECT_EQ(friends.get_user_search_result_count(), 0);
    EXPECT_EQ(hall.next<GameServerSearchUserRequest>().userid(), 6U);
    const auto add = hall.next<AddFriendRequest>();
    EXPECT_EQ((std::array{add.useridadd(), add.useridadded()}), (std::array<uint64_t, 2>{kMe, 7}));
    const auto remove = hall.next<RemoveFriendRequest>();
    EXPECT_EQ((std::array{remove.useridremove(), remove.useridremoved()}), (std::array<uint64_t, 2>{kMe, 8}));
}

TEST_F(SocialModelsTest, OnlyMessagesOutsideTheOpenConversationAreUnread) {
    messages.setCurrentConversationUId(42);
    receiveFrom(42);
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_RECV_FRIEND_MSG});
    receiveFrom(43);
    EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_UNREAD_MSG_COUNT_CHANGED, NOTIFICATION_RECV_FRIEND_MSG}));
    // Sending to a user without a conversation creates one, filed under the receiver with me as
    // the sender. It adds nothing to the unread count.
    messages.sendMessage("hi", 44);

    EXPECT_EQ(hall.next<SingleChatMsg>().useridto(), 44U);
    EXPECT_EQ(messages.getFriendConversations().at(44).m_vcMsg.at(0).useridfrom(), kMe);
    EXPECT_EQ(messages.GetFriendConversationCount(), 3);
    EXPECT_EQ(messages.GetOneFriendMessageUnreadCount(43), 1);
    EXPECT_EQ(messages.getFriendMessageUnreadCount(), 1);
}

// The id 10000 is taken by the system entry, so messages from a user with that id are filed under
// 9999. The notification must carry the same changed id, or a screen would look for a conversation
// that does not exist.
TEST_F(SocialModelsTest, TheUserWithTheSystemEntrysIdIsFiledBesideIt) {
    uint64_t announced = 0;
    engine::Object screen;
    engine::NotificationCenter::shared().observe(screen, NOTIFICATION_RECV_FRIEND_MSG, [&](engine::Object* payload) {
        // The cast to a reference throws if the payload has another type, so a wrong payload
        // cannot pass unnoticed.
        announced = dynamic_cast<SFriendMsgNotify&>(*payload).m_uFriendUID;
    });
    receiveFrom(10000);

    EXPECT_EQ(announced, 9999U);
    EXPECT_EQ(messages.GetOneFriendMessageUnreadCount(9999), 1);
    EXPECT_FALSE(messages.conversationsContainFriend(10000));
}

TEST_F(SocialModelsTest, TheTotalFollowsEveryChangeOfAConversation) {
    receiveFrom(42, 3);
    receiveFrom(43, 4);
    messages.addEmptyMessageWithFriend(43);
    messages.updateFriendMessageUnreadCount(1, 42);
    messages.updateFriendMessageUnreadCount(9, 44);
    // The messages give 3 + 4 = 7. The empty conversation for 43 changes nothing as 43 already has
    // one, setting 42 to 1 makes 1 + 4 = 5, and the 9 for 44 is ignored because 44 has no
    // conversation.
    EXPECT_EQ(messages.getFriendMessageUnreadCount(), 5);
    posts.take();

    messages.removeConversationWithFriend(43);
    // The second removal finds nothing and must not post again: a single notification is expected
    // below.
    messages.removeConversationWithFriend(43);
    EXPECT_EQ(messages.getFriendMessageUnreadCount(), 1);
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_UNREAD_MSG_COUNT_CHANGED});
}

TEST_F(SocialModelsTest, AUserHasAtMostOneRequestWaiting) {
    requestFrom(7);
    EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_UNREAD_MSG_COUNT_CHANGED, NOTIFICATION_RECV_SYSTEM_MSG}));
    requestFrom(8);
    posts.take();
    // A repeated request replaces the waiting one in its place, at index 0, and posts nothing.
    requestFrom(7, "again");
    // Removal goes by the address of the held message, not by its content, so passing an equal
    // copy removes nothing.
    const SSystemMessage copy = *messages.GetSystemMessage(0);
    messages.RemoveSystemMessage(&copy);

    EXPECT_THAT(posts.take(), IsEmpty());
    EXPECT_EQ(copy.m_addFriendRequest.reason(), "again");
    EXPECT_EQ(messages.GetSystemMessage(2), nullptr);

    // The later requests move up, so 8 is found at index 0 afterwards. A pointer or index taken
    // before a removal should not be used after it.
    messages.RemoveSystemMessage(messages.GetSystemMessage(0));
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_UNREAD_MSG_COUNT_CHANGED});
    EXPECT_EQ(messages.GetSystemMessage(0)->m_addFriendRequest.useridadd(), 8U);
}

TEST_F(SocialModelsTest, FriendsAndFoundUsersBeyondTheirBoundsAreNotAdded) {
    constexpr auto kFriends = static_cast<uint64_t>(FriendsManager::kMostFriends);
    for (uint64_t id = 1; id <= kFriends + 1; ++id) friends.add_friend(user(id));
    friends.sort_my_friends();
    BasicUserInfo found;
    EXPECT_EQ(friends.get_my_friends_count(), static_cast<int32_t>(kFriends));
    // The sorted ids must keep to the bound as well as the records they refer to.
    EXPECT_EQ(friends.m_vcMyFriendUID.size(), kFriends);
    EXPECT_FALSE(friends.get_my_friend_by_uid(found, kFriends + 1));
    // The bound is on the friends held now, not on the additions so far: one removal makes room
    // for the user refused before.
    friends.remove_friend(1);
    friends.add_friend(user(kFriends + 1));
    EXPECT_TRUE(friends.get_my_friend_by_uid(found, kFriends + 1)) << "room again";

    constexpr auto kFound = static_cast<int32_t>(FriendsManager::kMostSearchResults);
    for (int32_t id = 1; id <= kFound + 1; ++id) friends.add_user_search_result(user(id));
    EXPECT_EQ(friends.get_user_search_result_count(), kFound);
    EXPECT_TRUE(friends.get_user_search_result(found, kFound - 1));
    EXPECT_EQ(found.userid(), static_cast<uint64_t>(kFound)) << "the first answers stay";
}

TEST_F(SocialModelsTest, TheSortFollowsEveryChangeSinceTheLastOne) {
    // The expected order is read from the map itself, so the sorted list has to agree with the map
    // after each round.
    const auto sorted = [&] {
        std::vector<uint64_t> ids;
        for (const auto& [id, record] : friends.m_mapMyFriends) ids.push_back(id);
        return ids;
    };
    const std::vector<std::vector<int64_t>> changes{
        // a positive id is added, a negative one removed, 0 empties the map
        {5, 3, 9, 1}, {-3, 3, -3, 4, -4, 4}, {-9, -1, -100, 2, 2}, {0, 8, 6}, {0},
    };
    // The lists after the rounds are 1 3 5 9, then 1 4 5 9, then 2 4 5, then 6 8, then none.
    // Removing the unknown 100 and adding 2 twice must do no harm, and ids that come and go within
    // one round must end as their last change left them.
    for (const std::vector<int64_t>& round : changes) {
        for (const int64_t change : round) {
            if (change > 0) friends.add_friend(user(static_cast<uint64_t>(change)));
            if (change < 0) friends.remove_friend(static_cast<uint64_t>(-change));
            if (change == 0) friends.clear_my_friends();
        }
        friends.sort_my_friends();
        EXPECT_EQ(friends.m_vcMyFriendUID, sorted()) << testing::PrintToString(round);
    }
}

TEST_F(SocialModelsTest, RequestsBeyondTheBoundWaitInTheHallButAHeldAskerIsStillFound) {
    constexpr auto kRequests = static_cast<uint64_t>(CMsgManager::kMostSystemMessages);
    for (uint64_t asker = 1; asker <= kRequests; ++asker) requestFrom(asker);
    posts.take();
    // With the list full, a new asker is refused without a notification, so no screen announces a
    // request that is not held.
    requestFrom(kRequests + 1);
    EXPECT_EQ(messages.GetUnReadSystemMessageCount(), static_cast<int32_t>(kRequests));
    EXPECT_THAT(posts.take(), IsEmpty());

    // An asker already held is updated even when the list is full, since this takes no further
    // place.
    requestFrom(kRequests, "again");
    EXPECT_EQ(messages.GetSystemMessage(kRequests - 1)->m_addFriendRequest.reason(), "again");
    // Removing the request of user 1 frees one place. User 1 asks again and goes to the end, which
    // fills the list, so the next asker is refused once more and user 2 is now first.
    messages.RemoveSystemMessage(messages.GetSystemMessage(0));
    requestFrom(1, "back");
    requestFrom(kRequests + 1);
    EXPECT_EQ(messages.GetUnReadSystemMessageCount(), static_cast<int32_t>(kRequests));
    const AddFriendRequest& last = messages.GetSystemMessage(kRequests - 1)->m_addFriendRequest;
    EXPECT_EQ((std::pair{last.useridadd(), last.reason()}), (std::pair<uint64_t, std::string>{1, "back"}));
    EXPECT_EQ(messages.GetSystemMessage(0)->m_addFriendRequest.useridadd(), 2U);
}

TEST_F(SocialModelsTest, ANewSenderBeyondTheBoundTakesThePlaceOfTheQuietestConversation) {
    constexpr auto kConversations = static_cast<uint64_t>(CMsgManager::kMostConversations);
    struct Case {
        uint64_t open;
        uint64_t gone;
    };
    // In the first case no sender's conversation is open, so the quietest, that of 1, goes. In the
    // second case 1 is open and protected, so 2 goes in its place.
    for (const Case& example : {Case{.open = 10000, .gone = 1}, Case{.open = 1, .gone = 2}}) {
        messages.forgetUser();
        messages.setCurrentConversationUId(example.open);
        for (uint64_t sender = 1; sender <= kConversations; ++sender) receiveFrom(sender);
        // A second message makes 3 one of the most recently active, so it is not next in line when
        // the bound is passed.
        receiveFrom(3);
        receiveFrom(kConversations + 1);

        EXPECT_EQ(messages.GetFriendConversationCount(), static_cast<int32_t>(kConversations)) << example.open;
        EXPECT_FALSE(messages.conversationsContainFriend(example.gone)) << example.open;
        EXPECT_TRUE(messages.conversationsContainFriend(3)) << "written to since";
        EXPECT_TRUE(messages.conversationsContainFriend(kConversations + 1));
        // With K as the bound and none open, K + 1 messages are unread; the lost conversation
        // takes 1 and the new sender adds 1, which leaves K + 1. With 1 open its message was never
        // unread, so the same sum gives K.
        const auto unread = static_cast<int32_t>(example.open == 10000 ? kConversations + 1 : kConversations);
        EXPECT_EQ(messages.getFriendMessageUnreadCount(), unread) << "the lost one's unread go with it";
    }
}

TEST_F(SocialModelsTest, AConversationPastItsBoundDropsItsOldestHalf) {
    constexpr int kLines = static_cast<int>(CMsgManager::kMostLinesPerConversation);
    writeLines(7, kLines);
    EXPECT_EQ(heldLines(7).size(), static_cast<std::size_t>(kLines));
    writeLines(7, 1);
    const std::vector<uint64_t> held = heldLines(7);
    ASSERT_EQ(held.size(), static_cast<std::size_t>(kLines / 2 + 1));
    EXPECT_EQ(held.front(), static_cast<uint64_t>(kLines / 2));
    EXPECT_EQ(held.back(), 0U) << "the newest line";
    EXPECT_EQ(messages.GetOneFriendMessageUnreadCount(7), kLines / 2 + 1) << "the unread that went are not counted";

    // Of a conversation read before it passed its bound, only lines already read go.
    writeLines(8, kLines);
    // Marks the whole conversation as read. The half dropped later then consists of read lines,
    // and the 100 new ones must still be counted in full.
    messages.updateFriendMessageUnreadCount(0, 8);
    writeLines(8, 100);
    EXPECT_EQ(messages.GetOneFriendMessageUnreadCount(8), 100);
    EXPECT_EQ(messages.getFriendMessageUnreadCount(), kLines / 2 + 1 + 100);
}

TEST_F(SocialModelsTest, AllConversationsTogetherKeepAtMostTheirBoundOfLines) {
    constexpr int kLines = static_cast<int>(CMsgManager::kMostLinesPerConversation);
    // The number of full conversations that together reach the total bound. The test needs that
    // bound to be a multiple of the bound per conversation; otherwise one more line would still
    // fit and nothing would go.
    constexpr int kFull = static_cast<int>(CMsgManager::kMostLines / CMsgManager::kMostLinesPerConversation);
    messages.setCurrentConversationUId(1);
    for (int sender = 1; sender <= kFull; ++sender) writeLines(sender, kLines);
    writeLines(kFull + 1, 1);

    EXPECT_TRUE(messages.conversationsContainFriend(1)) << "the open one stays";
    EXPECT_FALSE(messages.conversationsContainFriend(2)) << "the quietest other goes whole";
    for (int sender = 3; sender <= kFull; ++sender)
        EXPECT_EQ(heldLines(sender).size(), static_cast<std::size_t>(kLines));
    EXPECT_EQ(heldLines(kFull + 1).size(), 1U);
    // Senders 3 to kFull still have all their lines unread, which is kFull - 2 conversations, and
    // the newcomer has 1. Those of sender 1 were read on arrival, and those of sender 2 went with
    // its conversation.
    EXPECT_EQ(messages.getFriendMessageUnreadCount(), (kFull - 2) * kLines + 1);
}

TEST_F(SocialModelsTest, AnotherAccountSeesNothingOfThePreviousPlayer) {
    // Has to come before the friend is added, since a new request empties the list. It also leaves
    // a request waiting, which matters for the last check.
    friends.request_my_friends();
    friends.add_friend(user(7));
    friends.sort_my_friends();
    friends.add_user_search_result(user(8));
    receiveFrom(7);
    requestFrom(9);
    messages.setLatestConversationUId(7);
    const auto held = [&] {
        return std::array{friends.get_my_friends_count(), friends.get_user_search_result_count(),
                          messages.GetFriendConversationCount(), messages.getFriendMessageUnreadCount(),
                          messages.GetUnReadSystemMessageCount()};
    };

    // A login of the same player, as after a lost connection, must leave the five counts at 1.
    hall.send(Command::LoginResponse, ScriptedHall::acceptedLogin());
    EXPECT_THAT(held(), testing::Each(1)) << "the same player again";

    hall.send(Command::LoginResponse, ScriptedHall::acceptedLogin(user(2)));
    EXPECT_THAT(held(), testing::Each(0));
    EXPECT_EQ(messages.getLatestConversationUid(), 10000U);
    hall.forgetRequests();
    // The request of the previous player was made less than 20 seconds ago and would hold this one
    // back. That it goes out at once, with the new id, shows that the waiting was reset too.
    friends.request_my_friends();
    EXPECT_EQ(hall.next<GetFriendListRequest>().userid(), 2U);
}

} // namespace
