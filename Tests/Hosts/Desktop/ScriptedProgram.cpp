#include "Tests/Hosts/Desktop/ScriptedProgram.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <json/json.h>

namespace {

std::vector<std::string> commandLine(const std::string& dataFolder, const std::vector<std::string>& options) {
    std::vector<std::string> line{
        buildPath("bin/tarrow"), "--headless", "--script",          "-", "--data-dir", dataFolder, "--dispatch",
        "127.0.0.1:1",           "--web",      "http://127.0.0.1:1"};
    line.insert(line.end(), options.begin(), options.end());
    return line;
}

} // namespace

ScriptedProgram::ScriptedProgram(const std::string& dataFolder, const std::vector<std::string>& options)
    : process(commandLine(dataFolder, options), {{"no_proxy", "*"}}) {}

Json::Value ScriptedProgram::ask(const std::string& command) {
    process.write(command + "\n");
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

void ScriptedProgram::tap(const std::string& name) {
    const Json::Value nodes = run("dump")["nodes"];
    Json::Value found;
    for (const Json::Value& node : nodes) {
        if (node["text"] == name || node["picture"].asString().ends_with(name)) found = node;
    }
    ASSERT_FALSE(found.isNull()) << name << " is not among " << nodes;
    run(fmt::format("tap {} {}", found["x"].asDouble(), found["y"].asDouble()));
}

int ScriptedProgram::finish() {
    process.closeInput();
    EXPECT_EQ(process.readAll(), "") << "Standard output is for answers only.";
    return process.wait();
}
