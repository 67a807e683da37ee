#include "Tests/Support/NetworkThread.h"

#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Network/Transport/NetworkClient.h"
#include "Platform/Threading/Message.h"
#include "Platform/Threading/Thread.h"

#include <future>

namespace {

// The loop takes one post at a time and looks at its sockets in between, and what the sockets report is handled in
// the order of looking. So a post that passes itself on twice more arrives after everything that the sockets had
// reported when it first came.
constexpr int kHops = 3;

class Relay final : public threading::MessageHandler {
public:
    explicit Relay(threading::Thread& thread) : m_thread(thread) {}

    void run() {
        m_thread.post(this, kHops);
        m_done.get_future().wait();
    }

private:
    void OnMessage(threading::Message& message) override {
        if (message.id > 1) {
            m_thread.post(this, message.id - 1);
        } else {
            m_done.set_value();
        }
    }

    threading::Thread& m_thread;
    std::promise<void> m_done;
};

} // namespace

void awaitNetworkThread() {
    Relay(NetworkMsgSender::sharedNetworkMsgSender()->getNetworkClient()->thread()).run();
}
