// Texts full of the explicit controls of the bidirectional algorithm, which anybody can put in a nickname or a message.
// The layout needs no window, so that these tests also run under a memory checker, which sees inside the system's
// own libraries as the sanitizers do not.
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Services/Files.h"
#include "Tests/Platform/Engine/ShownLayout.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <gmock/gmock.h>
#include <utf8.h>

#include <fstream>
#include <random>
#include <set>

using namespace engine;
using testing::IsEmpty;

namespace {

// The embeddings, overrides and isolates, with their ends.
constexpr std::u32string_view kControls = U"\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069";
// Besides them, the two marks and the Arabic letter mark, which do order a text.
constexpr std::u32string_view kMarks = U"\u200E\u200F\u061C";

class BidirectionalControlsTest : public testing::Test {
protected:
    BidirectionalControlsTest() { Files::shared().setAssetRoot(buildPath("assets") + "/"); }

    static std::string withoutControls(std::string_view text) {
        std::u32string characters = utf8::utf8to32(TextLayout::laidOutPart(text));
        std::erase_if(characters, [](char32_t character) { return kControls.find(character) != kControls.npos; });
        return utf8::utf32to8(characters);
    }

    // The controls do nothing and show nothing: the text is laid out as it would be without them.
    static void expectLaidOutAsWithoutThem(const std::string& text) {
        for (const TextStyle& style : {TextStyle{"Arial", 12}, TextStyle{"Arial", 12, {300, 0}, Align::Left}}) {
            const TextLayout layout = TextLayout::of(text, style);
            ASSERT_EQ(shownOf(layout), shownOf(TextLayout::of(withoutControls(text), style)))
                << utf8::utf8to32(text).size() << " characters: " << text.substr(0, 120);
        }
    }
};

TEST_F(BidirectionalControlsTest, AnyTextOfThemIsLaidOutAsIfTheyWereNotThere) {
    // A nickname of 10,800 bytes.
    std::string nickname;
    for (int units = 0; units < 400; ++units) nickname += "\u202Eab\u2067مر\u2066 12\u2069\u202C\u200F";
    expectLaidOutAsWithoutThem(nickname);

    // Letters that join none that follows them, since an isolate parts two that do, as the end of a text would.
    const std::u32string alphabet =
        std::u32string(U"ادذرزو abcxyz 0129 ()[]") + std::u32string(kControls) + std::u32string(kMarks);
    std::mt19937 random(35);
    for (int texts = 0; texts < 24; ++texts) {
        std::u32string text(100 + random() % (TextLayout::kMostCharacters - 100 + 1), U' ');
        for (char32_t& character : text) character = alphabet[random() % alphabet.size()];
        expectLaidOutAsWithoutThem(utf8::utf32to8(text));
    }
}

// The font files that are open: FreeType maps each file that it opens.
std::set<std::string> facesOpen() {
    std::set<std::string> open;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (const std::size_t at = line.rfind("/fonts/"); at != std::string::npos) open.insert(line.substr(at + 7));
    }
    return open;
}

TEST_F(BidirectionalControlsTest, FormatCharactersDrawNothingAndOpenNoFace) {
    const std::u32string formats = std::u32string(kControls) + std::u32string(kMarks);
    const TextStyle style{"Arial", 12};
    const TextLayout alone = TextLayout::of(utf8::utf32to8(formats), style);
    EXPECT_THAT(alone.glyphs, IsEmpty());
    EXPECT_THAT(alone.pending, IsEmpty());
    EXPECT_EQ(alone.size.width, 0);
    EXPECT_THAT(facesOpen(), IsEmpty());

    for (const char32_t format : formats) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(format));
        const std::string character = utf8::utf32to8(std::u32string(1, format));
        EXPECT_EQ(shownOf(TextLayout::of("a" + character + "b", style)), shownOf(TextLayout::of("ab", style)));
        // A mark that follows one is still drawn, though it has nothing to stand on.
        EXPECT_EQ(TextLayout::of("ب" + character + "\u064B", style).glyphs.size(),
                  TextLayout::of("ب\u064B", style).glyphs.size());
        // Beh and beh stay joined, but for an isolate, which parts them as the end of a text would.
        if (kControls.substr(5).find(format) == kControls.npos)
            EXPECT_EQ(shownOf(TextLayout::of("ب" + character + "ب", style)), shownOf(TextLayout::of("بب", style)));
    }
    EXPECT_EQ(facesOpen(), (std::set<std::string>{"Regular.ttf", "Arabic.ttf"}));
}

} // namespace
