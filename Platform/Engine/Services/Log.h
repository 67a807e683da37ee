// The diagnostic log: whole lines on standard error, from any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

// Sends the lines to `sink` instead, one at a time and without their line ends. An empty sink restores standard error.
void setLogSink(LogSink sink);

void logLine(std::string_view line);

template <typename... Arguments>
void log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(fmt::format(format, std::forward<Arguments>(arguments)...));
}

} // namespace engine
