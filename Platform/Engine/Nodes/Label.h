// Text, white unless coloured, anchored at its centre. Its size is valid as soon as its text is set.
#pragma once

#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Nodes/Node.h"

#include <string_view>

namespace engine {

class Label : public Node {
public:
    // Never null. Without a box the label is as large as its text. In a box the text wraps at the box's width; a height
    // of 0 is free; in a box only one line high a text too wide shrinks to fit, and lines below a box's bottom are left
    // out. A label keeps only as much of a text as is laid out (TextLayout::kMostCharacters).
    static Label* create(std::string_view text, std::string_view font, float fontSize, Size box = {},
                         Align align = Align::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);
    Label();

    const std::string& text() const { return m_text; }
    virtual void setText(std::string_view text);
    // Its text is theirs joined.
    void setText(const Paragraphs& paragraphs);
    Paragraphs paragraphs() const;
    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float size);
    void setFont(std::string_view font);
    Size box() const { return m_style.box; }
    void setBox(Size box);
    void setAlignment(Align align, VerticalAlign verticalAlign);
    // Where a caret after the last character stands, in the label's own space; it has no width.
    Rect caretRect() const { return m_layout.caret; }
    // Where a caret before the first character would stand.
    Rect startRect() const { return m_layout.start; }
    // Whether its first line is read from right to left.
    bool readsFromRight() const { return m_layout.readsFromRight; }
    // How far something drawn over the right end of the box, such as a button on its rim, reaches into it, in points.
    // A text read from right to left, which begins there, is laid out clear of it in the rest of the box when it would
    // reach it; one read from left to right is laid out as before, since only its end can.
    void setCoverAtRight(float points);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    std::optional<Appearance> describe() const override;

private:
    void layOut();

    std::string m_text;
    // Where each paragraph after the first begins, in bytes.
    std::vector<std::size_t> m_paragraphStarts;
    TextStyle m_style;
    TextLayout m_layout;
    float m_coverAtRight = 0;
};

} // namespace engine
