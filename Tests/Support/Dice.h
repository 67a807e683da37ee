// Chance that a seed decides, the same with every compiler and on every machine.
#pragma once

#include <cstddef>
#include <iterator>
#include <random>

class Dice {
public:
    explicit Dice(unsigned seed) : m_generator(seed) {}

    // From 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(m_generator() % count); }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::mt19937 m_generator;
};
