/*
 * Wires the TCP socket's events to handlers that keep the state and raise this class's own
 * signals. Write appends to m_unsent and tries to send at once; what the system does not take
 * stays queued until the socket is writable again.
 */
#include "Classes/Network/Transport/XmppSocket.h"

#include "Platform/Threading/Thread.h"

XmppSocket::XmppSocket(bool /*tls*/) : m_socket(*threading::Thread::current()) {
    m_socket.readable.connect(this, &XmppSocket::OnReadEvent);
    m_socket.writable.connect(this, &XmppSocket::OnWriteEvent);
    m_socket.connected.connect(this, &XmppSocket::OnConnectEvent);
    m_socket.closed.connect(this, &XmppSocket::OnCloseEvent);
}

XmppSocket::~XmppSocket() {
    Close();
}

bool XmppSocket::Connect(const threading::SocketAddress& address) {
    return m_socket.connect(address);
}

bool XmppSocket::Read(char* destination, size_t capacity, size_t* count) {
    *count = m_socket.receive({destination, capacity});
    return *count > 0;
}

bool XmppSocket::Write(const char* bytes, size_t length) {
    if (!m_socket.isConnected()) return false;
    m_unsent.append(bytes, length);
    OnWriteEvent();
    return true;
}

bool XmppSocket::Close() {
    if (m_state != State::Open) return false;
    m_socket.close();
    OnCloseEvent(0);
    return true;
}

void XmppSocket::OnReadEvent() {
    readable.raise();
}

void XmppSocket::OnWriteEvent() {
    // Just the bytes that send reports as taken leave the front: with 10 queued and 4 taken, 6
    // wait for the next writable event.
    if (!m_unsent.empty()) m_unsent.erase(0, m_socket.send(m_unsent));
}

void XmppSocket::OnConnectEvent() {
    // Set before the signal, so that a listener asking state() already gets Open.
    m_state = State::Open;
    connected.raise();
}

void XmppSocket::OnCloseEvent(int /*error*/) {
    m_unsent.clear();
    m_state = State::Closed;
    closed.raise();
}
