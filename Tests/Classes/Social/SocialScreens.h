// What the tests of the social screens have in common.
#pragma once

#include "ClientGameServer/clientgameserver.pb.h"
#include "Platform/Engine/Engine.h"

inline constexpr char kCloseButton[] = "bn_PopupWindows_Close_s01.png";
inline constexpr char kAddButton[] = "bn_Friends_AddFriend_s01.png";
inline constexpr engine::Point kOutside{20, 160};
// Where the lobby's bar shows my head, which opens my profile.
inline constexpr engine::Point kMyCornerOfTheLobby{500, 20};
inline constexpr double kFadeSeconds = 0.3;
inline constexpr engine::Color kPhotoColor{20, 200, 220};

// Just inside the upper left corner of a head: a photo shows there unless a round mask cuts it away.
inline engine::Point cornerOf(const engine::Rect& head) {
    return {head.left() + 2, head.top() - 2};
}

// The hall's answer to a query about the user.
inline GameServer::GameServerQueryUserInfoResponse recordOf(const GameServer::BasicUserInfo& user, uint32_t wins,
                                                            uint32_t losses, uint32_t draws) {
    GameServer::GameServerQueryUserInfoResponse response;
    response.set_result(GameServer::RESULT_SUCCESS);
    *response.mutable_basicuserinfo() = user;
    GameServer::DetailUserInfo& detail = *response.mutable_detailuserinfo();
    detail.set_userid(user.userid());
    detail.set_wincount(wins);
    detail.set_lostcount(losses);
    detail.set_drawcount(draws);
    detail.set_gift("");
    detail.set_speakercount(0);
    return response;
}
