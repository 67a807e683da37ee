// A label of one sprite for each character, cut from a picture that holds the glyphs side by side in character order.
#pragma once

#include "Platform/Engine/Nodes/Sprite.h"

#include <deque>
#include <string>
#include <string_view>

// Where the text lies about the label's origin.
enum GCLabelAtlasAlignment : int { kLabelAtlasLeft = 0, kLabelAtlasCentre = 1, kLabelAtlasRight = 2 };

class GCLabelAtlas : public engine::Node {
public:
    static GCLabelAtlas* CreateLabelAtlasWithFile(std::string_view file, engine::Size cellSize, char firstCharacter,
                                                  GCLabelAtlasAlignment alignment);

    const std::string& text() const { return m_strText; }
    void SetLabelString(std::string_view text);
    // A positive number gets a plus sign when asked to and the picture begins with one.
    void SetLabelNum(int number, bool withSign);

private:
    void ResetLabelPosition();
    engine::Ref<engine::Sprite> GetFreeSpr();
    void setSpriteCount(std::size_t count);
    float firstCentre() const;

    std::string m_strText;
    std::string m_strFile;
    char m_cFirstCharacter = '0';
    engine::Size m_cellSize;
    GCLabelAtlasAlignment m_eAlignment = kLabelAtlasLeft;
    std::deque<engine::Ref<engine::Sprite>> m_shownSprites;
    std::deque<engine::Ref<engine::Sprite>> m_spareSprites;
};
