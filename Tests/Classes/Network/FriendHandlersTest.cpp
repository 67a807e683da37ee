#include "Classes/State/CMsgManager.h"
#include "Classes/State/FriendsManager.h"
#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FriendHandlersTest : public ScreenlessClientTest {
protected:
    static GetFriendListResponse page(uint32_t request, uint64_t friendID, bool end) {
        GetFriendListResponse response;
        response.set_result(RESULT_SUCCESS);
        response.set_userid(kMe);
        response.set_sessionid(request);
        *response.add_userinfos() = user(friendID);
        response.set_end(end);
        return response;
    }

    static SingleChatMsg chat(uint64_t sender, const char* text) {
        SingleChatMsg message;
        message.set_useridfrom(sender);
        message.set_useridto(kMe);
        message.set_msg(text);
        return message;
    }

    FriendsManager& friends = *FriendsManager::sharedFriendsManager();
    CMsgManager& messages = *CMsgManager::SharedMsgManager();
    NotificationLog posts{NOTIFICATION_MY_FRIENDS_UPDATED, NOTIFICATION_USER_SEARCH_RESULT_UPDATED};
};

TEST_F(FriendHandlersTest, TheListIsAnnouncedOnceWithItsLastPage) {
    friends.request_my_friends();
    hall.send(Command::GetFriendListResponse, page(1, 30, false));
    EXPECT_THAT(posts.take(), IsEmpty());

    hall.send(Command::GetFriendListResponse, page(1, 7, true));
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_MY_FRIENDS_UPDATED});
    EXPECT_THAT(friends.m_vcMyFriendUID, ElementsAre(7, 30));
}

TEST_F(FriendHandlersTest, APageThatIsNotAwaitedAddsNothingButEndsTheWait) {
    friends.request_my_friends();
    std::array pages{page(0, 7, false), page(1, 7, false), page(1, 7, false)};
    pages[1].set_userid(2);
    pages[2].set_result(RESULT_FAILURE);
    for (const GetFriendListResponse& stray : pages) {
        hall.send(Command::GetFriendListResponse, stray);
        EXPECT_EQ(posts.take(), Posts{NOTIFICATION_MY_FRIENDS_UPDATED});
    }
    EXPECT_EQ(friends.get_my_friends_count(), 0);
}

TEST_F(FriendHandlersTest, EitherSideBeginsAndEndsAFriendship) {
    AcceptFriendRequest byThem;
    byThem.set_useridaccept(7);
    byThem.set_useridaccepted(kMe);
    AcceptFriendResponse byMe;
    byMe.set_result(RESULT_SUCCESS);
    byMe.set_useridaccept(kMe);
    byMe.set_useridaccepted(8);
    hall.send(Command::AcceptFriendRequest, byThem);
    hall.send(Command::AcceptFriendResponse, byMe);
    EXPECT_THAT(posts.take(), IsEmpty()) << "neither carries the friend's record";

    *byThem.mutable_userinfoaccept() = user(7);
    *byMe.mutable_userinfoaccepted() = user(8);
    hall.send(Command::AcceptFriendRequest, byThem);
    hall.send(Command::AcceptFriendResponse, byMe);
    EXPECT_THAT(friends.m_vcMyFriendUID, ElementsAre(7, 8));

    RemoveFriendBC removedByThem;
    removedByThem.set_useridremove(7);
    removedByThem.set_useridremoved(kMe);
    hall.send(Command::RemoveFriendBC, removedByThem);
    RemoveFriendResponse removedByMe;
    removedByMe.set_result(RESULT_FAILURE);
    removedByMe.set_useridremoved(8);
    hall.send(Command::RemoveFriendResponse, removedByMe);
    EXPECT_THAT(friends.m_vcMyFriendUID, ElementsAre(8));

    removedByMe.set_result(RESULT_SUCCESS);
    hall.send(Command::RemoveFriendResponse, removedByMe);
    EXPECT_THAT(friends.m_vcMyFriendUID, IsEmpty());
    EXPECT_EQ(posts.take(), Posts(4, NOTIFICATION_MY_FRIENDS_UPDATED));
}

TEST_F(FriendHandlersTest, LiveAndWaitingRequestsReachTheMessageCentre) {
    AddFriendRequest live;
    live.set_useridadd(7);
    live.set_useridadded(kMe);
    hall.send(Command::AddFriendRequest, live);
    EXPECT_EQ(messages.GetUnReadSystemMessageCount(), 0) << "without the asker's record";
    *live.mutable_userinfoadd() = user(7);
    hall.send(Command::AddFriendRequest, live);

    GetAddFriendRequestListResponse waiting;
    waiting.set_result(RESULT_SUCCESS);
    waiting.set_userid(kMe);
    *waiting.add_userinfos() = user(8);
    hall.send(Command::GetAddFriendRequestListResponse, waiting);

    ASSERT_EQ(messages.GetUnReadSystemMessageCount(), 2);
    EXPECT_EQ(messages.GetSystemMessage(0)->m_addFriendRequest.userinfoadd().usernick(), "user7");
    const SSystemMessage& listed = *messages.GetSystemMessage(1);
    EXPECT_EQ(listed.m_iType, 1);
    EXPECT_EQ(listed.m_addFriendRequest.useridadd(), 8U);
    EXPECT_EQ(listed.m_addFriendRequest.useridadded(), kMe);
    EXPECT_FALSE(listed.m_addFriendRequest.has_userinfoadd());
}

TEST_F(FriendHandlersTest, ASearchIsAnsweredEvenWhenNobodyIsFound) {
    GameServerSearchUserResponse response;
    response.set_userid(7);
    // A success that carries no user finds nobody either.
    for (const auto result : {RESULT_FAILURE, RESULT_SUCCESS}) {
        response.set_result(result);
        hall.send(Command::SearchUserResponse, response);
        EXPECT_EQ(posts.take(), Posts{NOTIFICATION_USER_SEARCH_RESULT_UPDATED});
        EXPECT_EQ(friends.get_user_search_result_count(), 0) << result;
    }

    *response.mutable_basicuserinfo() = user(7);
    hall.send(Command::SearchUserResponse, response);
    BasicUserInfo found;
    EXPECT_TRUE(friends.get_user_search_result(found, 0));
    EXPECT_EQ(found.usernick(), "user7");
    EXPECT_EQ(friends.get_user_search_result_count(), 1);
}

TEST_F(FriendHandlersTest, OfflineMessagesAreFiledAsIfTheyHadJustArrived) {
    GetOfflineMsgResponse offline;
    offline.set_result(RESULT_SUCCESS);
    offline.set_userid(kMe);
    offline.set_sessionid(0);
    for (const char* text : {"one", "two"}) *offline.add_msgs() = chat(7, text);
    hall.send(Command::GetOfflineMsgResponse, offline);
    hall.send(Command::SingleChatMsg, chat(7, "three"));

    std::vector<std::string> texts;
    for (const SingleChatMsg& message : messages.getFriendConversations().at(7).m_vcMsg) texts.push_back(message.msg());
    EXPECT_THAT(texts, ElementsAre("one", "two", "three"));
    EXPECT_EQ(messages.getFriendMessageUnreadCount(), 3);
}

} // namespace
