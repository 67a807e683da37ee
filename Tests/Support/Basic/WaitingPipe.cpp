#include "Tests/Support/Basic/WaitingPipe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

WaitingPipe::WaitingPipe(std::string path) : m_spareName(path + "~") {
    EXPECT_EQ(mkfifo(m_spareName.c_str(), S_IRUSR | S_IWUSR), 0) << m_spareName;
    EXPECT_EQ(link(m_spareName.c_str(), path.c_str()), 0) << path;
    m_writer = std::thread(&WaitingPipe::standBy, this);
}

WaitingPipe::~WaitingPipe() {
    // Opening without waiting is a reader that the writer takes for one, and its open returns.
    m_lettingGo = true;
    const int reader = open(m_spareName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    m_writer.join();
    if (reader >= 0) close(reader);
    unlink(m_spareName.c_str());
}

void WaitingPipe::standBy() {
    // Returns once a reader has opened the pipe; that reader then reads to the end, which the close makes.
    const int writer = open(m_spareName.c_str(), O_WRONLY | O_CLOEXEC);
    if (!m_lettingGo) m_opened = true;
    if (writer >= 0) close(writer);
}
