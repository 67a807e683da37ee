// Ties an object to a message loop: one of its own, or that of the thread that makes it.
#pragma once

#include "Platform/Threading/Thread.h"

#include <memory>

class NetworkApplication {
public:
    explicit NetworkApplication(bool ownThread);
    virtual ~NetworkApplication() = default;

    // Starts an own thread; without one, runs the loop on the caller.
    bool StartCore();
    // Stops an own thread.
    void Close();

    threading::Thread& thread() const { return *m_pThread; }

private:
    std::unique_ptr<threading::Thread> m_pOwnThread;
    threading::Thread* m_pThread;
};
