/*
 * Owns every user in one map and makes both kinds: persons as they arrive, computers from a fixed
 * list at construction or when a table finds none idle. Ids and gift numbers come from counters
 * that only go up. The waits and the time of day are worked out from the options and the
 * scheduler's clock. Messages are turned into bytes here too, with a line in the log for an
 * incomplete one.
 */
#include "Tools/LocalHall/Core/World.h"

#include "Classes/Table/Gifts/BuiltInCatalogue.h"

#include <fmt/format.h>
#include <google/protobuf/message_lite.h>

#include <algorithm>

namespace localhall {
namespace {

// The first person gets 500001 and the first computer 100001, so the two ranges stay apart for up
// to 400,000 computers.
constexpr UserId kPersonsAfter = 500'000;
constexpr UserId kComputersAfter = 100'000;
constexpr int kBuiltInHeads = 14;

struct Regular {
    const char* nick;
    Chips chips;
    int head; // Of the client's built-in ones, of which the first seven are men.
};

constexpr Regular kRegulars[] = {
    {"Priya", 86'400, 7},        {"Arjun", 142'300, 0},         {"Meera", 38'900, 8},        {"Kabir", 61'200, 1},
    {"Rohan", 27'500, 2},        {"Ananya", 54'800, 9},         {"Vikram", 9'480'000, 3},    {"Zoya", 73'100, 10},
    {"Farhan", 19'600, 4},       {"Diya", 45'300, 11},          {"Sameer", 112'700, 5},      {"Neha", 33'400, 12},
    {"Lucky Raj", 6'215'000, 6}, {"Tara", 268'000, 13},         {"Imran", 391'500, 0},       {"Kavya", 24'200, 7},
    {"Ace Anil", 14'730'000, 1}, {"Simran", 517'900, 8},        {"Dev", 96'800, 2},          {"Pooja", 184'600, 9},
    {"Gurpreet", 845'000, 3},    {"Nisha", 1'264'000, 10},      {"Aditya", 702'400, 4},      {"Rani", 22'150'000, 11},
    {"Manoj", 58'300, 5},        {"Isha", 41'700, 12},          {"Blind Bob", 2'930'000, 6}, {"Lakshmi", 4'108'000, 13},
    {"Yusuf", 327'200, 0},       {"Chaal King", 11'060'000, 1}, {"Sana", 15'900, 7},         {"Harish", 1'876'000, 2},
};

} // namespace

// The inverted seed gives the general choices another sequence than the cards, though one option
// sets both.
World::World(HallOptions hallOptions)
    : options(std::move(hallOptions)), random(~options.seed), cardRandom(options.seed), m_lastPerson(kPersonsAfter),
      m_lastComputer(kComputersAfter) {
    // Needs `random` and the counters, which the members' initialization has set by now.
    for (const Regular& regular : kRegulars) addComputer(regular.nick, regular.chips, regular.head);
}

// One of the built-in heads, in turn, so that every client shows the same face for him.
User& World::addPerson(const std::string& nick) {
    const UserId id = ++m_lastPerson;
    // Counts persons from 1: the first is "Guest 1" with head 0, and the fifteenth has head 0
    // again.
    const UserId arrival = id - kPersonsAfter;
    return m_users[id] = {.id = id,
                          .nick = nick.empty() ? fmt::format("Guest {}", arrival) : nick,
                          .avatarIndex = static_cast<int>((arrival - 1) % kBuiltInHeads),
                          .chips = options.startingChips};
}

User& World::addComputer(const std::string& nick, Chips chips, int head) {
    const UserId id = ++m_lastComputer;
    User& user = m_users[id] = {.id = id, .computer = true, .boldness = random.below(101), .nick = nick};
    user.avatarIndex = head;
    user.chips = chips;
    // At least 20, so that the draw below `user.wins` has a range. With 86,400 chips the wins are
    // 29 to 228, and the losses two to three times as many.
    user.wins = 20 + random.below(200) + static_cast<int>(chips / 9'000);
    user.losses = user.wins * 2 + random.below(user.wins);
    user.experience = user.wins * 5 + user.losses;
    // Divides before it multiplies, which leaves round hundreds: 86,400 chips give between 4,300
    // and 21,600.
    user.income = chips / random.between(400, 2'000) * 100;
    user.rupeesSpent = 60 * (random.below(8) + static_cast<int>(chips / 120'000));
    // Keeps a copy, which stays good when the list of gifts grows.
    if (random.chance(45)) user.giftOnShow = giveGift(user, random.pick(kBuiltInGifts).id, false);
    return user;
}

User* World::findUser(UserId id) {
    const auto found = m_users.find(id);
    return found == m_users.end() ? nullptr : &found->second;
}

User& World::idleComputer(Chips leastChips, const std::vector<User*>& company) {
    // The very rich keep away from the small tables.
    const Chips mostChips = leastChips * 20;
    // Two lists, so that a computer with unsuitable chips is taken only when no idle one suits.
    std::vector<User*> idle;
    std::vector<User*> suited;
    for (auto& [id, user] : m_users) {
        if (!user.computer || user.table || std::ranges::count(company, user.avatarIndex, &User::avatarIndex) > 0)
            continue;
        idle.push_back(&user);
        if (user.chips >= leastChips && user.chips <= mostChips) suited.push_back(&user);
    }
    if (!suited.empty()) return *random.pick(suited);

    const Regular& model = random.pick(kRegulars);
    User& user = idle.empty() ? addComputer(model.nick, 0, model.head) : *random.pick(idle);
    // Only ever raises the chips: for a least of 1,000, a poorer one gets 2,000 to 6,000, while a
    // richer one keeps what he has.
    user.chips = std::max(user.chips, leastChips * random.between(2, 6));
    return user;
}

void World::sendToAll(Command command, const google::protobuf::MessageLite& message) const {
    for (const auto& [id, user] : m_users) user.send(command, message);
}

OwnedGift& World::giveGift(User& receiver, int giftId, bool present) {
    // One counter serves all users and starts at 1, so index 0 is left for no gift. The returned
    // reference holds only until this user's next gift.
    receiver.gifts.push_back({.index = ++m_lastGiftIndex, .id = giftId, .present = present, .boughtAt = time()});
    return receiver.gifts.back();
}

Millis World::paced(Millis wait) const {
    // Rounds up, so that a short wait does not shrink to nothing: 100 ms at pace 3 become 34 ms.
    return std::chrono::ceil<Millis>(wait / options.pace);
}

Millis World::pacedBetween(Millis least, Millis most) {
    return paced(Millis(random.between(least.count(), most.count())));
}

std::time_t World::time() const {
    // Whole seconds only: 1,999 ms after the opening still count as 1.
    return options.openingTime + scheduler.now() / 1s;
}

void World::log(const std::string& line) const {
    if (options.log) options.log(line);
}

std::string World::bytesOf(const google::protobuf::MessageLite& message) const {
    // A lite message cannot name the fields that it lacks.
    if (!message.IsInitialized()) log(fmt::format("{}{}", kIncompleteMessage, message.GetTypeName()));
    // The partial form leaves out the check for required fields, which the line above has made
    // already.
    return message.SerializePartialAsString();
}

std::tm localTime(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

} // namespace localhall
