// Marks, joiners and selectors stacked on one letter, which anybody can put in a nickname or a message: HarfBuzz takes
// time in the square of what one cluster holds. What it is handed is seen on the way, so that no test times anything.
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Services/Files.h"
#include "Tests/Platform/Engine/ShownLayout.h"
#include "Tests/Platform/Engine/StageTest.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <hb.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

struct Handed {
    std::size_t longest = 0;
    std::size_t characters = 0;
};

Handed& handed() {
    static Handed seen;
    return seen;
}

} // namespace

// Every text that a layout shapes passes through here on its way to HarfBuzz, since the program's own definition comes
// before the library's.
extern "C" void hb_shape(hb_font_t* font, hb_buffer_t* buffer, const hb_feature_t* features, unsigned int count) {
    using Shape = void (*)(hb_font_t*, hb_buffer_t*, const hb_feature_t*, unsigned int);
    static const auto shape = reinterpret_cast<Shape>(dlsym(RTLD_NEXT, "hb_shape"));
    handed().longest = std::max<std::size_t>(handed().longest, hb_buffer_get_length(buffer));
    handed().characters += hb_buffer_get_length(buffer);
    shape(font, buffer, features, count);
}

namespace {

std::string repeated(std::u32string_view unit, std::size_t characters) {
    std::u32string text;
    while (text.size() + unit.size() <= characters) text += unit;
    return utf8::utf32to8(text);
}

// What is handed to HarfBuzz while `text` is laid out.
Handed handedFor(const std::string& text, const TextStyle& style) {
    handed() = {};
    TextLayout::of(text, style);
    return handed();
}

class MarkStacksTest : public testing::Test {
protected:
    MarkStacksTest() { Files::shared().setAssetRoot(buildPath("assets") + "/"); }
};

// One letter, or none, under what goes with it up to the layout's bound of characters: of the Arabic script, Latin,
// Devanagari and emoji, marks alone and with the invisible characters of the bidirectional algorithm between them,
// joiners, selectors, modifiers and keycaps; and what HarfBuzz passes over as it does marks, a zero-width no-break
// space between them and the shadda with a vowel of Arabic's presentation forms, which the face draws as a mark. Each
// is shaped and drawn as the same letter under the first 30 of them, and what is left out goes with the letter where
// the text is cut into clusters, as an edit box deletes it.
TEST_F(MarkStacksTest, AStackOnOneLetterIsShapedAndDrawnOnlyToTheBound) {
    // Unicode's stream-safe text.
    constexpr std::size_t kBound = 30;
    const struct {
        std::u32string_view letter;
        std::u32string_view unit;
    } stacks[] = {
        {U"ب", U"\u064B"},       {U"ب", U"\u0651\u064B"}, {U"ب", U"\u061C\u064B"}, {U"ب", U"\u200E\u064B"},
        {U"ب", U"\u202B\u064B"}, {U"", U"\u064B"},        {U"a", U"\u0301"},       {U"क", U"\u0951"},
        {U"क", U"\u200D"},       {U"क", U"\u094D\u200C"}, {U"👍", U"\uFE0F"},       {U"👍", U"\U0001F3FD"},
        {U"👨", U"\u200D"},       {U"1", U"\u20E3"},       {U"ب", U"\uFEFF\u064B"}, {U"ب", U"\uFC5E"},
    };
    for (const TextStyle& style : {TextStyle{"Arial", 12}, TextStyle{"Arial", 12, {300, 0}, Align::Left}}) {
        for (const auto& [letter, unit] : stacks) {
            const std::string text =
                utf8::utf32to8(std::u32string(letter)) + repeated(unit, TextLayout::kMostCharacters - letter.size());
            const std::string bounded = utf8::utf32to8(std::u32string(letter)) + repeated(unit, kBound);
            SCOPED_TRACE(bounded);
            EXPECT_EQ(handedFor(bounded, style).longest, utf8::utf8to32(bounded).size()) << "At the bound, whole.";
            EXPECT_LE(handedFor(text, style).longest, letter.size() + kBound);
            const TextLayout stacked = TextLayout::of(text, style);
            EXPECT_TRUE(shownOf(stacked) == shownOf(TextLayout::of(bounded, style)))
                << stacked.glyphs.size() << " glyphs";

            std::vector<std::string_view> clusters = TextLayout::clustersOf(bounded, style);
            ASSERT_FALSE(clusters.empty());
            clusters.back() = std::string_view(text).substr(bounded.size() - clusters.back().size());
            EXPECT_EQ(TextLayout::clustersOf(text, style), clusters);
        }
    }

    // Between two stacks, a letter joined to the one before it, as if each stack held 30; and each letter is cut with
    // all of its own.
    const std::string stack = "ب" + repeated(U"\u064B", 100);
    const std::string boundedStack = "ب" + repeated(U"\u064B", kBound);
    const TextStyle style{"Arial", 12};
    EXPECT_LE(handedFor(stack + stack + "ا", style).longest, 3 + 2 * kBound);
    EXPECT_TRUE(shownOf(TextLayout::of(stack + stack + "ا", style)) ==
                shownOf(TextLayout::of(boundedStack + boundedStack + "ا", style)));
    EXPECT_THAT(TextLayout::clustersOf(stack + stack + "ا", style), testing::ElementsAre(stack, stack, "ا"));
}

// Ordinary text of every script that has a face, and emoji sequences, laid out as a screen shows them at 2 pixels a
// point, with every glyph drawn.
class OrdinaryTextTest : public StageTest {
protected:
    OrdinaryTextTest() { Files::shared().setAssetRoot(buildPath("assets") + "/"); }

    // Of each glyph, where it stands and its pixels, in one FNV-1a hash.
    static std::uint32_t hashOf(const TextLayout& layout) {
        std::uint32_t hash = 2166136261;
        const auto add = [&](int value) {
            for (int byte = 0; byte < 4; ++byte) hash = (hash ^ ((value >> (8 * byte)) & 0xFF)) * 16777619;
        };
        add(static_cast<int>(layout.size.width * 2));
        for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
            for (const float edge :
                 {glyph.bounds.left(), glyph.bounds.bottom(), glyph.bounds.size.width, glyph.bounds.size.height})
                add(static_cast<int>(std::lround(edge * 2)));
            const std::optional<Image> image = glyph.texture ? glyph.texture->image() : std::nullopt;
            if (!image) continue;
            for (int y = 0; y < image->height; ++y) {
                for (int x = 0; x < image->width; ++x) {
                    for (const std::uint8_t channel : image->at(x, y)) hash = (hash ^ channel) * 16777619;
                }
            }
        }
        return hash;
    }
};

// Each is handed to HarfBuzz whole and drawn to the pixel as before the stacks had a bound. The hashes are made again
// only when a font package changes the fonts.
TEST_F(OrdinaryTextTest, ArabicTheScriptsOfIndiaAndEmojiAreShapedWholeAndDrawnAsBefore) {
    const struct {
        const char* text;
        std::uint32_t hash;
    } texts[] = {
        {"ہمارا کھیل بہت اچھا ہے", 0xdcfc7bfd},
        {"بِسْمِ ٱللَّٰهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ", 0x98631504},
        {"کشمیری: ۄ ٲ ٳ، سنڌي: ڄ ڃ ڱ", 0x6bdaf66e},
        {"क्षत्रिय श्रीमान् द्वन्द्व", 0x1ed42e1d},
        {"हिन्दी क़ि र्क क्‍ष", 0x0c8463a3},
        {"ক্ষমা স্বপ্ন বাংলা র‍্যাব", 0xf1597d8a},
        {"க்ஷ ஸ்ரீ தமிழ் கொ", 0xf79c40d6},
        {"ਪੰਜਾਬੀ ગુજરાતી ଓଡ଼ିଆ", 0xfb38b3db},
        {"తెలుగు ಕನ್ನಡ മലയാളം", 0x6a6e42e3},
        {"👨‍👩‍👧‍👦 👩🏽‍❤️‍💋‍👨🏿 🏳️‍🌈", 0x8dde639f},
        {"🏴󠁧󠁢󠁳󠁣󠁴󠁿 🧑🏿‍🚀 1️⃣ 👍🏽 ❤️", 0x25b066c9},
        {"Tiếng Việt Zoë ǘ", 0x31059100},
    };
    for (const auto& [text, hash] : texts) {
        SCOPED_TRACE(text);
        frame();
        handed() = {};
        const TextLayout layout = TextLayout::of(text, {"Arial", 12});
        EXPECT_EQ(handed().characters, utf8::utf8to32(std::string_view(text)).size());
        ASSERT_TRUE(layout.pending.empty());
        EXPECT_EQ(hashOf(layout), hash) << fmt::format("{:#010x}", hashOf(layout));
    }
}

} // namespace
