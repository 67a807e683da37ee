step { tap: "bn_Login_AsGuest_s01.png" }
step { hall { LoginResponse { Result: 0 BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } SpeakerCount: 5 NewGameInfo { GameType: 257 GameTypeStatus: 0 } NewGameInfo { GameType: 258 GameTypeStatus: 0 } NewGameInfo { GameType: 259 GameTypeStatus: 0 } Offline2Online: false IsFirstLoginToday: 0 IsNewUser: true } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 500001 WinCount: 0 LostCount: 0 DrawCount: 0 Gift: "" SpeakerCount: 5 } } } }
step { hall { GetNotificationResponse { Result: RESULT_SUCCESS SessionID: 0 Notifications { NotificationID: 1 NotificationTitle: "Welcome to Tarrow" NotificationContent: "Your first chips are on the house. Press quick start and we will find you a table." NotificationAddTime: "2024-03-15 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } Notifications { NotificationID: 2 NotificationTitle: "Check in every day" NotificationContent: "Each check-in pays chips, and runs of 5, 10 and 15 days earn a pack on top." NotificationAddTime: "2024-03-14 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } Notifications { NotificationID: 3 NotificationTitle: "The Express Cup" NotificationContent: "Five players, one table, three prizes. The next one is always about to start." NotificationAddTime: "2024-03-13 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } End: true } } }
step { hall { GetAddFriendRequestListResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 0 UserInfos { UserID: 100004 UserNick: "Kabir" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 61200 UserExperience: 1357 Coupon: 0 GameTurnSum: 641 AvatarIndex: 1 Newgiftindex: 0 Newgiftid: 0 } End: true } } }
step { hall { AddFriendRequest { UserIDAdd: 100004 UserIDAdded: 500001 UserInfoAdd { UserID: 100004 UserNick: "Kabir" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 61200 UserExperience: 1357 Coupon: 0 GameTurnSum: 641 AvatarIndex: 1 Newgiftindex: 0 Newgiftid: 0 } } } }
step { hall { GetOfflineMsgResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 0 Msgs { UserIDFrom: 100001 UserIDTo: 500001 Msg: "Welcome to the hall! See you at the tables." UserInfoFrom { UserID: 100001 UserNick: "Priya" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 86400 UserExperience: 357 Coupon: 0 GameTurnSum: 173 AvatarIndex: 7 Newgiftindex: 1 Newgiftid: 42 } } End: true } } }
step { wait: 11 }
step { tap: "bn_mainmenu_rightui-3.png" }
step { hall { EnterGameResponse { Result: RESULT_SUCCESS GameType: GAME_TYPE_TARROW_SIT_AND_GO Serialized: "\n\016\010\304\023\020\350\007\030\234\003(\0050\350\007\n\016\010\220N\020\240\037\030\211\002(\0050\240\037\n\017\010\250\303\001\020\220N\030\224\001(\0050\220N\n\020\010\240\215\006\020\300\270\002\030G(\0050\300\270\002\n\020\010\220\241\017\020\240\215\006\030\"(\0050\240\215\006\n\020\010\240\302\036\020\300\232\014\030\014(\0050\300\232\014" } } }
step { wait: 9 }
step { touch { x: 117 y: 200 } }
step { hall { QuickStartResponse { Result: RESULT_SUCCESS TableInfo { GameType: GAME_TYPE_TARROW_SIT_AND_GO TableID: 1 SeatCount: 5 TableUserInfo { SeatID: 0 BasicInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 49000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } TakeInScore: 3000 } Serialized: "\0102\020\024\030\000 \300\014(\200d0\004" } } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 49000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 500001 WinCount: 0 LostCount: 0 DrawCount: 0 Gift: "" SpeakerCount: 5 } } } }
step { wait: 1 }
step { hall { EnterSeatBC { BasicUserInfo { UserID: 100016 UserNick: "Kavya" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 24200 UserExperience: 328 Coupon: 0 GameTurnSum: 144 AvatarIndex: 7 Newgiftindex: 0 Newgiftid: 0 } TableID: 1 SeatID: 1 ScoreTakeIn: 3000 } } }
step { wait: 1 }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100016 UserNick: "Kavya" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 24200 UserExperience: 328 Coupon: 0 GameTurnSum: 144 AvatarIndex: 7 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 100016 WinCount: 46 LostCount: 98 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { wait: 3 }
step { hall { EnterSeatBC { BasicUserInfo { UserID: 100012 UserNick: "Neha" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 33400 UserExperience: 241 Coupon: 0 GameTurnSum: 117 AvatarIndex: 12 Newgiftindex: 8 Newgiftid: 62 } TableID: 1 SeatID: 2 ScoreTakeIn: 3000 } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100012 UserNick: "Neha" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 33400 UserExperience: 241 Coupon: 0 GameTurnSum: 117 AvatarIndex: 12 Newgiftindex: 8 Newgiftid: 62 } DetailUserInfo { UserID: 100012 WinCount: 31 LostCount: 86 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { wait: 2 }
step { hall { EnterSeatBC { BasicUserInfo { UserID: 100014 UserNick: "Tara" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 268000 UserExperience: 1570 Coupon: 0 GameTurnSum: 682 AvatarIndex: 13 Newgiftindex: 0 Newgiftid: 0 } TableID: 1 SeatID: 3 ScoreTakeIn: 3000 } } }
step { wait: 1 }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100014 UserNick: "Tara" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 268000 UserExperience: 1570 Coupon: 0 GameTurnSum: 682 AvatarIndex: 13 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 100014 WinCount: 222 LostCount: 460 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { wait: 3 }
step { hall { EnterSeatBC { BasicUserInfo { UserID: 100029 UserNick: "Yusuf" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 327200 UserExperience: 1596 Coupon: 0 GameTurnSum: 728 AvatarIndex: 0 Newgiftindex: 18 Newgiftid: 28 } TableID: 1 SeatID: 4 ScoreTakeIn: 3000 } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100029 UserNick: "Yusuf" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 327200 UserExperience: 1596 Coupon: 0 GameTurnSum: 728 AvatarIndex: 0 Newgiftindex: 18 Newgiftid: 28 } DetailUserInfo { UserID: 100029 WinCount: 217 LostCount: 511 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { wait: 4 }
step { hall { LogicData { GameStart { Dealer: 0 GameingSeatID: [0, 1, 2, 3, 4] GameScore { SeatID: 0 ScoreAdd: 50 } GameScore { SeatID: 1 ScoreAdd: 50 } GameScore { SeatID: 2 ScoreAdd: 50 } GameScore { SeatID: 3 ScoreAdd: 50 } GameScore { SeatID: 4 ScoreAdd: 50 } } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 1 CurrentFilter: 11 ScoreToAddMin: 50 ScoreToAddMax: 100 } } } }
step { wait: 27 }
step { hall { LogicData { AddScore { SeatID: 1 Score: 50 MingPai: false Allin: false } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 2 CurrentFilter: 11 ScoreToAddMin: 50 ScoreToAddMax: 100 } } } }
step { wait: 11 }
step { hall { LogicData { LookCard { SeatID: 2 } } } }
step { wait: 6 }
step { hall { LogicData { AddScore { SeatID: 2 Score: 100 MingPai: true Allin: false } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 3 CurrentFilter: 11 ScoreToAddMin: 50 ScoreToAddMax: 100 } } } }
step { wait: 10 }
step { hall { LogicData { AddScore { SeatID: 3 Score: 50 MingPai: false Allin: false } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 4 CurrentFilter: 11 ScoreToAddMin: 50 ScoreToAddMax: 100 } } } }
step { wait: 7 }
step { hall { LogicData { AddScore { SeatID: 4 Score: 50 MingPai: false Allin: false } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 0 CurrentFilter: 11 ScoreToAddMin: 50 ScoreToAddMax: 100 } } } }
step { wait: 5 }
step { tap: "PACK" }
step { hall { LogicData { GiveUp { SeatID: 0 } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 1 CurrentFilter: 11 ScoreToAddMin: 50 ScoreToAddMax: 100 } } } }
step { wait: 4 }
step { hall { LogicData { LookCard { SeatID: 1 } } } }
step { wait: 4 }
step { hall { LogicData { AddScore { SeatID: 1 Score: 200 MingPai: true Allin: false } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 2 CurrentFilter: 19 ScoreToAddMin: 200 ScoreToAddMax: 400 } } } }
step { wait: 7 }
step { hall { LogicData { GiveUp { SeatID: 2 } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 3 CurrentFilter: 11 ScoreToAddMin: 100 ScoreToAddMax: 200 } } } }
step { wait: 4 }
step { hall { LogicData { AddScore { SeatID: 3 Score: 100 MingPai: false Allin: false } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 4 CurrentFilter: 11 ScoreToAddMin: 100 ScoreToAddMax: 200 } } } }
