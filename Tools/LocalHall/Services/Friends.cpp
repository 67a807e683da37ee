/*
 * Answers the client's friend, search, private chat and chip present commands, each routed to its
 * own handler by the constructor. The lasting state sits in the User objects that the World holds:
 * friends, pending requests, unread messages and chips. A friendship starts as an id in the asked
 * user's friendRequests, and accept() turns it into an entry in both users' friends. Computer
 * players go through the same accept() and deliver() as people, only later, from the scheduler.
 */
#include "Tools/LocalHall/Services/Friends.h"

namespace localhall {
namespace {

using namespace GameServer;

constexpr int kFriendsInPage = 20;

constexpr const char* kReplies[] = {
    "Hello! Good to hear from you.",       "Ha! Come and say that at the table.",
    "One more hand, then chai.",           "I had a Trail earlier. Nobody bet.",
    "Try the Express Cup, it fills fast.", "Stay blind a little longer, trust me.",
};

// Serves both a fresh request and the replay of pending ones in onListRequests, so the client gets
// the same message either way.
void tellOfRequest(const User& asked, const User& asker) {
    AddFriendRequest request;
    request.set_useridadd(asker.id);
    request.set_useridadded(asked.id);
    asker.describe(request.mutable_userinfoadd());
    asked.send(Command::AddFriendRequest, request);
}

// The caller names Page, and Request is deduced. The page starts out marked as the last one, so a
// handler that sends several must clear that mark itself, as onList does.
template <class Page, class Request>
Page pageFor(const User& user, const Request& request) {
    Page page;
    page.set_result(RESULT_SUCCESS);
    page.set_userid(user.id);
    page.set_sessionid(request.sessionid());
    page.set_end(true);
    return page;
}

} // namespace

Friends::Friends(World& world, Router& router) : m_world(world) {
    router.route(Command::GetFriendListRequest, this, &Friends::onList);
    router.route(Command::SearchUserRequest, this, &Friends::onSearch);
    router.route(Command::AddFriendRequest, this, &Friends::onAsk);
    router.route(Command::GetAddFriendRequestListRequest, this, &Friends::onListRequests);
    router.route(Command::AcceptFriendRequest, this, &Friends::onAccept);
    router.route(Command::RejectFriendRequest, this, &Friends::onReject);
    router.route(Command::RemoveFriendRequest, this, &Friends::onRemove);
    router.route(Command::SingleChatMsg, this, &Friends::onChat);
    router.route(Command::GetOfflineMsgRequest, this, &Friends::onUnreadMessages);
    router.route(Command::PresentScoreRequest, this, &Friends::onPresent);
}

void Friends::onList(User& user, const GetFriendListRequest& request) {
    auto page = pageFor<GetFriendListResponse>(user, request);
    page.set_end(false);
    for (const UserId id : user.friends) {
        // A full page goes out only when another friend is waiting, so the last page is left for
        // the send after the loop. 45 friends make pages of 20, 20 and 5, 40 make two of 20, and
        // none make a single empty page with the end mark.
        if (page.userinfos_size() == kFriendsInPage) {
            user.send(Command::GetFriendListResponse, page);
            // Only the rows are emptied. The user, session and result fields stay set for the next
            // page.
            page.clear_userinfos();
        }
        m_world.findUser(id)->describe(page.add_userinfos());
    }
    page.set_end(true);
    user.send(Command::GetFriendListResponse, page);
}

void Friends::onSearch(User& user, const GameServerSearchUserRequest& request) {
    const User* found = m_world.findUser(request.userid());
    GameServerSearchUserResponse response;
    response.set_result(found ? RESULT_SUCCESS : RESULT_FAILURE);
    response.set_userid(request.userid());
    if (found) found->describe(response.mutable_basicuserinfo());
    user.send(Command::SearchUserResponse, response);
}

void Friends::onAsk(User& user, const AddFriendRequest& request) {
    User* asked = m_world.findUser(request.useridadded());
    // An unknown id, oneself or an existing friend is dropped without an answer.
    if (!asked || asked == &user || user.friends.contains(asked->id)) return;
    asked->friendRequests.insert(user.id);
    tellOfRequest(*asked, user);
    // The request is stored before this, since accept() succeeds only if it finds it. If it has
    // gone by the time the delay ends, accept() changes no friendship.
    if (asked->computer)
        m_world.scheduler.after(m_world.pacedBetween(1s, 3s), [this, asked, &user] { accept(*asked, user.id); });
}

void Friends::onListRequests(User& user, const GetAddFriendRequestListRequest& request) {
    auto page = pageFor<GetAddFriendRequestListResponse>(user, request);
    for (const UserId id : user.friendRequests) m_world.findUser(id)->describe(page.add_userinfos());
    user.send(Command::GetAddFriendRequestListResponse, page);
    // Of that list the client keeps only the ids. The requests themselves give its rows their names and heads.
    for (const UserId id : user.friendRequests) tellOfRequest(user, *m_world.findUser(id));
}

void Friends::onAccept(User& user, const AcceptFriendRequest& request) {
    accept(user, request.useridaccepted());
}

void Friends::accept(User& user, UserId askerId) {
    AcceptFriendResponse response;
    // Erasing doubles as the check: without a pending request from askerId nothing is erased, and
    // the answer is a failure. It also means that askerId is a stored id by the time findUser is
    // dereferenced below.
    response.set_result(user.friendRequests.erase(askerId) ? RESULT_SUCCESS : RESULT_FAILURE);
    response.set_useridaccept(user.id);
    response.set_useridaccepted(askerId);
    if (response.result() == RESULT_SUCCESS) {
        User& asker = *m_world.findUser(askerId);
        // If both had asked each other, the opposite request is settled too and would otherwise
        // stay on the asker's list.
        asker.friendRequests.erase(user.id);
        asker.friends.insert(user.id);
        user.friends.insert(askerId);
        asker.describe(response.mutable_userinfoaccepted());

        AcceptFriendRequest notice;
        notice.set_useridaccept(user.id);
        notice.set_useridaccepted(askerId);
        user.describe(notice.mutable_userinfoaccept());
        asker.send(Command::AcceptFriendRequest, notice);
    }
    user.send(Command::AcceptFriendResponse, response);
}

void Friends::onReject(User& user, const RejectFriendRequest& request) {
    // Nobody is told: neither the user nor the asker gets a message.
    user.friendRequests.erase(request.useridrejected());
}

void Friends::onRemove(User& user, const RemoveFriendRequest& request) {
    RemoveFriendResponse response;
    response.set_result(user.friends.erase(request.useridremoved()) ? RESULT_SUCCESS : RESULT_FAILURE);
    response.set_useridremove(user.id);
    response.set_useridremoved(request.useridremoved());
    user.send(Command::RemoveFriendResponse, response);
    // Returning here keeps an id that was not among the friends away from the unchecked findUser
    // below. The other side's entry must go as well, because each user holds a copy of the
    // friendship.
    if (response.result() != RESULT_SUCCESS) return;

    User& removed = *m_world.findUser(request.useridremoved());
    removed.friends.erase(user.id);
    RemoveFriendBC notice;
    notice.set_useridremove(user.id);
    notice.set_useridremoved(removed.id);
    removed.send(Command::RemoveFriendBC, notice);
}

void Friends::onChat(User& user, const SingleChatMsg& message) {
    User* receiver = m_world.findUser(message.useridto());
    if (!receiver) return;
    // A message to a computer player is not delivered or kept. It only sets off a reply, whose
    // text is picked now and copied into the delayed call.
    if (!receiver->computer) return deliver({user.id, message.msg()}, *receiver);

    const PrivateMessage reply{receiver->id, m_world.random.pick(kReplies)};
    m_world.scheduler.after(m_world.pacedBetween(2s, 4s), [this, reply, &user] { deliver(reply, user); });
}

void Friends::deliver(const PrivateMessage& message, User& receiver) {
    // Checked at the moment of delivery, so a computer's reply to somebody who has left in the
    // meantime waits among the unread messages.
    if (receiver.isOnline())
        receiver.send(Command::SingleChatMsg, chatMessage(message, receiver));
    else
        receiver.unreadMessages.push_back(message);
}

SingleChatMsg Friends::chatMessage(const PrivateMessage& message, const User& receiver) const {
    SingleChatMsg chat;
    chat.set_useridfrom(message.from);
    chat.set_useridto(receiver.id);
    chat.set_msg(message.text);
    // The sender is looked up when the message is handed over, so a message that waited carries
    // the sender's details as they are then.
    m_world.findUser(message.from)->describe(chat.mutable_userinfofrom());
    return chat;
}

void Friends::onUnreadMessages(User& user, const GetOfflineMsgRequest& request) {
    auto page = pageFor<GetOfflineMsgResponse>(user, request);
    // The exchange empties the mailbox as it is read, so a second request gets an empty page.
    for (const PrivateMessage& message : std::exchange(user.unreadMessages, {}))
        *page.add_msgs() = chatMessage(message, user);
    user.send(Command::GetOfflineMsgResponse, page);
}

void Friends::onPresent(User& user, const GameServerPresentScoreRequest& request) {
    User* receiver = m_world.findUser(request.useridto());
    // With 500 chips a present of 500 passes and 501 fails. Zero and negative scores are refused,
    // as a negative one would move chips from the receiver to the giver.
    const bool given = receiver && receiver != &user && request.score() > 0 && request.score() <= user.chips;

    GameServerPresentScoreResponse response;
    response.set_result(given ? RESULT_SUCCESS : RESULT_FAILURE);
    response.set_useridfrom(user.id);
    response.set_useridto(request.useridto());
    response.set_scorefrom(request.score());
    response.set_scoreto(request.score());
    if (!given) return user.send(Command::PresentScoreResponse, response);

    user.chips -= request.score();
    receiver->chips += request.score();
    for (const auto& [id, other] : m_world.users()) {
        // The test for a table comes first because two users without one have equal null pointers
        // and would seem to sit together. One pass over the users sends the news once to each,
        // even when giver and receiver share a table.
        const bool looksOn = other.table && (other.table == user.table || other.table == receiver->table);
        if (&other == &user || &other == receiver || looksOn) other.send(Command::PresentScoreResponse, response);
    }
}

} // namespace localhall
