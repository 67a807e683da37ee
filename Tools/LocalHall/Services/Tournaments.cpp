/*
 * Keeps one sign-up list for each tournament room and takes it round a cycle. onSignUp collects
 * the fee and calls awaitStart, which waits for the clock or for full seats. Then callEntrants
 * closes the list and gives notice, start seats those who can play, and reopen empties the list
 * for the next round. One timer per list, nextStep, carries every waiting stage. The remaining
 * handlers only report on the rooms and lists.
 */
#include "Tools/LocalHall/Services/Tournaments.h"

#include "Tools/LocalHall/Tables/TournamentTable.h"

#include <algorithm>

namespace localhall {
namespace {

using namespace Tournament;

constexpr int kComputersWaiting = 2;
constexpr Millis kNotice = 4s;
// The same number goes into all announcements and answers to sign-ups, so it does not tell games
// apart. Lists are found by the room's id instead.
constexpr int kNextGameId = 1;

// An answer names the room as the request did, whether or not there is such a room.
template <class Response, class Request>
Response answerTo(const Request& request) {
    Response response;
    response.set_gametype(request.gametype());
    response.set_tournamentgametype(request.tournamentgametype());
    response.set_tournamentroomid(request.tournamentroomid());
    return response;
}

} // namespace

Tournaments::SignUp::SignUp(const TournamentRoom& itsRoom, Scheduler& scheduler)
    : room(itsRoom), computers(kComputersWaiting), nextStep(scheduler) {}

bool Tournaments::SignUp::has(const User& user) const {
    // Users are compared by address, which relies on a User object staying in place while it is on
    // the list.
    return std::find(entrants.begin(), entrants.end(), &user) != entrants.end();
}

int Tournaments::SignUp::count() const {
    // Computers fill only the seats that people leave, so the sum is capped. One entrant and the
    // two computers that wait from the start count as 3.
    return std::min(static_cast<int>(entrants.size()) + computers, kSeatCount);
}

Tournaments::Tournaments(World& world, Router& router, Floor& floor) : m_world(world), m_floor(floor) {
    for (const TournamentRoom& room : kTournamentRooms) m_signUps.emplace_back(room, world.scheduler);
    router.route(Command::GetTournamentGameTypeRequest, this, &Tournaments::onKinds);
    router.route(Command::GetTournamentGameRoomListRequest, this, &Tournaments::onRooms);
    router.route(Command::GetTournamentConfigRequest, this, &Tournaments::onConfig);
    router.route(Command::GetTournamentPlayerCountRequest, this, &Tournaments::onPlayerCount);
    router.route(Command::QueryIsUserInTournamentRequest, this, &Tournaments::onIsSignedUp);
    router.route(Command::AddPreApplyUserRequest, this, &Tournaments::onLookAtRoom);
    router.route(Command::ApplyTournamentRequest, this, &Tournaments::onSignUp);
    router.route(Command::ExitTournamentRequest, this, &Tournaments::onWithdraw);
}

Tournaments::SignUp* Tournaments::find(int roomId) {
    for (SignUp& signUp : m_signUps)
        if (signUp.room.id == roomId) return &signUp;
    return nullptr;
}

void Tournaments::onKinds(User& user, const GetTournamentGameTypeRequest& request) {
    GetTournamentGameTypeResponse response;
    response.set_gametype(request.gametype());
    if (request.gametype() == GameServer::GAME_TYPE_TARROW_TOURNAMENT) response.add_tournamentgametype(kTournamentKind);
    user.send(Command::GetTournamentGameTypeResponse, response);
}

void Tournaments::onRooms(User& user, const GetTournamentGameRoomListRequest& request) {
    GetTournamentGameRoomListResponse response;
    response.set_gametype(request.gametype());
    response.set_tournamentgametype(request.tournamentgametype());
    for (const TournamentRoom& room : kTournamentRooms) response.add_tournamentroomids(room.id);
    user.send(Command::GetTournamentGameRoomListResponse, response);
}

void Tournaments::onConfig(User& user, const GetTournamentGameConfigRequest& request) {
    const SignUp* signUp = find(request.tournamentroomid());
    auto response = answerTo<GetTournamentConfigResponse>(request);
    response.set_result(signUp ? GameServer::RESULT_SUCCESS : GameServer::RESULT_FAILURE);
    if (signUp) signUp->room.describe(response.mutable_gameconfig(), m_world.time());
    user.send(Command::GetTournamentConfigResponse, response);
}

void Tournaments::onPlayerCount(User& user, const GetTournamentPlayerCountRequest& request) {
    const SignUp* signUp = find(request.tournamentroomid());
    auto response = answerTo<GetTournamentPlayerCountResponse>(request);
    // An unknown room reports 0. The room's own regulars are added for this answer only and are
    // not part of count().
    response.set_currentplayercount(signUp ? signUp->room.regulars + signUp->count() : 0);
    user.send(Command::GetTournamentPlayerCountResponse, response);
}

void Tournaments::onIsSignedUp(User& user, const QueryIsUserInTournamentRequest& request) {
    const SignUp* signUp = find(request.tournamentroomid());
    auto response = answerTo<QueryIsUserInTournamentResponse>(request);
    response.set_userid(user.id);
    response.set_inthistournamentroom(signUp && signUp->has(user));
    user.send(Command::QueryIsUserInTournamentResponse, response);
}

void Tournaments::onLookAtRoom(User& user, const AddPreApplyUserRequest& request) {
    if (const SignUp* signUp = find(request.tournamentroomid()))
        user.send(Command::TournamentApplyUserCountChanged, countOf(*signUp));
}

void Tournaments::onSignUp(User& user, const ApplyTournamentRequest& request) {
    SignUp* signUp = find(request.tournamentroomid());
    auto response = answerTo<ApplyTournamentResponse>(request);
    response.set_result(APPLY_RESULT_SUCCESS);
    // The order decides which reason the user sees: a second sign-up is reported as such even when
    // the list has closed. Fullness is judged by people alone, since computers give up their
    // places. Having exactly the fee is enough.
    if (!signUp || signUp->has(user))
        response.set_result(APPLY_RESULT_1);
    else if (signUp->closed || signUp->entrants.size() == kSeatCount)
        response.set_result(APPLY_RESULT_REGISTRATION_CLOSED);
    else if (user.chips < signUp->room.fee)
        response.set_result(APPLY_RESULT_NOT_ENOUGH_CHIPS);
    if (response.result() != APPLY_RESULT_SUCCESS) return user.send(Command::ApplyTournamentResponse, response);

    const TournamentRoom& room = signUp->room;
    signUp->entrants.push_back(&user);
    // The fee is taken at once, and onWithdraw or start gives it back to an entrant who does not
    // play.
    user.addChipsAndTell(-room.fee);
    response.set_tournamentgameid(kNextGameId);
    response.set_startkey(room.start);
    if (room.isScheduled())
        response.set_intervaltostartbyseconds(static_cast<int>(room.nextStart(m_world.time()) - m_world.time()));
    user.send(Command::ApplyTournamentResponse, response);
    // Runs after the answer, so the user hears of his own success before the new count or a call
    // to the table.
    awaitStart(*signUp);
}

void Tournaments::onWithdraw(User& user, const ExitTournamentRequest& request) {
    SignUp* signUp = find(request.tournamentroomid());
    const bool withdrawn = signUp && std::erase(signUp->entrants, &user) > 0;
    if (withdrawn) user.addChipsAndTell(signUp->room.fee);

    auto response = answerTo<ExitTournamentResponse>(request);
    response.set_result(withdrawn ? GameServer::RESULT_SUCCESS : GameServer::RESULT_FAILURE);
    response.set_tournamentgameid(request.tournamentgameid());
    user.send(Command::ExitTournamentResponse, response);

    if (!withdrawn) return;
    // With nobody left the round is called off, even if the call has already gone out, because
    // reopen stops the timer that would start it.
    if (signUp->entrants.empty())
        reopen(*signUp);
    else
        m_world.sendToAll(Command::TournamentApplyUserCountChanged, countOf(*signUp));
}

void Tournaments::awaitStart(SignUp& signUp) {
    m_world.sendToAll(Command::TournamentApplyUserCountChanged, countOf(signUp));

    if (signUp.room.isScheduled()) {
        const Millis left = std::chrono::seconds(signUp.room.nextStart(m_world.time()) - m_world.time());
        // The notice is cut short when the start is nearer than that. With 60 seconds left the
        // call goes out after 56, and with 3 left it goes out at once and gives 3. A later sign-up
        // works out the same start time again.
        const Millis notice = std::min(kNotice, left);
        signUp.nextStep.start(left - notice, [this, &signUp, notice] { callEntrants(signUp, notice); });
    } else if (signUp.count() == kSeatCount) {
        // A room without a schedule starts when its seats are full, whether by people or
        // computers.
        callEntrants(signUp, m_world.paced(kNotice));
    } else {
        signUp.nextStep.start(m_world.pacedBetween(2s, 4s), [this, &signUp] {
            // Each turn adds one computer and comes back here, so a lone entrant sees 3, then 4,
            // and so on until the count reaches kSeatCount.
            ++signUp.computers;
            awaitStart(signUp);
        });
    }
}

void Tournaments::callEntrants(SignUp& signUp, Millis notice) {
    // Closed before anything else, as a sign-up during the notice would call awaitStart and put
    // its own step on the timer that is to start the game.
    signUp.closed = true;
    auto call = signUp.room.message<TournamentWillStartNotify>();
    call.set_tournamentgameid(kNextGameId);
    // Whole seconds, rounded down: a paced notice of 2.5 seconds is announced as 2.
    call.set_lefttimebyseconds(static_cast<int>(notice / 1s));
    for (const User* entrant : signUp.entrants) entrant->send(Command::TournamentWillStartNotify, call);
    signUp.nextStep.start(notice, [this, &signUp] { start(signUp); });
}

void Tournaments::start(SignUp& signUp) {
    std::vector<User*> present;
    for (User* entrant : signUp.entrants) {
        // Somebody in a sit-and-go or another tournament is not pulled out of it. Like an entrant
        // who is offline, he gets the fee back and the game goes on without him.
        const bool inContest = entrant->table && entrant->table->gameType() != GameServer::GAME_TYPE_TARROW_NORMAL;
        if (inContest || !entrant->isOnline()) {
            entrant->addChipsAndTell(signUp.room.fee);
            continue;
        }
        // A user sits at one table at a time, so a place at an ordinary table is given up before
        // the tournament begins.
        if (entrant->table) entrant->table->leave(*entrant);
        present.push_back(entrant);
    }
    // No table is opened when nobody can play. The list is reopened in either case.
    if (!present.empty()) m_floor.open<TournamentTable>(signUp.room).begin(present);
    reopen(signUp);
}

void Tournaments::reopen(SignUp& signUp) {
    signUp.entrants.clear();
    signUp.computers = kComputersWaiting;
    signUp.closed = false;
    // Needed when the last entrant withdraws in mid-wait. The pending step would otherwise go on
    // adding computers, or start a round that was called off.
    signUp.nextStep.stop();
    m_world.sendToAll(Command::TournamentApplyUserCountChanged, countOf(signUp));
}

TournamentApplyUserCountChanged Tournaments::countOf(const SignUp& signUp) {
    auto change = signUp.room.message<TournamentApplyUserCountChanged>();
    change.set_tournamentgameid(kNextGameId);
    change.set_newapplyusercount(signUp.count());
    return change;
}

} // namespace localhall
