// A program started by a test, which writes to its standard input and reads its standard output.
#pragma once

#include "Tests/Support/Basic/TemporaryFolder.h"

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ChildProcess {
public:
    // Changes to the inherited environment; a variable without a value is removed.
    using Environment = std::map<std::string, std::optional<std::string>>;

    explicit ChildProcess(std::vector<std::string> arguments, const Environment& changes = {});
    // Kills the program if it is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return m_id; }
    void write(std::string_view text);
    void closeInput();
    // Without its end; nothing once the output is closed.
    std::optional<std::string> readLine();
    std::string readAll();
    // What it has written to standard error so far.
    std::string errors() const;
    // The exit status, or 128 plus the number of the signal that ended it.
    int wait();

private:
    TemporaryFolder m_folder;
    pid_t m_id = 0;
    int m_socket = -1;
    std::optional<int> m_status;
};
