#include "Benchmarks/Support/ProcessFigures.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bench {
namespace {

// A line of /proc/<id>/status such as "VmHWM:   123456 kB".
std::int64_t statusKiB(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stoll(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

} // namespace

std::int64_t peakMemory(pid_t process) {
    return statusKiB(process, "VmHWM");
}

std::int64_t residentMemory(pid_t process) {
    return statusKiB(process, "VmRSS");
}

double processorTime(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in brackets may hold blanks; the fields after it are counted from its end.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string field;
    // utime and stime are the 14th and 15th fields, the 12th and 13th after the name.
    for (int i = 0; i < 11; ++i) fields >> field;
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace bench
