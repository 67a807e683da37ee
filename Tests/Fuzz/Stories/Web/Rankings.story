step { web { name: "/api/yindurank" body: "{\"result\": 1, \"data\": [{\"userid\": \"7\", \"nickname\": \"Ravi\", \"avatarurl\": \"avatars/a.png\", \"rankvalue\": \"90000\", \"ranktype\": \"1\"}, {\"userid\": \"8\", \"nickname\": \"Meera\", \"avatarurl\": \"\", \"rankvalue\": \"500\", \"ranktype\": \"1\"}]}" } }
step { wait: 1 }
step { web { name: "/avatars/a.png" body: "\211PNG\r\n\032\n\000\000\000\rIHDR\000\000\000\002\000\000\000\002\010\002\000\000\000\375\324\232s\000\000\000\020IDATx\234c8Q\241\001D\014\020\n\000)\356\005\241\214\t\316\210\000\000\000\000IEND\256B`\202" } }
step { wait: 1 }
step { web { name: "/api/check" body: "1" } }
step { wait: 1 }
step { restart { } }
step { wait: 1 }
step { tap: "bn_Login_AsGuest_s01.png" }
step { hall { LoginResponse { Result: 0 BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } SpeakerCount: 5 NewGameInfo { GameType: 257 GameTypeStatus: 0 } NewGameInfo { GameType: 258 GameTypeStatus: 0 } NewGameInfo { GameType: 259 GameTypeStatus: 0 } Offline2Online: false IsFirstLoginToday: 0 IsNewUser: true } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 500001 WinCount: 0 LostCount: 0 DrawCount: 0 Gift: "" SpeakerCount: 5 } } } }
step { hall { GetNotificationResponse { Result: RESULT_SUCCESS SessionID: 0 Notifications { NotificationID: 1 NotificationTitle: "Welcome to Tarrow" NotificationContent: "Your first chips are on the house. Press quick start and we will find you a table." NotificationAddTime: "2024-03-15 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } Notifications { NotificationID: 2 NotificationTitle: "Check in every day" NotificationContent: "Each check-in pays chips, and runs of 5, 10 and 15 days earn a pack on top." NotificationAddTime: "2024-03-14 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } Notifications { NotificationID: 3 NotificationTitle: "The Express Cup" NotificationContent: "Five players, one table, three prizes. The next one is always about to start." NotificationAddTime: "2024-03-13 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } End: true } } }
step { hall { GetAddFriendRequestListResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 0 UserInfos { UserID: 100004 UserNick: "Kabir" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 61200 UserExperience: 1357 Coupon: 0 GameTurnSum: 641 AvatarIndex: 1 Newgiftindex: 0 Newgiftid: 0 } End: true } } }
step { hall { AddFriendRequest { UserIDAdd: 100004 UserIDAdded: 500001 UserInfoAdd { UserID: 100004 UserNick: "Kabir" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 61200 UserExperience: 1357 Coupon: 0 GameTurnSum: 641 AvatarIndex: 1 Newgiftindex: 0 Newgiftid: 0 } } } }
step { hall { GetOfflineMsgResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 0 Msgs { UserIDFrom: 100001 UserIDTo: 500001 Msg: "Welcome to the hall! See you at the tables." UserInfoFrom { UserID: 100001 UserNick: "Priya" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 86400 UserExperience: 357 Coupon: 0 GameTurnSum: 173 AvatarIndex: 7 Newgiftindex: 1 Newgiftid: 42 } } End: true } } }
step { wait: 15 }
step { look { } }
step { wait: 1 }
step { tap: "Charged" }
step { wait: 3 }
step { tap: "Pot" }
