#include "Classes/AppFrame/Text/StrUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

std::string_view withoutOuterBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

bool isUnreserved(char c) {
    return isLetterOrDigit(c) || std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

int StrUtils::SplitStringA(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    pieces.clear();
    if (text.empty() || separator.empty()) return 0;

    int separators = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        if (end < text.size()) ++separators;
        start = end + separator.size();
    }
    return std::max(separators, 1);
}

int DeleteCharArrayEnter(char* text) {
    char* lineEnd = std::strpbrk(text, "\r\n");
    if (!lineEnd) return 0;
    *lineEnd = '\0';
    return 1;
}

void DeleteStringEnter(std::string& text) {
    std::size_t lineEnd = text.find('\r');
    if (lineEnd == std::string::npos) lineEnd = text.find('\n');
    if (lineEnd != std::string::npos) text.erase(lineEnd);
}

void DeleteCharArrayWhiteSpace(char* text) {
    const std::string_view trimmed = withoutOuterBlanks(text);
    std::memmove(text, trimmed.data(), trimmed.size());
    text[trimmed.size()] = '\0';
}

void DeleteStringWhiteSpace(std::string& text) {
    text = std::string(withoutOuterBlanks(text));
}

bool isLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string percentEncode(std::string_view text) {
    return percentEncode(text, isUnreserved);
}

std::string percentEncode(std::string_view text, bool (*isSpared)(char)) {
    std::string encoded;
    for (const char c : text) {
        if (isSpared(c)) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

int leadingInt(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(leadingInt64(text), Limits::min(), Limits::max()));
}

std::int64_t leadingInt64(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::uint64_t leadingUInt64(const std::string& text) {
    return std::strtoull(text.c_str(), nullptr, 10);
}
