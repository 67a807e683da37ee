/*
 * Builds one product row and reports a press on its buy button. init creates the labels that
 * setInfo later fills, so it must run first. The press only posts the row's index, from which the
 * listener has to find the product.
 */
#include "Classes/Mall/ProductTableViewCell.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_Payment_ProductItem_Background.png", {284, 34}};
constexpr FoolImage kIcon{"img_Payment_ProductItemDefault.png", {48, 31}};
constexpr FoolButton kBuyButton{"bn_mall_buy_ok.png", {508, 30}};
constexpr FoolText kAmount{"", {255, 198, 0}, 16, {150, 43}};
constexpr FoolText kUnit{"", {93, 132, 181}, 16, {150, 43}};
constexpr FoolText kRate{"", {93, 132, 181}, 10, {150, 23}};
constexpr FoolText kPrice{"", kWhite, 14, {508, 30}};

} // namespace

ProductTableViewCell* ProductTableViewCell::create() {
    return makeAndInit<ProductTableViewCell>();
}

bool ProductTableViewCell::init() {
    addChild(makeSprite(kBackground));
    addChild(makeSprite(kIcon));
    addChild(makeButton(kBuyButton, {this, &ProductTableViewCell::OnMallBuy}));
    m_pAmount = addTo(*this, makeLabel(kAmount));
    m_pUnit = addTo(*this, makeLabel(kUnit));
    m_pRate = addTo(*this, makeLabel(kRate));
    m_pPrice = addTo(*this, makeLabel(kPrice));
    return true;
}

void ProductTableViewCell::setInfo(const ProductInfoNew& entry) {
    // The labels are null before init; an entry given then is dropped, not kept.
    if (!m_pAmount) return;
    m_info = {entry.payType, entry.info, ""};
    m_pAmount->setText(entry.info.chipAmount);
    m_pUnit->setText(" Chips");
    m_pRate->setText("( " + entry.info.payDescription + " )");
    m_pPrice->setText(entry.info.price + " INR");

    // The two colours read as one centred text.
    const Point middle = kAmount.position();
    // Each text moves by half the other's width, so both must be set first. Amount 60 wide, unit
    // 40: centres 130 and 180, spans 100 to 160 and 160 to 200, together centred on 150.
    m_pAmount->setPosition({middle.x - m_pUnit->contentSize().width / 2, middle.y});
    m_pUnit->setPosition({middle.x + m_pAmount->contentSize().width / 2, middle.y});
}

void ProductTableViewCell::OnMallBuy() {
    Text row(std::to_string(index()));
    NotificationCenter::shared().post(NOTIFICATION_NEWMALLTOBUY, &row);
}
