/*
 * Starts the hall and the client as child processes and talks to them line by line. The hall's
 * first line of output becomes a list of options, which a client can take on its command line.
 * Each client command is one line written, followed by one line of JSON read back. Finding a
 * picture takes a dump of the screen, and tapping and waiting are built on that search.
 */
#include "Benchmarks/Support/RealPrograms.h"

#include "Tests/Support/Basic/BuildPath.h"

#include <fmt/format.h>
#include <json/reader.h>

#include <chrono>
#include <memory>
#include <sstream>

namespace bench {
namespace {

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> clientArguments(const std::string& dataFolder, const std::vector<std::string>& options) {
    std::vector<std::string> arguments{
        buildPath("bin/tarrow"), "--headless", "--script", "-", "--data-dir", dataFolder};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

std::optional<Json::Value> parsed(const std::string& line) {
    Json::Value value;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(line.data(), line.data() + line.size(), &value, &errors)) return std::nullopt;
    return value;
}

// The picture's file name, with or without its folder.
bool names(std::string_view picture, std::string_view name) {
    // The slash keeps whole file names apart: "ui/a.png" answers to "a.png", but "ba.png" does
    // not.
    return picture == name || picture.ends_with(fmt::format("/{}", name));
}

} // namespace

HallProgram::HallProgram(double pace)
    : m_process({buildPath("bin/tarrow-hall"), "--seed", "1", "--pace", fmt::format("{}", pace)}) {
    // If the hall ends without printing a line, the options stay empty and isOpen() is false.
    if (const std::optional<std::string> line = m_process.readLine()) m_clientOptions = wordsOf(*line);
}

// m_data is declared before m_process, so the folder exists before the client starts and is
// removed only after the process object is gone.
ClientProgram::ClientProgram(const std::vector<std::string>& options)
    : m_process(clientArguments(m_data.path(), options), {{"SDL_VIDEODRIVER", "offscreen"}}) {}

std::optional<Json::Value> ClientProgram::command(const std::string& line) {
    m_process.write(line + "\n");
    const std::optional<std::string> answer = m_process.readLine();
    if (!answer) return std::nullopt;
    std::optional<Json::Value> value = parsed(*answer);
    // An answer that is not JSON, or whose "ok" is false or absent, counts as a failure just like
    // a closed pipe.
    if (!value || !(*value)["ok"].asBool()) return std::nullopt;
    return value;
}

std::optional<Json::Value> ClientProgram::find(std::string_view name) {
    const std::optional<Json::Value> screen = command("dump");
    if (!screen) return std::nullopt;
    std::optional<Json::Value> topmost;
    for (const Json::Value& node : (*screen)["nodes"]) {
        if (names(node["picture"].asString(), name) && node["opacity"].asInt() > 0) {
            // Later matches replace earlier ones, so the result is the last visible match in the
            // order of the dump.
            topmost = node;
        }
    }
    return topmost;
}

bool ClientProgram::tapPicture(std::string_view name) {
    const std::optional<Json::Value> node = find(name);
    return node && command(fmt::format("tap {} {}", node->get("x", 0).asDouble(), node->get("y", 0).asDouble()));
}

bool ClientProgram::showsPicture(std::string_view name) {
    return find(name).has_value();
}

bool ClientProgram::waitForPicture(std::string_view name, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!showsPicture(name)) {
        // A failed wait ends the loop early. The deadline is checked only after a look, so the
        // picture is looked for at least once even with zero seconds.
        if (std::chrono::steady_clock::now() > deadline || !command("wait 100")) return false;
    }
    return true;
}

} // namespace bench
