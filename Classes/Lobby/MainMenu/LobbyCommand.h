// The numbers of the lobby's commands. The three that open a room list also name that list.
#pragma once

enum LobbyCommand : int {
    kLobbyNoCommand = 0,
    kLobbyMall = 1,
    kLobbyFriends = 2,
    kLobbyMsgCenter = 3,
    kLobbyMyProfile = 4,
    kLobbySettings = 5,
    kLobbyQuickStart = 6,
    kLobbyNormalRooms = 7,
    kLobbyTournaments = 8,
    kLobbySitAndGo = 9,
    kLobbyDailySignIn = 13,
    kLobbyTalkTime = 15,
};

// In place of a room list's number.
inline constexpr int kLobbyMainView = 0;
