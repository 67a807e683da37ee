/*
 * Runs a program for a test, with its input and output on one socket and its errors in a file in a
 * folder of its own. m_status tells whether the program is over: it is set when the start fails or
 * when wait() has collected the exit, and until then the destructor kills the program. A program
 * that reads to the end of its input needs closeInput() before readAll() or wait(), or both sides
 * wait for each other.
 */
#include "Tests/Support/Basic/ChildProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

constexpr char kErrorFile[] = "errors";
constexpr int kNotStarted = 127;
constexpr int kSignalled = 128;

// A name with a value replaces the inherited entry, and a name without one removes it: given A =
// "1" and B without a value, the program sees A=1 and no B.
std::vector<std::string> environmentWith(const ChildProcess::Environment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        if (!changes.contains(std::string(*entry, std::strcspn(*entry, "=")))) entries.emplace_back(*entry);
    }
    for (const auto& [name, value] : changes) {
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

// The list ends in null, as spawning expects. It points into the texts, which have to stay alive
// and unchanged while it is used.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const Environment& changes) {
    // A socket, unlike a pipe, can be written to without a signal when the program has died.
    int ends[2] = {-1, -1};
    // Both ends close when a program is started, so the child does not keep the test's end. The
    // copies made by dup2 lack that flag and stay open as its input and output.
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    m_socket = ends[0];

    const std::string errorPath = m_folder.pathOf(kErrorFile);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);

    std::vector<std::string> environment = environmentWith(changes);
    const int error = posix_spawnp(&m_id, arguments.front().c_str(), &files, nullptr, pointersTo(arguments).data(),
                                   pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&files);
    // While this copy stayed open, reading would not come to an end after the program has died.
    close(ends[1]);
    if (error != 0) {
        ADD_FAILURE() << "Cannot start " << arguments.front() << ": " << std::strerror(error);
        // There is no process to kill or to wait for, and with the status set neither is tried.
        m_status = kNotStarted;
    }
}

ChildProcess::~ChildProcess() {
    // Once the exit has been collected, the system may give the id to another process, so only a
    // program not yet waited for is killed.
    if (!m_status) kill(m_id, SIGKILL);
    wait();
    close(m_socket);
}

void ChildProcess::write(std::string_view text) {
    EXPECT_EQ(send(m_socket, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size())) << errors();
}

void ChildProcess::closeInput() {
    // Closes one direction only: the program sees the end of its input, and its output can still
    // be read.
    shutdown(m_socket, SHUT_WR);
}

// Reads byte by byte, so nothing after the line break is taken from the socket. An empty line
// gives an empty string, a last line without a break is returned as it is, and nullopt means the
// end.
std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (char c = 0; TEMP_FAILURE_RETRY(read(m_socket, &c, 1)) == 1; line += c) {
        if (c == '\n') return line;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

std::string ChildProcess::readAll() {
    std::string text;
    while (const std::optional<std::string> line = readLine()) text += *line + "\n";
    return text;
}

std::string ChildProcess::errors() const {
    return m_folder.read(kErrorFile);
}

int ChildProcess::wait() {
    if (!m_status) {
        int status = 0;
        TEMP_FAILURE_RETRY(waitpid(m_id, &status, 0));
        // An exit can be collected only once, so the status is kept for later calls. Death by a
        // signal is told apart by the offset: SIGKILL, 9, gives 137.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return *m_status;
}
