// The hall's servers on loopback and in memory: dispatch, game, web and mail. It serves from construction to
// destruction, on a thread of its own; each operation here runs on that thread, and returns when it is done.
#pragma once

#include "Tools/LocalHall/Core/User.h"
#include "Tools/LocalHall/HallOptions.h"

#include <map>
#include <memory>

namespace localhall {

class LocalHall {
public:
    // Throws if a port cannot be had.
    explicit LocalHall(HallOptions options = {});
    ~LocalHall();

    std::uint16_t dispatchPort() const;
    std::uint16_t mailPort() const;
    // "http://127.0.0.1:<port>"
    std::string webBase() const;
    // The command-line options that point a client at this hall.
    std::string clientOptions() const;

    // Moves a manual clock. Requests are answered as they come, whether it moves or not.
    void advance(Millis time);

    // The rest is for tests.

    // A copy; its id is 0 if there is no such user.
    User user(UserId id) const;
    // Tells no client of the change.
    void editUser(UserId id, const std::function<void(User&)>& edit);

    struct Sitter {
        UserId id = 0;
        std::string nick;
        Chips chips = 0; // Left to bet with: in a sit-and-go or a tournament, the stack.
    };
    // Who sits at the table that the user is at; empty if he is at none.
    std::map<Seat, Sitter> tableOf(UserId id) const;

    // Computer players start a game in the smallest room, which the next quick start for that room joins.
    void openTable();
    // These seats get these cards in the next hand that is dealt.
    void stackDeck(std::map<Seat, Cards> cards);
    // The function runs on the hall's thread. An empty one gives the players their own minds back.
    void steerComputers(Steering steering);
    // Drops every connection to the dispatch and game servers, which go on listening.
    void cutConnections();
    // The texts of the feedback mails, oldest first.
    std::vector<std::string> mails() const;

private:
    class Premises;
    std::unique_ptr<Premises> m_premises;
};

} // namespace localhall
