/*
 * Fills a grid tile with a picture and a caption, which is the price of a catalogue gift or the
 * state of an owned one. Both Init methods go through showGift(), which must run first because it
 * stores the record and creates the caption that they then write to. The mark for the gift in use
 * is worked out from the client state at each refresh.
 */
#include "Classes/Table/Gifts/GiftListItem.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/State/ClientState.h"
#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Classes/Table/Gifts/GridTile.h"

using namespace engine;

namespace {

constexpr Point kIconPlace{33, 36};
constexpr FoolText kCaption{"", {147, 67, 2}, 10, {33, 8}};
constexpr FoolImage kUsedMark{"img_giftlayer_usedmark.png", {56, 59}};
constexpr float kUsedMarkScale = 0.6f;
constexpr int kUsedMarkZ = 2;

const char* stateOf(const MyGiftItemInfo& mine) {
    // Expiry is tested first, so a bought gift with daysLeft 0 reads "Expired" and not "Auto buy".
    if (mine.isExpired()) return "Expired";
    return mine.buyMethod == MyGiftItemInfo::kBought ? "Auto buy" : "Give";
}

} // namespace

GiftListItem* GiftListItem::CreateItemWithSpriteName(std::string_view normal, std::string_view selected,
                                                     std::string_view disabled,
                                                     std::function<void(GiftListItem&)> onClick) {
    return makeGridTile(normal, selected, disabled, std::move(onClick));
}

void GiftListItem::InitGiftItemInfo(const GiftItemInfo& gift) {
    showGift(gift);
    OnRefreshPrice();
}

void GiftListItem::InitMyGiftItemInfo(const MyGiftItemInfo& mine, const GiftItemInfo* gift) {
    if (!gift) return;
    m_myGift = mine;
    showGift(*gift);
    m_pCaption->setText(stateOf(mine));
    OnRefreshUsedMark();
}

void GiftListItem::showGift(const GiftItemInfo& gift) {
    m_gift = gift;
    // The caption doubles as the sign that the tile is built, so a repeated call adds no second
    // picture or label.
    if (m_pCaption) return;
    const std::string picture = giftPictureOf(gift.id);
    addChild(makeSprite({picture, kIconPlace}));
    m_pCaption = addTo(*this, makeLabel(kCaption));
}

void GiftListItem::OnRefreshPrice() {
    if (m_gift) m_pCaption->setText(std::to_string(m_gift->price));
}

void GiftListItem::OnRefreshUsedMark() {
    // The old mark goes before the test, so a gift that is no longer in use loses it and repeated
    // refreshes do not stack marks.
    removeChild(std::exchange(m_pUsedMark, nullptr));
    if (!m_myGift || m_myGift->index != clientState().m_MyUserInfo.m_uNewGiftIndex) return;

    m_pUsedMark = addTo(*this, makeSprite(kUsedMark), kUsedMarkZ);
    m_pUsedMark->setScale(kUsedMarkScale);
}
