// One sans-serif face at one size, falling back through the faces of other scripts, which shapes a line of text into
// clusters of placed glyphs. Measures are in picture pixels.
#pragma once

#include "Platform/Engine/Graphics/Face.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

using hb_buffer_t = struct hb_buffer_t;

namespace engine {

class Font {
public:
    struct ShapedGlyph {
        const Face::Glyph* glyph;
        // From the pen at the start of its cluster.
        Point offset;
    };

    // What a reader takes as one character: a letter with its marks, a conjunct, an emoji sequence. A line breaks only
    // between clusters.
    struct Cluster {
        // Where it begins in the text shaped.
        std::size_t firstCharacter = 0;
        std::size_t firstGlyph = 0;
        std::size_t glyphs = 0;
        int advance = 0;
        bool isBlank = false;
        bool isNewline = false;
        // The first of a paragraph that follows another on its line: each is ordered by itself.
        bool beginsParagraph = false;
        // Whether the line it stands on, between two line breaks, is read from right to left, which sets its
        // paragraphs from the right one after another.
        bool lineReadsFromRight = false;
        // Its embedding level by the bidirectional algorithm: odd where the text is read from right to left.
        std::uint8_t level = 0;
    };

    struct Shaped {
        std::vector<ShapedGlyph> glyphs;
        std::vector<Cluster> clusters;
    };

    // The most characters in a row that a cluster is shaped with after its first: marks, joiners, selectors, modifiers,
    // tags, the invisible characters that steer the bidirectional algorithm, and what HarfBuzz passes over as it does
    // marks: what it hides, and what the face draws as a mark. HarfBuzz takes time in the square of them, so that one
    // letter under 4,095 marks held a frame for 64 ms. No script nor emoji sequence comes near the
    // bound, which is that of Unicode's stream-safe text; what goes past it is left out, and is cut into clusters with
    // the character that it follows.
    static constexpr std::size_t kMostJoined = 30;

    // Every name gives the one sans-serif face, in bold if the name says so. Fonts live as long as the process.
    static Font& get(std::string_view name, int pixelSize);

    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }
    // Adds the clusters of a text without line breaks, a paragraph, in the order in which they are read. A character
    // goes to the first face that has it, with the marks, joiners and modifiers that follow it; a character that no
    // face has looks like the replacement mark, and the invisible characters that steer the bidirectional algorithm
    // look like nothing. A run that is read from right to left, such as Urdu, is shaped that way. The paragraph takes
    // its direction from its first letter of either kind; one without letters, from right to left if so asked. A
    // cluster's characters past kMostJoined are left out before any of it reaches a library.
    void shape(std::u32string_view text, Shaped& into, bool withoutLettersFromRight = false);
    // Whether a paragraph is read from right to left, by its first letter of either kind: none for one without
    // letters, such as a colon or a number.
    static std::optional<bool> readsFromRight(std::u32string_view paragraph);
    // Where the clusters of one line stand, from left to right, by the bidirectional algorithm: each paragraph's by
    // itself, and after those of the one before in the direction of the line, to the right of them or, on a line read
    // from right to left, to their left. A line that breaks leaves out its blanks there.
    static std::vector<std::size_t> drawingOrder(std::span<const Cluster> line);

private:
    struct BufferRelease {
        void operator()(hb_buffer_t* buffer) const;
    };
    static constexpr std::size_t kNoSource = -1;

    Font(bool isBold, int pixelSize);
    static std::vector<std::size_t> paragraphOrder(std::span<const Cluster> line);
    // `shape` of a text with no more than kMostJoined in a row that go with the one before them.
    void shapeBounded(std::u32string_view text, Shaped& into, bool withoutLettersFromRight);
    Face* face(std::size_t source);
    // With `isEmoji`, the emoji face comes first. The face of a script is asked only for its script's blocks and the
    // few characters of no script that it alone has.
    std::size_t sourceOf(char32_t character, bool isEmoji = false);
    void shapeRun(std::u32string_view text, std::size_t begin, std::size_t end, std::size_t source, std::uint8_t level,
                  Shaped& into);
    void addReplacement(std::size_t at, std::uint8_t level, Shaped& into);

    int m_pixelSize;
    int m_ascent;
    int m_lineHeight;
    bool m_isBold;
    // Each opened when a text first needs it.
    std::vector<std::optional<std::unique_ptr<Face>>> m_faces;
    std::unique_ptr<hb_buffer_t, BufferRelease> m_buffer;
};

} // namespace engine
