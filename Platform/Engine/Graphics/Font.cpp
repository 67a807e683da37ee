#include "Platform/Engine/Graphics/Font.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>

namespace engine {
namespace {

// Of the size: the metrics that the layouts were made for.
constexpr float kAscent = 0.905f;
constexpr float kLineHeight = 1.149f;

// In order of preference, for a character that no face has.
constexpr char32_t kReplacementMarks[] = {U'\uFFFD', U'\u25A1', U'?'};

struct Range {
    char32_t first;
    char32_t last;
};

// The scripts of India, each of which only its own face is asked for, so that a text opens only the faces it needs.
// After its blocks, a face's ranges hold the characters of no script that it has and that no face before it, nor any
// face for every character, has: ₹ and ◌, the fractions of North India, a combining asterisk, Khanda, a dot above, a
// bindu below, two reversed signs of punctuation. A character of no script that no face has then opens none of them.
constexpr Range kDevanagari[] = {{0x0900, 0x097F}, {0x1CD0, 0x1CFF}, {0xA8E0, 0xA8FF}, {0x20B9, 0x20B9},
                                 {0x20F0, 0x20F0}, {0x25CC, 0x25CC}, {0xA830, 0xA839}};
constexpr Range kBengali[] = {{0x0980, 0x09FF}};
constexpr Range kGurmukhi[] = {{0x0A00, 0x0A7F}, {0x262C, 0x262C}};
constexpr Range kGujarati[] = {{0x0A80, 0x0AFF}};
constexpr Range kOriya[] = {{0x0B00, 0x0B7F}};
// With the signs of Grantha's block that Tamil is written with, which its face has too.
constexpr Range kTamil[] = {{0x0B80, 0x0BFF},   {0x11FC0, 0x11FFF}, {0x11301, 0x11301},
                            {0x11303, 0x11303}, {0x1133C, 0x1133C}, {0x1133B, 0x1133B}};
constexpr Range kTelugu[] = {{0x0C00, 0x0C7F}};
constexpr Range kKannada[] = {{0x0C80, 0x0CFF}};
constexpr Range kMalayalam[] = {{0x0D00, 0x0D7F}, {0x0307, 0x0307}};
// Urdu, Kashmiri and Sindhi: the blocks of the Arabic script, and two reversed signs of punctuation.
constexpr Range kArabic[] = {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x0870, 0x089F}, {0x08A0, 0x08FF},
                             {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}, {0x204F, 0x204F}, {0x2E41, 0x2E41}};

struct Source {
    const char* file;
    // Only the Latin face has a bold of its own.
    const char* boldFile;
    // Empty for every character.
    std::span<const Range> ranges;
    // Set as the labels always were: no kerning and no ligatures, so that every glyph keeps its own advance.
    bool isPlain;
};

constexpr Source kSources[] = {
    {"fonts/Regular.ttf", "fonts/Bold.ttf", {}, true}, {"fonts/Devanagari.ttf", nullptr, kDevanagari, false},
    {"fonts/Bengali.ttf", nullptr, kBengali, false},   {"fonts/Gurmukhi.ttf", nullptr, kGurmukhi, false},
    {"fonts/Gujarati.ttf", nullptr, kGujarati, false}, {"fonts/Oriya.ttf", nullptr, kOriya, false},
    {"fonts/Tamil.ttf", nullptr, kTamil, false},       {"fonts/Telugu.ttf", nullptr, kTelugu, false},
    {"fonts/Kannada.ttf", nullptr, kKannada, false},   {"fonts/Malayalam.ttf", nullptr, kMalayalam, false},
    {"fonts/Arabic.ttf", nullptr, kArabic, false},     {"fonts/Fallback.ttc", nullptr, {}, true},
    {"fonts/Emoji.ttf", nullptr, {}, false},
};

constexpr std::size_t kEmojiSource = std::size(kSources) - 1;

constexpr hb_feature_t kPlainFeatures[] = {
    {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

bool covers(const Source& source, char32_t character) {
    return source.ranges.empty() || std::any_of(source.ranges.begin(), source.ranges.end(), [&](const Range& range) {
               return character >= range.first && character <= range.last;
           });
}

// Marks, viramas, joiners, variation selectors, emoji modifiers and tags: each belongs with what it follows.
bool joinsTheOneBefore(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
    default:
        return character == 0x200C || character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F) ||
               (character >= 0x1F3FB && character <= 0x1F3FF) || (character >= 0xE0020 && character <= 0xE007F) ||
               (character >= 0xE0100 && character <= 0xE01EF);
    }
}

// The explicit controls of the bidirectional algorithm, its two marks and the Arabic letter mark: nothing is drawn for
// them, and the algorithm does not take the controls as controls (`typesOf`).
bool isInvisibleFormat(char32_t character) {
    return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069) ||
           character == 0x200E || character == 0x200F || character == 0x061C;
}

// The emoji presentation selector and the keycap mark ask for the colour picture of a character that a face of text
// has too: ♥️, ☺️, ©️, 1️⃣.
bool asksForEmoji(std::u32string_view text, std::size_t at) {
    return at + 1 < text.size() && (text[at + 1] == 0xFE0F || text[at + 1] == 0x20E3);
}

// None for the characters that every script shares.
hb_script_t scriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN
               ? HB_SCRIPT_INVALID
               : script;
}

// Whether `Font::shape` takes a character into the cluster of the one before it: a mark, a joiner or the like, or a
// character that steers the bidirectional algorithm, which HarfBuzz passes over as it does a mark.
bool goesWithTheOneBefore(char32_t character) {
    return joinsTheOneBefore(character) || isInvisibleFormat(character);
}

// The characters that HarfBuzz hides, which it passes over as it does marks: those that Unicode says to ignore where
// nothing draws them, but the fillers of Hangul, which it draws as letters.
bool isHiddenInShaping(char32_t character) {
    return character == 0x00AD || character == 0x034F || character == 0x061C ||
           (character >= 0x17B4 && character <= 0x17B5) || (character >= 0x180B && character <= 0x180F) ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2060 && character <= 0x206F) || (character >= 0xFE00 && character <= 0xFE0F) ||
           character == 0xFEFF || (character >= 0xFFF0 && character <= 0xFFF8) ||
           (character >= 0x1BCA0 && character <= 0x1BCA3) || (character >= 0x1D173 && character <= 0x1D17A) ||
           (character >= 0xE0000 && character <= 0xE0FFF);
}

// A text with no more than `Font::kMostJoined` in a row of the characters that `isPassedOver` holds, and where each
// character that it keeps stands in the text; nothing for a text that has no more than that anywhere.
struct Bounded {
    std::u32string text;
    std::vector<std::size_t> places;
};

template <class PassedOver>
std::optional<Bounded> boundedStacks(std::u32string_view text, PassedOver isPassedOver) {
    std::optional<Bounded> bounded;
    std::size_t inARow = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        inARow = isPassedOver(at) ? inARow + 1 : 0;
        const bool isKept = inARow <= Font::kMostJoined;
        if (!isKept && !bounded) {
            bounded.emplace();
            bounded->text = text.substr(0, at);
            bounded->places.resize(at);
            std::iota(bounded->places.begin(), bounded->places.end(), 0);
        }
        if (isKept && bounded) {
            bounded->text += text[at];
            bounded->places.push_back(at);
        }
    }
    return bounded;
}

int pixelsOf(hb_position_t position) {
    return static_cast<int>(std::lround(position / 64.0));
}

// The bidirectional types of a text's characters. The explicit embeddings, overrides and isolates count as characters
// that the algorithm leaves out: the FriBidi of Debian 12 reads memory that it has freed when a text holds many of
// them, and anybody can put them in a nickname or a message.
std::vector<FriBidiCharType> typesOf(std::u32string_view text) {
    std::vector<FriBidiCharType> types(text.size());
    fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(text.data()), static_cast<FriBidiStrIndex>(text.size()),
                           types.data());
    for (FriBidiCharType& type : types) {
        if (FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type)) type = FRIBIDI_TYPE_BN;
    }
    return types;
}

// The embedding level of each character of a paragraph by the bidirectional algorithm, in the direction of its first
// letter of either kind, or else in the one given, and with the blanks at its end at the paragraph's own level. All 0
// for a text with nothing that is read from right to left, in a paragraph read from left to right.
std::vector<FriBidiLevel> levelsOf(std::u32string_view text, bool withoutLettersFromRight) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types = typesOf(text);
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bracket_types(reinterpret_cast<const FriBidiChar*>(text.data()), length, types.data(), brackets.data());
    FriBidiParType direction = withoutLettersFromRight ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0 ||
        fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction, levels.data(), nullptr,
                             nullptr) == 0)
        std::fill(levels.begin(), levels.end(), 0);
    return levels;
}

} // namespace

void Font::BufferRelease::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

Font& Font::get(std::string_view name, int pixelSize) {
    static auto* const fonts = new std::map<std::pair<bool, int>, Font>;
    const std::pair key(name.find("Bold") != std::string_view::npos, std::max(pixelSize, 1));
    auto found = fonts->find(key);
    if (found == fonts->end()) found = fonts->emplace(key, Font(key.first, key.second)).first;
    return found->second;
}

Font::Font(bool isBold, int pixelSize)
    : m_pixelSize(pixelSize), m_ascent(static_cast<int>(std::lround(pixelSize * kAscent))),
      m_lineHeight(static_cast<int>(std::lround(pixelSize * kLineHeight))), m_isBold(isBold),
      m_faces(std::size(kSources)), m_buffer(hb_buffer_create()) {}

Face* Font::face(std::size_t source) {
    std::optional<std::unique_ptr<Face>>& face = m_faces[source];
    if (!face) {
        const Source& from = kSources[source];
        face = Face::open(m_isBold && from.boldFile ? from.boldFile : from.file, m_pixelSize);
    }
    return face->get();
}

std::size_t Font::sourceOf(char32_t character, bool isEmoji) {
    if (Face* emoji = isEmoji ? face(kEmojiSource) : nullptr; emoji && emoji->indexOf(character) != 0)
        return kEmojiSource;
    // A face of a script is opened only for a character in its ranges, so that a letter of a script that no face has,
    // such as Thai, or a sign that none has, opens none of them: each costs memory at each size.
    for (std::size_t source = 0; source < std::size(kSources); ++source) {
        if (!covers(kSources[source], character)) continue;
        if (Face* found = face(source); found && found->indexOf(character) != 0) return source;
    }
    return kNoSource;
}

std::optional<bool> Font::readsFromRight(std::u32string_view paragraph) {
    const std::vector<FriBidiCharType> types = typesOf(paragraph);
    const FriBidiParType direction =
        fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
    if (direction == FRIBIDI_PAR_ON) return std::nullopt;
    return direction == FRIBIDI_PAR_RTL;
}

std::vector<std::size_t> Font::drawingOrder(std::span<const Cluster> line) {
    // Where each paragraph begins and ends on the line, in the order read.
    std::vector<std::pair<std::size_t, std::size_t>> paragraphs;
    for (std::size_t begin = 0; begin < line.size();) {
        std::size_t end = begin + 1;
        while (end < line.size() && !line[end].beginsParagraph) ++end;
        paragraphs.emplace_back(begin, end);
        begin = end;
    }
    if (!line.empty() && line.front().lineReadsFromRight) std::reverse(paragraphs.begin(), paragraphs.end());
    std::vector<std::size_t> order;
    order.reserve(line.size());
    for (const auto& [begin, end] : paragraphs) {
        for (const std::size_t at : paragraphOrder(line.subspan(begin, end - begin))) order.push_back(begin + at);
    }
    return order;
}

std::vector<std::size_t> Font::paragraphOrder(std::span<const Cluster> line) {
    std::vector<std::size_t> order(line.size());
    std::iota(order.begin(), order.end(), 0);
    if (std::all_of(line.begin(), line.end(), [](const Cluster& cluster) { return cluster.level == 0; })) return order;
    // Each cluster stands for its characters, which share its level. The blanks at the end of a paragraph have their
    // level from shaping, and a line that breaks leaves out the blanks where it breaks, so that only the reversing of
    // runs is left to do: none is taken for a blank here.
    const std::vector<FriBidiCharType> types(line.size(), FRIBIDI_TYPE_ON);
    std::vector<FriBidiLevel> levels;
    levels.reserve(line.size());
    for (const Cluster& cluster : line) levels.push_back(static_cast<FriBidiLevel>(cluster.level));
    std::vector<FriBidiStrIndex> map(order.begin(), order.end());
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), static_cast<FriBidiStrIndex>(line.size()), 0,
                             FRIBIDI_PAR_LTR, levels.data(), nullptr, map.data()) == 0)
        return order;
    std::transform(map.begin(), map.end(), order.begin(), [](FriBidiStrIndex at) { return std::size_t(at); });
    return order;
}

void Font::shape(std::u32string_view text, Shaped& into, bool withoutLettersFromRight) {
    // What HarfBuzz passes over on its way back to the letter that a mark goes with, which costs it the square of them:
    // what goes with the one before, what it hides, and what the face that draws it draws as a mark, such as the
    // shadda with a vowel of Arabic's presentation forms.
    const std::optional<Bounded> bounded = boundedStacks(text, [&](std::size_t at) {
        const char32_t character = text[at];
        if (goesWithTheOneBefore(character) || isHiddenInShaping(character)) return true;
        // No face draws a character before the combining marks as a mark, which spares Latin text the look-up.
        if (character < 0x0300) return false;
        const std::size_t source = sourceOf(character, asksForEmoji(text, at));
        return source != kNoSource && face(source)->drawsAsMark(character);
    });
    if (!bounded) {
        shapeBounded(text, into, withoutLettersFromRight);
        return;
    }
    const std::size_t firstCluster = into.clusters.size();
    shapeBounded(bounded->text, into, withoutLettersFromRight);
    for (auto cluster = into.clusters.begin() + static_cast<std::ptrdiff_t>(firstCluster);
         cluster != into.clusters.end(); ++cluster)
        cluster->firstCharacter = bounded->places[cluster->firstCharacter];
}

void Font::shapeBounded(std::u32string_view text, Shaped& into, bool withoutLettersFromRight) {
    const std::vector<FriBidiLevel> levels = levelsOf(text, withoutLettersFromRight);
    std::size_t runStart = 0;
    std::size_t runSource = kNoSource;
    hb_script_t runScript = HB_SCRIPT_INVALID;
    std::uint8_t runLevel = 0;
    const auto endRun = [&](std::size_t end) {
        if (runSource != kNoSource && end > runStart) shapeRun(text, runStart, end, runSource, runLevel, into);
        runStart = end;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t character = text[at];
        const bool follows = at > runStart && runSource != kNoSource;
        const bool afterJoiner = follows && text[at - 1] == 0x200D && face(runSource)->indexOf(character) != 0;
        if (follows && (joinsTheOneBefore(character) || afterJoiner)) continue;
        // Shaped with the run that they stand in, which hides them and keeps the letters on either side joined, and
        // left out where no run is open; no face is looked for them.
        if (isInvisibleFormat(character)) {
            if (!follows) runStart = at + 1;
            continue;
        }

        const std::size_t source = sourceOf(character, asksForEmoji(text, at));
        const hb_script_t script = scriptOf(character);
        const auto level = static_cast<std::uint8_t>(levels[at]);
        const bool otherScript = script != HB_SCRIPT_INVALID && runScript != HB_SCRIPT_INVALID && script != runScript;
        if (source != runSource || otherScript || source == kNoSource || level != runLevel) {
            endRun(at);
            runSource = source;
            runScript = HB_SCRIPT_INVALID;
            runLevel = level;
        }
        if (script != HB_SCRIPT_INVALID) runScript = script;
        if (source == kNoSource) {
            addReplacement(at, level, into);
            runStart = at + 1;
        }
    }
    endRun(text.size());
}

void Font::shapeRun(std::u32string_view text, std::size_t begin, std::size_t end, std::size_t source,
                    std::uint8_t level, Shaped& into) {
    Face& face = *this->face(source);
    hb_buffer_t* buffer = m_buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    const bool isRightToLeft = level % 2 != 0;
    hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    const bool isPlain = kSources[source].isPlain;
    hb_shape(face.shaper(), buffer, isPlain ? kPlainFeatures : nullptr, isPlain ? std::size(kPlainFeatures) : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // The clusters as they stand from left to right, and the pen where each starts: in a run read from right to left,
    // from its last character to its first.
    struct Placed {
        std::size_t character;
        unsigned firstGlyph;
        hb_position_t pen;
    };
    std::vector<Placed> placed;
    hb_position_t pen = 0;
    for (unsigned glyph = 0; glyph < count; ++glyph) {
        const std::size_t cluster = infos[glyph].cluster;
        const bool startsCluster =
            glyph == 0 || (isRightToLeft ? cluster < infos[glyph - 1].cluster : cluster > infos[glyph - 1].cluster);
        if (startsCluster) placed.push_back({cluster, glyph, pen});
        pen += positions[glyph].x_advance;
    }
    placed.push_back({end, count, pen});

    // Given in the order read, each from the pen at its left.
    const std::size_t clusters = placed.size() - 1;
    for (std::size_t read = 0; read < clusters; ++read) {
        const std::size_t at = isRightToLeft ? clusters - 1 - read : read;
        const Placed& cluster = placed[at];
        const std::size_t next = read + 1 == clusters ? end : placed[isRightToLeft ? at - 1 : at + 1].character;
        // Alone, such a character is left out; a mark that shares its cluster is still drawn.
        if (next - cluster.character == 1 && isInvisibleFormat(text[cluster.character])) continue;
        const int clusterPen = pixelsOf(cluster.pen);
        into.clusters.push_back({.firstCharacter = read == 0 ? begin : cluster.character,
                                 .firstGlyph = into.glyphs.size(),
                                 .glyphs = placed[at + 1].firstGlyph - cluster.firstGlyph,
                                 .advance = pixelsOf(placed[at + 1].pen) - clusterPen,
                                 .isBlank = next - cluster.character == 1 && text[cluster.character] == U' ',
                                 .level = level});
        hb_position_t glyphPen = cluster.pen;
        for (unsigned glyph = cluster.firstGlyph; glyph < placed[at + 1].firstGlyph; ++glyph) {
            const Point offset(pixelsOf(glyphPen + positions[glyph].x_offset) - clusterPen,
                               pixelsOf(positions[glyph].y_offset));
            into.glyphs.push_back({&face.glyph(infos[glyph].codepoint), offset});
            glyphPen += positions[glyph].x_advance;
        }
    }
}

void Font::addReplacement(std::size_t at, std::uint8_t level, Shaped& into) {
    Cluster cluster{.firstCharacter = at, .firstGlyph = into.glyphs.size(), .level = level};
    for (const char32_t mark : kReplacementMarks) {
        const std::size_t source = sourceOf(mark);
        if (source == kNoSource) continue;
        const Face::Glyph& glyph = face(source)->glyph(face(source)->indexOf(mark));
        into.glyphs.push_back({&glyph, {}});
        cluster.glyphs = 1;
        cluster.advance = glyph.advance;
        break;
    }
    into.clusters.push_back(cluster);
}

} // namespace engine
