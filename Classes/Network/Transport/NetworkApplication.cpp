/*
 * Binds the object to a loop on construction; StartCore then runs that loop, and Close affects
 * only an own thread.
 */
#include "Classes/Network/Transport/NetworkApplication.h"

NetworkApplication::NetworkApplication(bool ownThread) {
    if (ownThread) {
        m_pOwnThread = std::make_unique<threading::Thread>();
        // Made current first, so that the lookup below finds the new thread.
        m_pOwnThread->makeCurrent();
    }
    m_pThread = threading::Thread::current();
}

bool NetworkApplication::StartCore() {
    if (m_pOwnThread) return m_pOwnThread->start();
    m_pThread->run();
    return true;
}

void NetworkApplication::Close() {
    if (m_pOwnThread) m_pOwnThread->stop();
}
