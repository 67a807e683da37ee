/*
 * Finds what a player would see at each place by searching the list of what the frame draws, not
 * by asking the table's own objects. Texts are looked up by the point where their centre belongs,
 * mostly an offset from the seat's anchor; pictures belong to the nearest anchor; the turn clock
 * is found by walking the running scene. Each call reads the current frame, so a test has to wait
 * before it asks about something that still moves.
 */
#include "Tests/Classes/Table/Screen/SeatReader.h"

#include "Classes/AppFrame/Text/StrUtils.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"
#include "Platform/Engine/Nodes/Scene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr SeatPlaces kStakes({{401, 209}, {432, 165}, {244, 143}, {136, 165}, {167, 209}});
constexpr float kTolerance = 4;
constexpr std::string_view kRankPicture = "card/img_card_value-";
// The number in the picture's name is the index: 1 gives A, 10 gives T and 13 gives K.
constexpr std::string_view kRanks = "?A23456789TJQK";

std::vector<Appearance> screen() {
    return Director::shared().describeFrame();
}

UISeat nearestSeat(const Appearance& shown) {
    // No distance is too great, so even a picture in the middle of the table counts for some seat.
    return std::ranges::min(UISeat::all(), {},
                            [&](UISeat seat) { return (kSeatAnchors[seat] - shown.bounds.centre()).length(); });
}

std::string textAt(Point point) {
    for (const Appearance& shown : screen()) {
        if (shown.kind == Appearance::Kind::Text && (shown.bounds.centre() - point).length() < kTolerance)
            return shown.content;
    }
    return {};
}

const ProgressTimer* runningClock(const Node& node = *Director::shared().runningScene()) {
    // A hidden node hides its children too, so the whole branch is skipped.
    if (!node.isVisible()) return nullptr;
    for (const Node* child : node.children()) {
        if (const ProgressTimer* clock = runningClock(*child)) return clock;
    }
    return dynamic_cast<const ProgressTimer*>(&node);
}

} // namespace

std::string potShown() {
    return textAt({294, 222});
}

std::string handTypeShown() {
    return textAt({319, 50});
}

std::string nameAt(UISeat seat) {
    return textAt(kSeatAnchors[seat] + Point(0, 36));
}

std::string chipsAt(UISeat seat) {
    return textAt(kSeatAnchors[seat] - Point(0, 36));
}

std::string stakeAt(UISeat seat) {
    return textAt(kStakes[seat]);
}

std::string cardsAt(UISeat seat) {
    std::string row;
    for (const Appearance& shown : screen()) {
        if (nearestSeat(shown) != seat) continue;
        if (shown.content == "card/img_card_spr-0.png") row += " #";
        if (shown.content.starts_with(kRankPicture)) {
            row += {' ', kRanks.at(static_cast<std::size_t>(leadingInt(shown.content.substr(kRankPicture.size()))))};
        }
    }
    return row.empty() ? row : row.substr(1);
}

bool showsAt(UISeat seat, std::string_view picture) {
    return std::ranges::any_of(screen(), [&](const Appearance& shown) {
        return shown.content.ends_with(picture) && nearestSeat(shown) == seat;
    });
}

std::optional<UISeat> clockSeat() {
    const ProgressTimer* clock = runningClock();
    for (const UISeat seat : UISeat::all()) {
        // The position has to equal the anchor exactly; a clock on its way between seats belongs
        // to none.
        if (clock && clock->position() == kSeatAnchors[seat]) return seat;
    }
    return std::nullopt;
}

float clockPercent() {
    const ProgressTimer* clock = runningClock();
    return clock ? clock->percentage() : 0;
}

void PrintTo(UISeat seat, std::ostream* stream) {
    *stream << "UI seat " << seat.number();
}
