// What the hall knows of one player, person or computer.
#pragma once

#include "Classes/Network/Command.h"
#include "Tools/LocalHall/Core/Types.h"

#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace google::protobuf {
class MessageLite;
}
namespace GameServer {
class BasicUserInfo;
}

namespace localhall {

class Peer;
class Table;

struct OwnedGift {
    std::uint64_t index = 0;
    int id = 0;
    bool present = false; // From somebody else.
    std::time_t boughtAt = 0;
};

struct PrivateMessage {
    UserId from = 0;
    std::string text;
};

// Holds for the month of its last time only.
struct SignInCard {
    std::uint32_t days = 0; // Bit 0 is the first of the month.
    std::uint32_t rewardsTaken = 0;
    std::time_t lastTime = 0;
};

struct User {
    UserId id = 0;
    bool computer = false;
    int boldness = 0;

    std::string nick;
    std::string avatarUrl;
    int avatarIndex = -1;

    Chips chips = 0;
    int horns = 0;
    int coupons = 0;
    std::vector<OwnedGift> gifts;
    OwnedGift giftOnShow;
    SignInCard signIn;

    int wins = 0;
    int losses = 0;
    int experience = 0;
    Chips income = 0;
    int rupeesSpent = 0;

    std::set<UserId> friends;
    std::set<UserId> friendRequests; // Those who have asked this user.
    std::vector<PrivateMessage> unreadMessages;

    Peer* peer = nullptr;
    Table* table = nullptr;

    bool isOnline() const { return peer != nullptr; }
    // Does nothing for a user who is not online.
    void send(Command command, const google::protobuf::MessageLite& message) const;
    // For a change that no other message tells the client of; 0 only tells it the total.
    void addChipsAndTell(Chips change);
    void describe(GameServer::BasicUserInfo* info) const;
};

} // namespace localhall
