// Where things stand around the table: a position for each UI seat, and those that several widgets share.
#pragma once

#include "Classes/AppFrame/Layout/LayoutRecords.h"
#include "Classes/Table/Common/Seats.h"

// A layout record of which only the position is used.
constexpr FoolImage layoutPoint(engine::Point position) {
    return {{}, position};
}

class SeatPlaces {
public:
    // The 568x320 positions of UI seats 0 to 4.
    constexpr SeatPlaces(const engine::Point (&positions)[kSeatCount]) {
        for (const UISeat seat : UISeat::all()) m_records[seat] = layoutPoint(positions[seat.number()]);
    }

    // In window points.
    engine::Point operator[](UISeat seat) const { return m_records[seat].position(); }

private:
    PerUISeat<FoolImage> m_records;
};

// The middles of the avatars.
inline constexpr SeatPlaces kSeatAnchors({{428, 263}, {501, 147}, {242, 90}, {67, 147}, {140, 263}});

// Beside each avatar, the card of its hand that lies nearest to it.
inline constexpr SeatPlaces kHandPlaces({{394, 252}, {469, 130}, {276, 90}, {99, 130}, {174, 252}});
// My own cards are larger, and lie further out.
inline constexpr FoolImage kMyHandPlace = layoutPoint({303, 90});

// On each avatar's outer shoulder.
inline constexpr SeatPlaces kGiftPlaces({{463, 277}, {537, 161}, {206, 105}, {30, 161}, {104, 277}});

// What belongs to these seats lies to the left of their avatars.
constexpr bool isOnTheRight(UISeat seat) {
    return seat.number() < kMyUISeat.number();
}
