// Random choices that one seed repeats on every machine, which the standard distributions do not promise.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace localhall {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    // Both ends are included.
    std::int64_t between(std::int64_t least, std::int64_t most) {
        return least + static_cast<std::int64_t>(m_engine() % static_cast<std::uint64_t>(most - least + 1));
    }

    int below(int limit) { return static_cast<int>(between(0, limit - 1)); }
    bool chance(int percent) { return below(100) < percent; }

    template <class Items>
    auto& pick(Items& items) {
        return items[below(static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void shuffle(Items& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace localhall
