/*
 * Runs the real program as a child process and checks what can be seen from outside: its answers,
 * screenshots, web requests, exit status, error output and data folder. Tests that hold a
 * conversation go through ScriptedProgram, which reads the answer to one command before it sends
 * the next; those about start-up and refusal give ChildProcess a whole command line. The fixture
 * lends each test its own temporary folder, and the data folder lies inside it, so that no test
 * sees another's files.
 */
#include "Platform/Engine/Graphics/Image.h"
#include "Tests/Hosts/Desktop/ScriptedProgram.h"
#include "Tests/Support/Basic/BuildPath.h"
#include "Tests/Support/Basic/WebServer.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <csignal>
#include <filesystem>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// With no web service to take the report, this host result brings up the message box on any screen.
constexpr char kPurchase[] = "host GOOGLEOnPurchaseSucceeded\tchips\t{\"fee\": \"42\"}";

// Compares the whole text and gives a null value if no label matches, so callers can use isNull to
// check that a label is gone.
Json::Value labelSaying(const Json::Value& dump, const std::string& text) {
    for (const Json::Value& node : dump["nodes"]) {
        if (node["text"] == text) return node;
    }
    return {};
}

class ProgramTest : public testing::Test {
protected:
    // A refusal means nothing on standard output, status 1 or 2, and exactly one line on standard
    // error that starts with the program's name and contains the reason. Input is closed first, so
    // that a program that starts after all comes to the end of its script instead of waiting for
    // commands.
    void expectRefusal(const std::vector<std::string>& line, const std::string& reason,
                       const ChildProcess::Environment& environment = {}) {
        SCOPED_TRACE(reason);
        ChildProcess program(line, environment);
        program.closeInput();
        EXPECT_EQ(program.readAll(), "");
        EXPECT_THAT(program.wait(), testing::AnyOf(1, 2));
        EXPECT_THAT(program.errors(), testing::AllOf(StartsWith("tarrow: "), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }

    TemporaryFolder folder;
    // Built from folder, which must therefore stay declared before it.
    const std::string data = folder.pathOf("data");
};

TEST_F(ProgramTest, AScriptSeesTapsAndPhotographsTheScreen) {
    ScriptedProgram program(data);
    const Json::Value launch = program.run("dump");
    EXPECT_THAT(launch["host"].toStyledString(), HasSubstr("\"PNP\""));
    EXPECT_EQ(launch["missing"], Json::Value(Json::arrayValue));

    program.run(kPurchase);
    // The beginning of "Failed purchase" is enough: expect accepts part of a label.
    program.run("expect Failed purch");
    const Json::Value dump = program.run("dump");
    EXPECT_THAT(dump["host"].toStyledString(), testing::Not(HasSubstr("osversion")));
    const Json::Value button = labelSaying(dump, "OK");
    // The stage is 568 units wide, so a centred button is at 284. Heights count upwards, which is
    // why the button below the text has the smaller y.
    EXPECT_NEAR(button["x"].asDouble(), 284, 1);
    EXPECT_LT(button["y"].asDouble(), labelSaying(dump, "Failed purchase")["y"].asDouble());
    EXPECT_GT(button["w"].asDouble(), button["h"].asDouble());
    EXPECT_EQ(button["opacity"], 255);
    EXPECT_EQ(button["colour"].size(), 3U);

    program.run("shot " + folder.pathOf("a frame.png"));
    const std::optional<engine::Image> shot = engine::Image::load(folder.pathOf("a frame.png"));
    ASSERT_TRUE(shot);
    // Two pixels for each stage unit: 568 by 320 units make 1136 by 640.
    ASSERT_EQ(std::pair(shot->width, shot->height), std::pair(1136, 640));
    // The first pixel lies inside the message box, the second near the left edge, where the scene
    // is darkened behind it.
    EXPECT_GT(shot->at(300, 320)[0], 200) << "the box is light";
    EXPECT_LT(shot->at(10, 320)[0], 130) << "the rest is veiled";

    // The finger goes down on the button and is lifted at height 300, away from it, so the box
    // must stay open.
    program.run(fmt::format("drag 284 {} 284 300", button["y"].asDouble()));
    EXPECT_FALSE(labelSaying(program.run("dump"), "OK").isNull()) << "a finger that slides off does not press";
    program.tap("OK");
    EXPECT_TRUE(labelSaying(program.run("dump"), "OK").isNull());
    EXPECT_THAT(program.run("dump")["sounds"], testing::IsEmpty());
    EXPECT_EQ(program.finish(), 0);
}

TEST_F(ProgramTest, ResultsWaitInTheBackgroundAndFramesRunBetweenCommands) {
    WebServer web;
    ScriptedProgram program(data, {"--web", web.url() + "/"});
    program.run("background");
    program.run(kPurchase);
    // The purchase was accepted while in the background, but its report must not go out until the
    // program is in the foreground again.
    EXPECT_THAT(web.requestsFor("/payment/googleplay/callback"), testing::IsEmpty());

    program.run("foreground");
    // No command is sent while this loop polls, so the request can arrive only if the program goes
    // on running frames by itself.
    while (web.requestsFor("/payment/googleplay/callback").empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(web.requestsFor("/payment/googleplay/callback").front().body, "{\"fee\": \"42\"}");

    // The client ends the program although its script is still open.
    program.run("host EXITGAME");
    EXPECT_EQ(program.process.wait(), 0);
}

TEST_F(ProgramTest, AFailedCommandIsAnsweredAndSetsTheStatus) {
    ScriptedProgram program(data);
    // Covers an unknown command, too few, too many and unusable arguments, and a file that cannot
    // be written. The last entry holds a byte that is not valid UTF-8, a quote and a backslash;
    // ask requires the answer to parse as JSON even if it repeats them.
    for (const char* command : {"jump", "tap 1", "tap 1 2 3", "tap a b", "tap nan 1", "drag 1 2 3", "key home",
                                "wait -1", "wait 1.5", "expect", "shot /proc/no/such.png", "host", "\xff\"\\"}) {
        const Json::Value answer = program.ask(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer["error"].asString(), "") << command;
    }
    // A later success must not wipe out the earlier failures: the status is still 1.
    program.run("wait 0");
    EXPECT_EQ(program.finish(), 1);
}

TEST_F(ProgramTest, AScriptFileEndsAtQuitOrAtItsLastLine) {
    // The first script has a Windows line ending, an empty line, a remark and no final newline,
    // and gives two answers for its two commands. In the second, quit is answered too, and the
    // faulty jump after it is not reached, so the status stays 0.
    for (const char* script : {"wait 1\r\n\n# a remark\nkey enter", "type x\nquit\njump\n"}) {
        ScriptedProgram program(data, {"--script", folder.write("script", script)});
        EXPECT_EQ(program.process.readAll(), "{\"ok\":true}\n{\"ok\":true}\n") << script;
        EXPECT_EQ(program.process.wait(), 0);
    }
}

TEST_F(ProgramTest, ATerminationSignalEndsItCleanly) {
    ScriptedProgram program(data);
    program.run("background");
    // Status 0 shows that the program handled the signal and ended in its normal way, even from
    // the background.
    kill(program.process.id(), SIGTERM);
    EXPECT_EQ(program.process.wait(), 0);
}

TEST_F(ProgramTest, TheDefaultDataFolderFollowsTheXdgRules) {
    // No --data-dir is given, so the program must choose the folder itself. The empty script ends
    // it at once.
    const std::vector<std::string> line{
        buildPath("bin/tarrow"), "--headless", "--script",          "/dev/null", "--dispatch",
        "127.0.0.1:1",           "--web",      "http://127.0.0.1:1"};
    EXPECT_EQ(ChildProcess(line, {{"HOME", folder.path()}, {"XDG_DATA_HOME", folder.pathOf("xdg")}}).wait(), 0);
    EXPECT_TRUE(folder.has("xdg/tarrow/device-id"));
    // The XDG rules accept absolute paths only, so a relative one is ignored and the folder falls
    // back to .local/share under HOME.
    EXPECT_EQ(ChildProcess(line, {{"HOME", folder.path()}, {"XDG_DATA_HOME", "relative"}}).wait(), 0);
    EXPECT_TRUE(folder.has(".local/share/tarrow/device-id"));
}

TEST_F(ProgramTest, WhatCannotWorkIsRefusedInOneLine) {
    const std::string file = folder.write("file", "no picture");
    // Each case pairs the added options with a piece of text the error must contain. 70000 is
    // above the highest port, 65535, and a folder cannot be made below a regular file.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--dispatch", "localhost"}, "HOST:PORT"},
        {{"--smtp", "localhost:70000"}, "HOST:PORT"},
        {{"--web", "ftp://localhost"}, "--web"},
        {{"--photo", folder.pathOf("absent.png")}, "absent.png"},
        {{"--photo", file}, "no picture"},
        {{"--script", folder.pathOf("absent")}, "script"},
        {{"--data-dir", file + "/below"}, "data folder"},
    };
    const std::vector<std::string> usual{buildPath("bin/tarrow"), "--headless", "--data-dir", data, "--script", "-"};
    for (const auto& [options, reason] : cases) {
        std::vector<std::string> line = usual;
        // Added at the end, so that a second --data-dir overrides the usual one.
        line.insert(line.end(), options.begin(), options.end());
        expectRefusal(line, reason);
    }

    expectRefusal(usual, "OpenGL", {{"SDL_VIDEO_EGL_DRIVER", "absent.so"}});
    // Without --headless a display is needed. The variables that could lead to one get no value,
    // and the runtime folder is one with no Wayland socket in it.
    expectRefusal(
        {buildPath("bin/tarrow"), "--data-dir", data, "--script", "-"}, "display",
        {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}, {"XDG_RUNTIME_DIR", folder.path()}});

    // Copies the program to a new place where only its libraries are within reach, through a link,
    // so that it starts but does not find the rest of what it needs.
    const std::filesystem::path build = std::filesystem::path(buildPath("bin/tarrow")).parent_path().parent_path();
    std::filesystem::create_directory(folder.pathOf("bin"));
    std::filesystem::copy_file(buildPath("bin/tarrow"), folder.pathOf("bin/tarrow"));
    std::filesystem::create_directory_symlink(build / "lib", folder.pathOf("lib"));
    expectRefusal({folder.pathOf("bin/tarrow"), "--headless", "--data-dir", data, "--script", "-"}, "missing");

    // Comes last because it spoils the data folder that the earlier cases share. The program must
    // name the bad file and leave its contents as they are.
    folder.write("data/device-id", "12345\n");
    expectRefusal(usual, folder.pathOf("data/device-id"));
    EXPECT_EQ(folder.read("data/device-id"), "12345\n");
}

} // namespace
