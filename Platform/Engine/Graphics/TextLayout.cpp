#include "Platform/Engine/Graphics/TextLayout.h"

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Graphics/Font.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace engine {
namespace {

// A box may be this much of a line too low and still hold it: the line's height includes some air.
constexpr float kLineSlack = 0.3f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

using Clusters = std::span<const Font::Cluster>;

struct Line {
    Clusters clusters;
    int width;
};

constexpr std::size_t kMostBytes = 4 * TextLayout::kMostCharacters;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where a damaged sequence begins that is taken as one mark with the bytes that continue it: one cut short, too long
// for its value or for a surrogate. Any other stray byte is a mark of its own.
bool beginsASequence(char byte) {
    return static_cast<unsigned char>(byte) >= 0xC0 && static_cast<unsigned char>(byte) <= 0xF7;
}

// The characters that a layout takes from a text, each with where its bytes begin: a tab as a blank, as is a line
// break in one line, no other control, and a replacement mark for each damaged sequence and each stray byte. Drawing
// and cutting into clusters both read a text through this, so that they agree on every text, damaged or not.
struct Characters {
    std::u32string text;
    std::vector<std::size_t> starts;
};

Characters decode(std::string_view text, bool asOneLine) {
    const std::string_view part = TextLayout::laidOutPart(text);
    Characters characters;
    const auto take = [&](char32_t character, std::string_view::iterator at) {
        if (character == U'\t' || (character == U'\n' && asOneLine)) {
            character = U' ';
        } else if (character < U' ' && character != U'\n') {
            return;
        }
        characters.text += character;
        characters.starts.push_back(static_cast<std::size_t>(at - part.begin()));
    };
    // A cut text of invalid bytes may decode to more marks than it has characters.
    const auto full = [&] { return characters.text.size() == TextLayout::kMostCharacters; };
    for (auto at = part.begin(); at != part.end() && !full();) {
        const auto damaged = utf8::find_invalid(at, part.end());
        while (at != damaged && !full()) {
            const auto start = at;
            take(utf8::unchecked::next(at), start);
        }
        if (at != damaged || at == part.end() || full()) continue;
        take(U'\uFFFD', at);
        const bool sequence = beginsASequence(*at);
        for (++at; sequence && at != part.end() && isContinuation(*at);) ++at;
    }
    return characters;
}

// Each paragraph shaped by itself, with a cluster of its own for each line break, and each cluster's first character
// counted in the whole text. A paragraph ends at a line break and where the next of `paragraphStarts` begins, which
// are in characters. A line between two breaks is read in the direction of its first paragraph that has a letter, as
// the bidirectional algorithm takes a paragraph's from its first letter, and lends it to the paragraphs without
// letters, so that a name read from right to left stands at the right with its colon at its left. Clusters that would
// take the glyphs beyond the bound are left out.
Font::Shaped shape(std::u32string_view text, Font& font, std::span<const std::size_t> paragraphStarts = {}) {
    Font::Shaped shaped;
    auto nextStart = paragraphStarts.begin();
    for (std::size_t lineStart = 0;;) {
        const std::size_t end = std::min(text.find(U'\n', lineStart), text.size());
        std::vector<std::u32string_view> paragraphs;
        for (std::size_t begin = lineStart;;) {
            while (nextStart != paragraphStarts.end() && *nextStart <= begin) ++nextStart;
            const std::size_t paragraphEnd = nextStart == paragraphStarts.end() ? end : std::min(*nextStart, end);
            paragraphs.push_back(text.substr(begin, paragraphEnd - begin));
            if (paragraphEnd == end) break;
            begin = paragraphEnd;
        }
        std::optional<bool> fromRight;
        for (auto paragraph = paragraphs.begin(); paragraphs.size() > 1 && !fromRight && paragraph != paragraphs.end();)
            fromRight = Font::readsFromRight(*paragraph++);
        const std::size_t lineCluster = shaped.clusters.size();
        for (const std::u32string_view paragraph : paragraphs) {
            const auto begin = static_cast<std::size_t>(paragraph.data() - text.data());
            const std::size_t firstCluster = shaped.clusters.size();
            font.shape(paragraph, shaped, fromRight.value_or(false));
            for (std::size_t cluster = firstCluster; cluster < shaped.clusters.size(); ++cluster)
                shaped.clusters[cluster].firstCharacter += begin;
            if (begin > lineStart && firstCluster < shaped.clusters.size())
                shaped.clusters[firstCluster].beginsParagraph = true;
        }
        for (std::size_t cluster = lineCluster; cluster < shaped.clusters.size(); ++cluster)
            shaped.clusters[cluster].lineReadsFromRight = fromRight.value_or(false);
        if (end == text.size()) break;
        shaped.clusters.push_back({.firstCharacter = end, .firstGlyph = shaped.glyphs.size(), .isNewline = true});
        lineStart = end + 1;
    }
    while (shaped.glyphs.size() > TextLayout::kMostCharacters) {
        shaped.glyphs.resize(shaped.clusters.back().firstGlyph);
        shaped.clusters.pop_back();
    }
    return shaped;
}

Font& fontOf(const TextStyle& style) {
    return Font::get(style.font, static_cast<int>(std::lround(style.fontSize * Director::shared().contentScale())));
}

Line measure(Clusters clusters) {
    int width = 0;
    for (const Font::Cluster& cluster : clusters) width += cluster.advance;
    return {clusters, width};
}

// Takes the next line off the text. A line ends at its last blank that fits, or else where the room does, between
// two clusters.
Clusters takeLine(Clusters& text, float room, bool& more) {
    std::size_t length = 0;
    for (int width = 0; length < text.size() && !text[length].isNewline; ++length) {
        width += text[length].advance;
        if (width > room && length > 0) break;
    }
    more = length < text.size();
    std::size_t next = length;
    if (more && text[length].isNewline) {
        ++next;
    } else if (more) {
        std::size_t blank = length;
        while (blank > 0 && !text[blank].isBlank) --blank;
        if (blank > 0) {
            length = blank;
            for (next = blank; next < text.size() && text[next].isBlank;) ++next;
            more = next < text.size();
        }
    }
    const Clusters line = text.first(length);
    text = text.subspan(next);
    return line;
}

std::vector<Line> breakIntoLines(Clusters text, float room, float mostLines) {
    std::vector<Line> lines;
    for (bool more = true; more && lines.size() < mostLines;) lines.push_back(measure(takeLine(text, room, more)));
    return lines;
}

TextLayout::PlacedGlyph placed(const Face::Glyph& glyph, const Transform& pen, Point offset) {
    return {glyph.texture, pen.apply(Rect(glyph.bounds.origin + offset, glyph.bounds.size)), glyph.isColoured};
}

// How far in from the left, or down from the top, an alignment puts what leaves `spare` pixels free.
template <class Alignment>
float offsetFor(Alignment alignment, float spare) {
    return std::floor(spare * static_cast<int>(alignment) / 2);
}

} // namespace

Paragraphs::Paragraphs(std::initializer_list<std::string_view> paragraphs) {
    for (const std::string_view paragraph : paragraphs) {
        if (!text.empty()) starts.push_back(text.size());
        text += paragraph;
    }
}

std::string_view TextLayout::laidOutPart(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && end < kMostBytes; ++end) {
        if (!isContinuation(text[end]) && characters++ == kMostCharacters) break;
    }
    return text.substr(0, end);
}

std::vector<std::string_view> TextLayout::clustersOf(std::string_view text, const TextStyle& style) {
    const std::string_view part = laidOutPart(text);
    const Characters characters = decode(part, false);
    // Where the clusters begin, in bytes; what no cluster begins at goes with the one before it.
    std::vector<std::size_t> starts{0};
    for (const Font::Cluster& cluster : shape(characters.text, fontOf(style)).clusters)
        starts.push_back(characters.starts[cluster.firstCharacter]);
    starts.push_back(part.size());

    std::vector<std::string_view> clusters;
    for (std::size_t cluster = 0; cluster + 1 < starts.size(); ++cluster) {
        if (starts[cluster + 1] > starts[cluster])
            clusters.push_back(part.substr(starts[cluster], starts[cluster + 1] - starts[cluster]));
    }
    return clusters;
}

void TextLayout::takeDrawn() {
    std::vector<PendingGlyph> still;
    std::size_t blanks = 0;
    for (PendingGlyph waiting : pending) {
        waiting.at -= blanks;
        if (!waiting.glyph->isDrawn) {
            still.push_back(waiting);
        } else if (!waiting.glyph->texture) {
            glyphs.erase(glyphs.begin() + static_cast<std::ptrdiff_t>(waiting.at));
            ++blanks;
        } else {
            glyphs[waiting.at] = placed(*waiting.glyph, waiting.pen, waiting.offset);
        }
    }
    pending = std::move(still);
}

TextLayout TextLayout::of(std::string_view text, const TextStyle& style, std::span<const std::size_t> paragraphStarts) {
    const float pixelsPerPoint = Director::shared().contentScale();
    Font& font = fontOf(style);
    const Size box(style.box.width * pixelsPerPoint, style.box.height * pixelsPerPoint);

    const float mostLines =
        box.height > 0 ? std::max(1.f, std::floor(box.height / font.lineHeight() + kLineSlack)) : kUnlimited;
    const bool oneLine = mostLines == 1;
    const Characters characters = decode(text, oneLine);
    std::vector<std::size_t> paragraphs;
    for (const std::size_t start : paragraphStarts) {
        paragraphs.push_back(static_cast<std::size_t>(
            std::lower_bound(characters.starts.begin(), characters.starts.end(), start) - characters.starts.begin()));
    }
    const Font::Shaped shaped = shape(characters.text, font, paragraphs);
    const std::vector<Line> lines =
        breakIntoLines(shaped.clusters, box.width > 0 && !oneLine ? box.width : kUnlimited, mostLines);

    float widest = 0;
    for (const Line& line : lines) widest = std::max<float>(widest, line.width);
    const float shrink = box.width > 0 && widest > box.width ? box.width / widest : 1;
    const float lineHeight = font.lineHeight() * shrink;
    const Size block(widest * shrink, lineHeight * lines.size());
    const Size size(box.width > 0 ? box.width : block.width, box.height > 0 ? box.height : block.height);
    const float blockTop = std::round(size.height) - offsetFor(style.verticalAlign, size.height - block.height);

    const Transform toPoints{.a = 1 / pixelsPerPoint, .d = 1 / pixelsPerPoint};
    TextLayout layout;
    layout.size = {size.width / pixelsPerPoint, size.height / pixelsPerPoint};
    layout.textBounds =
        toPoints.apply(Rect({offsetFor(style.align, size.width - block.width), blockTop - block.height}, block));

    float lineTop = blockTop;
    for (const Line& line : lines) {
        Transform pen{shrink,
                      0,
                      0,
                      shrink,
                      offsetFor(style.align, size.width - line.width * shrink),
                      lineTop - font.ascent() * shrink};
        // A line is read in its paragraph's direction, whose level is the lowest of its own: a text that ends in a
        // word read from right to left, within one read from left to right, still ends on the right. A line of
        // several paragraphs is read in the direction that sets them.
        const bool readsFromRight =
            !line.clusters.empty() && (line.clusters.front().lineReadsFromRight ||
                                       std::ranges::min(line.clusters, {}, &Font::Cluster::level).level % 2 != 0);
        const float left = pen.tx;
        for (const std::size_t read : Font::drawingOrder(line.clusters)) {
            const Font::Cluster& cluster = line.clusters[read];
            for (std::size_t at = cluster.firstGlyph; at < cluster.firstGlyph + cluster.glyphs; ++at) {
                const Font::ShapedGlyph& shapedGlyph = shaped.glyphs[at];
                const Face::Glyph& glyph = *shapedGlyph.glyph;
                if (glyph.isDrawn && !glyph.texture) continue;
                const Transform glyphPen = toPoints * pen;
                if (!glyph.isDrawn)
                    layout.pending.push_back({layout.glyphs.size(), &glyph, glyphPen, shapedGlyph.offset});
                layout.glyphs.push_back(placed(glyph, glyphPen, shapedGlyph.offset));
            }
            pen.tx += cluster.advance * shrink;
        }
        const float right = pen.tx;
        lineTop -= lineHeight;
        if (&line == &lines.front()) {
            layout.start = toPoints.apply(Rect(readsFromRight ? right : left, lineTop, 0, lineHeight));
            layout.readsFromRight = readsFromRight;
        }
        layout.caret = toPoints.apply(Rect(readsFromRight ? left : right, lineTop, 0, lineHeight));
    }
    return layout;
}

} // namespace engine
