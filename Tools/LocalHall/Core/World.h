// What the hall's services share: the options, the clock, chance and the users.
#pragma once

#include "Tools/LocalHall/Core/Random.h"
#include "Tools/LocalHall/Core/Scheduler.h"
#include "Tools/LocalHall/Core/User.h"
#include "Tools/LocalHall/HallOptions.h"

#include <map>
#include <string_view>

namespace localhall {

// How the hall's log begins a line about a message that lacks a required field, which a client drops unread.
inline constexpr std::string_view kIncompleteMessage = "Sent an incomplete ";

class World {
public:
    explicit World(HallOptions hallOptions);

    // Users are never removed, so a reference to one stays good.
    User& addPerson(const std::string& nick);
    User* findUser(UserId id);
    std::map<UserId, User>& users() { return m_users; }
    // One who is at no table and has at least that many chips, and looks like nobody in the company.
    User& idleComputer(Chips leastChips, const std::vector<User*>& company = {});
    void sendToAll(Command command, const google::protobuf::MessageLite& message) const;
    OwnedGift& giveGift(User& receiver, int giftId, bool present);

    Millis paced(Millis wait) const;
    Millis pacedBetween(Millis least, Millis most);
    std::time_t time() const;
    void log(const std::string& line) const;
    // The message's bytes, as they are; what it lacks goes to the log.
    std::string bytesOf(const google::protobuf::MessageLite& message) const;

    const HallOptions options;
    Scheduler scheduler;
    Random random;
    Random cardRandom; // Apart from the rest, so that a seed repeats the deals whatever the players do.

    Steering steering;
    std::map<Seat, Cards> nextDeal;

private:
    User& addComputer(const std::string& nick, Chips chips, int head);

    std::map<UserId, User> m_users;
    UserId m_lastPerson;
    UserId m_lastComputer;
    std::uint64_t m_lastGiftIndex = 0;
};

std::tm localTime(std::time_t time);

} // namespace localhall
