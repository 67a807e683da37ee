#include "Platform/Engine/Graphics/Font.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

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
constexpr Range kDevanagari[] = {{0x0900, 0x097F}, {0x1CD0, 0x1CFF}, {0xA8E0, 0xA8FF}};
constexpr Range kBengali[] = {{0x0980, 0x09FF}};
constexpr Range kGurmukhi[] = {{0x0A00, 0x0A7F}};
constexpr Range kGujarati[] = {{0x0A80, 0x0AFF}};
constexpr Range kOriya[] = {{0x0B00, 0x0B7F}};
// With the three signs of Grantha that Tamil is written with, which its face has too.
constexpr Range kTamil[] = {
    {0x0B80, 0x0BFF}, {0x11FC0, 0x11FFF}, {0x11301, 0x11301}, {0x11303, 0x11303}, {0x1133C, 0x1133C}};
constexpr Range kTelugu[] = {{0x0C00, 0x0C7F}};
constexpr Range kKannada[] = {{0x0C80, 0x0CFF}};
constexpr Range kMalayalam[] = {{0x0D00, 0x0D7F}};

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
    {"fonts/Fallback.ttc", nullptr, {}, true},         {"fonts/Emoji.ttf", nullptr, {}, false},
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

// The emoji presentation selector and the keycap mark ask for the colour picture of a character that a face of text
// has too: ♥️, ☺️, ©️, 1️⃣.
bool asksForEmoji(std::u32string_view text, std::size_t at) {
    return at + 1 < text.size() && (text[at + 1] == 0xFE0F || text[at + 1] == 0x20E3);
}

// Unicode's Common and Inherited: the signs, punctuation and marks that scripts share. Not a character that is not
// assigned yet, such as an emoji newer than the data of the shaper.
bool belongsToNoScript(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

// None for the characters that every script shares.
hb_script_t scriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN
               ? HB_SCRIPT_INVALID
               : script;
}

int pixelsOf(hb_position_t position) {
    return static_cast<int>(std::lround(position / 64.0));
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
    for (std::size_t source = 0; source < std::size(kSources); ++source) {
        if (!covers(kSources[source], character)) continue;
        if (Face* found = face(source); found && found->indexOf(character) != 0) return source;
    }
    // A character of no script's block that only the faces of the scripts of India have, such as ₹ and ◌. They are
    // asked only now, and only for a character of no script, so that ordinary text still opens none of them, nor does
    // a letter of a script that no face has, such as Arabic or Thai: each of them costs memory at each size.
    const auto claims = [&](const Source& source) { return !source.ranges.empty() && covers(source, character); };
    if (!belongsToNoScript(character) || std::any_of(std::begin(kSources), std::end(kSources), claims))
        return kNoSource;
    for (std::size_t source = 0; source < std::size(kSources); ++source) {
        if (kSources[source].ranges.empty()) continue;
        if (Face* found = face(source); found && found->indexOf(character) != 0) return source;
    }
    return kNoSource;
}

void Font::shape(std::u32string_view text, Shaped& into) {
    std::size_t runStart = 0;
    std::size_t runSource = kNoSource;
    hb_script_t runScript = HB_SCRIPT_INVALID;
    const auto endRun = [&](std::size_t end) {
        if (runSource != kNoSource && end > runStart) shapeRun(text, runStart, end, runSource, into);
        runStart = end;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t character = text[at];
        const bool follows = at > runStart && runSource != kNoSource;
        const bool afterJoiner = follows && text[at - 1] == 0x200D && face(runSource)->indexOf(character) != 0;
        if (follows && (joinsTheOneBefore(character) || afterJoiner)) continue;

        const std::size_t source = sourceOf(character, asksForEmoji(text, at));
        const hb_script_t script = scriptOf(character);
        const bool otherScript = script != HB_SCRIPT_INVALID && runScript != HB_SCRIPT_INVALID && script != runScript;
        if (source != runSource || otherScript || source == kNoSource) {
            endRun(at);
            runSource = source;
            runScript = HB_SCRIPT_INVALID;
        }
        if (script != HB_SCRIPT_INVALID) runScript = script;
        if (source == kNoSource) {
            addReplacement(at, into);
            runStart = at + 1;
        }
    }
    endRun(text.size());
}

void Font::shapeRun(std::u32string_view text, std::size_t begin, std::size_t end, std::size_t source, Shaped& into) {
    Face& face = *this->face(source);
    hb_buffer_t* buffer = m_buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    // Right-to-left scripts are set left to right, one character after another, as they always were.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    const bool isPlain = kSources[source].isPlain;
    hb_shape(face.shaper(), buffer, isPlain ? kPlainFeatures : nullptr, isPlain ? std::size(kPlainFeatures) : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    hb_position_t pen = 0;
    int clusterPen = 0;
    for (unsigned glyph = 0; glyph < count; ++glyph) {
        const std::size_t cluster = infos[glyph].cluster;
        const bool startsCluster = glyph == 0 || cluster > infos[glyph - 1].cluster;
        if (startsCluster) {
            if (glyph > 0) into.clusters.back().advance = pixelsOf(pen) - clusterPen;
            clusterPen = pixelsOf(pen);
            const std::size_t next = [&] {
                for (unsigned later = glyph + 1; later < count; ++later) {
                    if (infos[later].cluster > cluster) return static_cast<std::size_t>(infos[later].cluster);
                }
                return end;
            }();
            into.clusters.push_back({.firstCharacter = glyph == 0 ? begin : cluster,
                                     .firstGlyph = into.glyphs.size(),
                                     .isBlank = next - cluster == 1 && text[cluster] == U' '});
        }
        const Point offset(pixelsOf(pen + positions[glyph].x_offset) - clusterPen, pixelsOf(positions[glyph].y_offset));
        into.glyphs.push_back({&face.glyph(infos[glyph].codepoint), offset});
        ++into.clusters.back().glyphs;
        pen += positions[glyph].x_advance;
    }
    if (count > 0) into.clusters.back().advance = pixelsOf(pen) - clusterPen;
}

void Font::addReplacement(std::size_t at, Shaped& into) {
    Cluster cluster{.firstCharacter = at, .firstGlyph = into.glyphs.size()};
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
