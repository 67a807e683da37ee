// A message loop that delivers posts, delayed posts and the events of its sockets, one at a time, on one thread.
#pragma once

#include "Platform/Threading/Message.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace threading {

struct EventLoop;

class Thread {
public:
    Thread();
    // Stops the loop and frees what is still pending.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // The loop of the calling system thread; null when it has none.
    static Thread* current();
    void makeCurrent();

    // Runs the loop on the caller until stop().
    void run();
    // Runs the loop on a new system thread. False when there is one already or it cannot be created.
    bool start();
    // Ends the loop after the delivery in progress, and waits for a started thread unless called from it.
    void stop();
    // Delivers on the caller what is ready, after waiting at most `patience` for the first of it.
    void runReady(std::chrono::milliseconds patience = {});

    // The rest may be called from any thread and never waits for a delivery. Posts arrive in the order of posting.
    void post(MessageHandler* handler, std::uint32_t id, std::unique_ptr<Payload> data = nullptr);
    void postDelayed(std::chrono::milliseconds delay, MessageHandler* handler, std::uint32_t id,
                     std::unique_ptr<Payload> data = nullptr);
    // Frees the handler's pending posts, delayed ones included. Works from inside a delivery.
    void removePosts(const MessageHandler* handler);
    // Moves the clock of the delayed posts forward, so that a test need not wait for them.
    void advanceClock(std::chrono::milliseconds step);

private:
    friend class TcpSocket;
    class Queue;

    std::shared_ptr<EventLoop> m_loop;
    std::unique_ptr<Queue> m_queue;
};

} // namespace threading
