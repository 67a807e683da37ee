/*
 * Keeps the hall's state on one thread that runs the event loop, where packets, mails and due
 * tasks are dealt with one after another. Public calls that touch this state hand their work to
 * that thread through run() and wait for the answer, and so do the web server's handlers. The
 * listeners open first, then the thread starts, and the web server comes last. Because run()
 * waits, code already on that thread, such as a log or steering callback, must not call it.
 */
#include "Tools/LocalHall/LocalHall.h"

#include "Tools/LocalHall/Servers/HttpServer.h"
#include "Tools/LocalHall/Servers/Loopback.h"
#include "Tools/LocalHall/Servers/MailConversation.h"
#include "Tools/LocalHall/Servers/PacketConversation.h"
#include "Tools/LocalHall/Services/Accounts.h"
#include "Tools/LocalHall/Services/Announcements.h"
#include "Tools/LocalHall/Services/DailySignIn.h"
#include "Tools/LocalHall/Services/Friends.h"
#include "Tools/LocalHall/Services/Gifts.h"
#include "Tools/LocalHall/Services/Tournaments.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/format.h>

#include <future>

namespace localhall {
namespace {

constexpr Millis kTick = 20ms;

} // namespace

// Everything the hall is made of. All but the web server's threads works on the one thread, and so needs no lock.
class LocalHall::Premises {
public:
    explicit Premises(HallOptions options) : world(std::move(options)) {
        // The game server listens on whichever port was free, so its number is known only once the
        // listener exists.
        accounts.setGamePort(gameServer.port());
        if (!world.options.manualClock) followRealTime(std::chrono::steady_clock::now());
        // Started last: until then the constructor may touch everything directly, and no handler
        // of the loop can run.
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~Premises() {
        // First of all, because its handlers may be waiting in run() for the thread, which must
        // still be working to answer them.
        webServer.reset();
        m_io.stop();
        m_thread.join();
    }

    template <class Work>
    auto run(Work work) -> decltype(work()) {
        // The packaged task also carries an exception back, so that it is thrown in the caller and
        // not on the hall's thread. Work may capture the caller's locals by reference, since the
        // caller waits here until it is done.
        std::packaged_task task(std::move(work));
        auto result = task.get_future();
        asio::post(m_io, [task = std::move(task)]() mutable { task(); });
        return result.get();
    }

    void openWebServer() {
        webServer.emplace(
            world.options.webPort, [this](const auto& request) { return run([&] { return m_site.get(request); }); },
            [this](const auto& request) { return run([&] { return m_site.post(request); }); });
    }

private:
    Listener::Opener packetsFor(const Router& router) {
        // Holds the router by reference; the routers are declared before the listeners and so
        // outlive them.
        return [this, &router](Connection& connection) {
            return std::make_unique<PacketConversation>(
                connection, router, [this](Peer& peer) { accounts.logOut(peer); }, world);
        };
    }

    Listener::Opener mailSink() {
        return [this](Connection& connection) {
            return std::make_unique<MailConversation>(connection, [this](const std::string& text) {
                mails.push_back(text);
                world.log("A feedback mail has come:\n" + text);
            });
        };
    }

    void followRealTime(std::chrono::steady_clock::time_point opening) {
        m_ticker.expires_after(kTick);
        m_ticker.async_wait([this, opening](asio::error_code) {
            // Measured from the opening and not added up tick by tick, so late ticks do not make
            // the clock drift: if it stands at 40 ms and the timer fires at 67 ms, it advances by
            // 27.
            const auto open = std::chrono::floor<Millis>(std::chrono::steady_clock::now() - opening);
            world.scheduler.advance(open - world.scheduler.now());
            followRealTime(opening);
        });
    }

    // The order of the members matters: the loop and the routers come before all that refers to
    // them, and the world before the services and listeners, which read its options while they are
    // built.
    asio::io_context m_io;
    asio::steady_timer m_ticker{m_io};
    std::thread m_thread;
    Router m_dispatchRoutes;
    Router m_gameRoutes;

public:
    World world;
    Accounts accounts{world, m_dispatchRoutes, m_gameRoutes};
    Floor floor{world, m_gameRoutes};
    std::vector<std::string> mails;

    Listener dispatchServer{m_io, world.options.dispatchPort, packetsFor(m_dispatchRoutes)};
    Listener gameServer{m_io, 0, packetsFor(m_gameRoutes)};
    Listener mailServer{m_io, world.options.mailPort, mailSink()};
    std::optional<HttpServer> webServer;

private:
    // Built after the listeners, yet in time for the first request, as the loop runs only from the
    // constructor's body on.
    Tournaments m_tournaments{world, m_gameRoutes, floor};
    Friends m_friends{world, m_gameRoutes};
    Gifts m_gifts{world, m_gameRoutes};
    DailySignIn m_signIn{world, m_gameRoutes};
    Announcements m_announcements{world, m_gameRoutes};
    WebSite m_site{world};
};

LocalHall::LocalHall(HallOptions options) : m_premises(std::make_unique<Premises>(std::move(options))) {
    m_premises->openWebServer();
    // Waits for the web server, whose port is part of the address.
    m_premises->run([this] { m_premises->accounts.setStorePage(webBase() + "/store"); });
}

LocalHall::~LocalHall() = default;

std::uint16_t LocalHall::dispatchPort() const {
    return m_premises->run([this] { return m_premises->dispatchServer.port(); });
}

std::uint16_t LocalHall::mailPort() const {
    return m_premises->run([this] { return m_premises->mailServer.port(); });
}

std::string LocalHall::webBase() const {
    // Does without run(), because the constructor calls this from inside run(), where waiting for
    // the same thread would never end.
    return fmt::format("http://{}:{}", kLoopback, m_premises->webServer->port());
}

std::string LocalHall::clientOptions() const {
    return fmt::format("--dispatch {0}:{1} --web {2} --smtp {0}:{3}", kLoopback, dispatchPort(), webBase(), mailPort());
}

void LocalHall::advance(Millis time) {
    // Returns when all tasks that fell due have run, so a test sees their effects at once.
    m_premises->run([&] { m_premises->world.scheduler.advance(time); });
}

User LocalHall::user(UserId id) const {
    return m_premises->run([&] {
        const User* user = m_premises->world.findUser(id);
        // A copy made on the hall's thread; an unknown id gives a blank user with id 0.
        return user ? *user : User();
    });
}

void LocalHall::editUser(UserId id, const std::function<void(User&)>& edit) {
    // An unknown id throws std::out_of_range, which reaches the caller through run().
    m_premises->run([&] { edit(m_premises->world.users().at(id)); });
}

std::map<Seat, LocalHall::Sitter> LocalHall::tableOf(UserId id) const {
    return m_premises->run([&] {
        std::map<Seat, Sitter> sitters;
        const User* user = m_premises->world.findUser(id);
        // An unknown user and one at no table both give an empty map.
        if (!user || !user->table) return sitters;
        for (const User* sitter : user->table->occupants()) {
            const Seat seat = user->table->seatOf(*sitter);
            sitters[seat] = {sitter->id, sitter->nick, user->table->chipsAt(seat)};
        }
        return sitters;
    });
}

void LocalHall::openTable() {
    m_premises->run([&] { m_premises->floor.open<NormalTable>(kNormalRooms[0]).fillWithComputers(); });
}

void LocalHall::stackDeck(std::map<Seat, Cards> cards) {
    // Replaces whatever was stacked before, seats not named this time included.
    m_premises->run([&] { m_premises->world.nextDeal = std::move(cards); });
}

void LocalHall::steerComputers(Steering steering) {
    m_premises->run([&] { m_premises->world.steering = std::move(steering); });
}

void LocalHall::cutConnections() {
    m_premises->run([&] {
        m_premises->dispatchServer.closeConnections();
        m_premises->gameServer.closeConnections();
    });
}

std::vector<std::string> LocalHall::mails() const {
    return m_premises->run([&] { return m_premises->mails; });
}

} // namespace localhall
