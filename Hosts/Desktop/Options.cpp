#include "Hosts/Desktop/Options.h"

#include "BuildSettings.h"
#include "Hosts/Desktop/Activity/Browser.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace desktop {
namespace {

constexpr int kUsageError = 2;

constexpr const char* kScriptHelp = R"(Script commands, one a line, in design points (568 x 320, origin bottom left):
  tap X Y | drag X1 Y1 X2 Y2 | type TEXT | key back|enter|backspace | wait MS
  background | foreground | expect TEXT | shot FILE | dump | quit
  host KEY<tab>VALUE1<tab>VALUE2
Each is answered by one line of JSON on standard output.)";

std::filesystem::path defaultDataFolder() {
    // The XDG rules count a relative path as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "tarrow";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/tarrow";
    }
    return {};
}

std::optional<Endpoint> parseEndpoint(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;

    Endpoint endpoint{.host = text.substr(0, colon)};
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + colon + 1, end, endpoint.port);
    if (parsed.ec != std::errc() || parsed.ptr != end || endpoint.port == 0) return std::nullopt;
    return endpoint;
}

void addEndpoint(CLI::App& app, const std::string& name, std::optional<Endpoint>& endpoint, const std::string& help) {
    const auto store = [name, &endpoint](const std::string& text) {
        endpoint = parseEndpoint(text);
        if (!endpoint) throw CLI::ValidationError(name, fmt::format("\"{}\" is not HOST:PORT", text));
    };
    app.add_option_function<std::string>(name, store, help)->option_text("HOST:PORT");
}

void addWebBase(CLI::App& app, std::optional<std::string>& base) {
    const auto store = [&base](const std::string& text) {
        if (!isWebAddress(text)) throw CLI::ValidationError("--web", fmt::format("\"{}\" is no http(s) URL", text));
        base = text.substr(0, text.find_last_not_of('/') + 1);
    };
    app.add_option_function<std::string>("--web", store, "Every web service and gateway")->option_text("BASE_URL");
}

} // namespace

void Options::applyToBuildSettings() const {
    BuildSettings& settings = buildSettings();
    if (dispatch) {
        settings.dispatchHost = dispatch->host;
        settings.dispatchPort = dispatch->port;
    }
    if (smtp) {
        settings.smtpHost = smtp->host;
        settings.smtpPort = smtp->port;
    }
    if (webBase) settings.setWebBase(*webBase);
}

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    Options options{.dataFolder = defaultDataFolder()};

    CLI::App app("Tarrow, the three-card game, on the desktop.", "tarrow");
    // The last one counts, so that what is given to ./play overrides what ./play adds.
    app.option_defaults()->take_last();
    app.add_option("--data-dir", options.dataFolder, "Settings, accounts and avatars (default: ~/.local/share/tarrow)")
        ->option_text("DIR");
    addEndpoint(app, "--dispatch", options.dispatch, "The hall's dispatch server");
    addWebBase(app, options.webBase);
    addEndpoint(app, "--smtp", options.smtp, "The mail server that takes feedback");
    app.add_option("--photo", options.photo, "The picture to offer when the game asks for an avatar")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_flag("--headless", options.headless, "Run without a display or a sound device");
    app.add_option("--script", options.script, "Take commands from a file; - is standard input")->option_text("FILE");
    app.footer(kScriptHelp);

    try {
        app.parse(argc, argv);
        if (options.dataFolder.empty()) throw CLI::ValidationError("there is no home folder: give --data-dir");
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "tarrow: {} (see --help)\n", error.what());
        return kUsageError;
    }
    return options;
}

} // namespace desktop
