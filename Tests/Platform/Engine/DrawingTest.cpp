#include "Platform/Engine/Graphics/Font.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Graphics/TextureCache.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"
#include "Platform/Engine/Nodes/StripLabel.h"
#include "Platform/Engine/Services/Files.h"
#include "Tests/Platform/Engine/StageTest.h"

#include <fmt/format.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class DrawingTest : public StageTest {
protected:
    template <class T>
    T* place(T* node, Point position, int z = 0) {
        node->setPosition(position);
        scene->addChild(node, z);
        return node;
    }

    // 40x40 points: red above, blue below on the left, green below on the right.
    std::string quarters() {
        return picture("quarters.png", {40, 40}, [](Point p) {
            return p.y < 20   ? Image::Pixel{255, 0, 0, 255}
                   : p.x < 20 ? Image::Pixel{0, 0, 255, 255}
                              : Image::Pixel{0, 255, 0, 255};
        });
    }

    // Around everything that is not black, in points.
    Rect inkBounds() {
        const Image image = screen();
        int left = image.width, right = 0, top = image.height, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y)[0] < 64) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = y + 1;
            }
        }
        return {left / 2.f, (image.height - bottom) / 2.f, (right - left) / 2.f, (bottom - top) / 2.f};
    }
};

class Masked : public Sprite {
public:
    Ref<Texture> mask;

    void draw(Renderer& renderer, const Transform& toWorld) override {
        ShaderProgram& program = ShaderProgram::mask();
        const Renderer::Sampler samplers[] = {{program.uniformLocation("u_texture"), texture()},
                                              {program.uniformLocation("u_mask"), mask}};
        renderer.drawWith(program, samplers, toWorld, quad());
    }
};

TEST_F(DrawingTest, SpritesAreCutMirroredTintedAndOrdered) {
    const std::string file = quarters();
    place(Sprite::create(file), {50, 50});
    place(Sprite::create(file), {100, 50})->setFlippedX(true);
    place(Sprite::create(file, {20, 20, 20, 20}), {150, 50});
    place(Sprite::create(file), {200, 50})->setRotation(90);
    place(Sprite::create(file), {250, 50})->setOpacity(128);
    place(ColorLayer::create(kGreen, 255, {10, 10}), {300, 50}, INT_MAX);
    place(ColorLayer::create(kRed, 255, {20, 10}), {300, 50});
    place(ColorLayer::create(kBlue, 255, {20, 10}), {300, 50});

    const std::pair<Point, Color> expected[] = {{{40, 60}, kRed},    {{40, 40}, kBlue},  {{90, 40}, kGreen},
                                                {{145, 55}, kGreen}, {{210, 40}, kRed},  {{250, 60}, {128, 0, 0}},
                                                {{305, 55}, kGreen}, {{315, 55}, kBlue}, {{75, 50}, kBlack}};
    for (const auto& [at, color] : expected) EXPECT_EQ(pixel(at), color) << at.x << "," << at.y;
    EXPECT_EQ(Renderer::shared().lastFrame().batches, 1);
}

TEST_F(DrawingTest, NineSlicesStripsAndProgressShowTheRightParts) {
    const std::string file = quarters();
    place(NineSlice::create(file, {25, 25, 5, 5}), {100, 200})->setContentSize({200, 200});
    place(StripLabel::create("10", file, {20, 40}, '0'), {300, 200});
    place(ProgressTimer::create(file, ProgressTimer::Shape::BarFromLeft), {50, 50})->setPercentage(25);
    place(ProgressTimer::create(file, ProgressTimer::Shape::Anticlockwise), {150, 50})->setPercentage(45);

    const std::pair<Point, Color> expected[] = {{{100, 290}, kRed},   {{10, 200}, kBlue},  {{30, 270}, kGreen},
                                                {{310, 205}, kGreen}, {{330, 205}, kBlue}, {{35, 40}, kBlue},
                                                {{45, 40}, kBlack},   {{140, 60}, kRed},   {{135, 40}, kBlue},
                                                {{148, 32}, kBlack},  {{160, 60}, kBlack}};
    for (const auto& [at, color] : expected) EXPECT_EQ(pixel(at), color) << at.x << "," << at.y;
}

TEST_F(DrawingTest, ClippingFollowsEveryAncestorsTransform) {
    struct Window : Node {
        std::optional<Rect> clipRect() const override { return Rect(0, 0, 20, 20); }
    };
    Node* outer = place(Node::create(), {100, 100});
    outer->setScale(2);
    auto* window = make<Window>();
    window->setPosition({10, 10});
    window->addChild(ColorLayer::create(kRed, 255));
    outer->addChild(window);
    EXPECT_EQ(inkBounds(), Rect(120, 120, 40, 40));
}

TEST_F(DrawingTest, MaskedPicturesAndLabelsComeBackAfterALostContext) {
    auto* head = place(make<Masked>(), {50, 50});
    head->setPicture(quarters());
    head->mask = TextureCache::shared().load(picture("mask.png", {40, 40}, [](Point p) {
        return Image::Pixel{0, 0, 0, std::uint8_t(p.x < 20 ? 255 : 0)};
    }));
    place(Sprite::create(picture("large.png", {300, 200}, kGreen)), {300, 200});
    place(Label::create("Back again 你好 नमस्ते 😀", "Arial", 14), {200, 50});
    EXPECT_EQ(pixel({40, 40}), kBlue);
    EXPECT_EQ(pixel({60, 40}), kBlack);

    const Image before = screen();
    loseContext();
    EXPECT_TRUE(screen().pixels == before.pixels);
}

TEST_F(DrawingTest, APictureThatIsMissingDamagedOrVastLeavesTheOldOne) {
    Sprite* head = place(Sprite::create(quarters()), {50, 50});
    std::string vast = folder.read("quarters.png");
    vast.replace(16, 8, std::string("\0\0\xFF\0\0\0\xFF\0", 8));
    // An unknown chunk, whose eight bytes read as a size of 1 by 1, stands where the header belongs.
    const std::string disguised = folder.read("quarters.png")
                                      .insert(8, std::string("\0\0\0\x08"
                                                             "teSt\0\0\0\1\0\0\0\1\0\0\0\0",
                                                             20));
    for (const std::string& file :
         {std::string("Quarters.png"), folder.write("cut.png", folder.read("quarters.png").substr(0, 60)),
          folder.write("page.png", "<html>"), folder.write("vast.png", vast),
          folder.write("disguised.png", disguised)}) {
        EXPECT_FALSE(head->setPictureFitted(file)) << file;
    }
    EXPECT_THAT(Files::shared().takeMissing(), testing::ElementsAre("Quarters.png"));
    EXPECT_EQ(pixel({40, 40}), kBlue);

    EXPECT_TRUE(head->setPictureFitted(folder.pathOf(picture("photo.png", {300, 200}, kRed))));
    EXPECT_EQ(inkBounds(), Rect(30, 30, 40, 40));
}

TEST_F(DrawingTest, LabelsMeasureWrapAndShrink) {
    const auto sizeOf = [](std::string_view text, Size box = {}) {
        return Label::create(text, "Arial", 10, box)->contentSize();
    };
    const float line = sizeOf("A").height;
    EXPECT_NEAR(line, 11.5, 0.5);
    EXPECT_NEAR(sizeOf("0000000000").width, 55.6, 1);
    EXPECT_EQ(sizeOf(" A ").width, sizeOf("A").width + 2 * sizeOf(" ").width);
    EXPECT_GT(sizeOf(" ").width, 2);
    EXPECT_EQ(sizeOf("你好").width, 20);
    EXPECT_GT(sizeOf("\xFF\xE4\xBD").width, 0);

    EXPECT_EQ(sizeOf("0000 0000 0000", {40, 0}), Size(40, 3 * line));
    EXPECT_EQ(sizeOf("000000000000000", {40, 0}), Size(40, 3 * line));
    EXPECT_EQ(sizeOf("a\n\nb").height, 3 * line);

    Label* label = place(Label::create("HHHHHHHHHHHHHHHHHHHH", "Arial", 20, {100, 24}), {100, 100});
    EXPECT_NEAR(inkBounds().size.width, 100, 2);

    label->setText("H");
    label->setBox({100, 100});
    label->setAlignment(Align::Right, VerticalAlign::Bottom);
    EXPECT_NEAR(inkBounds().right(), 149, 1.5);
    EXPECT_NEAR(inkBounds().bottom(), 55, 1);
}

// What covers the right end of a label's box, such as a head on its rim, covers the beginning of a text read from right
// to left, and only the end of one read from left to right, which stays as it was.
TEST_F(DrawingTest, ATextReadFromRightToLeftIsLaidOutClearOfWhatCoversTheRightOfItsBox) {
    constexpr float kCover = 20;
    std::string urdu;
    for (int count = 0; count < 12; ++count) urdu += "اداد ";
    Label* label = place(Label::create("", "Arial", 14, {100, 20}), {100, 100});
    const std::pair<std::string, bool> cases[] = {
        {std::string(30, 'W'), false}, {"اداد", false}, {urdu, true}, {"Ali " + urdu, false}, {urdu + "Ali", true}};
    for (const auto& [text, movesAside] : cases) {
        label->setCoverAtRight(0);
        label->setText(text);
        const Rect uncovered = inkBounds();
        label->setCoverAtRight(kCover);
        const Rect covered = inkBounds();
        if (!movesAside) {
            EXPECT_EQ(covered, uncovered) << text;
            continue;
        }
        EXPECT_NEAR(uncovered.right(), 150, 1.5) << text;
        EXPECT_NEAR(covered.right(), 150 - kCover, 1.5) << text << ": its beginning, clear of the cover";
        EXPECT_GE(covered.left(), 50) << text << ": its end, inside the box";
    }
}

TEST_F(DrawingTest, AVastTextIsLaidOutOnlyToTheBoundAndATextWithinItWhole) {
    constexpr std::size_t kMost = TextLayout::kMostCharacters;
    constexpr std::size_t kVast = std::size_t{4} << 20;
    const TextStyle style{"Arial", 10};
    // Three bytes each, so that the bound in characters is not one in bytes.
    const auto wide = [](std::size_t count) {
        std::string text;
        while (count-- > 0) text += "好";
        return text;
    };
    const std::string within = wide(kMost);
    const TextLayout whole = TextLayout::of(within, style);
    EXPECT_EQ(whole.glyphs.size(), kMost);
    EXPECT_EQ(whole.size.width, kMost * TextLayout::of("好", style).size.width);
    EXPECT_EQ(Label::create(within, "Arial", 10)->text(), within);

    const std::string longer = within + wide(kVast / 3);
    EXPECT_EQ(TextLayout::of(longer, style).size, whole.size);
    EXPECT_EQ(Label::create(longer, "Arial", 10)->text(), within);

    const std::string words = [] {
        std::string text;
        while (text.size() < kVast) text += "Wordy ok\n ";
        return text;
    }();
    for (const std::string& vast : {words, std::string(kVast, '\xBF'), std::string(kVast, ' ')}) {
        for (const Size box : {Size{}, Size{40, 0}, Size{100, 12}}) {
            TextStyle boxed = style;
            boxed.box = box;
            const TextLayout layout = TextLayout::of(vast, boxed);
            EXPECT_LE(layout.glyphs.size(), kMost) << vast.substr(0, 10);
            EXPECT_LE(layout.size.height, kMost * whole.size.height) << vast.substr(0, 10);
        }
        EXPECT_LE(Label::create(vast, "Arial", 10)->text().size(), 4 * kMost);
    }
    EXPECT_EQ(TextLayout::of(std::string(kVast, '\xBF'), style).glyphs.size(), kMost) << "As replacement marks.";
}

TEST_F(DrawingTest, TheScriptsOfIndiaAndEmojiAreShapedInFacesOfTheirOwn) {
    const TextStyle style{"Arial", 14};
    const Texture* const replacement = TextLayout::of("\xFF", style).glyphs.at(0).texture;
    for (const std::string_view text : {"नमस्ते दोस्त", "আমি ভালো আছি", "ਸਤ ਸ੍ਰੀ ਅਕਾਲ", "કેમ છો", "ନମସ୍କାର", "வணக்கம் நண்பா",
                                        "నమస్కారం", "ನಮಸ್ಕಾರ", "നമസ്കാരം", "😀🎉👍🔥", "👍🏽"}) {
        const TextLayout layout = TextLayout::of(text, style);
        EXPECT_FALSE(layout.glyphs.empty()) << text;
        for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.texture, replacement) << text;
    }
    EXPECT_EQ(TextLayout::of("𐤀", style).glyphs.at(0).texture, replacement) << "A script that no face has.";

    // A vowel sign that is read after its consonant and written before it, and a conjunct of three characters.
    const TextLayout consonant = TextLayout::of("क", style);
    const TextLayout syllable = TextLayout::of("कि", style);
    ASSERT_EQ(syllable.glyphs.size(), 2);
    const auto placed = std::find_if(syllable.glyphs.begin(), syllable.glyphs.end(), [&](const auto& glyph) {
        return glyph.texture == consonant.glyphs.at(0).texture;
    });
    ASSERT_NE(placed, syllable.glyphs.end());
    const auto& sign = syllable.glyphs[placed == syllable.glyphs.begin() ? 1 : 0];
    EXPECT_LT(sign.bounds.left(), placed->bounds.left());
    EXPECT_EQ(TextLayout::of("क्ष", style).glyphs.size(), 1);
    EXPECT_EQ(TextLayout::of("👍🏽", style).glyphs.size(), 1) << "A skin tone joins its hand.";
}

TEST_F(DrawingTest, UrduKashmiriAndSindhiAreJoinedInAFaceOfTheirOwn) {
    const TextStyle style{"Arial", 14};
    const Texture* const replacement = TextLayout::of("\xFF", style).glyphs.at(0).texture;
    for (const std::string_view text :
         {"مرحبا", "آج قسمت اچھی ہے", "مرحبا؟", "أحمد، علي", "مـرحـبـا", "کٲشُر زَبان", "سنڌي ٻولي ڄاڻ", "۱۲۳"}) {
        const TextLayout layout = TextLayout::of(text, style);
        EXPECT_FALSE(layout.glyphs.empty()) << text;
        for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.texture, replacement) << text;
    }
    // A beh alone, and at the start, in the middle and at the end of a word: four forms.
    std::set<const Texture*> forms{TextLayout::of("ب", style).glyphs.at(0).texture};
    for (const TextLayout::PlacedGlyph& glyph : TextLayout::of("ببب", style).glyphs) forms.insert(glyph.texture);
    EXPECT_EQ(forms.size(), 4);
}

// Alef and dal join nothing that follows them, so that each keeps the glyph it has alone, and shows where it stands.
TEST_F(DrawingTest, ATextReadFromRightToLeftStandsAsTheBidirectionalAlgorithmOrdersIt) {
    TextStyle style{"Arial", 14};
    const float lineHeight = TextLayout::of("ا", style).size.height;
    const auto asDrawn = [&](std::string_view text) {
        std::map<const Texture*, std::string> letters;
        for (const std::string_view letter : {"ا", "د", "b", "c", "1", "2"})
            letters[TextLayout::of(letter, style).glyphs.at(0).texture] = letter;
        const TextLayout layout = TextLayout::of(text, style);
        std::vector<std::tuple<int, float, std::string>> placed;
        for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
            const int line = static_cast<int>((layout.size.height - glyph.bounds.centre().y) / lineHeight);
            placed.emplace_back(line, glyph.bounds.left(),
                                letters.contains(glyph.texture) ? letters[glyph.texture] : "?");
        }
        std::sort(placed.begin(), placed.end());
        std::string shown;
        for (int line = 0; const auto& [at, left, letter] : placed) {
            if (std::exchange(line, at) != at) shown += "|";
            shown += letter;
        }
        return shown;
    };
    // Left to right, line by line from the top.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"اد", "دا"},       {"اد bc", "bcدا"},  {"bc اد bc", "bcداbc"}, {"اد bc د", "دbcدا"},
        {"ا 12 د", "د12ا"}, {"b ا 12", "b12ا"}, {"اد\nbc ا", "دا|bcا"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(asDrawn(text), shown) << text;

    // Lines break in the order read, and each is set by itself.
    style.box = {TextLayout::of("دا bc", style).size.width, 0};
    EXPECT_EQ(asDrawn("اد bc اد"), "bcدا|دا");
    EXPECT_EQ(asDrawn("bc اد bc"), "bcدا|bc");
}

// A name and what it said on one line: each is ordered in its own direction, and they stand one after another in the
// direction of the first that has a letter, which a colon or a number alone takes too.
TEST_F(DrawingTest, ParagraphsOnOneLineAreEachOrderedByThemselvesInTheDirectionOfTheLine) {
    TextStyle style{"Arial", 14};
    std::map<const Texture*, std::string> letters;
    for (const std::string_view letter : {"ا", "د", "b", "c", "1", "2", ":", "!"})
        letters[TextLayout::of(letter, style).glyphs.at(0).texture] = letter;
    const float lineHeight = TextLayout::of("b", style).size.height;
    // Left to right, line by line from the top.
    const auto shown = [&](const Paragraphs& text) {
        const TextLayout layout = TextLayout::of(text.text, style, text.starts);
        std::vector<std::tuple<int, float, std::string>> placed;
        for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
            const int line = static_cast<int>((layout.size.height - glyph.bounds.centre().y) / lineHeight);
            placed.emplace_back(line, glyph.bounds.left(),
                                letters.contains(glyph.texture) ? letters[glyph.texture] : "?");
        }
        std::sort(placed.begin(), placed.end());
        std::string drawn;
        for (int line = 0; const auto& [at, left, letter] : placed) {
            if (std::exchange(line, at) != at) drawn += "|";
            drawn += letter;
        }
        return drawn;
    };
    // As one paragraph the first two would read "bc:12دا!" and "!bc:دا". A name read from right to left stands at the
    // right, with its colon at its left.
    const std::pair<Paragraphs, std::string_view> cases[] = {
        {{"bc", ":", "اد 12!"}, "bc:!12دا"}, {{"اد", ":", "bc!"}, "bc!:دا"},
        {{"اد", ":", "اد!"}, "!دا:دا"},      {{"12", ":!", "اد"}, "دا!:12"},
        {{"12", ":!", "bc"}, "12:!bc"},      {{"", ":", "bc"}, ":bc"},
        {{"!", ":", "اد", "bc"}, "bcدا:!"},  {{"اد", ":", "bc", "\n", "bc", ":", "اد"}, "bc:دا|bc:دا"},
    };
    for (const auto& [line, drawn] : cases) {
        EXPECT_EQ(shown(line), drawn) << line.text;
        Label* label = Label::create("", style.font, style.fontSize);
        label->setText(line);
        EXPECT_EQ(label->text(), line.text);
        EXPECT_EQ(label->paragraphs().starts, line.starts);
    }

    // A line that breaks sets each of its parts in its direction.
    for (const auto& [line, drawn] : {std::pair<Paragraphs, std::string_view>{{"اد", ":", "bc bc"}, "bc:دا|bc"},
                                      {{"bc", ":", "bc اد"}, "bc:bc|دا"}}) {
        style.box = {TextLayout::of(line.text.substr(0, line.text.rfind(' ')), style).size.width + 1, 0};
        EXPECT_EQ(shown(line), drawn) << line.text;
        style.box = {};
    }
}

TEST_F(DrawingTest, ASignOfNoScriptThatOnlyTheFacesOfIndiaHaveIsDrawnByThem) {
    const auto texturesOf = [](std::string_view text) {
        std::vector<const Texture*> textures;
        for (const TextLayout::PlacedGlyph& glyph : TextLayout::of(text, {"Arial", 14}).glyphs)
            textures.push_back(glyph.texture);
        return textures;
    };
    const Texture* const replacement = texturesOf("\xFF").at(0);
    const Texture* const rupee = texturesOf("₹").at(0);
    EXPECT_NE(rupee, replacement);
    EXPECT_NE(texturesOf("◌").at(0), replacement);
    for (const std::string_view text : {"Pay ₹500 now", "कुल ₹५०० हुए"}) {
        const std::vector<const Texture*> textures = texturesOf(text);
        EXPECT_EQ(std::count(textures.begin(), textures.end(), rupee), 1) << text;
        EXPECT_EQ(std::count(textures.begin(), textures.end(), replacement), 0) << text;
    }
    std::vector<const Texture*> latin = texturesOf("Pay ₹500 now");
    std::erase(latin, rupee);
    EXPECT_EQ(latin, texturesOf("Pay 500 now")) << "The Latin face keeps its characters.";
}

// The font files of the faces of scripts that are open, once for each size: FreeType maps each file that it opens.
std::vector<std::string> scriptFacesOpen() {
    static constexpr std::string_view kFiles[] = {"Devanagari.ttf", "Bengali.ttf", "Gurmukhi.ttf", "Gujarati.ttf",
                                                  "Oriya.ttf",      "Tamil.ttf",   "Telugu.ttf",   "Kannada.ttf",
                                                  "Malayalam.ttf",  "Arabic.ttf"};
    std::vector<std::string> open;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        for (const std::string_view file : kFiles) {
            if (line.ends_with("/fonts/" + std::string(file))) open.emplace_back(file);
        }
    }
    return open;
}

TEST_F(DrawingTest, OnlyASignOfNoScriptOpensAFaceOfIndiaForACharacterThatNoFaceHas) {
    const TextStyle style{"Arial", 14};
    ASSERT_EQ(Face::open("fonts/Emoji.ttf", 28)->indexOf(U'🫩'), 0) << "An emoji newer than the emoji face.";
    ASSERT_EQ(Face::open("fonts/Emoji.ttf", 28)->indexOf(U'🌢'), 0) << "A pictograph that no face has.";
    // Thai, and a sign of no script that no face has.
    for (const std::string_view text : {"สวัสดี ฿", "🫩", "🌢 🌢"}) {
        TextLayout::of(text, style);
        EXPECT_THAT(scriptFacesOpen(), IsEmpty()) << text;
    }
    // The Arabic script, with its punctuation and the tatweel, opens its own face alone.
    for (const std::string_view text : {"مرحبا", "مرحبا؟", "أحمد، علي", "مـرحـبـا"}) {
        TextLayout::of(text, style);
        EXPECT_THAT(scriptFacesOpen(), ElementsAre("Arabic.ttf")) << text;
    }

    // Still drawn as they are now, by the first face that has them.
    const Texture* const replacement = TextLayout::of("\xFF", style).glyphs.at(0).texture;
    for (const std::string_view sign : {"₹", "◌"})
        EXPECT_NE(TextLayout::of(sign, style).glyphs.at(0).texture, replacement) << sign;
    EXPECT_THAT(scriptFacesOpen(), UnorderedElementsAre("Arabic.ttf", "Devanagari.ttf"));
    // The signs of Grantha that Tamil is written with, each by itself, where no letter before it takes it to its face.
    for (const std::string_view sign : {"\U00011301", "\U00011303", "\U0001133C"}) {
        for (const TextLayout::PlacedGlyph& glyph : TextLayout::of(sign, style).glyphs)
            EXPECT_NE(glyph.texture, replacement) << testing::PrintToString(sign);
    }
    EXPECT_THAT(scriptFacesOpen(), UnorderedElementsAre("Arabic.ttf", "Devanagari.ttf", "Tamil.ttf"));
}

// A sign of no script that one face alone holds is drawn by that face, though it lies outside its script's blocks.
TEST_F(DrawingTest, ASignOfNoScriptThatOneFaceAloneHoldsIsDrawnByIt) {
    const TextStyle style{"Arial", 14};
    const Texture* const replacement = TextLayout::of("\xFF", style).glyphs.at(0).texture;
    const struct {
        std::string_view sign;
        std::string_view face;
    } kCases[] = {
        {"\u262C", "Gurmukhi.ttf"},   {"\u2E41", "Arabic.ttf"},     {"\u204F", "Arabic.ttf"},
        {"\u20F0", "Devanagari.ttf"}, {"\uA830", "Devanagari.ttf"}, {"\uA839", "Devanagari.ttf"},
        {"\U0001133B", "Tamil.ttf"},  {"\u0307", "Malayalam.ttf"},
    };
    for (const auto& [sign, face] : kCases) {
        const std::vector<TextLayout::PlacedGlyph> glyphs = TextLayout::of(sign, style).glyphs;
        ASSERT_EQ(glyphs.size(), 1U) << testing::PrintToString(sign);
        EXPECT_NE(glyphs[0].texture, replacement) << testing::PrintToString(sign);
        EXPECT_THAT(scriptFacesOpen(), testing::Contains(face)) << testing::PrintToString(sign);
    }
}

TEST_F(DrawingTest, AnEmojiKeepsItsColoursInAColouredLabel) {
    Label* label = place(Label::create("😀", "Arial", 20), {100, 100});
    label->setColor(kBlue);
    const Image image = screen();
    const bool yellow = std::any_of(image.pixels.begin(), image.pixels.end(), [](const Image::Pixel& pixel) {
        return pixel[0] > 200 && pixel[1] > 150 && pixel[2] < 100;
    });
    EXPECT_TRUE(yellow);
    EXPECT_NEAR(label->contentSize().width, 20, 6);

    label->setText("A");
    EXPECT_EQ(pixel(inkBounds().centre()).r, 0) << "Other glyphs are tinted as before.";
}

TEST_F(DrawingTest, ASelectorOrAKeycapMarkAsksForTheColourEmojiOfACharacterThatTextHasToo) {
    const TextStyle style{"Arial", 14};
    for (const std::string_view text : {"♥️", "☺️", "©️", "1️⃣", "#️⃣", "1⃣"}) {
        const TextLayout layout = TextLayout::of(text, style);
        EXPECT_EQ(layout.glyphs.size(), 1) << text;
        for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) EXPECT_TRUE(glyph.isColoured) << text;
    }
    for (const std::string_view text : {"♥", "©", "1"})
        EXPECT_FALSE(TextLayout::of(text, style).glyphs.at(0).isColoured) << text;
}

TEST_F(DrawingTest, WrappingBreaksBetweenClustersOnly) {
    const TextStyle style{"Arial", 14};
    for (const std::string_view cluster : {"क्षि", "স্ত্রী", "ஸ்ரீ", "👍🏽"}) {
        std::string unbroken, words;
        for (int count = 0; count < 40; ++count) {
            unbroken += cluster;
            words += std::string(cluster) + (count % 3 == 2 ? " " : "");
        }
        const TextLayout one = TextLayout::of(cluster, style);
        // Room for one cluster and a half on each line.
        TextStyle boxed = style;
        boxed.box = {one.size.width * 1.5f, 0};
        // Each line holds the whole cluster, placed as it is on a line by itself.
        const TextLayout alone = TextLayout::of(cluster, boxed);
        for (const std::string& text : {unbroken, words}) {
            const TextLayout layout = TextLayout::of(text, boxed);
            EXPECT_EQ(layout.glyphs.size(), 40 * one.glyphs.size()) << text;
            EXPECT_EQ(layout.size.height, 40 * one.size.height) << text;
            for (std::size_t at = 0; at < layout.glyphs.size(); ++at) {
                const std::size_t line = at / alone.glyphs.size();
                const TextLayout::PlacedGlyph& lone = alone.glyphs[at % alone.glyphs.size()];
                const Rect expected(lone.bounds.origin + Point(0, (39 - line) * one.size.height), lone.bounds.size);
                if (layout.glyphs[at].texture != lone.texture || layout.glyphs[at].bounds != expected) {
                    ADD_FAILURE() << cluster << ": glyph " << at % alone.glyphs.size() << " of line " << line
                                  << " is not where it is in the cluster alone";
                    break;
                }
            }
        }
    }
}

// The places where the lines above may break, given for cutting a text; its bytes are all kept.
TEST_F(DrawingTest, AnEditedTextIsCutIntoTheClustersThatLinesBreakBetween) {
    const TextStyle style{"Arial", 14};
    using Clusters = std::vector<std::string_view>;
    for (const std::string_view cluster : {"क्षि", "স্ত্রী", "ஸ்ரீ", "👍🏽", "👨‍👩‍👧", "e\u0301"}) {
        const std::string text = std::string(cluster) + "a" + std::string(cluster);
        EXPECT_EQ(TextLayout::clustersOf(text, style), Clusters({cluster, "a", cluster})) << cluster;
    }
    EXPECT_EQ(TextLayout::clustersOf("a\n\x01 b\t\xBF", style), Clusters({"a", "\n\x01", " ", "b", "\t", "\xBF"}));
    EXPECT_EQ(TextLayout::clustersOf("\x01\n\n", style), Clusters({"\x01", "\n", "\n"}));
    EXPECT_EQ(TextLayout::clustersOf("سلامِ 12", style), Clusters({"س", "ل", "ا", "مِ", " ", "1", "2"}))
        << "Right to left.";
    const std::string vast(2 * TextLayout::kMostCharacters, 'a');
    EXPECT_EQ(TextLayout::clustersOf(vast, style).size(), TextLayout::kMostCharacters);
}

// In a box as wide as a replacement mark, a damaged text takes a line for each cluster that it is cut into, since each
// letter here has a mark beside it: the bytes that show as one mark are one cluster, and a letter that stray bytes
// follow is one of its own.
TEST_F(DrawingTest, ADamagedTextIsCutAsItIsDrawn) {
    TextStyle style{"Arial", 14};
    style.box.width = TextLayout::of("\uFFFD", style).size.width;
    const float lineHeight = TextLayout::of("a", style).size.height;
    const struct {
        std::string_view text;
        std::size_t clusters;
    } cases[] = {
        {"\xC3\xA9\xA9", 2},             // é with a byte too many
        {"\x80\x80z", 3},                // continuations with no lead, each a mark
        {"a\xF8\xBF", 3},                // a byte that begins nothing, and its continuation
        {"\xE2\x82z", 2},                // a sequence cut short
        {"\xED\xA0\x80\xE0\x80\xAF", 2}, // a surrogate, and an overlong slash
        {"\xF0\x9F\x91", 1},             // an emoji cut short at the end
    };
    for (const auto& [text, count] : cases) {
        const std::vector<std::string_view> clusters = TextLayout::clustersOf(text, style);
        EXPECT_EQ(clusters.size(), count) << testing::PrintToString(text);
        EXPECT_EQ(TextLayout::of(text, style).size.height, clusters.size() * lineHeight)
            << testing::PrintToString(text);
        std::string joined;
        for (const std::string_view cluster : clusters) joined += cluster;
        EXPECT_EQ(joined, text);
    }
}

// The glyphs of a Latin text stand where they always have: no kerning, no ligatures, the same hinting.
TEST_F(DrawingTest, LatinGlyphsKeepTheirBoxesAndAdvances) {
    const TextLayout layout = TextLayout::of("AVATo fi", {"Arial", 10});
    std::vector<Rect> boxes;
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) boxes.push_back(glyph.bounds);
    const std::vector<Rect> before{{-0.5, 2, 8, 8},   {6, 2, 8, 8},      {12.5, 2, 8, 8},  {19, 2, 7, 8},
                                   {25, 2, 6.5, 6.5}, {33.5, 2, 4, 8.5}, {37, 2, 2.5, 8.5}};
    EXPECT_TRUE(boxes == before);
    EXPECT_EQ(layout.size, Size(39, 11.5));
    EXPECT_EQ(TextLayout::of("AVATo fi", {"Arial Bold", 13}).size, Size(55, 15));
}

// The ink of a glyph, where it lies from the pen, and its advance, in one FNV-1a hash.
std::uint32_t hashOf(const Face::Glyph& glyph) {
    std::uint32_t hash = 2166136261;
    const auto add = [&](int value) {
        for (int byte = 0; byte < 4; ++byte) hash = (hash ^ ((value >> (8 * byte)) & 0xFF)) * 16777619;
    };
    add(glyph.advance);
    const std::optional<Image> image = glyph.texture ? glyph.texture->image() : std::nullopt;
    if (!image) return hash;
    int left = image->width, right = -1, top = image->height, bottom = -1;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (image->at(x, y)[3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    }
    if (right < 0) return hash;
    // From the pen, upwards.
    add(static_cast<int>(glyph.bounds.left()) + left);
    add(static_cast<int>(glyph.bounds.bottom()) + image->height - 1 - bottom);
    add(right - left + 1);
    add(bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            for (const std::uint8_t channel : image->at(x, y)) hash = (hash ^ channel) * 16777619;
        }
    }
    return hash;
}

using GlyphHashes = std::map<std::string, std::vector<std::string>>;

// Compares the hashes of the glyphs drawn, one line of them under each key such as "Bold 16", with the reference in
// `file`, naming the glyphs that are drawn otherwise; or, with TARROW_WRITE_GLYPHS=1, writes the reference afresh
// under `header`.
void expectAsInReference(const char* file, const char* header, const GlyphHashes& drawn,
                         const std::vector<std::string>& names) {
    if (std::getenv("TARROW_WRITE_GLYPHS")) {
        std::ofstream out(file);
        out << header;
        for (const auto& [key, hashes] : drawn) out << fmt::format("{} {}\n", key, fmt::join(hashes, " "));
        GTEST_SKIP() << "Wrote " << file;
    }
    GlyphHashes reference;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string face, size;
        words >> face >> size;
        std::vector<std::string>& hashes = reference[face + ' ' + size];
        for (std::string hash; words >> hash;) hashes.push_back(hash);
    }
    ASSERT_EQ(reference.size(), drawn.size()) << "No reference in " << file;
    for (const auto& [key, hashes] : drawn) {
        const std::vector<std::string>& kept = reference[key];
        std::string changed;
        for (std::size_t at = 0; at < names.size(); ++at) {
            if (at >= kept.size() || hashes[at] != kept[at]) changed += names[at];
        }
        EXPECT_EQ(changed, "") << "The glyphs of " << key << " px that are drawn otherwise.";
    }
}

// In pixels: the labels' 8 to 14, 16, 18, 20, 22 and 26 points, at 2 pixels a point.
constexpr int kPixelSizes[] = {16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 44, 52};

// The pixels of the printable ASCII characters as FreeType draws them for the text layer, Regular and Bold, at every
// size of the screens' labels. The reference holds one hash a glyph, and is made again only when a font package
// changes the fonts, by running this test with TARROW_WRITE_GLYPHS=1.
TEST_F(DrawingTest, LatinGlyphsKeepTheirPixels) {
    std::u32string sample;
    std::vector<std::string> names;
    for (char32_t character = U'!'; character <= U'~'; ++character) {
        sample += character;
        names.emplace_back(1, static_cast<char>(character));
    }

    GlyphHashes drawn;
    for (const std::string face : {"Regular", "Bold"}) {
        for (const int size : kPixelSizes) {
            // A frame for each, as a screen would show them, so that every glyph is drawn at once.
            frame();
            Font::Shaped shaped;
            Font::get(face == "Bold" ? "Arial Bold" : "Arial", size).shape(sample, shaped);
            ASSERT_EQ(shaped.glyphs.size(), sample.size());
            std::vector<std::string>& hashes = drawn[fmt::format("{} {}", face, size)];
            for (const Font::ShapedGlyph& glyph : shaped.glyphs)
                hashes.push_back(fmt::format("{:08x}", hashOf(*glyph.glyph)));
        }
    }
    expectAsInReference(
        TARROW_GLYPHS_REFERENCE,
        "# The Latin glyphs as the text layer draws them: for each face and size in pixels, a hash of each\n"
        "# glyph from '!' to '~'. Made again only when a font package changes the fonts, by running\n"
        "# DrawingTest.LatinGlyphsKeepTheirPixels of test-platform with TARROW_WRITE_GLYPHS=1.\n",
        drawn, names);
}

// The colour emoji are pictures scaled down to the size of the text, each pixel the mean of what it covers, rounded
// to the nearest. A few of them, of many colours, soft edges and fine lines, at every size of the screens' labels,
// against a reference of one hash a glyph that is made again as the Latin one is.
TEST_F(DrawingTest, ColourEmojiKeepTheirPixels) {
    const std::u32string sample = U"\U0001F600\U0001F602\u2764\U0001F44D\U0001F525\U0001F389\U0001F339\U0001F4B0"
                                  U"\U0001F0CF\U0001F3B2\U0001F340\u2B50\U0001F60E\U0001F48E";
    std::vector<std::string> names;
    for (const char32_t character : sample) names.push_back(fmt::format("U+{:04X} ", static_cast<unsigned>(character)));

    GlyphHashes drawn;
    for (const int size : kPixelSizes) {
        frame();
        const std::unique_ptr<Face> emoji = Face::open("fonts/Emoji.ttf", size);
        ASSERT_TRUE(emoji);
        std::vector<std::string>& hashes = drawn[fmt::format("Emoji {}", size)];
        for (const char32_t character : sample) {
            const Face::Glyph& glyph = emoji->glyph(emoji->indexOf(character));
            ASSERT_TRUE(glyph.isColoured && glyph.isDrawn && glyph.texture) << names[hashes.size()];
            hashes.push_back(fmt::format("{:08x}", hashOf(glyph)));
        }
    }
    expectAsInReference(
        TARROW_EMOJI_REFERENCE,
        "# The colour emoji as the text layer scales them: for each size in pixels, a hash of each emoji of\n"
        "# the sample. Made again only when a font package changes the fonts, by running\n"
        "# DrawingTest.ColourEmojiKeepTheirPixels of test-platform with TARROW_WRITE_GLYPHS=1.\n",
        drawn, names);
}

} // namespace
