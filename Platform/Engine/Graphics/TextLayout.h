// Breaks a UTF-8 text into lines and places its glyphs.
#pragma once

#include "Platform/Engine/Core/Geometry.h"
#include "Platform/Engine/Graphics/Face.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextStyle {
    std::string font;
    float fontSize = 12;
    Size box;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

// Texts that stand on one line one after the other, each a paragraph of its own that the bidirectional algorithm
// orders by itself, in the direction of its own first letter: a name and what it said, so that neither takes the
// other's direction, nor the signs at its ends. The line is read in the direction of its first paragraph that has a
// letter, as one paragraph would be: after a name read from right to left, its colon stands at its left and what it
// said further left. A paragraph without letters, such as the colon, is read in the line's direction.
struct Paragraphs {
    // One paragraph.
    explicit Paragraphs(std::string text = {}) : text(std::move(text)) {}
    Paragraphs(std::initializer_list<std::string_view> paragraphs);

    // The paragraphs joined.
    std::string text;
    // Where each paragraph after the first begins in the text, in bytes.
    std::vector<std::size_t> starts;
};

struct TextLayout {
    struct PlacedGlyph {
        // Owned by the font, which lives as long as the process. Null until the glyph has been drawn, in a later
        // frame, and `bounds` a point on the pen until then.
        Texture* texture;
        Rect bounds;
        // Drawn in its own colours, such as those of an emoji, rather than tinted.
        bool isColoured = false;
    };
    // A glyph that a frame had no time to draw: it comes in a later one, in its place, and the rest stays where it is.
    struct PendingGlyph {
        // In `glyphs`.
        std::size_t at;
        const Face::Glyph* glyph;
        Transform pen;
        Point offset;
    };

    // A text is laid out up to its 4096th character, and the rest is left out. The longest text of our own screens,
    // the rules of a tournament of the local hall, has under 300 characters; a notice longer than the screen scrolls
    // in its message box, which shows some 1000 characters at a time, so the bound is four boxes of it. A text from a
    // server can be megabytes long, and every character laid out is a glyph kept and drawn in every frame: at the
    // bound a layout holds 96 KiB of glyphs and adds 4096 quads to a frame, in which a whole table draws 160. Shaping
    // may give a character more than one glyph, so the glyphs are held to the same bound.
    static constexpr std::size_t kMostCharacters = 4096;

    // The beginning of the text that a layout takes, cut between two characters: at most kMostCharacters of them,
    // and never more than the bytes that so many can take, whatever the text holds.
    static std::string_view laidOutPart(std::string_view text);
    // A paragraph begins at each of `paragraphStarts`, bytes into the text, as well as after each line break.
    static TextLayout of(std::string_view text, const TextStyle& style,
                         std::span<const std::size_t> paragraphStarts = {});
    // The laid-out part cut where a label of the style may break its lines: into what a reader takes as one character
    // each, a letter with its marks, a conjunct, an emoji sequence, and a line break by itself. A character that is not
    // drawn, such as a control, goes with the cluster before it, if any. A damaged text is cut as it is drawn: what
    // shows as one replacement mark is one cluster.
    static std::vector<std::string_view> clustersOf(std::string_view text, const TextStyle& style);

    // Fills in the pending glyphs that have been drawn since, and leaves out those that are blank.
    void takeDrawn();

    Size size;
    // What the lines cover of that size.
    Rect textBounds;
    // Where a caret stands at the end of the last line and at the beginning of the first, with no width, in the
    // direction in which the line is read: the end of a line read from right to left is on its left.
    Rect caret;
    Rect start;
    // Whether the first line is read from right to left, as its paragraph is.
    bool readsFromRight = false;
    std::vector<PlacedGlyph> glyphs;
    std::vector<PendingGlyph> pending;
};

} // namespace engine
