// Sums of signed numbers that come from a server: they wrap around where plain arithmetic would overflow.
#pragma once

#include <concepts>
#include <type_traits>

template <std::signed_integral Number>
constexpr Number wrappingAdd(Number left, Number right) {
    using Bits = std::make_unsigned_t<Number>;
    return static_cast<Number>(static_cast<Bits>(left) + static_cast<Bits>(right));
}

template <std::signed_integral Number>
constexpr Number wrappingSubtract(Number left, Number right) {
    using Bits = std::make_unsigned_t<Number>;
    return static_cast<Number>(static_cast<Bits>(left) - static_cast<Bits>(right));
}
