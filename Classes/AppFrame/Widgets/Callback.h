// What a widget calls when it is used: a member function of a target, any other callable, or nothing. The function
// may take the sender or no argument at all. The target is not kept alive.
//
//     makeButton(kCloseButton, {this, &FriendsLayer::onClose});
//     makeButton(kTab, [this, index] { showTab(index); });
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {
class MenuItem;
}

template <class Sender>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function, Sender*>) Callback(Function function)
        : m_function(std::move(function)) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function>) Callback(Function function)
        : m_function([function](Sender*) { function(); }) {}

    template <class Target, class Method>
    Callback(Target* target, Method method) {
        if (!target) return;
        m_function = [target, method]([[maybe_unused]] Sender* sender) {
            if constexpr (std::is_invocable_v<Method, Target*>) {
                (target->*method)();
            } else {
                (target->*method)(sender);
            }
        };
    }

    // Calls a copy, since what is called may well replace this callback.
    void operator()(Sender* sender) const {
        if (const auto function = m_function) function(sender);
    }

private:
    std::function<void(Sender*)> m_function;
};

using MenuCallback = Callback<engine::MenuItem>;
