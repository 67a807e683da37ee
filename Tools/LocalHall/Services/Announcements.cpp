#include "Tools/LocalHall/Services/Announcements.h"

#include "Classes/Network/SeededHash.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace localhall {
namespace {

using namespace GameServer;

constexpr int kPlayersHorn = 100;
constexpr Chips kHornBlowersChips = 200'000;

struct Notice {
    const char* title;
    const char* content;
};

constexpr Notice kNotices[] = {
    {"Welcome to Tarrow", "Your first chips are on the house. Press quick start and we will find you a table."},
    {"Check in every day", "Each check-in pays chips, and runs of 5, 10 and 15 days earn a pack on top."},
    {"The Express Cup", "Five players, one table, three prizes. The next one is always about to start."},
};

constexpr const char* kHornLines[] = {
    "Good luck at the tables, everyone!", "Pure Run, and they all packed. Why?",
    "Two seats left in the Express Cup!", "Who dares to play me blind?",
    "My 2-3-5 just beat three aces!",     "Maharaja Masters on the hour. Be there.",
};

} // namespace

Announcements::Announcements(World& world, Router& router) : m_world(world) {
    router.route(Command::GetNotificationRequest, this, &Announcements::onNotices);
    router.route(Command::SetBroadcast, this, &Announcements::onHorn);
    if (world.options.lively) awaitComputersHorn();
}

void Announcements::onNotices(User& user, const GetNotificationRequest& request) {
    GetNotificationResponse response;
    response.set_result(RESULT_SUCCESS);
    response.set_sessionid(request.sessionid());
    response.set_end(true);
    std::time_t posted = m_world.options.openingTime;
    for (const Notice& notice : kNotices) {
        SingleNotification* entry = response.add_notifications();
        entry->set_notificationid(response.notifications_size());
        entry->set_notificationtype(PB::NOTIFICATION_TYPE_NORMAL);
        entry->set_notificationtitle(notice.title);
        entry->set_notificationcontent(notice.content);
        entry->set_notificationaddtime(fmt::format("{:%Y-%m-%d %H:%M:%S}", localTime(posted)));
        posted -= 24h / 1s;
    }
    user.send(Command::GetNotificationResponse, response);
}

void Announcements::onHorn(User& user, const GameServerSetBroadcast& horn) {
    // The check value covers the name and the text as the client sent them.
    if (horn.countdown() != seededHash(horn.username() + horn.content()))
        return m_world.log(fmt::format("A horn from user {} has failed its check and is not blown", user.id));
    if (user.horns <= 0) return;
    --user.horns;
    blowHorn(user, horn.content());
}

// The sender hears it too: that is when his client counts the horn as used.
void Announcements::blowHorn(const User& user, const std::string& text) {
    GameServerSetBroadcast horn;
    horn.set_open(true);
    horn.set_userid(user.id);
    horn.set_username(user.nick);
    horn.set_content(text);
    horn.set_broadcasttype(kPlayersHorn);
    horn.set_broadcastid(0);
    horn.set_interval(0);
    horn.set_countdown(0);
    m_world.sendToAll(Command::SetBroadcast, horn);
}

void Announcements::awaitComputersHorn() {
    m_world.scheduler.after(std::chrono::seconds(m_world.random.between(60, 180)), [this] {
        const User& computer = m_world.idleComputer(kHornBlowersChips);
        blowHorn(computer, m_world.random.pick(kHornLines));
        awaitComputersHorn();
    });
}

} // namespace localhall
