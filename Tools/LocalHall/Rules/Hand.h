// One hand of the three-card game, from the boots to the payout. It knows no users, clock or connections:
// it is given purses and moves, and tells an audience what happened.
#pragma once

#include "Tools/LocalHall/Rules/Play.h"

#include "ClientGameServer/Tarrow.pb.h"

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace localhall {

class Audience {
public:
    // One bit for each seat, and the last for those who watch.
    using Listeners = std::bitset<kSeatCount + 1>;

    virtual ~Audience() = default;
    virtual void tell(Listeners listeners, Tarrow::EnumTarrowLogicMsg event,
                      const google::protobuf::MessageLite& message) = 0;
};

class Hand {
public:
    using Purses = std::array<Chips*, kSeatCount>; // Null for a seat that is not dealt in.
    using Deal = std::array<Cards, kSeatCount>;

    enum class Ending { AllPacked, Show, PotLimit, AllIn };

    // Needs two purses at least, none of them empty.
    Hand(Stakes stakes, const Purses& purses, const Deal& deal, Seat dealer, Audience& audience);

    // False for a move that the rules do not allow now; nothing has changed then.
    bool play(Seat seat, Action action);
    void timeOut();
    // The seat's stake stays in the pot, and its purse is not touched again.
    void leave(Seat seat);
    void repeatOffer(Seat seat);

    std::optional<Ending> ending() const { return m_ending; }
    Seat awaitedSeat() const { return m_asked != kNoSeat ? m_asked : m_current; }
    // Grows with each new turn and each question for a side show.
    int waitNumber() const { return m_waitNumber; }
    Situation situation() const;

    bool isDealtIn(Seat seat) const { return m_players[seat].purse != nullptr; }
    bool isPlaying(Seat seat) const { return m_players[seat].playing; }
    Chips stakeOf(Seat seat) const { return m_players[seat].stake; }
    Chips winningsOf(Seat seat) const { return m_players[seat].winnings; }

    Tarrow::TarrowServerGameScene scene(int secondsLeft) const;
    Tarrow::TarrowOffline2OnlineGameScene sceneOnReturn(Seat seat, int secondsLeft) const;
    // What a scene has no fields for: who is out of the hand, and a question that waits for this seat.
    void completeScene(Seat seat) const;

private:
    struct Player {
        Chips* purse = nullptr;
        Cards cards{};
        bool playing = false;
        bool seen = false;
        int betsMade = 0;
        Chips stake = 0;
        Chips winnings = 0;
    };

    bool playTurn(Action action);
    bool answerSideShow(Move move);
    void bet(Chips amount);
    void reveal(Seat seat);
    void pack(Seat seat);
    void askSideShow();
    void compareSideShow();
    void cancelSideShow();
    void show();

    void passTurn();
    void refreshOffer();
    void showDown(Ending ending);
    void payOut(Ending ending, const std::vector<Seat>& winners);

    Offer currentOffer() const;
    Chips pot() const;
    std::vector<Seat> playingSeats() const;
    Seat neighbour(Seat seat, int direction) const;
    GAME_LOGIC_DODADARUR::CompareResult compare(Seat first, Seat second) const;
    template <class Message>
    void describeStakes(Message& message) const;
    template <class Scene>
    Scene describe(int secondsLeft) const;
    void announce(Tarrow::EnumTarrowLogicMsg event, const google::protobuf::MessageLite& message);

    Stakes m_stakes;
    Audience& m_audience;
    std::array<Player, kSeatCount> m_players;
    Seat m_dealer;
    Seat m_current;
    Seat m_asked = kNoSeat;
    Chips m_blindPrice; // A player who has seen his cards pays double.
    Offer m_offer;
    int m_waitNumber = 0;
    std::optional<Ending> m_ending;
};

} // namespace localhall
