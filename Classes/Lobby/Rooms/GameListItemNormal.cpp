/*
 * Dresses a room item: a picture chosen by the room's index, then captions and values from the
 * room's current data. The picture's name is needed to make the item, so pictureOf is static.
 * InitGameListItemInfo adds labels without removing old ones and is meant for one call per item.
 */
#include "Classes/Lobby/Rooms/GameListItemNormal.h"

#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "ClientGameServer/Tarrow.pb.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr FoolText kMinChipsCaption{"Min Chips", kWhite, 12, {35, 42}, {80, 14}};
constexpr FoolText kMinChips{"", {248, 223, 16}, 12, {97, 42}, {50, 14}};
constexpr FoolText kOnlineCaption{"Online", kWhite, 12, {35, 20}, {80, 14}};
constexpr FoolText kOnline{"", {245, 237, 251}, 12, {97, 20}, {50, 14}};

// The first rooms each have a picture of their own, and captions to match it.
constexpr Color kCaptionColors[] = {{111, 170, 228}, {58, 157, 59}, {247, 207, 146}};

bool hasOwnLook(int roomIndex) {
    return roomIndex < std::ssize(kCaptionColors);
}

} // namespace

std::string GameListItemNormal::pictureOf(int roomIndex) {
    // Index 2 gives Bg-2, while index 3 has no look of its own and borrows Bg-0, with white
    // captions.
    return fmt::format("img_MainMenuVEZ_NormalRoomList_Bg-{}.png", hasOwnLook(roomIndex) ? roomIndex : 0);
}

void GameListItemNormal::InitGameListItemInfo(RoomListItemInfo info) {
    m_info = std::move(info);
    const auto* room = m_info.room();
    // A room that is coming soon keeps its bare picture. A room that was found also has an index
    // of 0 or more, which the colour lookup below relies on.
    if (m_info.isComingSoon() || !room) return;

    const Color captionColor = hasOwnLook(m_info.m_iIndex) ? kCaptionColors[m_info.m_iIndex] : kWhite;
    addTo(*this, makeLabel(kMinChipsCaption))->setColor(captionColor);
    addChild(makeLabel(kMinChips, Utility::GetSimpleNum(room->minscoreplay(), true)));
    addTo(*this, makeLabel(kOnlineCaption))->setColor(captionColor);
    if (room->has_usercount()) addChild(makeLabel(kOnline, std::to_string(room->usercount())));
}
