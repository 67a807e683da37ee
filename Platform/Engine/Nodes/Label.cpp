/*
 * Keeps a text, its paragraph starts and its style, and has TextLayout turn them into placed
 * glyphs. A change to any of them ends in `layOut`, which also sets the content size, so the size
 * is current when a setter returns. Drawing lays nothing out: it places the glyphs of the last
 * layout.
 */
#include "Platform/Engine/Nodes/Label.h"

#include "Platform/Engine/Graphics/Renderer.h"

namespace engine {

Label* Label::create(std::string_view text, std::string_view font, float fontSize, Size box, Align align,
                     VerticalAlign verticalAlign) {
    auto* label = make<Label>();
    // The members are filled directly and not through the setters, so that the text is laid out
    // once and not once for each setting.
    label->m_text = TextLayout::laidOutPart(text);
    label->m_style = {std::string(font), fontSize, box, align, verticalAlign};
    label->layOut();
    return label;
}

Label::Label() {
    setAnchor({0.5f, 0.5f});
    setTinting(Tinting::Self);
}

void Label::setText(std::string_view text) {
    setText(Paragraphs(std::string(text)));
}

void Label::setText(const Paragraphs& paragraphs) {
    const std::string_view shown = TextLayout::laidOutPart(paragraphs.text);
    std::vector<std::size_t> starts = paragraphs.starts;
    // A start at or past the end of the kept text has no character to begin a paragraph with. With
    // 10 bytes kept, 9 stays and 10 goes.
    std::erase_if(starts, [&](std::size_t start) { return start >= shown.size(); });
    if (shown == m_text && starts == m_paragraphStarts) return;
    m_text = shown;
    m_paragraphStarts = std::move(starts);
    layOut();
}

Paragraphs Label::paragraphs() const {
    Paragraphs paragraphs(m_text);
    paragraphs.starts = m_paragraphStarts;
    return paragraphs;
}

void Label::setFontSize(float size) {
    m_style.fontSize = size;
    layOut();
}

void Label::setFont(std::string_view font) {
    m_style.font = font;
    layOut();
}

void Label::setBox(Size box) {
    m_style.box = box;
    layOut();
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    m_style.align = align;
    m_style.verticalAlign = verticalAlign;
    layOut();
}

void Label::setCoverAtRight(float points) {
    m_coverAtRight = points;
    layOut();
}

void Label::layOut() {
    m_layout = TextLayout::of(m_text, m_style, m_paragraphStarts);
    const float clear = m_style.box.width - m_coverAtRight;
    // In a box 200 wide with a cover of 30, `clear` is 170: a right-to-left text that reaches 190
    // is laid out again in 170. A cover as wide as the box leaves no room and is ignored.
    if (m_coverAtRight > 0 && clear > 0 && m_layout.readsFromRight && m_layout.textBounds.right() > clear) {
        TextStyle narrower = m_style;
        narrower.box.width = clear;
        m_layout = TextLayout::of(m_text, narrower, m_paragraphStarts);
        // The label still reports the full box width, so its anchor point does not shift when the
        // text is narrowed.
        m_layout.size.width = m_style.box.width;
    }
    setContentSize(m_layout.size);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const Point origin = renderer.snapToPixel({toWorld.tx, toWorld.ty});
    // Only the translation is snapped; scale and rotation stay as they are.
    const Transform snapped{toWorld.a, toWorld.b, toWorld.c, toWorld.d, origin.x, origin.y};
    if (!m_layout.pending.empty()) m_layout.takeDrawn();
    for (const TextLayout::PlacedGlyph& glyph : m_layout.glyphs) {
        if (!glyph.texture) continue;
        const Color tint = glyph.isColoured ? kWhite : color();
        renderer.draw(*glyph.texture, snapped, {.bounds = glyph.bounds, .tint = {tint, opacity()}});
    }
}

std::optional<Appearance> Label::describe() const {
    return Appearance{Appearance::Kind::Text, m_text, m_layout.textBounds};
}

} // namespace engine
