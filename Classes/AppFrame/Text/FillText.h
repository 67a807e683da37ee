// Fills a printf-style text that is not ours to trust, such as a translation.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

// Each of %s, %d, %i and %u, with or without "l" or "ll", takes the next value, whatever its type; %% is a percent
// sign. Any other conversion, and one for which no value is left, stays as written. For widths use fmt::format.
std::string fillTextWith(std::string_view pattern, std::initializer_list<std::string> values);

template <typename... Values>
std::string fillText(std::string_view pattern, const Values&... values) {
    return fillTextWith(pattern, {fmt::format("{}", values)...});
}
