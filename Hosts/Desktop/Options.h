// The command line of the desktop program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace desktop {

struct Endpoint {
    std::string host;
    std::uint16_t port = 0;
};

struct Options {
    std::filesystem::path dataFolder;
    std::optional<Endpoint> dispatch;
    std::optional<Endpoint> smtp;
    std::optional<std::string> webBase;
    std::optional<std::filesystem::path> photo;
    std::optional<std::string> script;
    bool headless = false;

    // Replaces the settings of the build that the command line overrides.
    void applyToBuildSettings() const;
};

// The options, or the status to end with once the help or a complaint has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

} // namespace desktop
