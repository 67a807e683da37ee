/*
 * Builds bounded copies of server records by starting from an empty message and carrying over
 * chosen fields one by one. Whatever is not named here, unknown fields included, is therefore left
 * behind without having to be removed. Numbers are copied as they are, since their size is fixed,
 * while each text goes through shownPart or wholeLink. A friend request holds a user record, which
 * goes through keptUser in its turn.
 */
#include "Classes/State/KeptRecords.h"

#include "Classes/State/KeptText.h"

using namespace GameServer;

namespace {

// Each field is set only if the server sent it, so that has_ answers the same for the copy as for
// the source. Setting it regardless would pass a default off as a sent value, and a reader such as
// SuserFullInfo::fillBasic would overwrite the VIP level it holds. A number added to the schema is
// lost here until it gets a line of its own.
void keepNumbers(const BasicUserInfo& user, BasicUserInfo& kept) {
    if (user.has_userid()) kept.set_userid(user.userid());
    if (user.has_usergender()) kept.set_usergender(user.usergender());
    if (user.has_userscore()) kept.set_userscore(user.userscore());
    if (user.has_userexperience()) kept.set_userexperience(user.userexperience());
    if (user.has_viplevel()) kept.set_viplevel(user.viplevel());
    if (user.has_yuanbaocount()) kept.set_yuanbaocount(user.yuanbaocount());
    if (user.has_coupon()) kept.set_coupon(user.coupon());
    if (user.has_gameturnsum()) kept.set_gameturnsum(user.gameturnsum());
    if (user.has_continuouswintime()) kept.set_continuouswintime(user.continuouswintime());
    if (user.has_totalbuy()) kept.set_totalbuy(user.totalbuy());
    if (user.has_totalgameturnsum()) kept.set_totalgameturnsum(user.totalgameturnsum());
    if (user.has_rewardgameturnsum()) kept.set_rewardgameturnsum(user.rewardgameturnsum());
    if (user.has_totalgift()) kept.set_totalgift(user.totalgift());
    if (user.has_fishweaponcurlevel()) kept.set_fishweaponcurlevel(user.fishweaponcurlevel());
    if (user.has_bulletcount()) kept.set_bulletcount(user.bulletcount());
    if (user.has_fishquestcompletecount()) kept.set_fishquestcompletecount(user.fishquestcompletecount());
    if (user.has_coupontotalgiven()) kept.set_coupontotalgiven(user.coupontotalgiven());
    if (user.has_scorewinfromrobot()) kept.set_scorewinfromrobot(user.scorewinfromrobot());
    if (user.has_servicefee()) kept.set_servicefee(user.servicefee());
    if (user.has_avatarindex()) kept.set_avatarindex(user.avatarindex());
    if (user.has_cansaiquan()) kept.set_cansaiquan(user.cansaiquan());
    if (user.has_totalexchangevalue()) kept.set_totalexchangevalue(user.totalexchangevalue());
    if (user.has_firstbuystatus()) kept.set_firstbuystatus(user.firstbuystatus());
    if (user.has_newgiftindex()) kept.set_newgiftindex(user.newgiftindex());
    if (user.has_newgiftid()) kept.set_newgiftid(user.newgiftid());
}

// The nested messages are taken apart as well, since assigning them whole would bring their
// unknown fields along.
void keepNestedNumbers(const BasicUserInfo& user, BasicUserInfo& kept) {
    if (user.has_zorezazozuuserinfo()) {
        const ZorezAzozuUserInfo& games = user.zorezazozuuserinfo();
        // Calling mutable_ creates the nested message and marks it as present, so it must stay
        // inside the has_ test. A nested message that was sent empty is present and empty in the
        // copy too.
        ZorezAzozuUserInfo& keptGames = *kept.mutable_zorezazozuuserinfo();
        if (games.has_zorezazozumaxwinscoresinglegame()) {
            keptGames.set_zorezazozumaxwinscoresinglegame(games.zorezazozumaxwinscoresinglegame());
        }
        if (games.has_zorezazozuavatarindex()) keptGames.set_zorezazozuavatarindex(games.zorezazozuavatarindex());
    }
    if (user.has_avatarframeinfo()) {
        const AvatarFrameInfo& frames = user.avatarframeinfo();
        AvatarFrameInfo& keptFrames = *kept.mutable_avatarframeinfo();
        if (frames.has_kingframelevel()) keptFrames.set_kingframelevel(frames.kingframelevel());
        if (frames.has_wealthframelevel()) keptFrames.set_wealthframelevel(frames.wealthframelevel());
    }
}

} // namespace

BasicUserInfo keptUser(const BasicUserInfo& user) {
    BasicUserInfo kept;
    keepNumbers(user, kept);
    keepNestedNumbers(user, kept);
    if (user.has_usernick()) kept.set_usernick(shownPart(user.usernick()));
    // A link of exactly kMostKeptTextBytes is kept; one byte more gives an empty string, with the
    // field still set. Readers must therefore test for an empty link, not only for has_useravatar.
    if (user.has_useravatar()) kept.set_useravatar(wholeLink(user.useravatar()));
    return kept;
}

SingleChatMsg keptLine(const SingleChatMsg& line) {
    SingleChatMsg kept;
    if (line.has_useridfrom()) kept.set_useridfrom(line.useridfrom());
    if (line.has_useridto()) kept.set_useridto(line.useridto());
    if (line.has_msg()) kept.set_msg(shownPart(line.msg()));
    // The time stamp is a text in this schema, so it needs a bound like the message itself.
    if (line.has_timestamp()) kept.set_timestamp(shownPart(line.timestamp()));
    return kept;
}

AddFriendRequest keptRequest(const AddFriendRequest& request) {
    AddFriendRequest kept;
    if (request.has_useridadd()) kept.set_useridadd(request.useridadd());
    if (request.has_useridadded()) kept.set_useridadded(request.useridadded());
    if (request.has_reason()) kept.set_reason(shownPart(request.reason()));
    // Assigning the asker's record directly would let its lists and long texts into the message
    // centre.
    if (request.has_userinfoadd()) *kept.mutable_userinfoadd() = keptUser(request.userinfoadd());
    return kept;
}
