/*
 * Draws one ranking entry and rebuilds the whole row whenever it is given another, so that the
 * table can reuse cells. The entry is copied, because the row still needs its avatar address after
 * the drawing is done. A head starts with a default picture, and a notice of a finished download
 * replaces it if the address is that of the entry now shown.
 */
#include "Classes/Lobby/Rankings/RankingItemCell.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Avatar/DownloadInfo.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/StrUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Color kLight{245, 237, 251};

constexpr FoolImage kBackground{"rank/img_rankinglist_item_bg.png", {95, 22}};
constexpr FoolImage kAvatar{{}, {15, 15}};
constexpr float kAvatarScale = 0.625f;
constexpr Point kBadgePosition{11, 35};
constexpr FoolText kOrder{"", kLight, 10, kBadgePosition, {80, 20}};
constexpr FoolText kNickName{"", {205, 246, 126}, 12, {80, 22}, {60, 15}};
// The box ends where the row does, so that a long number shrinks and is not cut off.
constexpr FoolText kValue{"", kLight, 9, {161.5, 21}, {48, 14}};

constexpr Point kCurrencyPosition{125, 22};
// Indexed by rank type, in the order of the list's tabs. The fourth, Wins, counts no currency and
// so has no icon.
constexpr std::string_view kCurrencyIcons[kRankTypeCount] = {
    "img_MainMenu_ChipsIcon.png", "img_IndiaMoney_Icon.png", "img_MainMenu_ChipsIcon.png", {}};

constexpr int kMedalCount = 3;
constexpr int kPlainBadge = 4;
constexpr float kPlainBadgeScale = 0.8f;

// No real address is as short as this.
constexpr std::size_t kLongestNonUrl = 10;

} // namespace

// Observed once per cell and not once per entry, so reuse does not register it again.
RankingItemCell::RankingItemCell() {
    observe(NOTIFICATION_AVATAR_DOWNLOAD_SUCESS, &RankingItemCell::updateAvatar);
}

// The rank type must lie within kCurrencyIcons, as it is used as an index unchecked. The copy into
// m_info comes first because the helpers read from there.
void RankingItemCell::InitRankingItem(const rankingListInfo& entry) {
    m_info = entry;
    removeAllChildren();
    addChild(makeSprite(kBackground));
    addAvatar();
    addBadge();
    if (const std::string_view icon = kCurrencyIcons[m_info.m_iRankType]; !icon.empty())
        addChild(makeSprite({icon, kCurrencyPosition}));
    addChild(makeLabel(kNickName, m_info.m_strNickName, Align::Left));
    addChild(makeLabel(kValue, std::to_string(m_info.m_llRankValue), Align::Left));
}

void RankingItemCell::addAvatar() {
    const std::string head = AvatarControl::headPictureOf(leadingUInt64(m_info.m_strUserID), -1);
    m_pAvatar = addTo(*this, AvatarControl::create(head, {}, {}, kAvatarMask));
    // Without a head the rest of the row is still built.
    if (!m_pAvatar) return;

    m_pAvatar->setTouchEnabled(false);
    m_pAvatar->setPosition(kAvatar.position());
    m_pAvatar->setScale(kAvatarScale);
    // Ten characters or fewer count as no address and leave the default head; from eleven on the
    // address is used, with the same head handed along.
    if (m_info.m_strAvatarUrl.size() > kLongestNonUrl) m_pAvatar->setAvatarWithUrl(m_info.m_strAvatarUrl, head);
}

void RankingItemCell::addBadge() {
    const int order = m_info.m_iOrder;
    const bool hasMedal = order >= 1 && order <= kMedalCount;
    // Place 2 gets picture 2 and no number, as the medal stands for it. Place 7 gets picture 4,
    // shrunk to 0.8, with the label 7 at the same point. Zero or less would also get the plain
    // badge.
    const std::string picture = fmt::format("rank/img_rankinglist_order_bg-{}.png", hasMedal ? order : kPlainBadge);
    Sprite* badge = addTo(*this, makeSprite({picture, kBadgePosition}));
    if (hasMedal) return;

    badge->setScale(kPlainBadgeScale);
    addChild(makeLabel(kOrder, std::to_string(order)));
}

void RankingItemCell::updateAvatar(DownloadInfo* download) {
    // The head is empty before the first InitRankingItem, though the cell already listens from its
    // construction.
    if (!m_pAvatar || !download || download->m_strLocalPath.empty()) return;
    // Every cell hears of every download, so each picks out its own by address. A late download
    // for a player the row no longer shows does not match and is ignored.
    if (download->m_strRequestUrl == m_info.m_strAvatarUrl) m_pAvatar->setAvatarWithFullPath(download->m_strLocalPath);
}
