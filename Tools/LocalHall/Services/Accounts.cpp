#include "Tools/LocalHall/Services/Accounts.h"

#include "Classes/Network/SeededHash.h"
#include "Platform/Engine/Services/Md5.h"
#include "Tools/LocalHall/Servers/Loopback.h"
#include "Tools/LocalHall/Services/DailySignIn.h"
#include "Tools/LocalHall/Tables/Table.h"

#include <fmt/format.h>

#include <charconv>

namespace localhall {
namespace {

using namespace GameServer;

constexpr auto kForgedKey = LOGIN_RESULT_3;
constexpr EnumGameType kOpenGames[] = {GAME_TYPE_TARROW_NORMAL, GAME_TYPE_TARROW_SIT_AND_GO,
                                       GAME_TYPE_TARROW_TOURNAMENT};

// What a new user starts with, so that no screen is empty.
constexpr int kFirstHorns = 5;
constexpr int kFirstFriends = 3;
constexpr int kWelcomeGift = 64;
constexpr int kExpiredGift = 69;
constexpr std::time_t kAgeOfExpiredGift = 30 * 24h / 1s;
constexpr char kWelcomeMessage[] = "Welcome to the hall! See you at the tables.";

GameServerQueryUserInfoResponse recordOf(const User& user, EnumResult result = RESULT_SUCCESS) {
    GameServerQueryUserInfoResponse record;
    record.set_result(result);
    user.describe(record.mutable_basicuserinfo());

    DetailUserInfo* detail = record.mutable_detailuserinfo();
    detail->set_userid(user.id);
    detail->set_wincount(user.wins);
    detail->set_lostcount(user.losses);
    detail->set_drawcount(0);
    detail->set_gift("");
    detail->set_speakercount(user.horns);
    return record;
}

} // namespace

Accounts::Accounts(World& world, Router& dispatchRouter, Router& gameRouter) : m_world(world) {
    dispatchRouter.route(Command::GameServerListRequest, this, &Accounts::onServerList);
    gameRouter.route(Command::LoginRequest, this, &Accounts::onLogin);
    gameRouter.route(Command::QueryUserInfoRequest, this, &Accounts::onQueryUser);
    gameRouter.route(Command::ModifyUserInfoRequest, this, &Accounts::onChangeProfile);
}

void Accounts::onServerList(Peer& peer, const PB::ClientLoginServerRequestGameServer& request) {
    PB::ClientLoginServerResponseGameServer response;
    response.set_result(request.key() ==
                        seededHashText(request.mac() + buildSettings().serverListKey + request.uuid()));
    if (response.result()) {
        *response.mutable_gametypes() = request.requestgametypelist();
        response.add_gameserverip(kLoopback);
        response.add_gameserverport(m_gamePort);
    }
    peer.send(Command::GameServerListResponse, response);
}

EnumLoginResult Accounts::check(const LoginRequest& request) const {
    if (request.securekey() != seededHashText(request.macaddress() + buildSettings().loginKey + request.deviceid()))
        return kForgedKey;
    if (const auto found = m_accounts.find(request.account()); found != m_accounts.end())
        return found->second.passwordDigest == engine::md5Hex(request.password()) ? LOGIN_RESULT_SUCCESS
                                                                                  : LOGIN_RESULT_WRONG_PASSWORD;
    // The hall forgets its guests when it ends, and one who comes back starts afresh.
    return request.logintype() == LOGIN_TYPE_REGISTERED_USER ? LOGIN_RESULT_ACCOUNT_NOT_EXIST : LOGIN_RESULT_SUCCESS;
}

void Accounts::onLogin(Peer& peer, const LoginRequest& request) {
    LoginResponse response;
    response.set_result(check(request));
    if (response.result() != LOGIN_RESULT_SUCCESS) return peer.send(Command::LoginResponse, response);

    const bool isNew = !m_accounts.contains(request.account());
    if (isNew)
        m_accounts[request.account()] = {&welcomeNewUser(request.nickname()), engine::md5Hex(request.password())};
    User& user = *m_accounts[request.account()].user;
    attach(peer, user);
    m_world.log(fmt::format("User {} has logged in", user.id));

    user.describe(response.mutable_basicuserinfo());
    response.set_isnewuser(isNew);
    response.set_speakercount(user.horns);
    response.set_isfirstlogintoday(m_world.options.offerSignIn && !hasSignedIn(user, m_world.time()));
    response.set_offline2online(user.table != nullptr);
    if (m_world.options.updateOffer != UpdateOffer::None) {
        response.set_channelupdatetype(m_world.options.updateOffer == UpdateOffer::Forced ? CHANNEL_UPDATE_FORCED
                                                                                          : CHANNEL_UPDATE_OPTIONAL);
        response.set_channelupdateurl(m_strStorePage);
    }
    for (const EnumGameType game : kOpenGames) {
        NewGameInfo* info = response.add_newgameinfo();
        info->set_gametype(game);
        info->set_gametypestatus(GAME_TYPE_STATUS_OPEN);
    }
    peer.send(Command::LoginResponse, response);
    // The login screen does not ask for the record, and without it the first table would show no horns.
    peer.send(Command::QueryUserInfoResponse, recordOf(user));
}

void Accounts::attach(Peer& peer, User& user) {
    logOut(peer);
    if (Peer* earlier = user.peer) {
        logOut(*earlier);
        earlier->close();
    }
    if (user.table) user.table->releaseIfIdle(user);
    peer.user = &user;
    user.peer = &peer;
}

void Accounts::logOut(Peer& peer) {
    User* user = std::exchange(peer.user, nullptr);
    if (!user) return;
    user->peer = nullptr;
    if (user->table) user->table->releaseIfIdle(*user);
}

User& Accounts::welcomeNewUser(const std::string& nick) {
    User& user = m_world.addPerson(nick);
    user.horns = kFirstHorns;
    m_world.giveGift(user, kWelcomeGift, true);
    m_world.giveGift(user, kExpiredGift, true).boughtAt -= kAgeOfExpiredGift;

    // The computer players come first among the users.
    auto regular = m_world.users().begin();
    user.unreadMessages.push_back({regular->first, kWelcomeMessage});
    for (int count = 0; count < kFirstFriends; ++count, ++regular) {
        user.friends.insert(regular->first);
        regular->second.friends.insert(user.id);
    }
    user.friendRequests.insert(regular->first);
    return user;
}

void Accounts::onQueryUser(User& user, const GameServerQueryUserInfoRequest& request) {
    const User* found = m_world.findUser(request.userid());
    user.send(Command::QueryUserInfoResponse,
              found ? recordOf(*found) : recordOf({.id = request.userid()}, RESULT_FAILURE));
}

void Accounts::onChangeProfile(User& user, const GameServerModifyUserInfoRequest& request) {
    GameServerModifyUserInfoResponse response;
    response.set_result(RESULT_SUCCESS);
    response.set_userid(user.id);
    for (const PairIntString& change : request.kv()) {
        PairIntString* answer = response.add_kv();
        *answer = change;
        const std::string& text = change.fieldvalue();
        switch (change.fieldname()) {
        case USER_FIELD_NICKNAME: user.nick = text; break;
        // The upload has set the address already, and this is how the client learns it.
        case USER_FIELD_AVATAR_URL: answer->set_fieldvalue(user.avatarUrl); break;
        case USER_FIELD_CUSTOM_AVATAR: user.avatarUrl.clear(); break;
        case USER_FIELD_AVATAR_INDEX: std::from_chars(text.data(), text.data() + text.size(), user.avatarIndex); break;
        default: break;
        }
    }
    user.send(Command::ModifyUserInfoResponse, response);
}

} // namespace localhall
