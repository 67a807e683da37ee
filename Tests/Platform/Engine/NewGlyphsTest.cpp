// Glyphs that no text has shown yet: a frame draws only so many of them, and the rest come in the frames that follow.
#include "Platform/Engine/Graphics/Font.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Tests/Platform/Engine/StageTest.h"

#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <set>
#include <utf8.h>

using namespace engine;

namespace {

// What FreeType is asked to read in full, in glyphs of each face, while a test counts.
struct Reads {
    bool counting = false;
    std::map<std::pair<FT_Face, FT_UInt>, int> ofGlyph;
};

Reads& reads() {
    static Reads counted;
    return counted;
}

} // namespace

// Stands in this program for FreeType's own, which it then calls, so that every glyph that is read is counted, whoever
// reads it, rather than only what one function of the faces reads.
FT_Error FT_Load_Glyph(FT_Face face, FT_UInt index, FT_Int32 flags) {
    using Load = FT_Error (*)(FT_Face, FT_UInt, FT_Int32);
    static const auto load = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "FT_Load_Glyph"));
    // Reading only for an advance, as a glyph that waits is measured, is not reading it.
    const bool isWhole = (flags & (FT_LOAD_NO_SCALE | FT_LOAD_BITMAP_METRICS_ONLY)) == 0;
    if (reads().counting && isWhole) ++reads().ofGlyph[{face, index}];
    return load(face, index, flags);
}

namespace {

class NewGlyphsTest : public StageTest {
protected:
    // The first `count` characters from `first` on that the face has.
    static std::u32string charactersOf(const char* file, char32_t first, std::size_t count) {
        const std::unique_ptr<Face> face = Face::open(file, 24);
        std::u32string characters;
        for (char32_t character = first; characters.size() < count; ++character) {
            if (face->indexOf(character) != 0) characters += character;
        }
        return characters;
    }

    // Shows a label of `count` glyphs that no text has shown yet, too many to draw in one frame, and follows it to the
    // frame that shows them all.
    void expectDrawnOverTheNextFrames(const std::string& text, std::size_t count) {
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
        EXPECT_EQ(gradual.glyphs.size(), count) << "Each has its place already.";
        EXPECT_GT(drawn(gradual), 0);
        EXPECT_LT(drawn(gradual), count) << "The first frame draws only some.";
        EXPECT_LT(quadsShown(), count);
        for (int frames = 0; frames < 50 && !gradual.pending.empty(); ++frames) {
            frame();
            gradual.takeDrawn();
        }
        EXPECT_EQ(drawn(gradual), count) << "Within a second.";
        EXPECT_EQ(quadsShown(), count);

        // Where they would have been had they all been drawn at once.
        const TextLayout whole = TextLayout::of(text, style);
        ASSERT_TRUE(whole.pending.empty());
        EXPECT_EQ(gradual.size, whole.size);
        for (std::size_t at = 0; at < count; ++at) {
            EXPECT_EQ(gradual.glyphs[at].texture, whole.glyphs[at].texture) << at;
            EXPECT_EQ(gradual.glyphs[at].bounds, whole.glyphs[at].bounds) << at;
        }
        EXPECT_EQ(label->contentSize(), size);
        const Image shown = screen();
        label->removeFromParent();
        show();
        EXPECT_TRUE(screen().pixels == shown.pixels) << "The label shows them as one made now.";
    }
};

// A horn of hundreds of emoji that nobody has shown yet: too many pictures to draw in one frame.
TEST_F(NewGlyphsTest, ManyNewEmojiAreDrawnOverTheNextFramesWithoutMovingAnything) {
    expectDrawnOverTheNextFrames(utf8::utf32to8(charactersOf("fonts/Emoji.ttf", 0x1F300, 600)), 600);
}

// A horn of thousands of distinct Chinese characters: outlines too are drawn over several frames, and those that
// waited look as they would have drawn at once.
TEST_F(NewGlyphsTest, ManyNewOutlinesAreDrawnOverTheNextFramesAsTheyWouldBeAtOnce) {
    const std::u32string characters = charactersOf("fonts/Fallback.ttc", 0x4E00, 3000);
    expectDrawnOverTheNextFrames(utf8::utf32to8(characters), characters.size());

    Font::Shaped shaped;
    Font::get("Arial", 24).shape(characters, shaped);
    frame();
    const std::unique_ptr<Face> atOnce = Face::open("fonts/Fallback.ttc", 24);
    std::size_t differ = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const Face::Glyph& later = *shaped.glyphs[at].glyph;
        const Face::Glyph& now = atOnce->glyph(atOnce->indexOf(characters[at]));
        const bool same = later.advance == now.advance && later.bounds == now.bounds && later.texture && now.texture &&
                          later.texture->image()->pixels == now.texture->image()->pixels;
        differ += same ? 0 : 1;
        if (at % 1000 == 999) frame();
    }
    EXPECT_EQ(differ, 0u) << "of " << characters.size();
}

// A glyph that waits is measured at once from less than its drawing reads. Its advance must be the one that its drawing
// gives, or the text would move when it is drawn: in every face of outlines, at small and large sizes, for every
// letter, mark and sign that the faces have, composites whose advance is a part's among them (U+02CD in Fallback).
TEST_F(NewGlyphsTest, AGlyphThatWaitsHasTheAdvanceOfOneDrawnAtOnce) {
    const std::u32string spending = charactersOf("fonts/Fallback.ttc", 0x4E00, 1100);
    for (const char* file : {"fonts/Regular.ttf", "fonts/Bold.ttf", "fonts/Fallback.ttc", "fonts/Devanagari.ttf",
                             "fonts/Tamil.ttf", "fonts/Malayalam.ttf"}) {
        for (const int size : {12, 25, 52}) {
            SCOPED_TRACE(testing::Message() << file << " at " << size);
            const std::unique_ptr<Face> later = Face::open(file, size), now = Face::open(file, size);
            std::set<unsigned> indices;
            for (char32_t character = 0x20; character < 0x3400; ++character) indices.insert(later->indexOf(character));

            frame();
            const std::unique_ptr<Face> spender = Face::open("fonts/Fallback.ttc", 40);
            for (const char32_t character : spending) spender->glyph(spender->indexOf(character));
            std::size_t waited = 0;
            for (const unsigned index : indices) waited += later->glyph(index).isDrawn ? 0 : 1;
            EXPECT_EQ(waited, indices.size());
            for (int frames = 0; frames < 100; ++frames) frame();

            std::size_t differ = 0, at = 0;
            for (const unsigned index : indices) {
                const Face::Glyph& waiting = later->glyph(index);
                const Face::Glyph& drawn = now->glyph(index);
                EXPECT_TRUE(waiting.isDrawn && drawn.isDrawn);
                if (waiting.advance != drawn.advance) {
                    ++differ;
                    ADD_FAILURE() << "glyph " << index << ": " << waiting.advance << " against " << drawn.advance;
                }
                if (++at % 500 == 0) frame();
            }
            EXPECT_EQ(differ, 0u) << "of " << indices.size();
        }
    }
}

// Reading a glyph's outline or picture is most of what it costs: it is read once, whether it is drawn in the frame
// that asks for it or in a later one, and whether it is an outline or a picture.
TEST_F(NewGlyphsTest, EachGlyphIsReadOnce) {
    const std::u32string latin = U"Tarrow 0123456789 ABCXYZ abcxyz";
    const std::u32string texts[] = {latin, charactersOf("fonts/Fallback.ttc", 0x4E00, 1500),
                                    charactersOf("fonts/Emoji.ttf", 0x1F300, 200)};
    for (const std::u32string& text : texts) {
        SCOPED_TRACE(utf8::utf32to8(text.substr(0, 8)));
        reads() = {.counting = true};
        Font::Shaped shaped;
        Font::get("Arial", 26).shape(text, shaped);
        for (int frames = 0; frames < 20; ++frames) frame();
        reads().counting = false;

        std::set<const Face::Glyph*> glyphs;
        for (const Font::ShapedGlyph& glyph : shaped.glyphs) {
            EXPECT_TRUE(glyph.glyph->isDrawn);
            glyphs.insert(glyph.glyph);
        }
        std::map<int, std::size_t> glyphsByReads;
        for (const auto& [glyph, count] : reads().ofGlyph) ++glyphsByReads[count];
        EXPECT_EQ(glyphsByReads, (std::map<int, std::size_t>{{1, glyphs.size()}}));
    }
}

} // namespace
