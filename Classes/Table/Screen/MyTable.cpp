/*
 * Looks up my table in the shared client state and turns raw seat numbers into checked LogicSeat
 * values. Numbers that are no seat come out as an empty optional or are left out of a list. Chat
 * and the record number go through the network singletons.
 */
#include "Classes/Table/Screen/MyTable.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/Containers.h"

SuserFullInfo* userAt(LogicSeat seat) {
    return findValue(clientState().m_mapMyTableUserInfo, seat.number());
}

std::optional<LogicSeat> seatOfUser(std::uint64_t userID) {
    return LogicSeat::of(clientState().GetMyTableSeatIdByUserId(userID));
}

bool requireMySeat() {
    if (myLogicSeat()) return true;
    TipLayer::showTip(localized("Please sit down"), kUntilTouched, true, true);
    return false;
}

void sayAtTable(GameServer::EnumChatType type, const std::string& text) {
    const SuserFullInfo& me = clientState().m_MyUserInfo;
    NetworkMsgSender::sharedNetworkMsgSender()->TableChat(me.m_iTableID, me.m_uUserID, me.m_iSeatID, type, text,
                                                          me.m_strNickName);
}

std::uint64_t recordPlayed() {
    return NetworkMsgReceiver::sharedNetworkMsgReceiver()->gameLogicRecordNumber();
}

std::vector<LogicSeat> occupiedSeats() {
    std::vector<LogicSeat> seats;
    // Walking the seats instead of the map gives the ascending order and passes over entries on
    // numbers that are no seat.
    for (const LogicSeat seat : LogicSeat::all()) {
        if (userAt(seat)) seats.push_back(seat);
    }
    return seats;
}

std::int64_t chipsInPlay(const SuserFullInfo& user) {
    // Betting and display have to agree on this choice; chargeSeat makes the same one when it
    // books a bet.
    return playsFromTakeIn(clientState().m_iGameType) ? user.m_llTakeInLeftScore : user.m_llTotalScore;
}

std::vector<LogicSeat> seatsOf(const google::protobuf::RepeatedField<std::int32_t>& numbers) {
    std::vector<LogicSeat> seats;
    for (const std::int32_t number : numbers) {
        if (const std::optional<LogicSeat> seat = LogicSeat::of(number)) seats.push_back(*seat);
    }
    return seats;
}
