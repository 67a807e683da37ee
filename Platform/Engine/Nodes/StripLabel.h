// Draws each character of a text as one cell of a picture that holds the cells in character order. Anchored at its
// origin.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

#include <string_view>

namespace engine {

class Texture;

class StripLabel : public Node {
public:
    // Null if the file is missing. The cell size is in points.
    static StripLabel* create(std::string_view text, std::string_view file, Size cellSize, char firstCharacter);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    std::optional<Appearance> describe() const override;

private:
    Ref<Texture> m_strip;
    Size m_cellSize;
    unsigned char m_firstCharacter = '0';
    std::string m_text;
};

} // namespace engine
