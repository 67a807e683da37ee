// Friend requests, the friend list, user search and private chat.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/State/CMsgManager.h"
#include "Classes/State/ClientState.h"
#include "Classes/State/FriendsManager.h"

namespace {

using namespace GameServer;

FriendsManager& friends() {
    return *FriendsManager::sharedFriendsManager();
}

CMsgManager& messages() {
    return *CMsgManager::SharedMsgManager();
}

void friendsChanged() {
    friends().sort_my_friends();
    postNotification(NOTIFICATION_MY_FRIENDS_UPDATED);
}

// The screens hear only of a change: a hall may tell of thousands that change nothing.
void befriend(const BasicUserInfo& user) {
    if (friends().add_friend(user)) friendsChanged();
}

void unfriend(uint64_t userID) {
    if (friends().remove_friend(userID)) friendsChanged();
}

void fileRequest(const AddFriendRequest& request) {
    messages().AddSystemMessage({SSystemMessage::kFriendRequest, request});
}

void onFriendRequest(const AddFriendRequest& request) {
    if (request.has_userinfoadd()) fileRequest(request);
}

void onWaitingRequests(const GetAddFriendRequestListResponse& list) {
    clientState().m_awaitedAfterLogin.answered(Command::GetAddFriendRequestListRequest);
    if (list.result() != RESULT_SUCCESS) return;
    for (const BasicUserInfo& asker : list.userinfos()) {
        AddFriendRequest request;
        request.set_useridadd(asker.userid());
        request.set_useridadded(clientState().m_MyUserInfo.m_uUserID);
        fileRequest(request);
    }
}

void onAcceptedByOther(const AcceptFriendRequest& acceptance) {
    if (acceptance.has_userinfoaccept()) befriend(acceptance.userinfoaccept());
}

void onAcceptedByMe(const AcceptFriendResponse& response) {
    if (response.result() == RESULT_SUCCESS && response.has_userinfoaccepted()) befriend(response.userinfoaccepted());
}

// Whoever asked is not told of a refusal.
void onRejected() {}

void onRemovedByMe(const RemoveFriendResponse& response) {
    if (response.result() == RESULT_SUCCESS) unfriend(response.useridremoved());
}

void onRemovedByOther(const RemoveFriendBC& broadcast) {
    unfriend(broadcast.useridremove());
}

void onFriendListPage(const GetFriendListResponse& page) {
    if (page.result() != RESULT_SUCCESS) {
        // The panel waits all the same, and shows the list that the request emptied. A refusal need not say whose
        // request it refuses.
        postNotification(NOTIFICATION_MY_FRIENDS_UPDATED);
        return;
    }
    const bool awaited = clientState().isMe(page.userid()) &&
                         page.sessionid() == static_cast<uint32_t>(friends().m_iFriendListRequestSeq);
    // Nobody waits for a page that answers no request of mine.
    if (!awaited) return;
    for (const BasicUserInfo& user : page.userinfos()) friends().add_friend(user);
    if (!page.end()) return;
    friends().noteListAnswered();
    friendsChanged();
}

// A success without the user's record finds nobody, like a failure: the default record is user 0 with no name.
void onSearchResult(const GameServerSearchUserResponse& response) {
    if (response.result() == RESULT_SUCCESS && response.has_basicuserinfo()) {
        friends().add_user_search_result(response.basicuserinfo());
    }
    postNotification(NOTIFICATION_USER_SEARCH_RESULT_UPDATED);
}

void onPrivateMessage(const SingleChatMsg& message) {
    messages().onReceiveFriendMessage(message);
}

void onOfflineMessages(const GetOfflineMsgResponse& response) {
    clientState().m_awaitedAfterLogin.answered(Command::GetOfflineMsgRequest);
    if (response.result() != RESULT_SUCCESS) return;
    for (const SingleChatMsg& message : response.msgs()) onPrivateMessage(message);
}

} // namespace

void addFriendRoutes(MessageRouter& router) {
    router.route(Command::AddFriendRequest, onFriendRequest);
    router.route(Command::GetAddFriendRequestListResponse, onWaitingRequests);
    router.route(Command::AcceptFriendRequest, onAcceptedByOther);
    router.route(Command::AcceptFriendResponse, onAcceptedByMe);
    router.route(Command::RejectFriendRequest, onRejected);
    router.route(Command::RemoveFriendResponse, onRemovedByMe);
    router.route(Command::RemoveFriendBC, onRemovedByOther);
    router.route(Command::GetFriendListResponse, onFriendListPage);
    router.route(Command::SearchUserResponse, onSearchResult);
    router.route(Command::SingleChatMsg, onPrivateMessage);
    router.route(Command::GetOfflineMsgResponse, onOfflineMessages);
}
