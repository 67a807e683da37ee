// The horn: players' messages to the whole hall, and the server's own lines between them.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Network/BroadcastTypes.h"
#include "Classes/State/ClientState.h"
#include "Classes/State/Containers.h"
#include "Platform/Engine/Graphics/TextLayout.h"

#include <array>

namespace {

using namespace GameServer;

// By room level.
constexpr std::array kAreaNames{"Primary area", "Intermediate area", "Advanced area", "Rich area"};

void fileLine(int32_t type, engine::Paragraphs line) {
    // The line is stored before the notification goes out, since that carries no line and a
    // listener has to look in the client state.
    clientState().appendNewRecievedXiaolaba({type, std::move(line.text), std::move(line.starts)});
    postNotification(NOTIFICATION_BROADCAST_RESPONSE);
}

// Each horn ends as one line, whatever its type: 100 is a player's, 101 a jackpot, and any other
// number, say 102, becomes a system message.
void onHornMessage(const GameServerSetBroadcast& horn) {
    switch (horn.broadcasttype()) {
    case kPlayerBroadcast:
        // A horn of mine counts as spent only when its message comes back.
        clientState().DeleteMyspeakerCount(horn);
        // Filed after the count is settled, so whoever hears of the line finds the new count.
        fileLine(XiaolabaHistoryItem::kFromPlayer, {horn.username(), ":", horn.content()});
        break;
    case kJackpotBroadcast:
        fileLine(XiaolabaHistoryItem::kFromServer,
                 engine::Paragraphs(localized("Win Last Jackpot %s %s %lld", horn.username(),
                                              Utility::getGameName(horn.gamecode()), horn.score())));
        break;
    default: fileLine(XiaolabaHistoryItem::kFromServer, {localized("System msg"), " : ", horn.content()});
    }
}

std::string areaOf(const XiaoLaBaNotify& note) {
    const int64_t baseScore = note.has_basescore() ? note.basescore() : note.value();
    // A level with no entry among the four names yields null, and the area is then empty. The line
    // is still shown, only without an area.
    const auto* name = findAt(kAreaNames, clientState().getGameLevelWithBaseScore(static_cast<uint64_t>(baseScore)));
    return name ? localized(*name) : std::string();
}

// Empty for a note that is not to be shown.
std::string lineOf(const XiaoLaBaNotify& note) {
    if (!note.has_nickname()) return {};
    const std::string& name = note.nickname();
    // Good hands and big wins are told only when the note's game is ours; recharges and roulette
    // wins are told whatever the game.
    const bool aboutOurGame = note.gamecode() == Utility::getGameType();

    // What value() holds depends on the type: INR for a recharge, a card code for a good hand,
    // chips for a win.
    switch (note.type()) {
    case PB::HORN_NOTICE_RECHARGE: return localized("%s recharged %d INR", name, note.value());
    case PB::HORN_NOTICE_GOOD_HAND:
        if (!aboutOurGame) return {};
        return localized("%s in the %s acquisition %s", name, areaOf(note),
                         clientState().getCardTypeWithCardCode(note.value()));
    case PB::HORN_NOTICE_BIG_WIN:
        if (!aboutOurGame) return {};
        return localized("%s in the %s %s win %d chips", name, Utility::getGameName(note.gamecode()), areaOf(note),
                         note.value());
    case PB::HORN_NOTICE_ROULETTE_WIN:
        return localized("Good luck, %s win %d chips in the Roulette", name, note.value());
    }
    // A type that the switch does not know ends here and is not shown, unlike an unknown horn
    // type, which onHornMessage files as a system message.
    return {};
}

void onServerNote(const XiaoLaBaNotify& note) {
    const std::string line = lineOf(note);
    if (!line.empty()) fileLine(XiaolabaHistoryItem::kFromServer, engine::Paragraphs(line));
}

} // namespace

void addHornRoutes(MessageRouter& router) {
    router.route(Command::SetBroadcast, onHornMessage);
    router.route(Command::XiaoLaBaNotify, onServerNote);
}
