// The characters of a UTF-8 text, for editing. A damaged text is cut up somehow, and never read out of bounds.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

inline std::vector<std::string_view> charactersOf(std::string_view text) {
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && continues(text[length])) ++length;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

} // namespace engine
