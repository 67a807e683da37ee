#include "Classes/Table/Horn/BroadcastContent.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"

using namespace engine;

namespace {

constexpr float kRollSeconds = 0.5f;
// In line heights.
constexpr float kExitHeight = 1.5f;

} // namespace

BroadcastContent* BroadcastContent::create(const FoolText& style) {
    return makeAndInit<BroadcastContent>(style);
}

bool BroadcastContent::init(const FoolText& style) {
    // The labels have no box: a long line is cut by the strip, not shrunk.
    const FoolTextOption& row = style.row();
    m_pPrevious = addTo(*this, Label::create(localized(std::string(style.text)), row.font, row.size));
    m_pCurrent = addTo(*this, Label::create("set string to get height !", row.font, row.size));
    // Both by their lower-left corners: the line that leaves starts from where it was shown.
    m_pPrevious->setAnchor({0, 0});
    m_pCurrent->setAnchor({0, 0});

    setContentSize({row.dimensions.width, m_pCurrent->contentSize().height});
    m_pCurrent->setText("");
    return true;
}

void BroadcastContent::updateMsg(const Paragraphs& text, Color color) {
    m_pPrevious->setText(m_pCurrent->paragraphs());
    m_pPrevious->setColor(m_pCurrent->color());
    m_pPrevious->setPosition({0, 0});
    m_pPrevious->runAction(action::moveTo(kRollSeconds, {0, kExitHeight * m_pPrevious->contentSize().height}));

    m_pCurrent->setText(text);
    m_pCurrent->setColor(color);
    m_pCurrent->setPosition({0, -m_pCurrent->contentSize().height});
    m_pCurrent->runAction(action::moveTo(kRollSeconds, {0, 0}));
}
