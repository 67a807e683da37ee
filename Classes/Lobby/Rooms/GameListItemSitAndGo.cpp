/*
 * Adds the stake, buy-in and player count of a sit-and-go room to its item, leaving out each value
 * that the response does not hold. The stake is drawn with picture digits, the rest as plain text.
 * Old labels are not removed, so InitGameListItemInfo is meant for one call per item.
 */
#include "Classes/Lobby/Rooms/GameListItemSitAndGo.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "ClientGameServer/Tarrow.pb.h"
#include "Platform/Engine/Nodes/StripLabel.h"

using namespace engine;

namespace {

constexpr FoolImage kStakePicture{"img_MainMenuVEZ_WinChips.png", {41, 80}};
constexpr FoolImage kStakeDigits{"img_Game_Num-0.png", {80, 81}};
constexpr Size kDigitSize{11, 14};
constexpr float kStakeWidth = 66;

constexpr Color kCaptionColor{111, 170, 228};
constexpr Color kValueColor{245, 237, 251};
constexpr FoolText kBuyInCaption{"Buy In:", kCaptionColor, 14, {35, 45}, {80, 20}};
constexpr FoolText kBuyIn{"", kValueColor, 14, {100, 45}, {80, 20}};
constexpr FoolText kOnlineCaption{"Online:", kCaptionColor, 14, {35, 23}, {80, 20}};
constexpr FoolText kOnline{"", kValueColor, 14, {100, 23}, {80, 20}};

} // namespace

void GameListItemSitAndGo::InitGameListItemInfo(RoomListItemInfo info) {
    m_info = std::move(info);
    const auto* room = m_info.room();
    if (m_info.isComingSoon() || !room) return;

    addChild(makeSprite(kStakePicture));
    if (room->has_basescore()) addStake(room->basescore());
    addChild(makeLabel(kBuyInCaption));
    // The fee shown here is the same field that the room list compares with the player's chips on
    // a touch.
    if (room->has_servicefee()) addChild(makeLabel(kBuyIn, std::to_string(room->servicefee()), Align::Left));
    addChild(makeLabel(kOnlineCaption));
    if (room->has_usercount()) addChild(makeLabel(kOnline, std::to_string(room->usercount()), Align::Left));
}

void GameListItemSitAndGo::addStake(std::int64_t stake) {
    StripLabel* digits = addTo(*this, StripLabel::create(std::to_string(stake), kStakeDigits.file(), kDigitSize, '0'));
    if (!digits) return;
    digits->setAnchor({0, 0.5f});
    digits->setPosition(kStakeDigits.position());
    // Each digit is 11 wide: 500000 takes 66 and just fits, while 5000000 would take 77 and is
    // shrunk to 66.
    shrinkToWidth(*digits, kStakeWidth);
}
