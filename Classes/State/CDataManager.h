// The client's data model: what the servers last said, kept for longer than a screen lives.
// The receiver writes it and the screens read it, on the GL thread only. One source for each subject.
//
// A hall may send anything, as often as it likes, so every list and map that keeps what a server sends has a bound
// on its entries, said beside it with what goes at the bound, and keeps each text only as far as a label lays it out:
// 16 KiB at most (KeptText.h). The worst case of each is worked out there too; none comes near 64 MiB, and no message
// costs work in proportion to all that is held. Records that each answer replaces (my user, the sign-in map, the
// copies of the last answers) hold one answer each, and an answer is at most a frame of 4 MiB.
#pragma once

#include "Classes/Network/Command.h"
#include "Classes/State/AccountInfo.h"
#include "Classes/State/AwaitedAnswers.h"
#include "Classes/State/GameTypes.h"
#include "Classes/State/SActivityMsg.h"
#include "Classes/State/SChatMsg.h"
#include "Classes/State/SSysNoticeMsg.h"
#include "Classes/State/SuserFullInfo.h"
#include "Classes/State/TournamentGameInfoRecord.h"
#include "Classes/State/TournamentGameRoomInfo.h"
#include "Classes/State/XiaolabaHistoryItem.h"
#include "ClientGameServer/Tarrow.pb.h"
#include "ClientGameServer/clientgameserver.pb.h"
#include "ClientGameServer/slots.pb.h"
#include "ClientLoginServer/clientloginserver.pb.h"
#include "Platform/Engine/Core/Geometry.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace SignIn {
class GetUserCurrentSignInMapResponse;
class UserSignInResponse;
} // namespace SignIn

class CDataManager {
public:
    static constexpr int32_t kNoLevel = -1;

    static CDataManager* sharedDataManager();
    bool init();

    // Small lookups
    bool isValidWords(const std::string& text) const;
    std::string getCardTypeWithCardCode(int32_t code) const;
    // The position of the room with that base score among the rooms of the current game type.
    int32_t getGameLevelWithBaseScore(uint64_t baseScore) const;
    std::string onRequestMallVersion();

    // The mall does this work itself.
    void requestChipProductData() {}
    void requestToolsProductData() {}
    void requestVIPProductData() {}
    void purchaseGameChip(const std::string&, const std::string&, int64_t) {}
    int32_t GetGameInfoSize() const { return 0; }

    // My user
    bool isMe(uint64_t userID) const { return userID == m_MyUserInfo.m_uUserID; }
    // My total changes only through these, whatever message or screen changes it, and each change tells every screen
    // that shows my chips: they draw from NOTIFICATION_TOTAL_TOLD once a frame, however many changes it brings. A
    // total that the hall tells as its message arrives holds all that it sent before, the records that the table has
    // kept and may still have to play (NetworkMsgReceiver): it is marked with the newest, whose charges and settles
    // then leave it standing. What the hall says I gained or lost changes it as it stands.
    void tellMyTotal(int64_t total);
    void gainMyScore(int64_t amount);
    void loseMyScore(int64_t amount);
    // Also empties the friends and the message centre when the user is not the one who was logged in before.
    void InitMyUserInfo(const GameServer::LoginResponse& response);
    // A notice that tells a user's total marks it, at my table too, as it marks mine (above).
    void ModifyMyUserInfo(const GameServer::GamerServerTotalScoreChanged& change);
    void ModifyMyUserInfo(const GameServer::TableReward& reward);
    void ModifyMyUserInfo(const GameServer::OnlineRewardResponse& reward);
    void ModifyMyUserInfo(const GameServer::GameServerModifyUserInfoResponse& response);
    void DeleteMyspeakerCount(const GameServer::GameServerSetBroadcast& broadcast);
    void UpdateMyTableUserInfo(const MiddleLayerServer::PaySuccessNotify& purchase);

    // Who sits at my table. Every user who sits down is looked up with a user-info query. A description of the table
    // or of a user who sits down that the table plays comes from one of its records (see the scores below): a total
    // that the hall has told since then stands.
    void InitTableUserInfo(const GameServer::TableInfo& table, uint64_t record = kAfterEveryNotice);
    void UpdateMyTableUserInfo(const GameServer::GameServerEnterSeatResponse& response);
    void UpdateMyTableUserInfo(const GameServer::GameServerEnterSeatBC& broadcast, uint64_t record = kAfterEveryNotice);
    void UpdateMyTableUserInfo(const GameServer::GameServerLeaveSeatResponse& response);
    void UpdateMyTableUserInfo(const GameServer::GameServerLeaveSeatBC& broadcast);
    void UpdateMyTableUserInfo(const GameServer::GameServerLeaveTableResponse& response);
    void UpdateMyTableUserInfo(bool disconnected);
    // One of the seats that my table's description counts, and no more than are kept, so that a table that claims
    // more seats cannot fill the records with seats that no one can see and leave none for a real one.
    bool isSeatOfMyTable(int32_t seat) const {
        return seat >= 0 && seat < m_iSeatCount && seat < static_cast<int32_t>(kMostTableSeats);
    }
    SuserFullInfo GetMyTableUserInfoBySeatID(int32_t seat) const;
    std::string GetMyTableUserNickNameBySeatID(int32_t seat) const;
    int32_t GetMyTableSeatIdByUserId(uint64_t userID) const;
    void UpdateAvatarNewGiftIdByUserId(uint64_t userID, int32_t giftID, uint64_t giftIndex);

    // Scores at my table. Those that take a seat return its new value, and do nothing but return 0 for an empty one.
    // The record that a result, a bonus, a prize or a charge comes from is the table's (NetworkMsgReceiver): a user's
    // total that the hall has told since then holds it already, and stands. By default it came after every notice.
    static constexpr uint64_t kAfterEveryNotice = std::numeric_limits<uint64_t>::max();
    void UpdateMyTableUserInfo(const Tarrow::TarrowServerGameStop& stop, uint64_t record = kAfterEveryNotice);
    // A login bonus tells the total as it arrives, as a notice of a total does; any other is played by the table.
    void UpdateMyTableUserInfo(const GameServer::ChipsBonusInfo& bonus, uint64_t record = kAfterEveryNotice);
    // A sit-and-go's prize, which goes to my own record.
    void UpdateMyTableUserInfo(const Tarrow::TarrowTournamentResult& result, uint64_t record = kAfterEveryNotice);
    void ModifyUserTotalScore(const GameServer::GameServerPresentScoreResponse& present);
    int64_t ModifyUserTotalScore(int64_t amountSpent, int32_t seat, uint64_t record = kAfterEveryNotice);
    int64_t ModifyUserTakeinLeftScore(int64_t amountStaked, int32_t seat);
    int64_t ModifyUserTakeinScore(uint64_t score, int32_t seat);
    int64_t ModifyUserScoreUsedThisTrun(int64_t score, int32_t seat);
    void ClearTableScoreUsedThisTurn();
    int64_t GetUserTotalScore(int32_t seat) const;
    void GetUserTakeinLeftScoreBySeatID(int32_t seat, int64_t& takeInLeft, int64_t& usedThisTurn) const;

    // Users looked up. An answer about me tells my total (above).
    void UpdateMyTableUserInfo(const GameServer::GameServerQueryUserInfoResponse& response);
    // Searches my table, then the users looked up; never my own record.
    bool GetUserFullInfo(uint64_t userID, SuserFullInfo& user) const;
    // For a user whom a list shows: asks for his record unless it is held or already asked for, so that a list that
    // is drawn again and again does not ask again and again.
    void lookUpUser(uint64_t userID);

    // Properties of users
    void add_property_for_uid(uint64_t userID, const GameServer::PropertyInfo& property);
    void remove_properties_for_uid(uint64_t userID);
    int32_t get_property_count_for_uid(uint64_t userID) const;
    bool get_property_by_index_for_uid(uint64_t userID, int32_t index, GameServer::PropertyInfo& property) const;

    // Rooms of the normal and the sit-and-go game
    void InitGameInfo(const GameServer::GameServerEnterGameResponse& response);
    void addVEZEnterGameResponse(GameServer::EnumGameType gameType, const Tarrow::TarrowEnterGameResponse& rooms);

    // Tournament rooms. A list replaces the rooms of its own game type and kind only.
    void SetSupportTournamentGameRoomList(const Tournament::GetTournamentGameRoomListResponse& list);
    std::vector<TournamentRoomPtr> GetSupportTournamentGameRoomList(int32_t gameType) const;
    TournamentRoomPtr GetTournamentGameRoomConfig(int32_t gameType, int32_t kind, int32_t roomID) const;
    int32_t GetTournamentRoomPlayerCount(int32_t gameType, int32_t kind, int32_t roomID) const;
    void UpdateTournamentGameRoomConfig(const Tournament::GetTournamentConfigResponse& response);
    void UpdateTournamentRoomPlayerCount(const Tournament::GetTournamentPlayerCountResponse& response);
    void UpdateApplyTournamentGamePlayerCount(const Tournament::TournamentApplyUserCountChanged& change);
    void UpdateTournamentRoomIsApply(const Tournament::QueryIsUserInTournamentResponse& response);
    void UpdateTournamentRoomIsApply(const Tournament::ApplyTournamentResponse& response);
    void UpdateTournamentRoomIsApply(const Tournament::ExitTournamentResponse& response);

    // The tournament game that I play
    void SetCurrentTournamentGameInfo(const Tournament::TournamentGameStart& start);
    void InitTournamentGameInfo(const GameServer::ClientGameServerOffline2OnlineResponse* response);
    void UpdatePlacing(std::vector<uint64_t> placing);
    TournamentRoomPtr GetTournamentCurrentRoomInfo() const;
    int32_t GetMyPlacing() const; // from 1; 0 for none

    // The sign-in map
    void updateSignInMap(const SignIn::GetUserCurrentSignInMapResponse& response);
    void updateUserSignInInfo(const SignIn::UserSignInResponse& response);
    void CheckSignInMapAndRequest();

    // System notices
    void addSystemNoticeMsg(const SSysNoticeMsg& notice);
    void addNormalSysNoticeMsg(const SSysNoticeMsg& notice);
    void addImportantSysNoticeMsg(const SSysNoticeMsg& notice);
    void sortSystemNoticeMsg();
    void sortImportantSystemNoticeMsg();
    static bool cmpSystemNoticeMsg(const SSysNoticeMsg& first, const SSysNoticeMsg& second);
    bool isExsitSystemNoticeMsg(uint64_t id) const;
    void deleteSystemNoticeMsg(uint64_t id);
    void cleanSystemNoticeMsg();
    bool isNoticeReaded(uint64_t id) const;
    bool isAllNoticeReaded() const;
    void rememberNoticeReaded(uint64_t id);
    void writeNoticeReaded() const;
    void loadNoticeReaded();
    void cleanNonexistentSystemNoticeRecord();

    // Activities
    void addActivityMsg(const SActivityMsg& activity);
    void sortActivityMsg();
    void sortImportantActivityMsg();
    static bool cmpActivityMsg(const SActivityMsg& first, const SActivityMsg& second);
    bool isExsitActivityMsg(uint64_t id) const;
    void deleteActivityMsg(uint64_t id);
    void cleanActivityMsg();
    bool isActivityReaded(uint64_t id) const;
    bool isAllActivityReaded() const;
    void rememberActivityReaded(uint64_t id);
    void writeActivityReaded() const;
    void loadActivityReaded();
    void cleanNonexistentActivityRecord();

    // The horn and the table chat
    void appendNewRecievedXiaolaba(const XiaolabaHistoryItem& item);
    engine::Size getXiaolabaLabelSizeAtIndex(uint32_t) const { return {}; }
    void InitQuickChatVoice();
    // A typed line is at most this long on the wire; one from a server that sends more is cut to it.
    static constexpr std::size_t kMostTypedChatBytes = 64;
    // A typed line, cut between two characters to its first kMostTypedChatBytes, or the words of a quick phrase;
    // empty for anything else.
    std::string textOfTableChat(const GameServer::GameServerTableChat& chat) const;
    // Files a typed line or a quick phrase; false when the chat gives no text to keep.
    bool appendTableChat(const GameServer::GameServerTableChat& chat);

    // Saved accounts. A name too long for its field is not recorded, and neither is such a password.
    void getaccountinfofromxml();
    void changeaccountinfo(const std::string& account, const std::string& protectedPassword);
    void setaccountinfotoxml() const;
    void deleteoneinfo(const std::string& account, int32_t index);
    void setRemember(bool remember) { m_bRememberPassword = remember; }

    // The connection
    bool m_bConnected = false; // to the game server
    bool m_bLoggedIn = false;
    bool m_bLogoutAsked = false;
    std::atomic<bool> m_bLocalGame = false; // the one member that other threads read

    // The device
    bool m_bDownloadAvatar = true;
    std::string m_strPhoneNoAndProvider;
    std::string m_strDeviceVersion;
    std::string m_strOSVersion;
    std::string m_strDistriChannelID;
    std::string m_strDistriChannelIDNew;
    std::string m_strMallVersion;

    // Logins
    std::string m_strFacebookUserName;
    std::string m_strFacebookHeadUrl;
    std::string m_strFacebookAccount;
    std::string m_strFacebookPassword;
    bool m_bRememberPassword = true;
    std::vector<AccountInfo> m_vcAccountInfo; // most recently used first

    // Users. A record holds at most 320 KiB (SuserFullInfo).
    SuserFullInfo m_MyUserInfo;
    // By seat; my entry is a copy of its own. A table has five seats: once kMostTableSeats are held, a user on another
    // seat is not kept until the next table. At most 16 records: 5 MiB.
    static constexpr std::size_t kMostTableSeats = 16;
    std::map<int32_t, SuserFullInfo> m_mapMyTableUserInfo;
    // One for each user id. Each screen that reads one asks for it first, and reads it as the answer comes, so only
    // the newest answers matter: once kMostQueriedUsers are held, the user first answered longest ago goes. At most
    // 128 records: 40 MiB.
    static constexpr std::size_t kMostQueriedUsers = 128;
    std::map<uint64_t, SuserFullInfo> m_mapQueryUserInfo;
    // The users whom lookUpUser asked for and whose answer has not yet come, at most kMostAwaitedUsers. The end of the
    // connection ends every wait, and so does the player's own opening of a list that shows users.
    static constexpr std::size_t kMostAwaitedUsers = 32;
    AwaitedAnswers<uint64_t> m_awaitedUsers{kMostAwaitedUsers};
    // The requests that a screen sends once after a login (the waiting news and the day's sign-in status) which have
    // not been answered, each kept by its command. A login answer comes on a connection of its own, so what it finds
    // here went with the connection before it, or reached the hall ahead of the login; the next login answer asks for
    // those again, once. The sender marks each as it goes, the receiver clears it at its answer. Not ended by the end
    // of a connection, only by a logout.
    static constexpr std::size_t kMostAwaitedAfterLogin = 4;
    AwaitedAnswers<Command> m_awaitedAfterLogin{kMostAwaitedAfterLogin};
    int32_t m_iPropertyRequestSeq = 0;
    // The properties that answers brought, for each user; the profile shows one user's. A user keeps the first
    // kMostPropertiesPerUser, and once kMostPropertyOwners users have some, the one whose list began longest ago goes.
    // A property keeps its name as far as a label lays it out and its picture link whole or not at all, 32 KiB at
    // most: 4 users of 256, 32 MiB.
    static constexpr std::size_t kMostPropertiesPerUser = 256;
    static constexpr std::size_t kMostPropertyOwners = 4;
    std::map<uint64_t, std::vector<GameServer::PropertyInfo>> m_mapUserProperty;

    // Rooms and my table
    int32_t m_iGameType = 0; // a GameServer::EnumGameType
    int32_t m_iSeatCount = 0;
    bool m_bGameStarted = false;
    Tarrow::TarrowTableInfo m_tarrowTableInfo;
    Slots::SlotsTableInfo m_slotsTableInfo;
    // One entry for each of the two game types that have rooms, each of at most kMostRoomLevels rooms (a hall offers
    // four) with at most kMostRoomLevels reward rows: 2 of 16 of 16 rows of numbers, under 32 KiB.
    static constexpr int kMostRoomLevels = 16;
    std::map<GameServer::EnumGameType, Tarrow::TarrowEnterGameResponse> m_mapEnterGameResponse;
    // Of every game type and kind together, at most kMostTournamentRooms; when a list brings more, the rooms held
    // longest go. A room's configuration keeps its three texts, its first kMostTournamentParagraphs paragraphs and its
    // first kMostTournamentRewards reward rows with the first kMostTournamentFlagRewards flags of each, texts as far
    // as a label lays them out, and its first kMostTournamentBaseScores base scores: 43 texts, 688 KiB a room, and
    // 32 rooms, 22 MiB. A hall's room has a paragraph or two and some five reward rows.
    static constexpr std::size_t kMostTournamentRooms = 32;
    static constexpr int kMostTournamentParagraphs = 8;
    static constexpr int kMostTournamentRewards = 16;
    static constexpr int kMostTournamentFlagRewards = 2;
    static constexpr int kMostTournamentBaseScores = 64;
    std::vector<TournamentRoomPtr> m_vcTournamentRoom;
    // The room lists asked for and not yet come, by game type and kind, and the rooms whose configuration is asked for
    // and has not yet come, by game type, kind and id. What is awaited is not asked for again, so that a hall that
    // keeps sending lists of kinds or of rooms does not have them asked for again and again. At most
    // kMostTournamentRooms of each wait at once, as many as rooms are kept, for a kind with rooms brings one at least;
    // at the bound nothing more is asked until an answer comes. The end of the game server's connection ends every
    // wait, and so does the player's own opening of the tournament list, which asks again for all that it shows.
    AwaitedAnswers<std::pair<int32_t, int32_t>> m_awaitedTournamentRoomLists{kMostTournamentRooms};
    AwaitedAnswers<std::tuple<int32_t, int32_t, int32_t>> m_awaitedTournamentRooms{kMostTournamentRooms};
    // Its placing list keeps the first kMostPlacings user ids, many more than play a tournament: 32 KiB.
    static constexpr std::size_t kMostPlacings = 4096;
    std::unique_ptr<TournamentGameInfoRecord> m_pCurrentTournamentGame;

    // The last answers
    PB::ClientLoginServerResponseGameServer m_lastGameServerList;
    GameServer::LoginResponse m_lastLoginResponse;
    GameServer::GameServerEnterGameResponse m_lastEnterGameResponse;
    GameServer::GameServerGetTableListResponse m_lastTableListResponse;
    GameServer::GameServerQuickStartResponse m_lastQuickStartResponse;
    GameServer::GameServerEnterSeatResponse m_lastEnterSeatResponse;

    // The horn and the table chat, oldest line first: 31 horn lines of 16 KiB, 496 KiB, and 201 chat lines of a
    // sender of 16 KiB and a line of 64 bytes, 3.2 MiB.
    std::time_t m_tLastXiaolabaSend = 0;
    std::string m_strXiaolabaDraft;
    std::vector<XiaolabaHistoryItem> m_vcXiaolabaHistory;
    std::time_t m_tLastTableChatSend = 0;
    std::vector<SChatMsg> m_vcTableChat;
    std::vector<std::string> m_vcQuickChatVoice; // English keys; a phrase travels as its index

    // Notices and activities: at most 31 in each list, of five texts (an activity's fifth is its picture link) kept as
    // for a label, 80 KiB a record: 2.5 MiB a list, 10 MiB for the four. When one more comes to a full list, the 15
    // held that sort first go at one stroke before it is filed, as in the horn: the notices added earliest and the
    // activities that expire soonest, by their times compared as text. The read lists hold ids that this client
    // saved, and shrink to those of the records held whenever a server's batch has been filed.
    std::vector<SSysNoticeMsg> m_vcSysNoticeMsg;
    std::vector<SSysNoticeMsg> m_vcImportantSysNoticeMsg;
    std::vector<uint64_t> m_vcNoticeReaded;
    std::vector<SActivityMsg> m_vcActivityMsg;
    std::vector<SActivityMsg> m_vcImportantActivityMsg;
    std::vector<uint64_t> m_vcActivityReaded;

    // The sign-in map: the last one, its title kept as for a label
    int32_t m_iSignInStartTime = 0;
    int32_t m_iSignInStopTime = 0;
    int32_t m_iSignInTotalStep = 0;
    int32_t m_iSignInBgImageSequenceID = 0;
    int32_t m_iSignInInterval = 0;
    int32_t m_iSignInTotalCount = 0;
    int32_t m_iTimeToGetSignInChance = 0;
    std::string m_strSignInTitle;
    int32_t m_iSignInCurrentStep = 0;
    int32_t m_iSignInLastTime = 0;
    int32_t m_iSignInUsedCount = 0;
    uint64_t m_uSignInMapUserID = 0;
    int32_t m_iNextSignInStartTime = 0;

    // Missions and rewards. Each mission list keeps its first kMostMissions, with three texts each as for a label:
    // 2 lists of 64 of 48 KiB, 6 MiB. A hall has a dozen.
    static constexpr std::size_t kMostMissions = 64;
    std::vector<GameServer::DailyMissionStatus> m_vcDailyMission;
    std::vector<GameServer::SystemMissionStatus> m_vcSystemMission;
    int32_t m_iFinishedMissionCount = 0;
    int32_t m_iOnlineRewardTime = 0;
    int64_t m_llOnlineReward = 0;
    int64_t m_llRewardPoolScore = -1; // until the first one arrives
    int64_t m_llRouletteCostChips = 0;
    int64_t m_llRouletteWinChips = 0;

    // Payment and exchange
    std::string m_strPayType;
    std::string m_strPayInfo3;
    bool m_bExchangeOpen = false;

private:
    // The newest record that the table has kept: the arriving message's own, which tells a total after all before it.
    static uint64_t toldAfter();
    // A total that the hall tells of someone at my table, marked as mine is.
    void tellTotal(SuserFullInfo& entry, int64_t total);
    // The table's own count of a total, from the record that it plays: a total told since then stands. A change of
    // mine tells the screens, as the ways above do.
    void countTotal(SuserFullInfo& user, int64_t total, uint64_t record);
    void describe(SuserFullInfo& user, const GameServer::BasicUserInfo& basic, uint64_t record);
    void settle(SuserFullInfo& user, int64_t scoreLeft, uint64_t record);
    void payReward(uint64_t userID, int64_t amount);
    // The entry on the lowest seat, should the user have several.
    const SuserFullInfo* userAtTable(uint64_t userID) const;
    SuserFullInfo* userAtTable(uint64_t userID);
    // The entry on the seat, made when there is room for it; null when kMostTableSeats others are held.
    SuserFullInfo* takeSeat(int32_t seat);

    // The keys of m_mapQueryUserInfo and of m_mapUserProperty, in the order that they came.
    std::deque<uint64_t> m_dqQueryUserOrder;
    std::deque<uint64_t> m_dqPropertyOwnerOrder;

    static std::vector<std::string> s_vcBannedWords;
};
