/*
 * Checks how messages from the hall about friends and private chat change the friends manager and
 * the message centre, and which changes are announced to the screens. Each test builds a protobuf
 * message, hands it to the hall to send, and then reads the two shared managers and the log of
 * notifications. Much of the weight lies on what must not happen: stray pages, refusals and
 * repeated messages may not alter the lists. The last test sends vastly oversized records and
 * measures what is kept of them.
 */
#include "Classes/State/CMsgManager.h"
#include "Classes/State/FriendsManager.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Tests/Support/ScreenlessClientTest.h"

#include <functional>

using namespace GameServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FriendHandlersTest : public ScreenlessClientTest {
protected:
    // One page of the list with a single friend. The session id carries the number of the request
    // it answers; the first request of a test has number 1, so 0 stands for a page nobody asked
    // for.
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

    // Many times what a label lays out, as a hostile hall may send it.
    static constexpr std::size_t kVast = 64 * 1024;

    // Protobuf's variable-length integer: seven bits a byte, lowest first, the top bit set while
    // more follow. 8002 becomes C2 3E, and 65536 becomes 80 80 04. Zero still gives one byte,
    // since the last is added outside the loop.
    static std::string varint(uint64_t value) {
        std::string bytes;
        for (; value >= 0x80; value >>= 7) bytes += static_cast<char>((value & 0x7f) | 0x80);
        return bytes + static_cast<char>(value);
    }

    // A user whose every text and list is far beyond what is shown, with a field that the schema does not know.
    static BasicUserInfo vastUser(uint64_t id) {
        const std::string vast(kVast, 'v');
        BasicUserInfo user = ScriptedHall::user(id, vast);
        user.set_useravatar("http://hall.example/" + vast);
        user.set_fishquestinfo(vast);
        user.set_useridcard(vast);
        user.set_useridcardname(vast);
        user.set_zorezazozubestcards(vast);
        // A thousand entries in each list take more than the 256 bytes that a kept record may have
        // beside its texts, so lists that are kept whole show in its size.
        for (int item = 0; item < 1000; ++item) {
            user.add_identity(PB::IDENTITY_1);
            PB::FuncCard& card = *user.add_funccards();
            card.set_cardtype(PB::EnumFuncCardType{});
            card.set_cardcount(1);
        }
        FlagInfo& flag = *user.mutable_flags()->add_flags();
        flag.set_flagid(1);
        flag.set_flagpurview(1);
        flag.set_flageffectiveday(1);
        flag.set_flagprice(1);
        flag.set_flagimg(vast);
        flag.set_flagname(vast);
        constexpr uint64_t kUnknownField = 1000;
        // A tag is the field number shifted by three, with 2 for a value that carries its length:
        // 1000 << 3 | 2 = 8002. The length and the bytes themselves follow.
        std::string bytes = user.SerializeAsString() + varint(kUnknownField << 3 | 2) + varint(kVast) + vast;
        // Parsing puts the extra field among the unknown fields of the record. Protobuf writes
        // those out again, so they travel to the client and count in ByteSizeLong() wherever they
        // are kept.
        EXPECT_TRUE(user.ParseFromString(bytes));
        return user;
    }

    FriendsManager& friends = *FriendsManager::sharedFriendsManager();
    CMsgManager& messages = *CMsgManager::SharedMsgManager();
    NotificationLog posts{NOTIFICATION_MY_FRIENDS_UPDATED, NOTIFICATION_USER_SEARCH_RESULT_UPDATED};
};

TEST_F(FriendHandlersTest, TheListIsAnnouncedOnceWithItsLastPage) {
    friends.request_my_friends();
    hall.send(Command::GetFriendListResponse, page(1, 30, false));
    EXPECT_THAT(posts.take(), IsEmpty());

    // Friend 7 arrives after 30 but is expected ahead of it, so the order of the list is not that
    // of arrival.
    hall.send(Command::GetFriendListResponse, page(1, 7, true));
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_MY_FRIENDS_UPDATED});
    EXPECT_THAT(friends.m_vcMyFriendUID, ElementsAre(7, 30));
}

TEST_F(FriendHandlersTest, APageThatIsNotAwaitedAddsAndTellsNothingAndARefusalEndsTheWait) {
    friends.request_my_friends();
    // Both claim to be the last page and differ from the awaited one in a single point: the first
    // in its request number, the second in its user id.
    std::array strays{page(0, 7, true), page(1, 7, true)};
    strays[1].set_userid(2);
    for (const GetFriendListResponse& stray : strays) {
        hall.send(Command::GetFriendListResponse, stray);
        EXPECT_THAT(posts.take(), IsEmpty());
    }
    // A refusal ends the wait whether or not it names my request.
    GetFriendListResponse refusal = page(1, 7, false);
    refusal.set_result(RESULT_FAILURE);
    GetFriendListResponse bareRefusal = page(0, 7, false);
    bareRefusal.set_userid(0);
    bareRefusal.set_result(RESULT_FAILURE);
    for (const GetFriendListResponse& answer : {refusal, bareRefusal}) {
        // The bare refusal comes when the first has already ended the wait, and it is announced
        // all the same.
        hall.send(Command::GetFriendListResponse, answer);
        EXPECT_EQ(posts.take(), Posts{NOTIFICATION_MY_FRIENDS_UPDATED});
    }
    // The strays and the refusals each carried friend 7, so a count of zero shows that none of
    // their records was taken over.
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
    // A refused removal leaves friend 8 in the list, while 7, removed by their side, is gone.
    hall.send(Command::RemoveFriendResponse, removedByMe);
    EXPECT_THAT(friends.m_vcMyFriendUID, ElementsAre(8));

    removedByMe.set_result(RESULT_SUCCESS);
    hall.send(Command::RemoveFriendResponse, removedByMe);
    EXPECT_THAT(friends.m_vcMyFriendUID, IsEmpty());
    // Two friendships begun and two ended. The messages without a record and the failed removal
    // add nothing to the four.
    EXPECT_EQ(posts.take(), Posts(4, NOTIFICATION_MY_FRIENDS_UPDATED));

    // What changes nothing tells nothing: the screens would be rebuilt for it.
    hall.send(Command::RemoveFriendBC, removedByThem);
    hall.send(Command::RemoveFriendResponse, removedByMe);
    // Friend 7 is new again for the first of these; the second finds the friend in the list, so
    // only one notification is due.
    hall.send(Command::AcceptFriendRequest, byThem);
    hall.send(Command::AcceptFriendRequest, byThem);
    EXPECT_THAT(friends.m_vcMyFriendUID, ElementsAre(7));
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_MY_FRIENDS_UPDATED});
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

    // Asserted rather than expected, because the lines below dereference both messages.
    ASSERT_EQ(messages.GetUnReadSystemMessageCount(), 2);
    EXPECT_EQ(messages.GetSystemMessage(0)->m_addFriendRequest.userinfoadd().usernick(), "user7");
    // A waiting request arrives only as the asker's record. The client makes a request from it,
    // with the asker's id and mine, but without the record, unlike the live one above.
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
    // The loop ended on RESULT_SUCCESS, which the response still carries, so only the added user
    // sets this answer apart from the last one.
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
    // Conversations are filed under the other user's id, here the sender's. If the messages were
    // filed elsewhere, at(7) would throw.
    for (const SingleChatMsg& message : messages.getFriendConversations().at(7).m_vcMsg) texts.push_back(message.msg());
    EXPECT_THAT(texts, ElementsAre("one", "two", "three"));
    // Messages from the offline list count as unread just like the live one: two and one make
    // three.
    EXPECT_EQ(messages.getFriendMessageUnreadCount(), 3);
}

TEST_F(FriendHandlersTest, WhatAHallSendsIsKeptOnlyAsFarAsALabelShowsIt) {
    const std::string vast(kVast, 'v');
    const std::string shown(engine::TextLayout::kMostCharacters, 'v');
    // What a record takes beyond its texts: its ids, numbers and the marks of its fields.
    constexpr std::size_t kBesideTexts = 256;
    // One kind of record: send delivers it, held and text look it up afterwards. The lookups use
    // at() or an index, so they may run only once send has filed the record. The number of texts
    // sets the limit: that many cut texts and 256 bytes.
    struct Case {
        const char* record;
        std::function<void()> send;
        // The lambdas name their reference type outright: with a deduced type they would return a
        // copy, and the reference would outlive it. MessageLite is the base that the different
        // records share.
        std::function<const google::protobuf::MessageLite&()> held;
        std::function<std::string()> text;
        std::size_t texts;
    };
    const std::vector<Case> cases{
        {"friend",
         [&] {
             AcceptFriendRequest acceptance;
             acceptance.set_useridaccept(7);
             acceptance.set_useridaccepted(kMe);
             *acceptance.mutable_userinfoaccept() = vastUser(7);
             hall.send(Command::AcceptFriendRequest, acceptance);
         },
         [&]() -> const google::protobuf::MessageLite& { return friends.m_mapMyFriends.at(7); },
         [&] { return friends.m_mapMyFriends.at(7).usernick(); }, 1},
        {"found user",
         [&] {
             GameServerSearchUserResponse response;
             response.set_result(RESULT_SUCCESS);
             response.set_userid(8);
             *response.mutable_basicuserinfo() = vastUser(8);
             hall.send(Command::SearchUserResponse, response);
         },
         [&]() -> const google::protobuf::MessageLite& { return friends.m_vcUserSearchResult.at(0); },
         [&] { return friends.m_vcUserSearchResult.at(0).usernick(); }, 1},
        {"friend request",
         [&] {
             // The reason, the asker's name and my own name are three vast texts, while the limit
             // for this case allows for two cut ones.
             AddFriendRequest request;
             request.set_useridadd(9);
             request.set_useridadded(kMe);
             request.set_reason(vast);
             *request.mutable_userinfoadd() = vastUser(9);
             *request.mutable_userinfoadded() = vastUser(kMe);
             hall.send(Command::AddFriendRequest, request);
         },
         [&]() -> const google::protobuf::MessageLite& { return messages.GetSystemMessage(0)->m_addFriendRequest; },
         [&] { return messages.GetSystemMessage(0)->m_addFriendRequest.userinfoadd().usernick(); }, 2},
        {"private line",
         [&] {
             SingleChatMsg line = chat(10, vast.c_str());
             line.set_timestamp(vast);
             *line.mutable_userinfofrom() = vastUser(10);
             *line.mutable_userinfoto() = vastUser(kMe);
             hall.send(Command::SingleChatMsg, line);
         },
         [&]() -> const google::protobuf::MessageLite& {
             return messages.getFriendConversations().at(10).m_vcMsg.at(0);
         },
         [&] { return messages.getFriendConversations().at(10).m_vcMsg.at(0).msg(); }, 2},
    };
    // The cases share the managers and run in order; the friend filed by the first is looked at
    // again after the loop.
    for (const Case& example : cases) {
        example.send();
        EXPECT_EQ(example.text(), shown) << example.record;
        EXPECT_LE(example.held().ByteSizeLong(), example.texts * shown.size() + kBesideTexts) << example.record;
    }

    const BasicUserInfo& kept = friends.m_mapMyFriends.at(7);
    // The cut concerns texts and lists only: the numbers of the record have to come through
    // unchanged.
    EXPECT_EQ((std::array{kept.userscore(), int64_t{kept.avatarindex()}}), (std::array<int64_t, 2>{kChips, -1}));
    EXPECT_EQ(kept.useravatar(), "") << "a cut address would name another picture";
    // The counterpart to the dropped address: one of ordinary length is kept to the last
    // character, so the rule is all or nothing.
    BasicUserInfo pictured = user(11);
    pictured.set_useravatar("http://hall.example/heads/11.png");
    friends.add_friend(pictured);
    EXPECT_EQ(friends.m_mapMyFriends.at(11).useravatar(), pictured.useravatar());
}

} // namespace
