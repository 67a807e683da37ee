// What the client state knows of my table, in checked seats. An entry on a seat that no table has is not seen here.
#pragma once

#include "Classes/State/ClientState.h"
#include "Classes/Table/Common/Seats.h"

#include <vector>

// Null for a free seat.
SuserFullInfo* userAt(LogicSeat seat);
std::optional<LogicSeat> seatOfUser(std::uint64_t userID);
// False while I stand, and a toast then asks me to sit down.
bool requireMySeat();

// In my name. It shows when it comes back from the server.
void sayAtTable(GameServer::EnumChatType type, const std::string& text);

// The number of the table's record being played, or outside one the number that the next record kept will have, which
// tells what came before what (NetworkMsgReceiver).
std::uint64_t recordPlayed();

// In ascending order.
std::vector<LogicSeat> occupiedSeats();

// What the user bets from: all his chips at a normal table, and his stack in a contest.
std::int64_t chipsInPlay(const SuserFullInfo& user);

// Those of a message's seat numbers that are seats.
std::vector<LogicSeat> seatsOf(const google::protobuf::RepeatedField<std::int32_t>& numbers);
