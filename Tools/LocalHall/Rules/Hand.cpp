/*
 * Runs one hand as a state machine that moves only when it is called: the constructor takes the
 * boots, then play, timeOut and leave drive it. A turn that does not end in a show goes to
 * passTurn, which either finishes the hand through showDown or payOut, or picks the next seat and
 * announces its offer. While m_asked holds a seat, a side show waits for that seat's answer and
 * m_current is still the asker. Bets leave the purses at once and are kept as stakes, whose sum is
 * the pot. After payOut has set m_ending, moves and time-outs change nothing.
 */
#include "Tools/LocalHall/Rules/Hand.h"

#include <algorithm>

namespace localhall {
namespace {

using namespace GAME_LOGIC_DODADARUR;
using namespace Tarrow;

constexpr int kNext = 1;
// One step back, written as a step forward, so that the modulo in neighbour never meets a negative
// number.
constexpr int kPrevious = kSeatCount - 1;

// The complement, ~only(seat), has the watchers' bit set too, so they hear what the other seats
// hear.
Audience::Listeners only(Seat seat) {
    return Audience::Listeners().set(seat);
}

int filterOf(const Offer& offer) {
    return ACTION_BET | ACTION_PACK | (offer.blind ? ACTION_LOOK_CARD : ACTION_NONE) |
           (offer.sideShow ? ACTION_SIDE_SHOW : ACTION_NONE) | (offer.show ? ACTION_SHOW : ACTION_NONE);
}

void putCards(const Cards& cards, google::protobuf::RepeatedField<std::int32_t>* field) {
    field->Add(cards.begin(), cards.end());
}

template <class Message>
Message aboutSeat(Seat seat) {
    Message message;
    message.set_seatid(seat);
    return message;
}

template <class Message>
Message aboutSideShow(Seat asker, Seat asked) {
    Message message;
    message.set_seatsideshow(asker);
    message.set_seatsideshowed(asked);
    return message;
}

TarrowClientSideShowRequest questionFrom(Seat asker) {
    TarrowClientSideShowRequest question;
    question.set_seatsideshow(asker);
    return question;
}

} // namespace

// A player who has left has no purse and so is not listed as dealt in, but his stake still is,
// because it remains in the pot.
template <class Message>
void Hand::describeStakes(Message& message) const {
    message.set_dealer(m_dealer);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (isDealtIn(seat)) message.add_gameingseatid(seat);
        if (stakeOf(seat) == 0) continue;
        auto* score = message.add_gamescore();
        score->set_seatid(seat);
        score->set_scoreadd(stakeOf(seat));
    }
}

template <class Scene>
Scene Hand::describe(int secondsLeft) const {
    Scene scene;
    describeStakes(scene);
    scene.set_currentuser(m_current);
    // While a side show question is open, the time left is given as 0.
    scene.set_timeleft(m_asked == kNoSeat ? secondsLeft : 0);
    for (Seat seat = 0; seat < kSeatCount; ++seat)
        if (isDealtIn(seat) && m_players[seat].seen) scene.add_seatvisiblecard(seat);
    return scene;
}

// The turn starts at the dealer only so that passTurn moves it to the next playing seat. A purse
// smaller than the boot pays what it has: with a boot of 10 and a purse of 6 the stake is 6, the
// purse is empty, and passTurn goes straight to a showdown. The hand can therefore be over when
// the constructor returns, and the audience must be ready to be told things before that.
Hand::Hand(Stakes stakes, const Purses& purses, const Deal& deal, Seat dealer, Audience& audience)
    : m_stakes(stakes), m_audience(audience), m_dealer(dealer), m_current(dealer), m_blindPrice(stakes.boot) {
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (!purses[seat]) continue;
        const Chips boot = std::min(stakes.boot, *purses[seat]);
        *purses[seat] -= boot;
        m_players[seat] = {.purse = purses[seat], .cards = deal[seat], .playing = true, .stake = boot};
    }

    TarrowServerGameStart start;
    describeStakes(start);
    announce(CMD_SERVER_GAME_START, start);
    passTurn();
}

bool Hand::play(Seat seat, Action action) {
    if (m_ending || !isPlaying(seat)) return false;
    // Looking is open to any playing seat, on its turn or not, and does not use up the turn. It
    // can still change the current offer: the looker's own price doubles, and a side show may open
    // for the player after him.
    if (action.move == Move::Look) {
        if (m_players[seat].seen) return false;
        reveal(seat);
        refreshOffer();
        return true;
    }
    if (seat != awaitedSeat()) return false;
    return m_asked == kNoSeat ? playTurn(action) : answerSideShow(action.move);
}

bool Hand::playTurn(Action action) {
    // Chips may have gone on a gift since the offer was made.
    m_offer = currentOffer();

    if (action.move == Move::Pack) {
        pack(m_current);
        // Packing must come before passTurn, which counts the seats still playing.
        passTurn();
    } else if (action.move == Move::Bet && (action.amount == m_offer.least || action.amount == m_offer.most)) {
        bet(action.amount);
        passTurn();
    } else if (action.move == Move::AskSideShow && m_offer.sideShow) {
        // The turn does not pass here; it stays with the asker until the question is answered,
        // cancelled or timed out.
        askSideShow();
    } else if (action.move == Move::Show && m_offer.show) {
        show();
    } else {
        return false;
    }
    return true;
}

bool Hand::answerSideShow(Move move) {
    if (move == Move::AcceptSideShow) {
        compareSideShow();
    } else if (move == Move::DenySideShow) {
        TarrowClientDenySideShow denial;
        denial.set_seatdeny(m_asked);
        denial.set_seatdenied(m_current);
        announce(CMD_CLIENT_DENY_SIDE_SHOW, denial);
    } else {
        return false;
    }
    // Whatever the answer, the asker's turn is over. Should he have lost, neighbour still finds
    // the next player from his seat.
    passTurn();
    return true;
}

// A question left unanswered costs nobody his cards: it is cancelled, and the asker's turn ends
// with his bet paid. Otherwise the player on turn is packed.
void Hand::timeOut() {
    if (m_ending) return;
    if (m_asked != kNoSeat)
        cancelSideShow();
    else
        pack(m_current);
    passTurn();
}

void Hand::leave(Seat seat) {
    m_players[seat].purse = nullptr;
    if (m_ending || !isPlaying(seat)) return;

    // Worked out before cancelSideShow, which clears m_asked. If either side of a side show
    // leaves, the asker's turn ends.
    const bool turnEnds = seat == m_current || seat == m_asked;
    if (turnEnds && m_asked != kNoSeat) cancelSideShow();
    // The seat must stop playing before passTurn runs, since that reads the purse of each playing
    // seat and this one is now null.
    pack(seat);
    if (turnEnds || playingSeats().size() == 1)
        passTurn();
    else
        refreshOffer();
}

void Hand::bet(Chips amount) {
    Player& player = m_players[m_current];
    *player.purse -= amount;
    player.stake += amount;
    ++player.betsMade;
    // The price is kept in blind terms: a bet of 40 by a player who has seen his cards sets it to
    // 20, the same bet made blind to 40. The maximum keeps a short all-in bet from lowering it for
    // the others.
    m_blindPrice = std::max(m_blindPrice, player.seen ? amount / 2 : amount);

    auto bet = aboutSeat<TarrowServerAddScore>(m_current);
    bet.set_score(amount);
    bet.set_mingpai(player.seen);
    bet.set_allin(*player.purse == 0);
    announce(CMD_SERVER_ADD_SCORE, bet);
}

void Hand::reveal(Seat seat) {
    m_players[seat].seen = true;
    auto look = aboutSeat<TarrowServerLookCard>(seat);
    // The others are told before the cards are put into the message, which is then used again for
    // the seat itself. The other order would show the cards to the whole table.
    m_audience.tell(~only(seat), CMD_SERVER_LOOK_CARD, look);
    putCards(m_players[seat].cards, look.mutable_privatecard());
    m_audience.tell(only(seat), CMD_SERVER_LOOK_CARD, look);
}

void Hand::pack(Seat seat) {
    m_players[seat].playing = false;
    announce(CMD_SERVER_GIVE_UP, aboutSeat<TarrowServerGiveUp>(seat));
}

void Hand::askSideShow() {
    bet(m_offer.least);
    m_asked = neighbour(m_current, kPrevious);
    // The hand now waits for another seat although m_current is the same, so the wait gets a new
    // number.
    ++m_waitNumber;
    announce(CMD_SERVER_SIDE_SHOW_REQUEST_NOTIFY, aboutSideShow<TarrowServerSideShowRequestNotify>(m_current, m_asked));
    m_audience.tell(only(m_asked), CMD_CLIENT_SIDE_SHOW_REQUEST, questionFrom(m_current));
}

// Of equal hands the asker's loses, here and in a show.
void Hand::compareSideShow() {
    const Seat loser = compare(m_current, m_asked) == kFirstWins ? m_asked : m_current;
    m_players[loser].playing = false;

    const auto both = only(m_current) | only(m_asked);
    auto result = aboutSideShow<TarrowServerSideShowResult>(m_current, m_asked);
    result.set_seatlost(loser);
    // The rest of the table learns only who lost. The cards are added afterwards, for the two who
    // compared them.
    m_audience.tell(~both, CMD_SERVER_SIDE_SHOW_RESULT, result);
    putCards(m_players[m_current].cards, result.mutable_cardssideshow());
    putCards(m_players[m_asked].cards, result.mutable_cardssideshowed());
    m_audience.tell(both, CMD_SERVER_SIDE_SHOW_RESULT, result);
}

void Hand::cancelSideShow() {
    announce(CMD_SERVER_SIDE_SHOW_CANCELED, aboutSideShow<TarrowServerSideShowCanceled>(m_current, m_asked));
    m_asked = kNoSeat;
}

// Offered only when two are playing, so the next playing seat is the one rival. The bet is paid
// first, so it counts in the pot that payOut shares.
void Hand::show() {
    bet(m_offer.least);
    const Seat rival = neighbour(m_current, kNext);
    TarrowServerShowRequestNotify notice;
    notice.set_seatshow(m_current);
    notice.set_seatshowed(rival);
    announce(CMD_SERVER_SHOW_REQUEST_NOTIFY, notice);
    payOut(Ending::Show, {compare(m_current, rival) == kFirstWins ? m_current : rival});
}

// Closes any question, then tests for the end in a fixed order. A lone survivor comes first, so
// that he wins without showing his cards; then the pot limit, 2560 for a boot of 10; then an empty
// purse.
void Hand::passTurn() {
    m_asked = kNoSeat;
    const std::vector<Seat> seats = playingSeats();
    if (seats.size() == 1) return payOut(Ending::AllPacked, seats);
    if (pot() >= m_stakes.potLimit()) return showDown(Ending::PotLimit);
    // The game has no side pots: a player's last chip ends the betting.
    if (std::any_of(seats.begin(), seats.end(), [this](Seat seat) { return *m_players[seat].purse == 0; }))
        return showDown(Ending::AllIn);

    m_current = neighbour(m_current, kNext);
    ++m_waitNumber;
    // A player who has made four bets blind is made to look. This comes before currentOffer, so
    // that his offer already has the doubled price.
    if (!m_players[m_current].seen && m_players[m_current].betsMade >= Stakes::kBlindBets) reveal(m_current);

    m_offer = currentOffer();
    TarrowServerChangeCurrentUser turn;
    turn.set_currentuser(m_current);
    turn.set_currentfilter(filterOf(m_offer));
    turn.set_scoretoaddmin(m_offer.least);
    turn.set_scoretoaddmax(m_offer.most);
    announce(CMD_SERVER_CHANGE_CURRENT_USER, turn);
}

void Hand::refreshOffer() {
    if (currentOffer() != m_offer) repeatOffer(m_current);
}

void Hand::repeatOffer(Seat seat) {
    // Nothing is sent while a question is open, since the player on turn cannot act then; passTurn
    // makes a new offer afterwards.
    if (m_ending || seat != m_current || m_asked != kNoSeat) return;
    m_offer = currentOffer();
    TarrowServerCurrentFilterChanged change;
    change.set_inewfilter(filterOf(m_offer));
    change.set_scoretoaddmin(m_offer.least);
    change.set_scoretoaddmax(m_offer.most);
    m_audience.tell(only(seat), CMD_SERVER_CURRENT_FILTER_CHANGED, change);
}

void Hand::showDown(Ending ending) {
    TarrowCmdServerPotLimitArrived notice;
    notice.set_allin(ending == Ending::AllIn);
    announce(CMD_SERVER_POT_LIMIT_ARRIVED, notice);

    std::vector<Seat> best;
    for (const Seat seat : playingSeats()) {
        // The first seat wins by default. A better hand replaces the list and an equal one joins
        // it: if A and B are equal and C beats them, the list goes A, then A and B, then C.
        const CompareResult result = best.empty() ? kFirstWins : compare(seat, best.front());
        if (result == kFirstWins) best.clear();
        if (result != kSecondWins) best.push_back(seat);
    }
    payOut(ending, best);
}

// Needs at least one winner. A pot of 100 shared by three gives 33 each, and the first in the list
// gets the odd chip, 34 in all.
void Hand::payOut(Ending ending, const std::vector<Seat>& winners) {
    m_ending = ending;
    const auto shares = static_cast<Chips>(winners.size());
    for (const Seat seat : winners) m_players[seat].winnings = pot() / shares;
    m_players[winners.front()].winnings += pot() % shares;

    TarrowServerGameStop stop;
    stop.set_gamestopreason(ending == Ending::AllPacked ? STOP_REASON_0 : STOP_REASON_SHOW);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const Player& player = m_players[seat];
        if (!player.purse) continue;
        *player.purse += player.winnings;

        auto* score = stop.add_gamestopscore();
        score->set_seatid(seat);
        // A winner's score is his whole share, his own stake included; a loser's is his stake as a
        // negative number.
        score->set_scorewin(player.winnings > 0 ? player.winnings : -player.stake);
        score->set_scoreleft(*player.purse);

        // Cards are shown only for seats still in at the end, and not at all when the others have
        // packed.
        if (!player.playing || ending == Ending::AllPacked) continue;
        auto* shown = stop.add_gamestopcard();
        shown->set_seatid(seat);
        putCards(player.cards, shown->mutable_privatecard());
    }
    announce(CMD_SERVER_GAME_STOP, stop);
}

// With a blind price of 10, a blind player may bet 10 or 20 and one who has seen his cards 20 or
// 40. Raises stop at 32 boots, or 16 when blind. A purse of 30 against a price of 40 gives 30 for
// both amounts; a purse that covers the price but not the raise gives the price for both.
Offer Hand::currentOffer() const {
    const Player& player = m_players[m_current];
    const Chips factor = player.seen ? 2 : 1;
    const Chips price = m_blindPrice * factor;
    const Chips raise = std::min(m_blindPrice * 2, m_stakes.largestBet() / 2) * factor;
    const std::size_t players = playingSeats().size();

    Offer offer;
    offer.least = std::min(price, *player.purse);
    offer.most = raise <= *player.purse ? raise : offer.least;
    offer.blind = !player.seen;
    // Both the player on turn and the playing seat before him must have seen their cards.
    offer.sideShow = players > 2 && player.seen && m_players[neighbour(m_current, kPrevious)].seen;
    offer.show = players == 2;
    return offer;
}

// While a question is open, the cards, chips and bets are those of the seat asked, but the offer
// is still the asker's.
Situation Hand::situation() const {
    const Player& player = m_players[awaitedSeat()];
    return {.seat = awaitedSeat(),
            .cards = player.cards,
            .askedForSideShow = m_asked != kNoSeat,
            .offer = currentOffer(),
            .pot = pot(),
            .chips = *player.purse,
            .betsMade = player.betsMade,
            .rivals = static_cast<int>(playingSeats().size()) - 1};
}

TarrowServerGameScene Hand::scene(int secondsLeft) const {
    return describe<TarrowServerGameScene>(secondsLeft);
}

TarrowOffline2OnlineGameScene Hand::sceneOnReturn(Seat seat, int secondsLeft) const {
    auto scene = describe<TarrowOffline2OnlineGameScene>(secondsLeft);
    scene.set_currentuseraction(m_asked == kNoSeat ? filterOf(m_offer) : ACTION_NONE);
    scene.set_scoretoaddmin(m_offer.least);
    scene.set_scoretoaddmax(m_offer.most);
    scene.set_scoreallin(0);
    // A player who is still blind gets no cards here, so coming back does not count as a look.
    if (isDealtIn(seat) && m_players[seat].seen) putCards(m_players[seat].cards, scene.mutable_mycards());
    return scene;
}

void Hand::completeScene(Seat seat) const {
    for (Seat other = 0; other < kSeatCount; ++other)
        if (isDealtIn(other) && !isPlaying(other))
            m_audience.tell(only(seat), CMD_SERVER_GIVE_UP, aboutSeat<TarrowServerGiveUp>(other));
    if (seat == m_asked) m_audience.tell(only(seat), CMD_CLIENT_SIDE_SHOW_REQUEST, questionFrom(m_current));
}

Chips Hand::pot() const {
    Chips sum = 0;
    for (const Player& player : m_players) sum += player.stake;
    return sum;
}

std::vector<Seat> Hand::playingSeats() const {
    std::vector<Seat> seats;
    for (Seat seat = 0; seat < kSeatCount; ++seat)
        if (isPlaying(seat)) seats.push_back(seat);
    return seats;
}

// It steps before it tests, so the starting seat may be out of the hand, and a lone player is his
// own neighbour. At least one seat must be playing, or the loop does not end.
Seat Hand::neighbour(Seat seat, int direction) const {
    do seat = (seat + direction) % kSeatCount;
    while (!isPlaying(seat));
    return seat;
}

CompareResult Hand::compare(Seat first, Seat second) const {
    return CDodAdaRurGameLogic::CompareCard(m_players[first].cards.data(), m_players[second].cards.data(),
                                            kCardsInHand);
}

void Hand::announce(EnumTarrowLogicMsg event, const google::protobuf::MessageLite& message) {
    // Sets all bits, the watchers' included, so nothing private may go through here.
    m_audience.tell(Audience::Listeners().set(), event, message);
}

} // namespace localhall
