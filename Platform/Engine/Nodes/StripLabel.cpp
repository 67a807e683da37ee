/*
 * Draws a text from a strip of cells that stand side by side, the first being that of the first
 * character. The strip and the cell size are set before the text, because setText works out the
 * content size from the cell. draw and describe use the strip unchecked, relying on create to make
 * no label without one.
 */
#include "Platform/Engine/Nodes/StripLabel.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextureCache.h"

namespace engine {

StripLabel* StripLabel::create(std::string_view text, std::string_view file, Size cellSize, char firstCharacter) {
    Texture* strip = TextureCache::shared().load(file);
    if (!strip) return nullptr;
    auto* label = make<StripLabel>();
    label->setTinting(Tinting::Self);
    label->m_strip = strip;
    label->m_cellSize = cellSize;
    label->m_firstCharacter = static_cast<unsigned char>(firstCharacter);
    label->setText(text);
    return label;
}

void StripLabel::setText(std::string_view text) {
    m_text = text;
    setContentSize({m_cellSize.width * text.size(), m_cellSize.height});
}

void StripLabel::draw(Renderer& renderer, const Transform& toWorld) {
    const Size cell(m_cellSize.width / m_strip->size().width,
                    std::min(1.f, m_cellSize.height / m_strip->size().height));
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const Rect source({(static_cast<unsigned char>(m_text[i]) - m_firstCharacter) * cell.width, 0}, cell);
        // A character without a cell is left blank but keeps its place in the line. With '0' first
        // and ten cells, ':' has its centre at 1.05 and is skipped. Testing the centre still lets
        // the last cell reach slightly past the edge.
        if (source.left() < 0 || source.centre().x > 1) continue;
        renderer.draw(*m_strip, toWorld, {{{i * m_cellSize.width, 0}, m_cellSize}, source, {color(), opacity()}});
    }
}

std::optional<Appearance> StripLabel::describe() const {
    return Appearance{Appearance::Kind::Picture, m_strip->name(), {{}, contentSize()}};
}

} // namespace engine
