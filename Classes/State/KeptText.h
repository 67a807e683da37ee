// What the client state keeps of a text that a server sends.
#pragma once

#include "Platform/Engine/Graphics/TextLayout.h"

#include <cstddef>
#include <string>
#include <string_view>

// The most bytes of a text that the state keeps: as many as the characters that a label lays out can take.
inline constexpr std::size_t kMostKeptTextBytes = 4 * engine::TextLayout::kMostCharacters;

// A text is kept as far as a label lays it out: what lies beyond is never shown, and a server's text can be megabytes.
inline std::string shownPart(std::string_view text) {
    return std::string(engine::TextLayout::laidOutPart(text));
}

// Made anew, so that the rest of a long text is freed, not only left unused.
inline void cutToShown(std::string& text) {
    text = shownPart(text);
}

// A link is kept whole or not at all, since one that is cut leads somewhere else; no real one comes near the bound.
inline std::string wholeLink(std::string_view link) {
    return link.size() <= kMostKeptTextBytes ? std::string(link) : std::string();
}

// Fields that the schema does not know are never read, and could hold a frame's bytes in every copy that keeps them.
template <typename Message>
void forgetUnknownFields(Message& message) {
    std::string().swap(*message.mutable_unknown_fields());
}
