#include "Classes/AppFrame/Text/FillText.h"

namespace {

// The length of the conversion that the text begins with, or 0.
std::size_t conversionLength(std::string_view text) {
    if (!text.starts_with('%')) return 0;
    const std::size_t letter = text.find_first_not_of('l', 1);
    if (letter == std::string_view::npos) return 0;
    return std::string_view("sdiu").find(text[letter]) == std::string_view::npos ? 0 : letter + 1;
}

} // namespace

std::string fillTextWith(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    const std::string* next = values.begin();
    while (!pattern.empty()) {
        if (const std::size_t length = conversionLength(pattern); length > 0 && next != values.end()) {
            text += *next++;
            pattern.remove_prefix(length);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}
