// One attempt at a plain TCP connection, with a queue of the bytes not yet sent. Network thread only.
#pragma once

#include "Classes/Network/Transport/AsyncSocket.h"
#include "Platform/Threading/TcpSocket.h"

#include <string>

class XmppSocket final : public AsyncSocket, public threading::SlotHolder {
public:
    // No server of the hall speaks TLS, so the wish for it is not acted on.
    explicit XmppSocket(bool tls);
    // An open socket raises `closed` first.
    ~XmppSocket() override;

    // Closed until the connection is up, and open from then on; never anything in between.
    State state() const override { return m_state; }
    bool isConnecting() const { return m_socket.state() == threading::TcpSocket::State::Connecting; }
    int error() const override { return 0; }
    int GetError() const override { return 0; }

    bool Connect(const threading::SocketAddress& address) override;
    bool Read(char* destination, size_t capacity, size_t* count) override;
    bool Write(const char* bytes, size_t length) override;
    bool Close() override;
    bool StartTls(const std::string&) override { return false; }
    // What Write took and the system has not yet.
    size_t unsentBytes() const { return m_unsent.size(); }

private:
    void OnReadEvent();
    void OnWriteEvent();
    void OnConnectEvent();
    void OnCloseEvent(int error);

    threading::TcpSocket m_socket;
    State m_state = State::Closed;
    std::string m_unsent;
};
