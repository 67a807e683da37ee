/*
 * Turns a tournament room into a picture and up to four texts, in one of two looks depending on
 * whether the player has applied. The item keeps the room pointer, which the list reads back on a
 * touch. AddGameListItemInfo can be called again to redraw the item, since it clears the old
 * contents first.
 */
#include "Classes/Lobby/Rooms/GameListItemTournament.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Lobby/Tournament/SignUpRules.h"

using namespace engine;
using Tournament::TournamentGameConfig;

namespace {

constexpr char kPicture[] = "Tournament/img_MainMenuVEZ_Tournament_Bg-New.png";
constexpr char kAppliedPicture[] = "Tournament/img_MainMenuVEZ_Tournament_Bg-New_appl.png";

constexpr Color kDetailColor{223, 255, 206};
constexpr Color kAppliedColor{40, 97, 13};
constexpr FoolText kName{"", {254, 225, 107}, 12, {82, 45}, {145, 15}};
constexpr FoolText kOnline{"", kDetailColor, 12, {188, 42}, {80, 20}};
constexpr FoolText kBuyIn{"", kDetailColor, 12, {75, 22}, {130, 15}};
constexpr FoolText kStart{"", kDetailColor, 12, {167, 22}, {125, 15}};

// A periodic tournament shows its interval in place of the fee, so a startvalue of 30 reads
// "30min/round" whatever applyfee holds.
std::string buyInText(const TournamentGameConfig& config) {
    if (config.startkey() == Tournament::START_KEY_PERIODIC) return localized("%dmin/round", config.startvalue());
    return config.applyfee() > 0 ? localized("Buy in:%d Chips", config.applyfee()) : localized("Buy in:Free");
}

// Tells how many players are needed, or the next start time, depending on the start key; other
// keys give an empty text.
std::string startText(const TournamentGameConfig& config) {
    if (config.startkey() == Tournament::START_KEY_WHEN_FULL) return localized("Need %d ppl", config.minapplycount());
    return startsByTheClock(config.startkey()) ? config.timestartnextgame() : "";
}

} // namespace

void GameListItemTournament::AddGameListItemInfo(TournamentRoomPtr room) {
    if (!room) return;
    m_pRoom = std::move(room);
    const bool applied = m_pRoom->m_iApplied != 0;

    removeAllChildren();
    const char* picture = applied ? kAppliedPicture : kPicture;
    setPictures(picture, picture, {});

    // Once applied, a single dark green replaces the colour of each layout, the gold of the name
    // included.
    const auto addText = [&](const FoolText& layout, const std::string& text, Align align) {
        addTo(*this, makeLabel(layout, text, align))->setColor(applied ? kAppliedColor : layout.color);
    };
    const TournamentGameConfig& config = m_pRoom->m_config;
    addText(kName, config.tournamentroomname(), Align::Left);
    // A negative count gets no label; 0 is a real count and is shown.
    if (m_pRoom->m_iPlayerCount >= 0)
        addText(kOnline, localized("Online: %d\n", m_pRoom->m_iPlayerCount), Align::Right);
    addText(kBuyIn, buyInText(config), Align::Left);
    addText(kStart, startText(config), Align::Right);
}
