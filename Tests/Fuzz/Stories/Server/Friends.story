step { tap: "bn_Login_AsGuest_s01.png" }
step { hall { LoginResponse { Result: 0 BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } SpeakerCount: 5 NewGameInfo { GameType: 257 GameTypeStatus: 0 } NewGameInfo { GameType: 258 GameTypeStatus: 0 } NewGameInfo { GameType: 259 GameTypeStatus: 0 } Offline2Online: false IsFirstLoginToday: 0 IsNewUser: true } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 500001 WinCount: 0 LostCount: 0 DrawCount: 0 Gift: "" SpeakerCount: 5 } } } }
step { hall { GetNotificationResponse { Result: RESULT_SUCCESS SessionID: 0 Notifications { NotificationID: 1 NotificationTitle: "Welcome to Tarrow" NotificationContent: "Your first chips are on the house. Press quick start and we will find you a table." NotificationAddTime: "2024-03-15 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } Notifications { NotificationID: 2 NotificationTitle: "Check in every day" NotificationContent: "Each check-in pays chips, and runs of 5, 10 and 15 days earn a pack on top." NotificationAddTime: "2024-03-14 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } Notifications { NotificationID: 3 NotificationTitle: "The Express Cup" NotificationContent: "Five players, one table, three prizes. The next one is always about to start." NotificationAddTime: "2024-03-13 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } End: true } } }
step { hall { GetAddFriendRequestListResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 0 UserInfos { UserID: 100004 UserNick: "Kabir" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 61200 UserExperience: 1357 Coupon: 0 GameTurnSum: 641 AvatarIndex: 1 Newgiftindex: 0 Newgiftid: 0 } End: true } } }
step { hall { AddFriendRequest { UserIDAdd: 100004 UserIDAdded: 500001 UserInfoAdd { UserID: 100004 UserNick: "Kabir" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 61200 UserExperience: 1357 Coupon: 0 GameTurnSum: 641 AvatarIndex: 1 Newgiftindex: 0 Newgiftid: 0 } } } }
step { hall { GetOfflineMsgResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 0 Msgs { UserIDFrom: 100001 UserIDTo: 500001 Msg: "Welcome to the hall! See you at the tables." UserInfoFrom { UserID: 100001 UserNick: "Priya" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 86400 UserExperience: 357 Coupon: 0 GameTurnSum: 173 AvatarIndex: 7 Newgiftindex: 1 Newgiftid: 42 } } End: true } } }
step { wait: 11 }
step { tap: "bn_MainMenu_Friends.png" }
step { wait: 1 }
step { hall { GetFriendListResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 1 UserInfos { UserID: 100001 UserNick: "Priya" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 86400 UserExperience: 357 Coupon: 0 GameTurnSum: 173 AvatarIndex: 7 Newgiftindex: 1 Newgiftid: 42 } UserInfos { UserID: 100002 UserNick: "Arjun" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 142300 UserExperience: 801 Coupon: 0 GameTurnSum: 357 AvatarIndex: 0 Newgiftindex: 2 Newgiftid: 35 } UserInfos { UserID: 100003 UserNick: "Meera" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 38900 UserExperience: 861 Coupon: 0 GameTurnSum: 373 AvatarIndex: 8 Newgiftindex: 0 Newgiftid: 0 } End: true } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100001 UserNick: "Priya" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 86400 UserExperience: 357 Coupon: 0 GameTurnSum: 173 AvatarIndex: 7 Newgiftindex: 1 Newgiftid: 42 } DetailUserInfo { UserID: 100001 WinCount: 46 LostCount: 127 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { wait: 5 }
step { touch { x: 335 y: 245 } }
step { wait: 1 }
step { type: "100019" }
step { wait: 1 }
step { tap: "Search" }
step { hall { SearchUserResponse { Result: RESULT_SUCCESS UserID: 100019 BasicUserInfo { UserID: 100019 UserNick: "Dev" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 96800 UserExperience: 417 Coupon: 0 GameTurnSum: 197 AvatarIndex: 2 Newgiftindex: 0 Newgiftid: 0 } } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100019 UserNick: "Dev" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 96800 UserExperience: 417 Coupon: 0 GameTurnSum: 197 AvatarIndex: 2 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 100019 WinCount: 55 LostCount: 142 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { wait: 6 }
step { tap: "bn_Friends_AddFriend_s01.png" }
step { wait: 6 }
step { hall { AcceptFriendRequest { UserIDAccept: 100019 UserIDAccepted: 500001 UserInfoAccept { UserID: 100019 UserNick: "Dev" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 96800 UserExperience: 417 Coupon: 0 GameTurnSum: 197 AvatarIndex: 2 Newgiftindex: 0 Newgiftid: 0 } } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100019 UserNick: "Dev" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 96800 UserExperience: 417 Coupon: 0 GameTurnSum: 197 AvatarIndex: 2 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 100019 WinCount: 55 LostCount: 142 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { wait: 35 }
step { touch { x: 5 y: 5 } }
step { wait: 1 }
step { tap: "bn_PopupWindows_Close_s01.png" }
step { wait: 1 }
step { tap: "bn_MainMenu_MessageCenter.png" }
