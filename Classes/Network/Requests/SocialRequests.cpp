// Users, friends, private chat and my own profile.
#include "Classes/Network/NetworkMsgSender.h"

#include "Classes/State/ClientState.h"

// The query type is fixed at QUERY_USER_INFO_TYPE_1, so a caller chooses only whose record is
// asked for.
void NetworkMsgSender::QueryUseInfo(uint64_t userID) {
    GameServer::GameServerQueryUserInfoRequest request;
    request.set_userid(userID);
    request.set_type(GameServer::QUERY_USER_INFO_TYPE_1);
    send(Command::QueryUserInfoRequest, request);
}

void NetworkMsgSender::SearchUser(uint64_t userID) {
    GameServer::GameServerSearchUserRequest request;
    request.set_userid(userID);
    send(Command::SearchUserRequest, request);
}

// The sequence travels in the session ID field, as it does in GetOfflineMsg.
void NetworkMsgSender::GetFriendList(uint64_t myID, uint32_t sequence) {
    GameServer::GetFriendListRequest request;
    request.set_userid(myID);
    request.set_sessionid(sequence);
    send(Command::GetFriendListRequest, request);
}

void NetworkMsgSender::GetAddFriendRequestList(uint64_t myID) {
    GameServer::GetAddFriendRequestListRequest request;
    request.set_userid(myID);
    // The command is noted as awaited before the request goes out, so the note is in place however
    // soon an answer comes.
    clientState().m_awaitedAfterLogin.await(Command::GetAddFriendRequestListRequest);
    send(Command::GetAddFriendRequestListRequest, request);
}

void NetworkMsgSender::AddFriend(uint64_t myID, uint64_t otherID, const std::string& reason) {
    GameServer::AddFriendRequest request;
    // The active form of the field name takes the player who acts and the passive form the one
    // acted upon. Both are plain 64-bit IDs, so swapping them would compile and turn the request
    // around.
    request.set_useridadd(myID);
    request.set_useridadded(otherID);
    request.set_reason(reason);
    send(Command::AddFriendRequest, request);
}

void NetworkMsgSender::AcceptFriend(uint64_t myID, uint64_t askerID) {
    GameServer::AcceptFriendRequest request;
    // Here the acting side is the player who was asked, so the two roles are the reverse of those
    // in AddFriend.
    request.set_useridaccept(myID);
    request.set_useridaccepted(askerID);
    send(Command::AcceptFriendRequest, request);
}

void NetworkMsgSender::RejectFriend(uint64_t myID, uint64_t askerID, const std::string& reason) {
    GameServer::RejectFriendRequest request;
    request.set_useridreject(myID);
    request.set_useridrejected(askerID);
    request.set_reason(reason);
    send(Command::RejectFriendRequest, request);
}

void NetworkMsgSender::RemoveFriend(uint64_t myID, uint64_t friendID) {
    GameServer::RemoveFriendRequest request;
    request.set_useridremove(myID);
    request.set_useridremoved(friendID);
    send(Command::RemoveFriendRequest, request);
}

void NetworkMsgSender::SingleChatMsg(uint64_t fromID, uint64_t toID, const std::string& text) {
    GameServer::SingleChatMsg chat;
    chat.set_useridfrom(fromID);
    chat.set_useridto(toID);
    chat.set_msg(text);
    send(Command::SingleChatMsg, chat);
}

void NetworkMsgSender::GetOfflineMsg(uint64_t myID, uint32_t sequence) {
    GameServer::GetOfflineMsgRequest request;
    request.set_userid(myID);
    request.set_sessionid(sequence);
    // Noted before sending, for the same reason as in GetAddFriendRequestList.
    clientState().m_awaitedAfterLogin.await(Command::GetOfflineMsgRequest);
    send(Command::GetOfflineMsgRequest, request);
}

// Changes several fields with one request. The map holds a field at most once, so no field is sent
// with two values; an empty map still sends a request, with the user ID and no pairs.
void NetworkMsgSender::ModifyUserInfo(uint64_t userID,
                                      const std::map<GameServer::EnumUserInfoFieldName, std::string>& fields) {
    GameServer::GameServerModifyUserInfoRequest request;
    request.set_userid(userID);
    for (const auto& [name, value] : fields) {
        // The pair belongs to the request, which frees it; it is filled in place and must not be
        // deleted here.
        GameServer::PairIntString* pair = request.add_kv();
        pair->set_fieldname(name);
        pair->set_fieldvalue(value);
    }
    send(Command::ModifyUserInfoRequest, request);
}

void NetworkMsgSender::SetMobileNumber(const std::string& number) {
    // The ID is read from the stored user info at the time of the call, so that info has to be
    // filled in before this is used.
    const uint64_t myID = CDataManager::sharedDataManager()->m_MyUserInfo.m_uUserID;
    ModifyUserInfo(myID, {{GameServer::USER_FIELD_MOBILE_NUMBER, number}});
}
