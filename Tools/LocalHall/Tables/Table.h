// A table: who sits and watches, one hand after another, the turn clock, and the computer players' moves.
// Where the chips come from and who may stay is left to the kinds of table.
#pragma once

#include "Tools/LocalHall/Core/World.h"
#include "Tools/LocalHall/Rules/Hand.h"

#include "ClientGameServer/clientgameserver.pb.h"

namespace localhall {

class Table : private Audience {
public:
    Table(World& world, GameServer::EnumGameType gameType, int id, Stakes stakes, Chips leastChips);

    int id() const { return m_id; }
    GameServer::EnumGameType gameType() const { return m_gameType; }
    bool isClosed() const { return m_closed; }
    Seat seatOf(const User& user) const;
    User* occupantOf(Seat seat) const { return m_seats[seat]; }
    std::vector<User*> occupants() const;
    // What the occupant has left to bet with.
    virtual Chips chipsAt(Seat seat) const = 0;
    // The first one from the options' first seat on.
    Seat freeSeat() const;

    // Tells the others. A person is told by the caller, with describe and then showHandInProgress.
    void seat(User& user, Seat seat);
    void describe(GameServer::TableInfo* info) const;
    void showHandInProgress(const User& user);
    void welcomeBack(const User& user);

    // False for a body that does not parse.
    bool play(User& user, const GameServer::GameServerLogicData& move);
    // True if that brought the user to the seat, or out of it.
    virtual bool sitDown(User&, Seat) { return false; }
    virtual bool standUp(User&) { return false; }
    virtual void leave(User& user) = 0;
    // For a user who has lost the connection: gives the seat up unless there is something to come back to.
    virtual void releaseIfIdle(User&) {}

    void broadcast(Command command, const google::protobuf::MessageLite& message, const User* except = nullptr) const;
    void chat(const User& sender, GameServer::EnumChatType type, const std::string& text) const;
    // The clients will hold the table's later messages back for this long.
    void allowFor(Millis animation);

protected:
    // Runs once a hand's result has been shown, and again just before each deal.
    virtual void tidyUp() = 0;
    virtual bool mayDeal() const { return true; }
    virtual Chips& purseAt(Seat seat) = 0;
    virtual void describeReturn(GameServer::ClientGameServerOffline2OnlineResponse&) const {}

    void dealSoon();
    void vacate(Seat seat);
    // The user is at this table no longer, and hears nothing more of it.
    void dismiss(User& user);
    void setStakes(Stakes stakes);
    bool isInHand(Seat seat) const { return seat != kNoSeat && m_hand && m_hand->isPlaying(seat); }
    const std::vector<User*>& persons() const { return m_persons; }
    const Stakes& stakes() const { return m_stakes; }
    void sendLogic(const User& user, Tarrow::EnumTarrowLogicMsg event,
                   const google::protobuf::MessageLite& message) const;

    World& m_world;

private:
    void tell(Listeners listeners, Tarrow::EnumTarrowLogicMsg event,
              const google::protobuf::MessageLite& message) override;

    void deal();
    Hand::Deal nextCards();
    void followHand();
    void letComputerThink();
    void makeComputerMove(const Steering& steering);
    void finishHand();
    void remarkOnResult(const User& user, bool won);
    Millis backlog() const;
    int secondsLeft() const;

    GameServer::EnumGameType m_gameType;
    int m_id;
    Stakes m_stakes;
    Chips m_leastChips;
    bool m_closed = false;

    std::array<User*, kSeatCount> m_seats{};
    std::vector<User*> m_persons; // Seated or watching.

    std::optional<Hand> m_hand;
    Seat m_dealer = kNoSeat;
    int m_waitNumber = 0;
    Millis m_shownAt{}; // When the clients will have played all that they were sent.
    Millis m_turnEndsAt{};
    Timer m_nextStep; // The end of the turn during a hand; otherwise the next step towards a deal.
    Timer m_thinking;
};

// Sends the client back to the lobby, once it has played what it was sent before.
void tellTableLeft(const User& user);

} // namespace localhall
