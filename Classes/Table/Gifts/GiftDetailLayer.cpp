/*
 * Draws a card for one gift and carries out the choice made on it. An Init call stores the gift
 * first; onEnter then builds the card from what is stored and adds one of three sets of texts and
 * buttons: an offer, a gift to use, or an expired gift to sell. Buying checks the chips for the
 * whole sum, sends one request per recipient and closes the panel as well. Using and selling close
 * just the card. onExit empties the stored data, so each showing needs its own Init call.
 */
#include "Classes/Table/Gifts/GiftDetailLayer.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"
#include "Classes/Table/Gifts/GiftLayer.h"
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Color kNameColor{232, 137, 43};
constexpr Color kChipsColor{255, 255, 0};

constexpr FoolImage kBackground{"img_giftdetail_bg.png", {284, 160}};
constexpr FoolButton kCloseButton{"bn_Sure2BuyGift_Cancel_s01.png", {440, 250}};
constexpr Point kPicturePlace{200, 165};
constexpr FoolImage kPictureFrame{"img_giftdetail_icon_bg.png", kPicturePlace};
constexpr FoolImage kUpperSeparator{"img_common_line-3.png", {284, 215}};
constexpr FoolImage kLowerSeparator = kUpperSeparator.at({284, 115});
constexpr FoolText kName{"", kNameColor, 12, {244, 190}};

// The two read as one line, centred on this position.
constexpr FoolText kRecipientCaption{"Give To: ", kWhite, 16, {284, 231}};
constexpr FoolText kRecipient{"", kNameColor, 16, {284, 231}};
// Just the width is read: it is the limit for the nickname, without the caption.
constexpr FoolControl kRecipientRoom{{200, 20}};

// The price caption, kOrigin and kSaleCaption share one place, and so do kValidityCaption and
// kExpiredMark. They do not collide because a card gets one of the three sets.
constexpr FoolText kPriceCaption{"Chip:", kWhite, 12, {244, 165}};
constexpr FoolText kPrice{"", kChipsColor, 12, {274, 165}};
constexpr FoolText kValidityCaption{"Period of validity:", kWhite, 12, {244, 140}};
constexpr FoolText kValidity{"", kWhite, 12, {339, 140}};
constexpr FoolText kOrigin{"", kWhite, 12, {244, 165}};
constexpr FoolText kSaleCaption{"Sale price:", kWhite, 12, {244, 165}};
constexpr FoolText kSalePrice{"", kChipsColor, 12, {303, 165}};
constexpr FoolText kExpiredMark{"Expired", kWhite, 12, {244, 140}};

constexpr FoolButton kMiddleButton{"bn_Confirmation_Cancel_s01.png", {284, 90}};
// The pair stands 64 to either side of the middle button: 284 - 64 = 220 and 284 + 64 = 348.
constexpr FoolButton kLeftButton = kMiddleButton.at({220, 90});
constexpr FoolButton kRightButton = kMiddleButton.at({348, 90});
constexpr FoolText kButtonTitle{"", kWhite, 12};
constexpr Point kButtonTitleOffset{0, 2};

} // namespace

GiftDetailLayer* GiftDetailLayer::create(GamePlayLayerVEZ* table, GiftLayer* panel) {
    return make<GiftDetailLayer>(table, panel);
}

GiftDetailLayer::GiftDetailLayer(GamePlayLayerVEZ* table, GiftLayer* panel) : m_pTable(table), m_pPanel(panel) {
    takeTouches(*this, kMenuTouchPriority);
}

// Leaves m_myGift alone. It is empty because onExit cleared it after the last showing, and that is
// what makes onEnter choose the offer.
void GiftDetailLayer::InitGiftInfo(const GiftItemInfo& gift, const SuserFullInfo& recipient) {
    m_gift = gift;
    m_targetUser = recipient;
}

void GiftDetailLayer::InitMyGiftInfo(const MyGiftItemInfo& mine) {
    m_myGift = mine;
    // The catalogue's entry is copied, since the pointer does not outlast the next catalogue. A
    // gift that the catalogue lacks leaves m_gift empty, and the card then shows no details.
    const GiftItemInfo* gift = m_pPanel->GetGiftInfoById(mine.giftID);
    m_gift = gift ? std::optional(*gift) : std::nullopt;
}

void GiftDetailLayer::onEnter() {
    GCGameLayer::onEnter();
    addChild(makeDimLayer());
    addChild(makeSprite(kBackground));
    addChild(GCButton::create(kCloseButton, {this, &GiftDetailLayer::OnClickBack}));
    // What follows reads m_gift without asking again. Stopping here also leaves out the action
    // buttons, so just the close button remains.
    if (!m_gift) return;

    addGift();
    if (!m_myGift) {
        addOffer();
    } else if (m_myGift->isExpired()) {
        addSale();
    } else {
        addUse();
    }
}

// The panel shows this same object again and again. A leftover m_myGift would turn the next offer
// into a card for using or selling.
void GiftDetailLayer::onExit() {
    GCGameLayer::onExit();
    m_gift.reset();
    m_myGift.reset();
    m_targetUser = {};
}

void GiftDetailLayer::addGift() {
    const std::string picture = GiftLayer::GetGiftFile(m_gift->id);
    addChild(makeSprite(kPictureFrame));
    addChild(makeSprite({picture, kPicturePlace}));
    addChild(makeSprite(kUpperSeparator));
    addChild(makeSprite(kLowerSeparator));
    addText(kName, m_gift->name);
}

void GiftDetailLayer::addOffer() {
    addRecipient();
    addCaption(kPriceCaption);
    addText(kPrice, std::to_string(m_gift->price));
    addValidity(m_gift->validDays);
    addButton(kLeftButton, "Buy gift", {this, &GiftDetailLayer::OnClickBuyOne});
    addButton(kRightButton, "Buy gift to all", {this, &GiftDetailLayer::OnClickBuyAll});
}

void GiftDetailLayer::addRecipient() {
    Label* caption = addTo(*this, makeLabel(kRecipientCaption, kRecipientCaption.text));
    Label* name = addTo(*this, makeLabel(kRecipient, m_targetUser.m_strNickName));
    // The name must have its final width before the two lines below measure it. Its bounding box
    // includes scaling, which its content size would not.
    shrinkToWidth(*name, kRecipientRoom.size().width);
    // Each label moves by half the other's width, which centres the pair. With a caption 60 wide
    // and a name 100 wide, the caption's centre goes from 284 to 234 and the name's to 314; they
    // cover 204 to 264 and 264 to 364, whose middle is 284 again.
    caption->setPosition(caption->position() - Point(name->boundingBox().size.width / 2, 0));
    name->setPosition(name->position() + Point(caption->contentSize().width / 2, 0));
}

void GiftDetailLayer::addUse() {
    addButton(kMiddleButton, "Use", {this, &GiftDetailLayer::OnClickUse});
    addText(kOrigin, m_myGift->buyMethod == MyGiftItemInfo::kGiven ? "Give" : "Auto buy");
    // The days left of my own copy, where the offer shows the catalogue's full period.
    addValidity(m_myGift->daysLeft);
}

void GiftDetailLayer::addSale() {
    addCaption(kSaleCaption);
    addText(kSalePrice, std::to_string(m_gift->salePrice()));
    addCaption(kExpiredMark);
    addButton(kMiddleButton, "Sell expried gifts", {this, &GiftDetailLayer::OnClickSell});
}

void GiftDetailLayer::addValidity(int days) {
    addCaption(kValidityCaption);
    addText(kValidity, fmt::format("{} days", days));
}

void GiftDetailLayer::addText(const FoolText& layout, std::string_view text) {
    // Anchored at the left edge, so texts of any length start at the same x and grow to the right.
    addTo(*this, makeLabel(layout, text))->setAnchor({0, 0.5f});
}

// Not translated: the values beside the captions stand where the English ones end.
void GiftDetailLayer::addCaption(const FoolText& layout) {
    addText(layout, layout.text);
}

void GiftDetailLayer::addButton(const FoolButton& layout, std::string_view title, MenuCallback callback) {
    GCButton* button = addTo(*this, GCButton::create(layout, std::move(callback)));
    button->SetButtonTitleWithLabel(makeLabel(kButtonTitle, title), kButtonTitleOffset);
}

void GiftDetailLayer::OnClickBack() {
    // The panel keeps its own reference to the card, which can therefore be added again later.
    m_pPanel->removeChild(this);
}

void GiftDetailLayer::OnClickBuyOne() {
    buyFor({m_targetUser.m_uUserID});
}

void GiftDetailLayer::OnClickBuyAll() {
    std::vector<std::uint64_t> everybody;
    for (const auto& [seat, user] : clientState().m_mapMyTableUserInfo) everybody.push_back(user.m_uUserID);
    buyFor(everybody);
}

void GiftDetailLayer::buyFor(const std::vector<std::uint64_t>& userIDs) {
    // A second tap after a purchase ends here, because the first one emptied m_gift.
    if (!m_gift) return OnClickBack();

    // Widened before the multiplication, so that the product has 64 bits on every platform. A gift
    // of 58888 for three players costs 176664.
    const std::int64_t cost = std::int64_t{m_gift->price} * std::ssize(userIDs);
    // Compared once for the whole sum, before anything is sent, so a purchase for all is not cut
    // off halfway for lack of chips. A score equal to the cost is enough.
    if (clientState().GetUserTotalScore(me().m_iSeatID) < cost) {
        m_pTable->OnShowChargeMsgBox();
        return OnClickBack();
    }
    for (const std::uint64_t userID : userIDs) BuyNewGift(userID);
    // The buttons still answer while the panel fades, and a double tap must not pay twice.
    m_gift.reset();
    m_pPanel->OnClickCloseBtn();
}

void GiftDetailLayer::BuyNewGift(std::uint64_t userID) {
    if (userID == 0 || m_gift->id <= 0) return;
    // The recipient decides the method: a gift to myself counts as bought, one to another player
    // as given. addUse tells the two apart by the same value.
    const auto method = clientState().isMe(userID) ? MyGiftItemInfo::kBought : MyGiftItemInfo::kGiven;
    sender().BuyNewGift(me().m_uUserID, userID, m_gift->id, method);
}

void GiftDetailLayer::OnClickUse() {
    // The index tells my copies apart, while giftID names the kind, so a second copy of the kind
    // in use can still be chosen. If this very copy is in use, nothing is sent and the card just
    // closes.
    if (m_myGift->index != me().m_uNewGiftIndex) sender().UseNewGift(me().m_uUserID, m_myGift->index, m_myGift->giftID);
    OnClickBack();
}

void GiftDetailLayer::OnClickSell() {
    // Sent before the card leaves, because onExit empties m_myGift. The panel's list is not
    // changed here; RemoveMyGiftByUniqueId does that.
    sender().SellNewGift(me().m_uUserID, m_myGift->index, m_myGift->giftID);
    OnClickBack();
}
