#include "Tools/LocalHall/Services/Floor.h"

namespace localhall {
namespace {

using namespace GameServer;

// A quick start picks the dearest room whose minimum the user has this many times over.
constexpr Chips kComfortableMinimums = 10;

void addRoom(Tarrow::TarrowEnterGameResponse& rooms, Chips baseScore, Chips leastChips, Chips fee, int headCount) {
    auto* cell = rooms.add_supportedbasescores();
    cell->set_basescore(baseScore);
    cell->set_minscoreplay(leastChips);
    cell->set_servicefee(static_cast<std::int32_t>(fee));
    cell->set_usercount(headCount);
    cell->set_minusertostarttournament(kSeatCount);
}

// Without a reason the client says that the chips are too few.
void refuseQuickStart(const User& user, std::optional<EnumQuickStartFailReason> reason = std::nullopt) {
    GameServerQuickStartResponse response;
    response.set_result(RESULT_FAILURE);
    if (reason) response.set_failreason(*reason);
    user.send(Command::QuickStartResponse, response);
}

template <class Response>
void refuse(const User& user, Command command) {
    Response response;
    response.set_result(RESULT_FAILURE);
    user.send(command, response);
}

} // namespace

Floor::Floor(World& world, Router& router) : m_world(world) {
    router.route(Command::EnterGameRequest, this, &Floor::onEnterGame);
    router.route(Command::QuickStartRequest, this, &Floor::onQuickStart);
    router.route(Command::Offline2OnlineRequest, this, &Floor::onReturn);
    router.route(Command::EnterSeatRequest, this, &Floor::onEnterSeat);
    router.route(Command::LeaveSeatRequest, this, &Floor::onLeaveSeat);
    router.route(Command::LeaveTableRequest, this, &Floor::onLeaveTable);
    router.route(Command::LogicData, this, &Floor::onMove);
    router.route(Command::TableChat, this, &Floor::onChat);
}

template <class Kind, class Room>
int Floor::headCount(const Room& room) const {
    int count = room.regulars;
    for (const auto& table : m_tables)
        if (const auto* ofKind = dynamic_cast<const Kind*>(table.get()); ofKind && &ofKind->room() == &room)
            count += static_cast<int>(table->occupants().size());
    return count;
}

void Floor::onEnterGame(User& user, const GameServerEnterGameRequest& request) {
    Tarrow::TarrowEnterGameResponse rooms;
    if (request.gametype() == GAME_TYPE_TARROW_NORMAL)
        for (const NormalRoom& room : kNormalRooms)
            addRoom(rooms, room.boot, room.leastChips, 0, headCount<NormalTable>(room));
    if (request.gametype() == GAME_TYPE_TARROW_SIT_AND_GO)
        for (const SitAndGoRoom& room : kSitAndGoRooms)
            addRoom(rooms, room.firstPrize(), room.fee, room.fee, headCount<SitAndGoTable>(room));

    GameServerEnterGameResponse response;
    response.set_result(rooms.supportedbasescores().empty() ? RESULT_FAILURE : RESULT_SUCCESS);
    response.set_gametype(request.gametype());
    response.set_serialized(m_world.bytesOf(rooms));
    user.send(Command::EnterGameResponse, response);
}

void Floor::onQuickStart(User& user, const GameServerQuickStartRequest& request) {
    const auto baseScore = static_cast<Chips>(request.basescore());
    if (user.table)
        refuseQuickStart(user, QUICK_START_FAIL_UNFINISHED_GAME);
    else if (request.gametype() == GAME_TYPE_TARROW_NORMAL)
        admitToNormalTable(user, baseScore);
    else if (request.gametype() == GAME_TYPE_TARROW_SIT_AND_GO)
        admitToSitAndGo(user, baseScore);
    else
        refuseQuickStart(user, QUICK_START_FAIL_1);
}

void Floor::admitToNormalTable(User& user, Chips boot) {
    const NormalRoom* chosen = boot == 0 ? &kNormalRooms[0] : nullptr;
    for (const NormalRoom& room : kNormalRooms)
        if (boot == 0 ? user.chips >= room.leastChips * kComfortableMinimums : room.boot == boot) chosen = &room;

    if (!chosen) return refuseQuickStart(user, QUICK_START_FAIL_1);
    if (chosen == &kNormalRooms[0]) refillIfBroke(user);
    if (user.chips < chosen->leastChips) return refuseQuickStart(user);
    admit<NormalTable>(user, *chosen);
}

void Floor::admitToSitAndGo(User& user, Chips firstPrize) {
    for (const SitAndGoRoom& room : kSitAndGoRooms)
        if (room.firstPrize() == firstPrize)
            return user.chips < room.fee ? refuseQuickStart(user) : admit<SitAndGoTable>(user, room);
    refuseQuickStart(user, QUICK_START_FAIL_1);
}

template <class Kind, class Room>
void Floor::admit(User& user, const Room& room) {
    Kind* chosen = nullptr;
    for (const auto& table : m_tables)
        if (auto* ofKind = dynamic_cast<Kind*>(table.get()); ofKind && &ofKind->room() == &room)
            if (!chosen && ofKind->hasRoomForPerson()) chosen = ofKind;
    if (!chosen) chosen = &open<Kind>(room);

    // The answer must come before the table's first message, so the user hears nothing while he is shown in.
    Peer* const peer = std::exchange(user.peer, nullptr);
    chosen->admit(user);
    user.peer = peer;

    GameServerQuickStartResponse response;
    response.set_result(RESULT_SUCCESS);
    chosen->describe(response.mutable_tableinfo());
    user.send(Command::QuickStartResponse, response);
    chosen->showHandInProgress(user);
}

void Floor::onReturn(User& user, const NoBody&) {
    if (user.table) user.table->welcomeBack(user);
}

void Floor::onEnterSeat(User& user, const GameServerEnterSeatRequest& request) {
    if (!user.table || !user.table->sitDown(user, request.seatid()))
        refuse<GameServerEnterSeatResponse>(user, Command::EnterSeatResponse);
}

void Floor::onLeaveSeat(User& user, const GameServerLeaveSeatRequest&) {
    if (!user.table || !user.table->standUp(user))
        refuse<GameServerLeaveSeatResponse>(user, Command::LeaveSeatResponse);
}

void Floor::onLeaveTable(User& user, const GameServerLeaveTableRequest&) {
    if (user.table) user.table->leave(user);
    tellTableLeft(user);
}

void Floor::onMove(User& user, const GameServerLogicData& move) {
    if (user.table && !user.table->play(user, move)) user.peer->close();
}

void Floor::onChat(User& user, const GameServerTableChat& chat) {
    if (user.table) user.table->chat(user, chat.chattype(), chat.msg());
}

} // namespace localhall
