/*
 * Talks to the child program over its standard input and output, one command line out and one JSON
 * line back. ask does the exchange, run adds the demand for success, and the waiting methods
 * repeat a dump of the screen until a condition holds. Failures are reported to GoogleTest and not
 * thrown, so a test goes on after them, and waitUntil then returns false at once instead of using
 * up its patience again.
 */
#include "Tests/Hosts/Desktop/ScriptedProgram.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <json/json.h>

namespace {

constexpr std::chrono::seconds kPatience{60};
// Sent between two dumps to let the program run on before the next look.
constexpr char kPause[] = "wait 40";

std::vector<std::string> commandLine(const std::string& dataFolder, const std::vector<std::string>& options) {
    std::vector<std::string> line{
        buildPath("bin/tarrow"), "--headless", "--script",          "-", "--data-dir", dataFolder, "--dispatch",
        "127.0.0.1:1",           "--web",      "http://127.0.0.1:1"};
    // Placed last so that a caller's --dispatch or --web takes the place of the default above.
    line.insert(line.end(), options.begin(), options.end());
    return line;
}

Json::Value topmost(const Json::Value& nodes, const std::string& name) {
    Json::Value found;
    for (const Json::Value& node : nodes) {
        // Goes on after a match, because a dump lists nodes from the bottom up and the last match
        // is the one on top. The result is null if there is none.
        if (node["text"] == name || node["picture"].asString().ends_with(name)) found = node;
    }
    return found;
}

std::string namesOf(const Json::Value& nodes) {
    std::string names;
    for (const Json::Value& node : nodes) names += node.get("text", node["picture"]).asString() + " | ";
    return names;
}

} // namespace

ScriptedProgram::ScriptedProgram(const std::string& dataFolder, const std::vector<std::string>& options)
    : process(commandLine(dataFolder, options), {{"no_proxy", "*"}}) {}

Json::Value ScriptedProgram::ask(const std::string& command) {
    process.write(command + "\n");
    // If the program has died there is no line; the empty text then fails the check below, which
    // also prints the program's error output.
    const std::string line = process.readLine().value_or("");
    Json::Value answer;
    EXPECT_TRUE(line.starts_with("{\"ok\":") && Json::Reader().parse(line, answer))
        << command << " was answered with: " << line << "\n"
        << process.errors();
    return answer;
}

Json::Value ScriptedProgram::run(const std::string& command) {
    Json::Value answer = ask(command);
    EXPECT_EQ(answer["ok"], true) << command << ": " << answer["error"].asString();
    return answer;
}

bool ScriptedProgram::waitUntil(const std::string& what, const std::function<bool(const Json::Value&)>& condition) {
    if (testing::Test::HasFailure()) return false;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;; run(kPause)) {
        const Json::Value nodes = run("dump")["nodes"];
        if (condition(nodes)) return true;
        // Checked after the condition, so the screen is looked at once at least.
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "Waited in vain for " << what << ". There is: " << namesOf(nodes);
            return false;
        }
    }
}

bool ScriptedProgram::sees(const std::string& name) {
    return !topmost(run("dump")["nodes"], name).isNull();
}

void ScriptedProgram::waitFor(const std::string& name) {
    waitUntil(name, [&](const Json::Value& nodes) { return !topmost(nodes, name).isNull(); });
}

void ScriptedProgram::waitUntilGone(const std::string& name) {
    waitUntil("the end of " + name, [&](const Json::Value& nodes) { return topmost(nodes, name).isNull(); });
}

void ScriptedProgram::tap(const std::string& name) {
    Json::Value found;
    const auto isAtRest = [&](const Json::Value& nodes) {
        // Keeps the previous dump's node for comparison. A node at x 500, then 520, then 520 is
        // tapped after the third dump; the first one can never be enough, as there is nothing to
        // compare it with. A node with opacity 0 is not tapped.
        const Json::Value before = std::exchange(found, topmost(nodes, name));
        return !found.isNull() && found == before && found["opacity"] != 0;
    };
    if (waitUntil(name, isAtRest)) run(fmt::format("tap {} {}", found["x"].asDouble(), found["y"].asDouble()));
}

int ScriptedProgram::finish() {
    process.closeInput();
    // Every answer has been read by ask already, so anything left over is stray output.
    EXPECT_EQ(process.readAll(), "") << "Standard output is for answers only.";
    return process.wait();
}
