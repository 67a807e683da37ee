// The real `tarrow-hall`, and the real `tarrow` without a display, driven through its script on standard input.
#pragma once

#include "Tests/Support/Basic/ChildProcess.h"
#include "Tests/Support/Basic/TemporaryFolder.h"

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class HallProgram {
public:
    // `pace` makes the computer players think faster.
    explicit HallProgram(double pace = 4);

    // The options that point a client at this hall.
    const std::vector<std::string>& clientOptions() const { return m_clientOptions; }
    bool isOpen() const { return !m_clientOptions.empty(); }

private:
    ChildProcess m_process;
    std::vector<std::string> m_clientOptions;
};

class ClientProgram {
public:
    // A first start, on a data folder of its own.
    explicit ClientProgram(const std::vector<std::string>& options);

    pid_t id() const { return m_process.id(); }
    // Sends one command and returns its answer; nothing if the client has gone or failed.
    std::optional<Json::Value> command(const std::string& line);
    // Taps the topmost picture of that file name, if one is shown.
    bool tapPicture(std::string_view name);
    bool showsPicture(std::string_view name);
    // Until the picture is shown, or the seconds of real time have passed.
    bool waitForPicture(std::string_view name, double seconds);

private:
    std::optional<Json::Value> find(std::string_view name);

    TemporaryFolder m_data;
    ChildProcess m_process;
};

} // namespace bench
