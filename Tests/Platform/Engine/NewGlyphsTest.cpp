// Glyphs that no text has shown yet: a frame draws only so many of them, and the rest come in the frames that follow.
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Tests/Platform/Engine/StageTest.h"

#include <utf8.h>

using namespace engine;

namespace {

using NewGlyphsTest = StageTest;

// A horn of hundreds of emoji that nobody has shown yet: too many pictures to draw in one frame.
TEST_F(NewGlyphsTest, ManyNewEmojiAreDrawnOverTheNextFramesWithoutMovingAnything) {
    constexpr std::size_t kCount = 600;
    const std::string text = [] {
        const std::unique_ptr<Face> emoji = Face::open("fonts/Emoji.ttf", 24);
        std::u32string characters;
        for (char32_t character = 0x1F300; characters.size() < kCount; ++character) {
            if (emoji->indexOf(character) != 0) characters += character;
        }
        return utf8::utf32to8(characters);
    }();
    const TextStyle style{"Arial", 12, {400, 0}};
    const auto drawn = [](const TextLayout& layout) {
        return std::count_if(layout.glyphs.begin(), layout.glyphs.end(),
                             [](const auto& glyph) { return glyph.texture; });
    };
    const auto quadsShown = [this] {
        screen();
        return static_cast<std::size_t>(Renderer::shared().lastFrame().triangles / 2);
    };
    const auto show = [this, &text, &style] {
        Label* label = Label::create(text, style.font, style.fontSize, style.box);
        label->setPosition({284, 160});
        scene->addChild(label);
        return label;
    };

    TextLayout gradual = TextLayout::of(text, style);
    Label* label = show();
    const Size size = label->contentSize();
    EXPECT_EQ(gradual.glyphs.size(), kCount) << "Each has its place already.";
    EXPECT_GT(drawn(gradual), 0);
    EXPECT_LT(drawn(gradual), kCount) << "The first frame draws only some.";
    EXPECT_LT(quadsShown(), kCount);
    for (int frames = 0; frames < 50 && !gradual.pending.empty(); ++frames) {
        frame();
        gradual.takeDrawn();
    }
    EXPECT_EQ(drawn(gradual), kCount) << "Within a second.";
    EXPECT_EQ(quadsShown(), kCount);

    // Where they would have been had they all been drawn at once.
    const TextLayout whole = TextLayout::of(text, style);
    ASSERT_TRUE(whole.pending.empty());
    EXPECT_EQ(gradual.size, whole.size);
    for (std::size_t at = 0; at < kCount; ++at) {
        EXPECT_EQ(gradual.glyphs[at].texture, whole.glyphs[at].texture) << at;
        EXPECT_EQ(gradual.glyphs[at].bounds, whole.glyphs[at].bounds) << at;
    }
    EXPECT_EQ(label->contentSize(), size);
    const Image shown = screen();
    label->removeFromParent();
    show();
    EXPECT_TRUE(screen().pixels == shown.pixels) << "The label shows them as one made now.";
}

} // namespace
