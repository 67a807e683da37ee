step { web { name: "/ylgift/newgift" body: "[{\"giftid\": 1, \"price\": 100, \"validday\": 3, \"discount\": 80}, {\"giftid\": 2, \"price\": 200, \"validday\": 3, \"discount\": 80}, {\"giftid\": 3, \"price\": 300, \"validday\": 3, \"discount\": 80}]" } }
step { wait: 1 }
step { web { name: "/ylgift/animation" body: "[{\"id\": 1, \"price\": 100}, {\"id\": 2, \"price\": 100}]" } }
step { wait: 1 }
step { tap: "bn_Login_AsGuest_s01.png" }
step { hall { LoginResponse { Result: 0 BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } SpeakerCount: 5 NewGameInfo { GameType: 257 GameTypeStatus: 0 } NewGameInfo { GameType: 258 GameTypeStatus: 0 } NewGameInfo { GameType: 259 GameTypeStatus: 0 } Offline2Online: false IsFirstLoginToday: 0 IsNewUser: true } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 500001 WinCount: 0 LostCount: 0 DrawCount: 0 Gift: "" SpeakerCount: 5 } } } }
step { hall { GetNotificationResponse { Result: RESULT_SUCCESS SessionID: 0 Notifications { NotificationID: 1 NotificationTitle: "Welcome to Tarrow" NotificationContent: "Your first chips are on the house. Press quick start and we will find you a table." NotificationAddTime: "2024-03-15 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } Notifications { NotificationID: 2 NotificationTitle: "Check in every day" NotificationContent: "Each check-in pays chips, and runs of 5, 10 and 15 days earn a pack on top." NotificationAddTime: "2024-03-14 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } Notifications { NotificationID: 3 NotificationTitle: "The Express Cup" NotificationContent: "Five players, one table, three prizes. The next one is always about to start." NotificationAddTime: "2024-03-13 12:00:00" NotificationType: NOTIFICATION_TYPE_NORMAL } End: true } } }
step { hall { GetAddFriendRequestListResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 0 UserInfos { UserID: 100004 UserNick: "Kabir" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 61200 UserExperience: 1357 Coupon: 0 GameTurnSum: 641 AvatarIndex: 1 Newgiftindex: 0 Newgiftid: 0 } End: true } } }
step { hall { AddFriendRequest { UserIDAdd: 100004 UserIDAdded: 500001 UserInfoAdd { UserID: 100004 UserNick: "Kabir" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 61200 UserExperience: 1357 Coupon: 0 GameTurnSum: 641 AvatarIndex: 1 Newgiftindex: 0 Newgiftid: 0 } } } }
step { hall { GetOfflineMsgResponse { Result: RESULT_SUCCESS UserID: 500001 SessionID: 0 Msgs { UserIDFrom: 100001 UserIDTo: 500001 Msg: "Welcome to the hall! See you at the tables." UserInfoFrom { UserID: 100001 UserNick: "Priya" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 86400 UserExperience: 357 Coupon: 0 GameTurnSum: 173 AvatarIndex: 7 Newgiftindex: 1 Newgiftid: 42 } } End: true } } }
step { wait: 11 }
step { tap: "bn_mainmenu_rightui-0.png" }
step { hall { QuickStartResponse { Result: RESULT_SUCCESS TableInfo { GameType: GAME_TYPE_TARROW_NORMAL TableID: 1 SeatCount: 5 TableUserInfo { SeatID: 0 BasicInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } TakeInScore: 50000 } TableUserInfo { SeatID: 3 BasicInfo { UserID: 100019 UserNick: "Dev" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 96800 UserExperience: 417 Coupon: 0 GameTurnSum: 197 AvatarIndex: 2 Newgiftindex: 0 Newgiftid: 0 } TakeInScore: 96800 } TableUserInfo { SeatID: 4 BasicInfo { UserID: 100020 UserNick: "Pooja" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 184600 UserExperience: 363 Coupon: 0 GameTurnSum: 171 AvatarIndex: 9 Newgiftindex: 0 Newgiftid: 0 } TakeInScore: 184600 } Serialized: "\010d\020\024\030\320\017 \200\031(\200\310\0010\004" } } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 500001 WinCount: 0 LostCount: 0 DrawCount: 0 Gift: "" SpeakerCount: 5 } } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100019 UserNick: "Dev" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 96800 UserExperience: 417 Coupon: 0 GameTurnSum: 197 AvatarIndex: 2 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 100019 WinCount: 55 LostCount: 142 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 100020 UserNick: "Pooja" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 184600 UserExperience: 363 Coupon: 0 GameTurnSum: 171 AvatarIndex: 9 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 100020 WinCount: 48 LostCount: 123 DrawCount: 0 Gift: "" SpeakerCount: 0 } } } }
step { wait: 3 }
step { hall { LogicData { GameStart { Dealer: 0 GameingSeatID: [0, 3, 4] GameScore { SeatID: 0 ScoreAdd: 100 } GameScore { SeatID: 3 ScoreAdd: 100 } GameScore { SeatID: 4 ScoreAdd: 100 } } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 3 CurrentFilter: 11 ScoreToAddMin: 100 ScoreToAddMax: 200 } } } }
step { wait: 8 }
step { touch { x: 206 y: 105 } }
step { wait: 6 }
step { touch { x: 230 y: 215 } }
step { wait: 1 }
step { tap: "Buy gift" }
step { wait: 1 }
step { hall { LogicData { AddScore { SeatID: 3 Score: 100 MingPai: false Allin: false } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 4 CurrentFilter: 11 ScoreToAddMin: 100 ScoreToAddMax: 200 } } } }
step { wait: 5 }
step { touch { x: 537 y: 161 } }
step { wait: 2 }
step { hall { LogicData { LookCard { SeatID: 4 } } } }
step { wait: 2 }
step { hall { LogicData { AddScore { SeatID: 4 Score: 400 MingPai: true Allin: false } } } }
step { hall { LogicData { ChangeCurrentUser { CurrentUser: 0 CurrentFilter: 11 ScoreToAddMin: 200 ScoreToAddMax: 400 } } } }
step { wait: 1 }
step { tap: "Expression" }
step { wait: 3 }
step { touch { x: 150 y: 215 } }
