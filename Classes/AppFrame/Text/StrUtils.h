// Splitting, trimming and escaping texts, and reading the number that one begins with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StrUtils {
public:
    // Fills `pieces` with the non-empty texts between the separators. Returns the number of separators found,
    // but 1 for a text without any, and 0 when the text or the separator is empty.
    static int SplitStringA(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
};

// Cuts at the first CR or LF; returns 1 when there was one.
int DeleteCharArrayEnter(char* text);
// Cuts at the first CR or, when there is none, at the first LF.
void DeleteStringEnter(std::string& text);

// Both remove leading and trailing blanks, and no other white space.
void DeleteCharArrayWhiteSpace(char* text);
void DeleteStringWhiteSpace(std::string& text);

// The text as a value in the query of an address (RFC 3986): all but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);
// For a peer with a rule of its own: every byte that is not spared becomes %XX.
std::string percentEncode(std::string_view text, bool (*isSpared)(char));
// In ASCII, whatever the locale.
bool isLetterOrDigit(char c);

// The decimal number at the start of a text, after any white space: 0 when there is none, the limit when too large.
int leadingInt(const std::string& text);
std::int64_t leadingInt64(const std::string& text);
std::uint64_t leadingUInt64(const std::string& text);
