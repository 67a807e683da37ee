/*
 * Splits a bet into chip sprites, scatters them over the pot and later flies them to the winners.
 * ShowBetChip puts each chip into m_vcChip through throwIntoPot, and WinnerGetPoolChip sends off
 * whatever that list holds, the last flight ending in ClearChips. The listed chips are children of
 * this layer, so list and children must be emptied together, as ClearChips does.
 */
#include "Classes/Table/Animations/AniGameChips.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Common/GameSound.h"
#include "Classes/Table/Common/SeatPlaces.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

struct Denomination {
    std::int64_t value;
    float scale;
};

// Must run from the largest value to the smallest, since ShowBetChip divides its way down the row;
// the closing 1 takes up any remainder.
constexpr Denomination kDenominations[] = {
    {1000000, 1.75f}, {100000, 1.75f}, {50000, 1.6f}, {20000, 1.6f}, {10000, 1.6f}, {5000, 1.45f},
    {2000, 1.45f},    {1000, 1.45f},   {500, 1.3f},   {250, 1.3f},   {100, 1.3f},   {50, 1.15f},
    {25, 1.15f},      {20, 1.15f},     {10, 1.15f},   {5, 1},        {2, 1},        {1, 1},
};

constexpr FoolControl kPotArea{{150, 40}, {284, 182}};
constexpr Point kOffScreen{-100, -100};
constexpr int kChipZOrder = 9;
constexpr float kBetSeconds = 0.15f;
constexpr float kCollectSeconds = 0.8f;

float randomShare() {
    // Hundredths from 0 to 0.99, so the right and top edges of an area are not reached.
    return static_cast<float>(lrand48() % 100) / 100;
}

Point randomPointIn(const Rect& area) {
    const float x = area.left() + area.size.width * randomShare();
    const float y = area.bottom() + area.size.height * randomShare();
    return {x, y};
}

} // namespace

std::string getChipFile(std::int64_t value) {
    const bool known = std::any_of(std::begin(kDenominations), std::end(kDenominations),
                                   [value](const Denomination& chip) { return chip.value == value; });
    return fmt::format("img_Chip_Chip{}.png", known ? value : 1);
}

AniGameChips* AniGameChips::create(TableSeatsDelegate* table) {
    return make<AniGameChips>(table);
}

void AniGameChips::ShowBetChip(LogicSeat seat, std::int64_t amount, bool fly) {
    if (amount <= 0) return;
    const std::optional<Point> from =
        fly ? std::optional(kSeatAnchors[m_pTable->GetUISeatFromLogic(seat)]) : std::nullopt;

    for (const Denomination& denomination : kDenominations) {
        // An amount of 1280 becomes one chip each of 1000, 250, 25 and 5.
        const std::int64_t count = std::min<std::int64_t>(amount / denomination.value, kMostChipsOfOneValue);
        // The remainder ignores the limit on chips, so what the limit cuts off is not passed down
        // to smaller values: 45000000 shows 30 chips of 1000000 and nothing more.
        amount %= denomination.value;
        for (int i = 0; i < count; ++i) {
            Sprite* chip = makeSprite({getChipFile(denomination.value)});
            chip->setScale(denomination.scale);
            throwIntoPot(*chip, from);
        }
    }
}

void AniGameChips::throwIntoPot(Node& chip, std::optional<Point> from) {
    m_vcChip.push_back(addTo(*this, &chip, kChipZOrder));
    const Point target = GetRandChipPutPos();
    // Without a starting point the chip is simply set down at its target.
    chip.setPosition(from.value_or(target));
    if (from) chip.runAction(action::moveTo(kBetSeconds, target));
}

void AniGameChips::WinnerGetPoolChip(const std::vector<LogicSeat>& winners) {
    for (std::size_t i = 0; i < m_vcChip.size(); ++i) {
        // With two winners, chips 0, 2 and 4 go to the first and chips 1 and 3 to the second.
        const LogicSeat winner = winners.empty() ? LogicSeat() : winners[i % winners.size()];
        ActionPtr flight =
            action::moveTo(kCollectSeconds, GetRandWinnerChipPutPos(m_pTable->GetUISeatFromLogic(winner)));
        // All flights last equally long, so the end of the last one can clear the pot for all of
        // them. An empty pot starts no flight and just plays the sound.
        if (i + 1 == m_vcChip.size())
            flight = action::sequence(std::move(flight), action::call([this] { ClearChips(); }));
        m_vcChip[i]->runAction(std::move(flight));
    }
    PlayGameSound(kCollectPotSound);
}

void AniGameChips::ClearChips() {
    // The list is emptied before the first chip is removed, so it never holds a pointer to a chip
    // that is gone.
    for (Node* chip : std::exchange(m_vcChip, {})) removeChild(chip);
}

Point AniGameChips::GetRandChipPutPos() const {
    return randomPointIn(kPotArea.centredRect());
}

Point AniGameChips::GetRandWinnerChipPutPos(UISeat seat) const {
    const std::optional<Rect> avatar = m_pTable->GetAvatarArea(seat);
    return avatar ? randomPointIn(*avatar) : kOffScreen;
}
