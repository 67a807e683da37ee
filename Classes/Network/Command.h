// The number in a packet's envelope that says what it carries. One space serves both directions and the client's own
// events; where a message class is not named after its command, a comment gives it.
#pragma once

#include <cstdint>

enum class Command : uint32_t {
    // Connection events, raised by the network client
    DispatchConnected = 1,
    DispatchClosed = 2,
    RoomConnected = 3,
    RoomClosed = 4,
    TarnwickConnected = 1002,
    TarnwickClosed = 1003,

    // Posts to the network thread that never leave the client
    HostResult = 5, // AndroidJNIResponse
    ConnectDispatch = 6,
    ConnectRoom = 7, // ConnectGameServer
    HeartbeatDue = 8,
    DisconnectRoom = 9,
    ConnectTarnwick = 1001,

    // Pay-order server
    PayOrderRequest = 0x2001,     // REQVorinPayConn
    PayOrderResponse = 0x8002001, // ACKVorinPayConn

    // Dispatch server
    GameServerListRequest = 10001,  // ClientLoginServerRequestGameServer
    GameServerListResponse = 10002, // ClientLoginServerResponseGameServer

    // Login and reconnection
    LoginRequest = 20001,
    LoginResponse = 20002,
    Heartbeat = 20019,             // no body
    Offline2OnlineRequest = 20162, // no body
    Offline2OnlineResponse = 20163,

    // Games, tables and seats
    GetTableListRequest = 20007,
    GetTableListResponse = 20008,
    EnterTableRequest = 20009,
    EnterTableResponse = 20010,
    EnterSeatRequest = 20012,
    EnterSeatResponse = 20013,
    EnterSeatBC = 20014,
    LeaveSeatRequest = 20015,
    LeaveSeatResponse = 20016,
    LeaveSeatBC = 20017,
    LogicData = 20018,
    EnterGameRequest = 20020,
    EnterGameResponse = 20021,
    ModifyTakeInScoreRequest = 20022,
    ModifyTakeInScoreResponse = 20023,
    ModifyTakeInScoreBC = 20024,
    LeaveTableRequest = 20025,
    LeaveTableResponse = 20026,
    QuickStartRequest = 20029,
    QuickStartResponse = 20030,
    ReturnToLobby = 20034, // no body
    LeaveGameRequest = 20037,
    TableChat = 20057,
    KickUserRequest = 20086,     // KickUserFromTableRequest
    TryKickUserRequest = 20088,  // KickUserFromTableRequest
    ChangeTableRequest = 20100,  // no body
    ChangeTableResponse = 20101, // GameServerQuickStartResponse

    // Users
    QueryUserInfoRequest = 20031,
    QueryUserInfoResponse = 20032,
    ModifyUserInfoRequest = 20035,
    ModifyUserInfoResponse = 20036,
    SearchUserRequest = 20051,
    SearchUserResponse = 20052,

    // Friends and private chat
    AddFriendRequest = 20041,
    AcceptFriendRequest = 20042,
    RejectFriendRequest = 20043,
    RemoveFriendRequest = 20044,
    RemoveFriendResponse = 20045,
    RemoveFriendBC = 20046,
    GetAddFriendRequestListRequest = 20047,
    GetAddFriendRequestListResponse = 20048,
    GetFriendListRequest = 20049,
    GetFriendListResponse = 20050,
    SingleChatMsg = 20053,
    GetOfflineMsgRequest = 20054,
    GetOfflineMsgResponse = 20055,
    AcceptFriendResponse = 20056,

    // Chips and rewards
    ChipsBonusInfo = 20033,
    AdWallAddChips = 20039,
    TotalScoreChanged = 20040,
    PresentScoreRequest = 20058,
    PresentScoreResponse = 20059,
    ChangeScoreWithOldConnection = 20070,
    OnlineRewardDefine = 20071,
    OnlineRewardRequest = 20072,
    OnlineRewardResponse = 20073,
    TableRewardPoolInfo = 20076,
    TableReward = 20077,

    // Properties, gifts and thrown expressions
    QueryUserPropertyRequest = 20060,
    QueryUserPropertyResponse = 20061,
    BuyPropertyRequest = 20062,
    BuyPropertyResponse = 20063,
    SellPropertyRequest = 20064,
    SellPropertyResponse = 20065,
    BuyGiftRequest = 20066,
    QueryGiftInfoRequest = 20068,
    SendAnimationEmotionRequest = 20199,
    SendAnimationEmotionResponse = 20200,
    BuyNewGiftRequest = 20201,
    BuyNewGiftResponse = 20202,
    SellNewGiftRequest = 20203,
    SellNewGiftResponse = 20204,
    UseNewGiftRequest = 20205,
    UseNewGiftResponse = 20206,
    QueryUserNewGiftsRequest = 20207,
    QueryUserNewGiftsResponse = 20208,

    // Notices, activities and the horn
    GetNotificationRequest = 20080,
    GetNotificationResponse = 20081,
    GetActivityRequest = 20096,
    GetActivityResponse = 20097,
    BroadcastData = 20102, // ServerClientBroadcastData
    SetBroadcast = 45002,
    XiaoLaBaNotify = 60108,

    // Roulette, exchange and try-luck
    StartRouletteRequest = 20078,
    StartRouletteResponse = 20079,
    StartRouletteNewRequest = 20084,  // StartRouletteRequest
    StartRouletteNewResponse = 20085, // StartRouletteResponse
    ExchangeToolRequest = 20090,
    ExchangeToolResponse = 20091,
    QueryExchangeProductListRequest = 20105,
    QueryExchangeProductListResponse = 20106,
    ExchangeProductRequest = 20107,
    ExchangeProductResponse = 20108,
    QueryTryLuckListRequest = 20109,
    QueryTryLuckListResponse = 20110,
    StartTryLuckRequest = 20111,
    StartTryLuckResponse = 20112,
    QueryCouponChangeHisRequest = 20113,
    QueryCouponChangeHisResponse = 20114,

    // Tasks and missions
    TaskToDoNotify = 20092,
    TaskFinishNotify = 20093,
    QueryMissionRequest = 20103,
    QueryMissionResponse = 20104,
    MissionComplete = 20117,
    GetMissionRewardRequest = 20118,
    GetMissionRewardResponse = 20119,
    MissionIng = 20120,

    // Sign-in map
    GetSignInMapRequest = 20137,
    GetSignInMapResponse = 20138,
    UserSignInRequest = 20139,
    UserSignInResponse = 20140,
    UserSignInRewardNotify = 20141,

    // Daily sign-in
    QuerySignInStatusRequest = 20175,
    QuerySignInStatusResponse = 20176,
    SignInRequest = 20177,
    SignInResponse = 20178,
    GetSignInRewardRequest = 20179,
    GetSignInRewardResponse = 20180,

    // Tournaments
    GetTournamentGameTypeRequest = 20143,
    GetTournamentGameTypeResponse = 20144,
    GetTournamentGameRoomListRequest = 20145,
    GetTournamentGameRoomListResponse = 20146,
    GetTournamentConfigRequest = 20147,
    GetTournamentConfigResponse = 20148,
    GetTournamentPlayerCountRequest = 20149,
    GetTournamentPlayerCountResponse = 20150,
    ApplyTournamentRequest = 20151,
    ApplyTournamentResponse = 20152,
    TournamentApplyUserCountChanged = 20153,
    ExitTournamentRequest = 20154,
    ExitTournamentResponse = 20155,
    TournamentGameStart = 20156,
    TournamentPlacingChanged = 20157,
    TournamentResult = 20158,
    QueryIsUserInTournamentRequest = 20194,
    QueryIsUserInTournamentResponse = 20195,
    AddPreApplyUserRequest = 20197,
    RemovePreApplyUserRequest = 20198,
    TournamentWillStartNotify = 20209,

    // Payment pushes
    PaySuccessNotify = 60008,
    PurchaseInfoChanged = 80101, // no body
};

constexpr uint32_t numberOf(Command command) {
    return static_cast<uint32_t>(command);
}

constexpr bool goesToDispatch(Command command) {
    return numberOf(command) >= 10001 && numberOf(command) <= 20000;
}

constexpr bool goesToGameServer(Command command) {
    return numberOf(command) >= 20001 && numberOf(command) <= 50000;
}

// Events, host results and pay orders: what the dispatch and game servers have no business sending.
constexpr bool isClientsOwn(Command command) {
    return numberOf(command) < 10001 || command == Command::PayOrderResponse;
}
