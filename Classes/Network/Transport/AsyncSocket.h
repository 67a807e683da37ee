// What the network client asks of a connection.
#pragma once

#include "Platform/Threading/Signal.h"
#include "Platform/Threading/SocketAddress.h"

#include <cstddef>
#include <string>

// Orders go in through the virtual methods and news comes out through the signals. The signals
// carry no arguments, so a slot has to ask the socket itself for its state or its bytes.
class AsyncSocket {
public:
    enum class State { Closed, Closing, Connecting, Open };

    // Virtual, so that an implementation can be destroyed through this interface.
    virtual ~AsyncSocket() = default;

    virtual State state() const = 0;
    virtual int error() const = 0;
    virtual int GetError() const = 0;

    virtual bool Connect(const threading::SocketAddress& address) = 0;
    // False when no byte came.
    virtual bool Read(char* destination, size_t capacity, size_t* count) = 0;
    virtual bool Write(const char* bytes, size_t length) = 0;
    virtual bool Close() = 0;
    virtual bool StartTls(const std::string& domain) = 0;

    threading::Signal<> connected;
    threading::Signal<> secured;
    threading::Signal<> closed;
    threading::Signal<> readable;
    threading::Signal<> failed;
};
