#include "Platform/Engine/Services/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct Output {
    // Recursive, because a sink may itself do something that logs.
    std::recursive_mutex mutex;
    LogSink sink;
};

Output& output() {
    // Never destroyed: other threads may log while the process exits.
    static auto& instance = *new Output;
    return instance;
}

} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void logLine(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);

    const std::lock_guard lock(output().mutex);
    if (output().sink) return output().sink(line);
    const std::string whole = fmt::format("{}\n", line);
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

} // namespace engine
