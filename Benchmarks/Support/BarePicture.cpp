/*
 * Runs the bare picture program in a child process, times it from before its launch until its
 * first line arrives, and reads its peak memory from that line.
 */
#include "Benchmarks/Support/BarePicture.h"

#include "Tests/Support/Basic/BuildPath.h"
#include "Tests/Support/Basic/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace bench {

std::optional<BareRun> runBarePicture() {
    // The login screen's own background.
    const std::string picture = buildPath("assets") + "/zarazoruduzi/x3/login/img_Login_Background.png";
    const auto start = std::chrono::steady_clock::now();
    ChildProcess bare({buildPath("bin/tarrow-bench-picture"), picture}, {{"SDL_VIDEODRIVER", "offscreen"}});
    const std::optional<std::string> line = bare.readLine();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // The label is six characters long, so "drawn 2048" yields 2048.
    if (!line || !line->starts_with("drawn ") || bare.wait() != EXIT_SUCCESS) return std::nullopt;
    return BareRun{spent.count(), std::stoll(line->substr(6))};
}

} // namespace bench
