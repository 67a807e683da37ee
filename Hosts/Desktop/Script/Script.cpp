#include "Hosts/Desktop/Script/Script.h"

#include "Hosts/Desktop/Activity/DesktopActivity.h"
#include "Hosts/Desktop/FrameLoop.h"
#include "Hosts/Desktop/JsonLine.h"
#include "Hosts/Desktop/Script/LineReader.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Input/Keyboard.h"
#include "Platform/Engine/Input/Keypad.h"
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Appearance;
using engine::Point;
using engine::TouchPhase;

constexpr auto kExpectLimit = 10s;
constexpr int kDragSteps = 10;
// Longer than the stretch over which a list takes the finger's speed.
constexpr auto kRestAfterDrag = 120ms;
// A result reaches the client by way of its network thread.
constexpr int kFramesForResult = 3;

engine::Director& director() {
    return engine::Director::shared();
}

Json::Value success() {
    return Json::objectValue;
}

Json::Value failure(const std::string& reason) {
    Json::Value answer;
    answer["error"] = reason;
    return answer;
}

// Written by hand so that "ok" comes first.
void print(bool ok, const Json::Value& members) {
    const std::string rest = members.empty() ? "}" : "," + toJsonLine(members).substr(1);
    const std::string line = fmt::format("{{\"ok\":{}{}\n", ok, rest);
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

// Removes the text up to the first separator, and the separator, from `rest`.
std::string_view takeField(std::string_view& rest, std::string_view separators) {
    const std::string_view field = rest.substr(0, rest.find_first_of(separators));
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    return field;
}

std::string_view trimmedLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

template <class Number, std::size_t Count>
std::optional<std::array<Number, Count>> numbersIn(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::array<Number, Count> numbers{};
    for (Number& number : numbers) {
        if (!(stream >> number)) return std::nullopt;
    }
    if (char more = 0; stream >> more) return std::nullopt;
    return numbers;
}

template <class Values>
Json::Value listOf(const Values& values) {
    Json::Value list(Json::arrayValue);
    for (const auto& value : values) list.append(value);
    return list;
}

Json::Value describe(const Appearance& shown) {
    Json::Value node;
    node[shown.kind == Appearance::Kind::Text ? "text" : "picture"] = shown.content;
    node["x"] = shown.bounds.centre().x;
    node["y"] = shown.bounds.centre().y;
    node["w"] = shown.bounds.size.width;
    node["h"] = shown.bounds.size.height;
    node["opacity"] = shown.opacity;
    node["colour"] = listOf(std::array<int, 3>{shown.color.r, shown.color.g, shown.color.b});
    return node;
}

bool isTextShown(std::string_view text) {
    return std::ranges::any_of(director().describeFrame(), [text](const Appearance& shown) {
        return shown.kind == Appearance::Kind::Text && shown.opacity > 0 && shown.content.find(text) != text.npos;
    });
}

} // namespace

bool Script::play(LineReader& lines) {
    bool allSucceeded = true;
    while (!m_loop.isOver() && !lines.isAtEnd()) {
        const std::optional<std::string> line = lines.next();
        if (!line) {
            m_loop.step(lines.descriptor());
            continue;
        }
        const std::string_view command = trimmedLeft(*line);
        if (command.empty() || command.starts_with('#')) continue;

        const Answer answer = execute(command);
        const bool ok = !answer.isMember("error");
        print(ok, answer);
        allSucceeded = allSucceeded && ok;
    }
    return allSucceeded;
}

Script::Answer Script::execute(std::string_view line) {
    static const std::map<std::string_view, Answer (Script::*)(std::string_view)> kCommands{
        {"tap", &Script::tap},
        {"drag", &Script::drag},
        {"type", &Script::type},
        {"key", &Script::key},
        {"wait", &Script::wait},
        {"background", &Script::background},
        {"foreground", &Script::foreground},
        {"quit", &Script::quit},
        {"expect", &Script::expect},
        {"shot", &Script::shot},
        {"host", &Script::host},
        {"dump", &Script::dump},
    };
    const std::string_view name = takeField(line, " \t");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) return failure(fmt::format("unknown command: {}", name));
    return (this->*command->second)(line);
}

Script::Answer Script::tap(std::string_view arguments) {
    const auto numbers = numbersIn<float, 2>(arguments);
    if (!numbers) return failure("usage: tap X Y");

    const Point point((*numbers)[0], (*numbers)[1]);
    director().touch(TouchPhase::Began, point);
    director().touch(TouchPhase::Ended, point);
    return afterFrames(1);
}

Script::Answer Script::drag(std::string_view arguments) {
    const auto numbers = numbersIn<float, 4>(arguments);
    if (!numbers) return failure("usage: drag X1 Y1 X2 Y2");

    const Point from((*numbers)[0], (*numbers)[1]);
    const Point to((*numbers)[2], (*numbers)[3]);
    director().touch(TouchPhase::Began, from);
    for (int step = 1; step <= kDragSteps; ++step) {
        m_loop.step();
        director().touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / kDragSteps));
    }
    // The finger comes to rest, so that a list stays where it was put.
    runUntil([] { return false; }, kRestAfterDrag);
    director().touch(TouchPhase::Ended, to);
    return afterFrames(1);
}

Script::Answer Script::type(std::string_view text) {
    engine::Keyboard::shared().type(text);
    return afterFrames(1);
}

Script::Answer Script::key(std::string_view name) {
    if (name == "back") {
        engine::Keypad::shared().pressBack();
    } else if (name == "enter") {
        engine::Keyboard::shared().type("\n");
    } else if (name == "backspace") {
        engine::Keyboard::shared().backspace();
    } else {
        return failure("usage: key back|enter|backspace");
    }
    return afterFrames(1);
}

Script::Answer Script::wait(std::string_view arguments) {
    const auto numbers = numbersIn<int, 1>(arguments);
    if (!numbers || numbers->front() < 0) return failure("usage: wait MS");
    runUntil([] { return false; }, std::chrono::milliseconds(numbers->front()));
    return success();
}

Script::Answer Script::background(std::string_view) {
    director().enterBackground();
    return success();
}

Script::Answer Script::foreground(std::string_view) {
    director().enterForeground();
    return afterFrames(1);
}

Script::Answer Script::quit(std::string_view) {
    m_loop.quit();
    return success();
}

Script::Answer Script::expect(std::string_view text) {
    if (text.empty()) return failure("usage: expect TEXT");
    if (runUntil([text] { return isTextShown(text); }, kExpectLimit)) return success();
    return failure(fmt::format("no visible label contains: {}", text));
}

Script::Answer Script::shot(std::string_view path) {
    if (path.empty()) return failure("usage: shot FILE");
    director().render();
    return director().readFrame().savePng(std::string(path)) ? success()
                                                             : failure(fmt::format("cannot write {}", path));
}

Script::Answer Script::host(std::string_view arguments) {
    HostCall result;
    result.key = takeField(arguments, "\t");
    result.value1 = takeField(arguments, "\t");
    result.value2 = arguments;
    if (result.key.empty()) return failure("usage: host KEY<tab>VALUE1<tab>VALUE2");
    DesktopActivity::sendResult(result);
    return afterFrames(kFramesForResult);
}

Script::Answer Script::dump(std::string_view) {
    Answer answer;
    answer["nodes"] = answer["host"] = Json::arrayValue;
    for (const Appearance& shown : director().describeFrame()) answer["nodes"].append(describe(shown));
    for (const HostCall& call : m_activity.takeCalls()) {
        answer["host"].append(listOf(std::array{call.key, call.value1, call.value2}));
    }
    answer["sounds"] = listOf(engine::Audio::shared().takePlayed());
    answer["missing"] = listOf(engine::Files::shared().takeMissing());
    return answer;
}

Script::Answer Script::afterFrames(int count) {
    for (int i = 0; i < count && !m_loop.isOver(); ++i) m_loop.step();
    return success();
}

bool Script::runUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const FrameLoop::Time deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (m_loop.isOver() || std::chrono::steady_clock::now() >= deadline) return false;
        m_loop.step();
    }
    return true;
}

} // namespace desktop
