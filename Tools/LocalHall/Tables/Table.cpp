/*
 * Runs hands one after another on the timers of the world's scheduler. deal creates m_hand; moves
 * by persons, by computers and by the clock change it, and followHand then sets the timers for the
 * next wait or passes to finishHand, which leads back to dealSoon. m_nextStep serves for the pause
 * before a deal, the time limit of a turn and the wait after a hand. m_shownAt estimates when
 * clients will have played the messages sent so far, and delays are counted from there. Derived
 * tables supply the purses and the tidying between hands.
 */
#include "Tools/LocalHall/Tables/Table.h"

#include "Tools/LocalHall/Rules/ComputerPlayer.h"

#include <algorithm>

namespace localhall {
namespace {

using namespace GameServer;
using namespace Tarrow;

constexpr std::chrono::seconds kTurnTime = 20s;
// Added to the turn time before the hand is told of a timeout, so a move sent in the last moment
// can still arrive.
constexpr Millis kGrace = 1s;
constexpr Millis kPauseBeforeDeal = 1500ms;
constexpr Millis kQuickestThought = 700ms;
constexpr Millis kSlowestThought = 2400ms;
// Multiplied by the number of players: five take 2,250 ms.
constexpr Millis kDealTimeOfASeat = 450ms;

constexpr int kExperienceOfAWin = 5;
constexpr int kExperienceOfALoss = 1;

// Numbers in the client's list of quick phrases.
constexpr const char* kWinnersPhrases[] = {"2", "3", "6"};
constexpr const char* kLosersPhrases[] = {"4", "5"};
constexpr int kEmotionCount = 22;

// The client plays one message at a time, and holds the next back while these run.
Millis animationOf(EnumTarrowLogicMsg event) {
    switch (event) {
    case CMD_SERVER_ADD_SCORE: return 500ms;
    case CMD_SERVER_SHOW_REQUEST_NOTIFY:
    case CMD_SERVER_POT_LIMIT_ARRIVED: return 1200ms;
    case CMD_SERVER_SIDE_SHOW_RESULT: return 2400ms;
    case CMD_SERVER_GAME_STOP: return 3500ms;
    default: return 0ms;
    }
}

template <class Request>
std::optional<Action> actionIfParsed(const std::string& body, Move move) {
    // A body that cannot be parsed gives no action, which play reports as false.
    if (!Request().ParseFromString(body)) return std::nullopt;
    return Action{move};
}

// The seat that a request names is not read: a player moves for the seat he has.
std::optional<Action> actionOf(const GameServerLogicData& data) {
    const std::string& body = data.serialized();
    switch (data.cmd()) {
    case CMD_CLIENT_ADD_SCORE:
        if (TarrowClientAddScore bet; bet.ParseFromString(body)) return Action{Move::Bet, bet.score()};
        return std::nullopt;
    case CMD_CLIENT_GIVE_UP: return actionIfParsed<TarrowClientGiveUp>(body, Move::Pack);
    case CMD_CLIENT_LOOK_CARD: return actionIfParsed<TarrowClientLookCard>(body, Move::Look);
    case CMD_CLIENT_SIDE_SHOW_REQUEST: return actionIfParsed<TarrowClientSideShowRequest>(body, Move::AskSideShow);
    case CMD_CLIENT_ACCEPT_SIDE_SHOW: return actionIfParsed<TarrowClientAcceptSideShow>(body, Move::AcceptSideShow);
    case CMD_CLIENT_DENY_SIDE_SHOW: return actionIfParsed<TarrowClientDenySideShow>(body, Move::DenySideShow);
    case CMD_CLIENT_SHOW: return actionIfParsed<TarrowClientShow>(body, Move::Show);
    default: return std::nullopt;
    }
}

} // namespace

Table::Table(World& world, EnumGameType gameType, int id, Stakes stakes, Chips leastChips)
    : m_world(world), m_gameType(gameType), m_id(id), m_stakes(stakes), m_leastChips(leastChips),
      m_nextStep(world.scheduler), m_thinking(world.scheduler) {}

Seat Table::seatOf(const User& user) const {
    const auto found = std::find(m_seats.begin(), m_seats.end(), &user);
    return found == m_seats.end() ? kNoSeat : static_cast<Seat>(found - m_seats.begin());
}

std::vector<User*> Table::occupants() const {
    // The copy is in seat order, so callers may dismiss users while they walk through it.
    std::vector<User*> users(m_seats.begin(), m_seats.end());
    std::erase(users, nullptr);
    return users;
}

Seat Table::freeSeat() const {
    // Searches from the seat in the options and wraps round: from seat 3 the order is 3, 4, 0, 1,
    // 2.
    for (int step = 0; step < kSeatCount; ++step)
        if (const Seat seat = (m_world.options.firstSeat + step) % kSeatCount; !m_seats[seat]) return seat;
    return kNoSeat;
}

void Table::seat(User& user, Seat seat) {
    // Must come before user.table is set. A person who stood up still has this table, and so is
    // not listed a second time when he sits down again.
    if (!user.computer && user.table != this) m_persons.push_back(&user);
    user.table = this;
    m_seats[seat] = &user;

    GameServerEnterSeatBC arrival;
    user.describe(arrival.mutable_basicuserinfo());
    arrival.set_tableid(m_id);
    arrival.set_seatid(seat);
    // Read after the seat is filled, because a normal table finds the purse through the seat's
    // occupant.
    arrival.set_scoretakein(purseAt(seat));
    broadcast(Command::EnterSeatBC, arrival, &user);
    dealSoon();
}

void Table::vacate(Seat seat) {
    User& user = *m_seats[seat];
    // The hand hears of it while the seat still has its user, so messages it causes can still be
    // matched to him.
    if (m_hand) m_hand->leave(seat);
    m_seats[seat] = nullptr;
    // A person keeps his table here, since he may be just standing up. dismiss clears it for those
    // who go.
    if (user.computer) user.table = nullptr;

    GameServerLeaveSeatBC departure;
    departure.set_userid(user.id);
    departure.set_tableid(m_id);
    departure.set_seatid(seat);
    broadcast(Command::LeaveSeatBC, departure, &user);
    // The departure may have ended the hand or passed the turn. followHand comes last so that it
    // sees the seat empty.
    if (m_hand) followHand();
}

void Table::dismiss(User& user) {
    // Taken off the list first, so the leaver gets none of the messages about his own departure.
    std::erase(m_persons, &user);
    user.table = nullptr;
    if (const Seat seat = seatOf(user); seat != kNoSeat) vacate(seat);
    if (user.computer || !m_persons.empty()) return;

    // The last person has gone. The computers play the hand out unseen, so that its pot is not lost.
    while (m_hand) makeComputerMove({});
    // Released without departure messages, as no person is left to receive them.
    for (User* computer : occupants()) computer->table = nullptr;
    m_seats = {};
    // Has to follow the loop above, because finishing the hand starts this timer again.
    m_nextStep.stop();
    m_closed = true;
}

void Table::describe(TableInfo* info) const {
    info->set_gametype(m_gameType);
    info->set_tableid(m_id);
    info->set_seatcount(kSeatCount);
    for (const User* user : occupants()) {
        const Seat seat = seatOf(*user);
        // The client charges the stakes of a hand in progress itself, when it is shown the scene.
        const Chips staked = m_hand && m_hand->isDealtIn(seat) ? m_hand->stakeOf(seat) : 0;
        TableUserInfo* entry = info->add_tableuserinfo();
        entry->set_seatid(seat);
        // With 2,850 in the purse and 150 staked, the client is sent 3,000 and takes off the 150
        // itself.
        entry->set_takeinscore(chipsAt(seat) + staked);
        user->describe(entry->mutable_basicinfo());
        if (m_gameType == GAME_TYPE_TARROW_NORMAL) entry->mutable_basicinfo()->set_userscore(entry->takeinscore());
    }

    TarrowTableInfo rules;
    rules.set_basescore(m_stakes.boot);
    rules.set_speed(kTurnTime.count());
    rules.set_minscoreplay(m_leastChips);
    rules.set_maxaddscorecell(m_stakes.largestBet());
    rules.set_maxpotscore(m_stakes.potLimit());
    rules.set_maxhandcounttolookcard(Stakes::kBlindBets);
    info->set_serialized(m_world.bytesOf(rules));
}

void Table::showHandInProgress(const User& user) {
    if (!m_hand) return;
    sendLogic(user, CMD_SERVER_GAME_SCENE, m_hand->scene(secondsLeft()));
    m_hand->completeScene(seatOf(user));
}

void Table::welcomeBack(const User& user) {
    const Seat seat = seatOf(user);
    // Someone who is standing gets no answer here.
    if (seat == kNoSeat) return;

    ClientGameServerOffline2OnlineResponse response;
    response.set_userid(user.id);
    response.set_gametype(m_gameType);
    describe(response.mutable_tableinfo());
    describeReturn(response);
    if (m_hand) response.set_offline2onlinegamescene(m_world.bytesOf(m_hand->sceneOnReturn(seat, secondsLeft())));
    user.send(Command::Offline2OnlineResponse, response);
    if (m_hand) m_hand->completeScene(seat);
}

bool Table::play(User& user, const GameServerLogicData& move) {
    const std::optional<Action> action = actionOf(move);
    const Seat seat = seatOf(user);
    if (!action) return false;
    // The result tells whether the request could be read, not whether the move was allowed. A move
    // that comes too late, after the hand has ended, still returns true.
    if (!m_hand || seat == kNoSeat) return true;

    if (m_hand->play(seat, *action))
        followHand();
    else
        m_hand->repeatOffer(seat); // The client has put its buttons away by now.
    return true;
}

void Table::broadcast(Command command, const google::protobuf::MessageLite& message, const User* except) const {
    // Reaches persons, including those who stand. Computers are not in this list.
    for (const User* person : m_persons)
        if (person != except) person->send(command, message);
}

void Table::chat(const User& sender, EnumChatType type, const std::string& text) const {
    GameServerTableChat chat;
    chat.set_tableid(m_id);
    chat.set_senderuserid(sender.id);
    chat.set_senderseatid(seatOf(sender));
    chat.set_sendernick(sender.nick);
    chat.set_chattype(type);
    chat.set_msg(text);
    broadcast(Command::TableChat, chat);
}

void Table::setStakes(Stakes stakes) {
    m_stakes = stakes;
    TarrowTournamentGameConfigChanged change;
    change.set_basescore(stakes.boot);
    change.set_maxaddscorecell(stakes.largestBet());
    change.set_maxpotscore(stakes.potLimit());
    change.set_nextbasescore(stakes.raised().boot);
    tell(Listeners().set(), CMD_TOURNAMENT_GAME_CONFIG_CHANGED, change);
}

void Table::sendLogic(const User& user, EnumTarrowLogicMsg event, const google::protobuf::MessageLite& message) const {
    GameServerLogicData envelope;
    envelope.set_cmd(event);
    envelope.set_serialized(m_world.bytesOf(message));
    user.send(Command::LogicData, envelope);
}

void Table::tell(Listeners listeners, EnumTarrowLogicMsg event, const google::protobuf::MessageLite& message) {
    // Listeners has one bit for each seat, and the bit after them stands for persons without a
    // seat.
    constexpr int kWatchers = kSeatCount;
    for (const User* person : m_persons) {
        const Seat seat = seatOf(*person);
        if (listeners[seat == kNoSeat ? kWatchers : seat]) sendLogic(*person, event, message);
    }
    // Messages meant just for certain seats do not hold up the table; those that watchers also get
    // do.
    if (listeners[kWatchers]) allowFor(animationOf(event));
}

void Table::allowFor(Millis animation) {
    // Animations queue up: with 300 ms still to run, another 500 ms moves the end to 800 ms from
    // now.
    m_shownAt = m_world.scheduler.now() + backlog() + animation;
}

Millis Table::backlog() const {
    return std::max(m_shownAt - m_world.scheduler.now(), 0ms);
}

int Table::secondsLeft() const {
    // Kept between 1 and 20, then cut to whole seconds: 12.7 s gives 12. The limit at the top
    // matters because m_turnEndsAt includes the backlog, and can be more than a turn away.
    return static_cast<int>(std::clamp<Millis>(m_turnEndsAt - m_world.scheduler.now(), 1s, kTurnTime) / 1s);
}

void Table::dealSoon() {
    // A running m_nextStep is left alone, so several arrivals in a row do not push the deal back.
    if (m_closed || m_hand || m_nextStep.isRunning()) return;
    m_nextStep.start(backlog() + m_world.paced(kPauseBeforeDeal), [this] { deal(); });
}

void Table::deal() {
    // Comes before the purses are gathered, since it may remove players, seat new ones or close
    // the table.
    tidyUp();
    Hand::Purses purses{};
    // Empty seats keep a null purse, by which the search for the dealer skips them.
    for (const User* user : occupants()) purses[seatOf(*user)] = &purseAt(seatOf(*user));
    const auto players = static_cast<int>(occupants().size());
    // No timer is started here. The next user to take a seat calls dealSoon again.
    if (players < 2 || !mayDeal()) return;

    // Moves on by at least one seat, then past empty ones: from 1, with seats 0 and 3 taken, it
    // stops at 3. Two players or more ensure that it ends.
    do m_dealer = (m_dealer + 1) % kSeatCount;
    while (!purses[m_dealer]);
    // Counted before followHand runs, so the first turn begins after the cards have been shown.
    allowFor(kDealTimeOfASeat * players);
    // Keeps the last number of the previous hand from being taken for a wait of this one.
    m_waitNumber = 0;
    m_hand.emplace(m_stakes, purses, nextCards(), m_dealer, static_cast<Audience&>(*this));
    followHand();
}

Hand::Deal Table::nextCards() {
    Hand::Deal deal = shuffleAndDeal(m_world.cardRandom);
    // Cards set in advance replace the shuffled ones at the seats they name. The exchange empties
    // the setting, so it holds for one deal.
    for (const auto& [seat, cards] : std::exchange(m_world.nextDeal, {})) deal.at(seat) = cards;
    return deal;
}

// Brings the timers into line with the hand, after anything has happened in it.
void Table::followHand() {
    if (m_hand->ending()) return finishHand();
    // The same number means the same wait, so the timers run on and the player gains no extra
    // time.
    if (m_hand->waitNumber() == m_waitNumber) return;

    m_waitNumber = m_hand->waitNumber();
    m_turnEndsAt = m_world.scheduler.now() + backlog() + kTurnTime;
    // With a backlog of 500 ms, the timeout comes after 21.5 s.
    m_nextStep.start(backlog() + kTurnTime + kGrace, [this] {
        m_hand->timeOut();
        followHand();
    });
    letComputerThink();
}

void Table::letComputerThink() {
    // Stopped before the test below, so a thought begun for an earlier turn cannot move in a
    // person's place.
    m_thinking.stop();
    if (!m_seats[m_hand->awaitedSeat()]->computer) return;
    m_thinking.start(backlog() + m_world.pacedBetween(kQuickestThought, kSlowestThought),
                     [this] { makeComputerMove(m_world.steering); });
}

void Table::makeComputerMove(const Steering& steering) {
    const Situation situation = m_hand->situation();
    // Steering may be empty or may decline by returning nothing; in both cases chooseAction
    // decides.
    std::optional<Action> action = steering ? steering(situation) : std::nullopt;
    if (!action) action = chooseAction(situation, m_seats[situation.seat]->boldness, m_world.random);

    if (!m_hand->play(situation.seat, *action)) return;
    // After looking at its cards the computer still has to move. followHand may find the wait
    // unchanged and return early, so the next thought is started here.
    if (action->move == Move::Look) letComputerThink();
    followHand();
}

void Table::finishHand() {
    for (User* user : occupants()) {
        const Seat seat = seatOf(*user);
        // Someone who sat down during the hand gets neither a win nor a loss.
        if (!m_hand->isDealtIn(seat)) continue;
        const Chips winnings = m_hand->winningsOf(seat);
        ++(winnings > 0 ? user->wins : user->losses);
        user->experience += winnings > 0 ? kExperienceOfAWin : kExperienceOfALoss;
        // Contest stacks are not the user's own chips, so they do not count as income.
        if (m_gameType == GAME_TYPE_TARROW_NORMAL) user->income += winnings;
        if (m_hand->isPlaying(seat)) remarkOnResult(*user, winnings > 0);
    }

    // Has to be gone before dealSoon runs, which refuses while there is a hand.
    m_hand.reset();
    m_thinking.stop();
    // Waits until clients have shown the result, then tidies up. deal tidies again after its
    // pause, which covers changes made in the meantime.
    m_nextStep.start(backlog(), [this] {
        tidyUp();
        dealSoon();
    });
}

void Table::remarkOnResult(const User& user, bool won) {
    Random& random = m_world.random;
    // Persons are skipped, and so are computers when the lively option is off.
    if (!user.computer || !m_world.options.lively || !random.chance(25)) return;
    if (random.chance(40))
        chat(user, CHAT_TYPE_EMOTION, std::to_string(random.between(1, kEmotionCount)));
    else
        chat(user, CHAT_TYPE_QUICK_PHRASE, won ? random.pick(kWinnersPhrases) : random.pick(kLosersPhrases));
}

void tellTableLeft(const User& user) {
    GameServerLeaveTableResponse response;
    response.set_result(RESULT_SUCCESS);
    response.set_userid(user.id);
    user.send(Command::LeaveTableResponse, response);
}

} // namespace localhall
