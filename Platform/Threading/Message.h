// What is posted to a thread, and the interface of those who receive it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace threading {

class MessageHandler;

// The data that a message owns.
class Payload {
public:
    virtual ~Payload() = default;
};

template <typename T>
class PayloadOf final : public Payload {
public:
    explicit PayloadOf(T content) : value(std::move(content)) {}
    T value;
};

template <typename T>
std::unique_ptr<Payload> makePayload(T value) {
    return std::make_unique<PayloadOf<T>>(std::move(value));
}

struct Message {
    MessageHandler* handler = nullptr;
    std::uint32_t id = 0;
    std::unique_ptr<Payload> data;

    // Null when the message carries nothing, or something else.
    template <typename T>
    T* dataAs() const {
        auto* typed = dynamic_cast<PayloadOf<T>*>(data.get());
        return typed ? &typed->value : nullptr;
    }
};

// A handler dies on the thread that serves it, or after that thread has stopped; its pending posts go with it.
class MessageHandler {
public:
    virtual ~MessageHandler();

    // The message's data is freed when this returns, unless the handler takes it.
    virtual void OnMessage(Message& message) = 0;
};

} // namespace threading
