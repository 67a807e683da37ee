// What the kernel counts of a process: its memory and its processor time.
#pragma once

#include <sys/types.h>

#include <cstdint>

namespace bench {

constexpr double kMiB = 1024.0 * 1024.0;

// In bytes; 0 if the process is gone.
std::int64_t peakMemory(pid_t process);
std::int64_t residentMemory(pid_t process);
// User and system time, in seconds.
double processorTime(pid_t process);

} // namespace bench
