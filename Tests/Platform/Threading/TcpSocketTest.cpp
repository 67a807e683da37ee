/*
 * Drives a TcpSocket against a plain peer on the loopback address, with both ends on the test's
 * own thread. Nothing runs in the background for the tests: they pump the Thread through runUntil
 * or runReady, and the socket's signals are raised from there. The fixture gathers the error of
 * each closed signal, so a test can check both its value and that it came once. In connect() the
 * order matters: the peer listens before the socket tries, and accepts once the socket has
 * reported its connection.
 */
#include "Platform/Threading/TcpSocket.h"
#include "Platform/Threading/Thread.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace threading;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The far end, on plain system calls. Until it listens, its port refuses connections.
class Peer {
public:
    // The port is left at 0, so the system picks a free one, which getsockname then reads back.
    // Bound but not yet listening, it answers an attempt with ECONNREFUSED.
    Peer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_door, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_door, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() {
        hangUp();
        close(m_door);
    }

    // The system completes a connection in the backlog before accept() is called, which lets one
    // thread play both ends.
    void listen() const { ::listen(m_door, 1); }
    void accept() { m_line = ::accept(m_door, nullptr, nullptr); }
    void say(std::string_view text) const { EXPECT_EQ(write(m_line, text.data(), text.size()), std::ssize(text)); }
    // The line is left at -1, so the destructor can hang up again without closing a descriptor
    // that has since been given to something else.
    void hangUp() { close(std::exchange(m_line, -1)); }
    // Lingering for zero seconds makes close() send a reset instead of an orderly end, so the
    // socket meets ECONNRESET and not 0.
    void breakOff() {
        const linger abruptly{1, 0};
        setsockopt(m_line, SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
        hangUp();
    }
    // Stops as soon as nothing is waiting instead of blocking, since the sender needs this same
    // thread to go on.
    void takeWaiting(std::string& heard) const {
        std::array<char, 65536> chunk;
        for (ssize_t count; (count = recv(m_line, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0;) {
            heard.append(chunk.data(), count);
        }
    }
    // Blocks until something comes. Both an orderly end and a reset count as the end.
    bool hearsTheEnd() const {
        char next = 0;
        return read(m_line, &next, 1) <= 0;
    }

    std::uint16_t port = 0;

private:
    int m_door = socket(AF_INET, SOCK_STREAM, 0);
    int m_line = -1;
};

class TcpSocketTest : public testing::Test {
protected:
    TcpSocketTest() {
        socket->closed.connect([this](int error) { closings.push_back(error); });
    }

    void connect(const std::string& host = "127.0.0.1") {
        // The slot stays connected after this function returns, so it shares ownership of the
        // counter instead of referring to a local.
        auto connections = std::make_shared<int>();
        socket->connected.connect([connections] { ++*connections; });
        peer.listen();
        ASSERT_TRUE(socket->connect({host, peer.port}));
        EXPECT_EQ(socket->state(), TcpSocket::State::Connecting);
        runUntil([&] { return *connections == 1; });
        peer.accept();
    }

    void runUntil(const std::function<bool()>& isDone) {
        // The deadline only bounds a test that hangs. The assertion leaves this function alone,
        // and the test itself runs on.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!isDone()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            thread.runReady(5ms);
        }
    }

    void runUntilClosed() {
        runUntil([&] { return !closings.empty(); });
        // Runs on a little longer, so that a second report would be caught as well.
        thread.runReady(20ms);
    }

    Thread thread;
    Peer peer;
    // Declared after the thread, the socket is destroyed before it.
    std::unique_ptr<TcpSocket> socket = std::make_unique<TcpSocket>(thread);
    std::vector<int> closings;
};

TEST_F(TcpSocketTest, ARefusalIsReportedAsClosedAndTheSocketCanTryAgain) {
    ASSERT_TRUE(socket->connect({"127.0.0.1", peer.port}));
    EXPECT_THAT(closings, IsEmpty()) << "never from inside a call";
    EXPECT_EQ(socket->send(std::string_view("early")), 0);

    runUntilClosed();
    EXPECT_THAT(closings, ElementsAre(ECONNREFUSED));
    EXPECT_EQ(socket->state(), TcpSocket::State::Closed);

    EXPECT_FALSE(socket->connect({"", peer.port}));
    connect("localhost");
    EXPECT_TRUE(socket->isConnected());
}

TEST_F(TcpSocketTest, TheEndOfTheStreamIsReportedOnceAfterTheLastByte) {
    std::string heard;
    // Takes less than is waiting, and never reads on to the end itself.
    socket->readable.connect([&] {
        // Four bytes at a time, the 14 of "the last words" take at least four calls, so readable
        // has to be raised again while bytes remain, and the end has to wait for them.
        std::array<char, 4> few;
        heard.append(few.data(), socket->receive(few));
    });
    socket->closed.connect([&](int) { heard += "|end"; });
    connect();

    peer.say("the last words");
    peer.hangUp();
    runUntilClosed();

    EXPECT_EQ(heard, "the last words|end");
    EXPECT_THAT(closings, ElementsAre(0));
}

TEST_F(TcpSocketTest, APartialWriteIsFollowedByWritableUntilAllIsSent) {
    std::string message;
    // The running numbers make a lost, repeated or misplaced piece show up in the comparison.
    for (int n = 0; message.size() < 16'000'000; ++n) message += std::to_string(n) + std::string(100, '.');
    std::string_view unsent = message;
    // send() may take only a part, and the view then moves on by just that much.
    const auto sendMore = [&] { unsent.remove_prefix(socket->send(unsent)); };
    socket->writable.connect(sendMore);
    connect();

    // The first piece is sent by hand and the rest from writable, while runUntil empties the other
    // end. The assertion below makes sure that there is a rest.
    sendMore();
    ASSERT_FALSE(unsent.empty()) << "the system took it all at once";
    std::string heard;
    runUntil([&] {
        peer.takeWaiting(heard);
        return heard.size() >= message.size();
    });

    // Compared as a plain condition, which keeps 16 MB out of a failure message.
    EXPECT_TRUE(heard == message);
}

// SIGPIPE would by default end the whole test program, so merely getting past the sends is part of
// the check. The loop does not run between the reset and the sends, so it is send() that meets the
// error, and closed follows from the loop. On Linux a later write gives EPIPE, so the ECONNRESET
// expected here is the first error.
TEST_F(TcpSocketTest, WritingToABrokenConnectionEndsInClosedAndRaisesNoSignal) {
    connect();
    peer.breakOff();
    while (socket->send(std::string_view("anybody there?")) > 0) std::this_thread::yield();
    EXPECT_EQ(socket->send(std::string_view("anybody?")), 0);

    runUntilClosed();
    EXPECT_THAT(closings, ElementsAre(ECONNRESET));
}

TEST_F(TcpSocketTest, ASocketDestroyedInItsOwnSlotHearsNothingMore) {
    socket->readable.connect([&] { socket.reset(); });
    connect();
    peer.say("bye");

    runUntil([&] { return socket == nullptr; });
    // The slot has not received "bye", and closing with bytes unread can reset the line, which
    // hearsTheEnd accepts too.
    EXPECT_TRUE(peer.hearsTheEnd());
    peer.hangUp();
    thread.runReady(20ms);
    EXPECT_THAT(closings, IsEmpty());
}

// Nobody listens yet, so the first attempt would end in ECONNREFUSED. Its outcome must not reach
// the second attempt, which uses the same socket.
TEST_F(TcpSocketTest, AnAbandonedAttemptReportsNothing) {
    ASSERT_TRUE(socket->connect({"127.0.0.1", peer.port}));
    socket->close();
    connect();

    thread.runReady(20ms);
    EXPECT_TRUE(socket->isConnected());
    EXPECT_THAT(closings, IsEmpty());
}

} // namespace
