/*
 * Turns a string into a row of sprites that each show one cell of the same picture. Setting the
 * text first matches the number of sprites to its length, then picks each one's cell, then places
 * them for the alignment. Sprites that a shorter text drops are kept, and a longer one takes them
 * again before new ones are made.
 */
#include "Classes/AppFrame/Widgets/GCLabelAtlas.h"

#include "Classes/AppFrame/Layout/Elements.h"

using namespace engine;

namespace {

constexpr int kGlyphZOrder = 220;

float codeOf(char character) {
    // Without the cast, a character above 127 would give a negative code where char is signed.
    return static_cast<unsigned char>(character);
}

} // namespace

GCLabelAtlas* GCLabelAtlas::CreateLabelAtlasWithFile(std::string_view file, Size cellSize, char firstCharacter,
                                                     GCLabelAtlasAlignment alignment) {
    auto* label = make<GCLabelAtlas>();
    label->m_strFile = file;
    label->m_cellSize = cellSize;
    label->m_cFirstCharacter = firstCharacter;
    label->m_eAlignment = alignment;
    return label;
}

void GCLabelAtlas::SetLabelString(std::string_view text) {
    m_strText = text;
    setSpriteCount(m_strText.size());
    for (std::size_t i = 0; i < m_strText.size(); ++i) {
        // With '0' as the first character and cells 20 wide, '3' is cell 3 and is cut from x = 60.
        const float cell = codeOf(m_strText[i]) - codeOf(m_cFirstCharacter);
        m_shownSprites[i]->setTextureRect({{cell * m_cellSize.width, 0}, m_cellSize});
    }
    ResetLabelPosition();
}

void GCLabelAtlas::SetLabelNum(int number, bool withSign) {
    // Zero gets no sign, and a negative number brings its minus from std::to_string.
    const bool showsPlus = withSign && number > 0 && m_cFirstCharacter == '+';
    SetLabelString((showsPlus ? "+" : "") + std::to_string(number));
}

void GCLabelAtlas::ResetLabelPosition() {
    if (m_shownSprites.empty()) return;

    // The size comes before firstCentre(), which reads the width back.
    setContentSize({static_cast<float>(m_shownSprites.size()) * m_cellSize.width, m_cellSize.height});
    float x = firstCentre();
    for (Sprite* sprite : m_shownSprites) {
        sprite->setPosition({x, 0});
        x += m_cellSize.width;
    }
}

Ref<Sprite> GCLabelAtlas::GetFreeSpr() {
    if (m_spareSprites.empty()) return makeSprite({m_strFile});

    Ref<Sprite> sprite = m_spareSprites.front();
    m_spareSprites.pop_front();
    return sprite;
}

void GCLabelAtlas::setSpriteCount(std::size_t count) {
    while (m_shownSprites.size() < count) {
        m_shownSprites.push_back(GetFreeSpr());
        addChild(m_shownSprites.back(), kGlyphZOrder);
    }
    while (m_shownSprites.size() > count) {
        m_shownSprites.front()->removeFromParent();
        m_spareSprites.push_back(m_shownSprites.front());
        m_shownSprites.pop_front();
    }
}

float GCLabelAtlas::firstCentre() const {
    const float halfCell = m_cellSize.width / 2;
    switch (m_eAlignment) {
    case kLabelAtlasLeft: return -halfCell;
    // Three cells 20 wide are 60 in all: centred, the sprites stand at -20, 0 and 20;
    // right-aligned, at -50, -30 and -10.
    case kLabelAtlasCentre: return halfCell - contentSize().width / 2;
    default: return halfCell - contentSize().width;
    }
}
