// The bare program that opens a context and draws one picture, run as a process of its own.
#pragma once

#include <cstdint>
#include <optional>

namespace bench {

struct BareRun {
    double secondsToPicture;
    std::int64_t peakMemory;
};

// From before it starts until it has drawn; nothing if it failed.
std::optional<BareRun> runBarePicture();

} // namespace bench
