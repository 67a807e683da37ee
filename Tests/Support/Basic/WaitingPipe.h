// A pipe where a file is expected. Opened to be read, a pipe waits for a writer, for ever if none comes; here a writer
// stands by, so that a reader that opens it goes on at once, reads nothing, and is found out.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class WaitingPipe {
public:
    explicit WaitingPipe(std::string path);
    ~WaitingPipe();
    WaitingPipe(const WaitingPipe&) = delete;
    WaitingPipe& operator=(const WaitingPipe&) = delete;

    // Whether anything has opened the pipe to read it.
    bool wasOpened() const { return m_opened; }

private:
    void standBy();

    // A second name of the pipe, through which the writer is let go even when the first has been removed.
    std::string m_spareName;
    std::atomic<bool> m_lettingGo = false;
    std::atomic<bool> m_opened = false;
    std::thread m_writer;
};
