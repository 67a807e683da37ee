// The two numberings of the table's five seats. They are types of their own, so that one cannot be taken for the other
// and neither can be out of range; "no seat" is an empty optional.
//
//     const std::optional<LogicSeat> seat = LogicSeat::of(bet.seatid());
//     if (!seat) return;
#pragma once

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int kSeatCount = 5;

template <class Numbering>
class Seat {
public:
    // Seat 0.
    constexpr Seat() = default;

    static constexpr std::optional<Seat> of(std::int64_t number) {
        if (number < 0 || number >= kSeatCount) return std::nullopt;
        return Seat(static_cast<int>(number));
    }

    // In ascending order.
    static constexpr std::array<Seat, kSeatCount> all() { return {Seat(0), Seat(1), Seat(2), Seat(3), Seat(4)}; }

    constexpr int number() const { return m_iNumber; }

    // That many places further round the table; a negative count goes back.
    constexpr Seat turnedBy(int places) const {
        return Seat((m_iNumber + places % kSeatCount + kSeatCount) % kSeatCount);
    }

    constexpr bool operator==(const Seat&) const = default;

private:
    constexpr explicit Seat(int number) : m_iNumber(number) {}

    int m_iNumber = 0;
};

// As the server counts them.
using LogicSeat = Seat<struct LogicNumbering>;
// The places on the screen, clockwise from the top right.
using UISeat = Seat<struct UINumbering>;

// At the bottom, where the table is turned to put me once I sit.
inline constexpr UISeat kMyUISeat = *UISeat::of(2);

// One value for each seat, which only a seat of that numbering can index.
template <class SeatType, class Value>
struct PerSeat {
    std::array<Value, kSeatCount> values{};

    constexpr Value& operator[](SeatType seat) { return values[static_cast<std::size_t>(seat.number())]; }
    constexpr const Value& operator[](SeatType seat) const { return values[static_cast<std::size_t>(seat.number())]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
};

template <class Value>
using PerUISeat = PerSeat<UISeat, Value>;
template <class Value>
using PerLogicSeat = PerSeat<LogicSeat, Value>;

// From the client state; none while I stand.
std::optional<LogicSeat> myLogicSeat();
