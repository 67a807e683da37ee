/*
 * Builds a card out of sprites and builds it anew whenever it is turned or changes its value.
 * CreateCard and InitCard prepare the node and pass on to ShowCard, which throws away all children
 * and adds the body and, face up, the parts from addFace. The shadow alone is held by a reference
 * of its own, so it outlives the rebuilding and is added again.
 */
#include "Classes/Table/Cards/GameCard.h"

#include "Classes/AppFrame/Layout/Elements.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// In pixels.
constexpr Point kBodyCentre{71, 88};
constexpr Point kRankCentre{24, 146};
constexpr Point kSuitMarkCentre{24, 103};
constexpr Point kLargeSuitCentre{81, 53};
constexpr Point kCourtCentre{67, 88};
constexpr Point kShadowCentre{73, 90};

constexpr int kBodyZOrder = 0;
constexpr int kFaceZOrder = 1;
constexpr int kShadowZOrder = 10;

constexpr Color kRedRank{154, 7, 23};

} // namespace

GameCard* GameCard::CreateCard(bool back, CardValue value) {
    auto* card = make<GameCard>();
    return card->InitCard(back, value) ? card : nullptr;
}

bool GameCard::InitCard(bool back, CardValue value) {
    // What is seen of a card is all in its child sprites, so a tint must be passed on to them.
    setTinting(Tinting::WithChildren);
    setAnchor({0.5f, 0.5f});
    ShowCard(back, value);
    return true;
}

void GameCard::ShowCard(bool back, CardValue value) {
    m_bBack = back;
    m_value = value;

    removeAllChildren();
    const Node* body = addPart(fmt::format("card/img_card_spr-{}.png", back ? 0 : 1), kBodyCentre, kBodyZOrder);
    // The centred anchor is measured against this size, which comes from the body alone.
    setContentSize(body->contentSize());
    if (!back) addFace();
    addChild(m_pShadow);
}

void GameCard::ShowShadow(bool show) {
    // Both branches look at m_pShadow, so repeating a call changes nothing and shadows do not pile
    // up.
    if (show && !m_pShadow) {
        m_pShadow = addPart("card/img_card_shadow.png", kShadowCentre, kShadowZOrder);
    } else if (!show && m_pShadow) {
        m_pShadow->removeFromParent();
        m_pShadow.reset();
    }
}

void GameCard::addFace() {
    addPart(fmt::format("card/img_card_color-{}.png", m_value.suit()), kSuitMarkCentre, kFaceZOrder);
    addPart(fmt::format("card/img_card_value-{}.png", m_value.rank()), kRankCentre, kFaceZOrder)
        ->setColor(m_value.isRed() ? kRedRank : kBlack);

    // The three court pictures are numbered on from the four suits.
    const bool court = m_value.rank() >= CardValue::kJack;
    // For a jack the two ranks cancel out and leave picture 4; the next two ranks take 5 and 6.
    const int picture = court ? CardValue::kSuitCount + m_value.rank() - CardValue::kJack : m_value.suit();
    addPart(fmt::format("card/img_card_content-{}.png", picture), court ? kCourtCentre : kLargeSuitCentre, kFaceZOrder);
}

Node* GameCard::addPart(const std::string& file, Point centre, int z) {
    Sprite* part = addTo(*this, makeSprite({file}), z);
    // Turns pixels into the node's units: at a content scale of 2, the rank's {24, 146} becomes
    // {12, 73}.
    part->setPosition(centre * (1 / Director::shared().contentScale()));
    return part;
}
