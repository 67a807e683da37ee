// The socket under each connection, against a loopback port, on a message loop of the test's own.
#include "Classes/Network/Transport/XmppSocket.h"
#include "Platform/Threading/Thread.h"
#include "Tests/Support/ScriptedPort.h"

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using State = AsyncSocket::State;

namespace {

// Runs both ends of the connection on one thread, so a test decides when either side moves.
// `events` records the socket's signals in order.
class XmppSocketTest : public testing::Test {
protected:
    XmppSocketTest() {
        // Comes before the socket is made, so that the socket finds this thread's loop as the
        // current one.
        thread.makeCurrent();
        socket = std::make_unique<XmppSocket>(true);
        socket->connected.connect([this] { events.emplace_back("connected"); });
        socket->closed.connect([this] { events.emplace_back("closed"); });
    }

    // Each round gives the client's loop up to 5 ms and then lets the port accept and transfer, so
    // neither side can block the other. Running out of time fails the test but only leaves this
    // helper; the caller goes on.
    void runUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!isDone()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            thread.runReady(5ms);
            port.acceptNext();
            port.transfer();
        }
    }

    threading::Thread thread;
    ScriptedPort port;
    std::unique_ptr<XmppSocket> socket;
    std::vector<std::string> events;
};

TEST_F(XmppSocketTest, NothingIsWrittenOrClosedBeforeTheConnectionIsUpAndItsEndIsReportedOnce) {
    EXPECT_FALSE(socket->Write("early", 5));
    EXPECT_FALSE(socket->Close());
    EXPECT_FALSE(socket->StartTls("hall"));

    ASSERT_TRUE(socket->Connect({"127.0.0.1", port.number()}));
    EXPECT_EQ(socket->state(), State::Closed) << "an attempt under way reports itself closed";
    EXPECT_TRUE(socket->isConnecting());
    runUntil([&] { return socket->state() == State::Open; });

    EXPECT_TRUE(socket->Write("hello", 5));
    runUntil([&] { return port.inbox() == "hello"; });
    // None of the calls refused above left a signal behind, and the exact inbox shows that "early"
    // was not sent later.
    EXPECT_THAT(events, ElementsAre("connected"));

    // Destroyed while open, it tells its listeners on its way out.
    socket.reset();
    EXPECT_THAT(events, ElementsAre("connected", "closed"));
}

TEST_F(XmppSocketTest, AClosedConnectionTakesNoMoreBytes) {
    ASSERT_TRUE(socket->Connect({"127.0.0.1", port.number()}));
    // Waits for both ends, as the client can be open before the port has accepted it.
    runUntil([&] { return port.isConnected() && socket->state() == State::Open; });
    EXPECT_TRUE(socket->Close());
    // The signal comes from within `Close` itself; the loop has not run since.
    EXPECT_THAT(events, ElementsAre("connected", "closed"));

    EXPECT_FALSE(socket->Write("late", 4));
    EXPECT_FALSE(socket->Close());
    // Once the port has seen the end, nothing more can arrive, so the empty inbox is final.
    runUntil([&] { return !port.isConnected(); });
    EXPECT_THAT(port.inbox(), IsEmpty());
    EXPECT_EQ(events.size(), 2U);
}

} // namespace
