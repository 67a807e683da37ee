#include "Platform/Engine/Graphics/TextLayout.h"

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Graphics/Font.h"

#include <utf8.h>

#include <cmath>
#include <limits>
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

std::u32string decode(std::string_view text, bool asOneLine) {
    std::u32string characters;
    // A cut text of invalid bytes may decode to more marks than it has characters.
    for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(TextLayout::laidOutPart(text)))) {
        if (characters.size() == TextLayout::kMostCharacters) break;
        if (character == U'\t' || (character == U'\n' && asOneLine)) {
            characters += U' ';
        } else if (character >= U' ' || character == U'\n') {
            characters += character;
        }
    }
    return characters;
}

// Each line shaped by itself, with a cluster of its own for each line break. Clusters that would take the glyphs
// beyond the bound are left out.
Font::Shaped shape(std::u32string_view text, Font& font) {
    Font::Shaped shaped;
    for (bool more = true; more;) {
        const std::size_t end = std::min(text.find(U'\n'), text.size());
        font.shape(text.substr(0, end), shaped);
        more = end < text.size();
        if (more) shaped.clusters.push_back({.firstGlyph = shaped.glyphs.size(), .isNewline = true});
        text.remove_prefix(std::min(end + 1, text.size()));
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

std::string_view TextLayout::laidOutPart(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && end < kMostBytes; ++end) {
        if (!isContinuation(text[end]) && characters++ == kMostCharacters) break;
    }
    return text.substr(0, end);
}

std::vector<std::string_view> TextLayout::clustersOf(std::string_view text, const TextStyle& style) {
    const std::string_view part = laidOutPart(text);
    Font& font = fontOf(style);
    // Where the clusters begin, in bytes. Each line is shaped by itself, as of() shapes it, from the characters as
    // decode() takes them, each with where it begins.
    std::vector<std::size_t> starts{0};
    std::u32string line;
    std::vector<std::size_t> lineStarts;
    Font::Shaped shaped;
    const auto endLine = [&] {
        shaped = {};
        font.shape(line, shaped);
        for (const Font::Cluster& cluster : shaped.clusters) starts.push_back(lineStarts[cluster.firstCharacter]);
        line.clear();
        lineStarts.clear();
    };
    for (std::size_t at = 0, length = 1; at < part.size(); at += length) {
        for (length = 1; at + length < part.size() && isContinuation(part[at + length]);) ++length;
        const std::string_view bytes = part.substr(at, length);
        const char32_t character =
            utf8::is_valid(bytes.begin(), bytes.end()) ? utf8::unchecked::peek_next(bytes.begin()) : U'\uFFFD';
        if (character == U'\n') {
            endLine();
            starts.push_back(at);
        } else if (character >= U' ' || character == U'\t') {
            line += character == U'\t' ? U' ' : character;
            lineStarts.push_back(at);
        }
    }
    endLine();

    std::vector<std::string_view> clusters;
    starts.push_back(part.size());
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

TextLayout TextLayout::of(std::string_view text, const TextStyle& style) {
    const float pixelsPerPoint = Director::shared().contentScale();
    Font& font = fontOf(style);
    const Size box(style.box.width * pixelsPerPoint, style.box.height * pixelsPerPoint);

    const float mostLines =
        box.height > 0 ? std::max(1.f, std::floor(box.height / font.lineHeight() + kLineSlack)) : kUnlimited;
    const bool oneLine = mostLines == 1;
    const Font::Shaped shaped = shape(decode(text, oneLine), font);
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
        float start = pen.tx, caret = pen.tx;
        for (const std::size_t read : Font::drawingOrder(line.clusters)) {
            const Font::Cluster& cluster = line.clusters[read];
            const bool isRightToLeft = cluster.level % 2 != 0;
            const float after = pen.tx + cluster.advance * shrink;
            if (read == 0) start = isRightToLeft ? after : pen.tx;
            if (read + 1 == line.clusters.size()) caret = isRightToLeft ? pen.tx : after;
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
        lineTop -= lineHeight;
        if (&line == &lines.front()) layout.start = toPoints.apply(Rect(start, lineTop, 0, lineHeight));
        layout.caret = toPoints.apply(Rect(caret, lineTop, 0, lineHeight));
    }
    return layout;
}

} // namespace engine
