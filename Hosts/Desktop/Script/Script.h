// Plays the commands of a script, and answers each with one line of JSON on standard output.
#pragma once

#include <json/value.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace desktop {

class DesktopActivity;
class FrameLoop;
class LineReader;

class Script {
public:
    Script(FrameLoop& loop, DesktopActivity& activity) : m_loop(loop), m_activity(activity) {}

    // Until the script or the application ends. False if any command failed.
    bool play(LineReader& lines);

private:
    // The members that follow "ok"; a failure has the member "error".
    using Answer = Json::Value;

    Answer execute(std::string_view line);

    Answer tap(std::string_view arguments);
    Answer drag(std::string_view arguments);
    Answer type(std::string_view text);
    Answer key(std::string_view name);
    Answer wait(std::string_view arguments);
    Answer background(std::string_view);
    Answer foreground(std::string_view);
    Answer quit(std::string_view);
    Answer expect(std::string_view text);
    Answer shot(std::string_view path);
    Answer host(std::string_view arguments);
    Answer dump(std::string_view);

    Answer afterFrames(int count);
    bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

    FrameLoop& m_loop;
    DesktopActivity& m_activity;
};

} // namespace desktop
