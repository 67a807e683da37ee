step { file { name: "settings.json" content: "{\"UD_KEY_BOOL_BACTIVE\": true, \"UD_KEY_BOOL_MUSIC\": true, \"UD_KEY_BOOL_SOUND\": true, \"UD_KEY_BOOL_SHOWXIAOLABA\": true, \"UD_KEY_DOWNLOAD_AVATAR\": true, \"UD_KEY_INT_LATEST_GAME_TYPE\": 257, \"UD_KEY_STRING_ACTIVITYREADED\": \"1_2\", \"UD_KEY_STRING_NOTICEREADED\": \"1_2\", \"UD_KEY_STRING_ADWALL_VERSION_ON\": \"1\", \"UD_KEY_STR_ACCOUNT\": \"42@social\", \"UD_KEY_STR_DEFAULTLANGUAGE\": \"\", \"UD_KEY_STR_LOGINTYPE\": \"registeredUser\", \"UD_KEY_STR_UNIID\": 1001.0, \"UD_KEY_STR_UNIQUE_HEAD_INDEX\": 3, \"UD_KEY_STR_USERNICKNAME\": \"Asha\", \"UD_KEY_STR_UUID\": \"u\"}" } }
step { wait: 1 }
step { file { name: "credentials.key" content: "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a" } }
step { wait: 1 }
step { file { name: "credentials/cc902681650a8185349827dcdba9d7a0" content: "nnnnnnnnnnnnsecrettttttttttttttttt" } }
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
step { wait: 11 }
step { tap: "bn_MainMenu_Settings.png" }
step { wait: 3 }
step { tap: "bn_InformLayer_Back_s01.png" }
step { wait: 1 }
step { touch { x: 500 y: 20 } }
step { wait: 1 }
step { hall { QueryUserInfoResponse { Result: RESULT_SUCCESS BasicUserInfo { UserID: 500001 UserNick: "Test Phone" UserAvatar: "" UserGender: GENDER_UNKNOWN UserScore: 50000 UserExperience: 0 Coupon: 0 GameTurnSum: 0 AvatarIndex: -1 Newgiftindex: 0 Newgiftid: 0 } DetailUserInfo { UserID: 500001 WinCount: 0 LostCount: 0 DrawCount: 0 Gift: "" SpeakerCount: 5 } } } }
step { wait: 3 }
step { look { } }
