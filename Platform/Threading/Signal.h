// Signals whose connections end when either side dies. A signal and its listeners belong to one thread.
#pragma once

#include <sigc++/functors/mem_fun.h>
#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <concepts>
#include <utility>

namespace threading {

// The base of every object whose member functions are connected to signals.
using SlotHolder = sigc::trackable;

template <typename... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    template <std::derived_from<SlotHolder> Listener>
    void connect(Listener* listener, void (Listener::*slot)(Arguments...)) {
        m_signal.connect(sigc::mem_fun(*listener, slot));
    }

    // The function stays connected as long as the signal lives.
    template <std::invocable<Arguments...> Function>
    void connect(Function function) {
        m_signal.connect(std::move(function));
    }

    void disconnectAll() { m_signal.clear(); }

    // Calls the slots in the order of connecting. A slot may destroy the signal; the later slots are then skipped.
    void raise(Arguments... arguments) const {
        const auto keptAlive = m_signal;
        keptAlive.emit(arguments...);
    }

private:
    sigc::signal<void(Arguments...)> m_signal;
};

} // namespace threading
