/*
 * Turns a user's record into the messages that tell clients of it, and passes messages on while
 * the user has a peer.
 */
#include "Tools/LocalHall/Core/User.h"

#include "Tools/LocalHall/Core/Peer.h"

#include "ClientGameServer/clientgameserver.pb.h"

namespace localhall {

void User::send(Command command, const google::protobuf::MessageLite& message) const {
    if (peer) peer->send(command, message);
}

void User::addChipsAndTell(Chips change) {
    // Changed first, since the notice carries the new total: 500 chips and a change of -200 are
    // told as -200 and 300.
    chips += change;
    GameServer::GamerServerTotalScoreChanged notice;
    notice.set_userid(id);
    notice.set_totalscorechanged(change);
    notice.set_totalscoreafterchanged(chips);
    notice.set_reason(GameServer::SCORE_REASON_0);
    send(Command::TotalScoreChanged, notice);
}

void User::describe(GameServer::BasicUserInfo* info) const {
    info->set_userid(id);
    info->set_usernick(nick);
    info->set_useravatar(avatarUrl);
    info->set_avatarindex(avatarIndex);
    info->set_usergender(GameServer::GENDER_UNKNOWN);
    info->set_userscore(chips);
    info->set_userexperience(experience);
    info->set_coupon(coupons);
    // Not stored anywhere, so it follows from the two counts.
    info->set_gameturnsum(wins + losses);
    info->set_newgiftid(giftOnShow.id);
    info->set_newgiftindex(giftOnShow.index);
}

} // namespace localhall
