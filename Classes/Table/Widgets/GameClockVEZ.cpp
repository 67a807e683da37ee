/*
 * Fills a ring at one seat in steps of half a percent, 200 ticks for a whole turn, and colours it
 * on the way. ShowTiming() derives the tick's interval from the length of the turn, and
 * OnScheduleTiming() advances the ring, tells the table at half time and resets the clock when the
 * ring is full. The colour comes from a ramp shared by all clocks, which starts over when a ring
 * starts from zero or turns red.
 */
#include "Classes/Table/Widgets/GameClockVEZ.h"

#include "Classes/Table/Common/SeatPlaces.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr FoolImage kRing{"img_Player_CountDownProgress.png"};

constexpr float kPercentPerTick = 0.5f;
constexpr float kHalfTimePercent = 50;
constexpr float kRedPercent = 75;

// Green to yellow in 75 ticks, and yellow to red in 75 more.
class ColorRamp {
public:
    Color next() {
        // From an empty ring, step 1 gives a red of 3 and step 75 gives 255, which is yellow at
        // 37.5 percent. Green then falls to 0 by tick 150, at 75 percent, and from tick 151 the
        // clock sets plain red itself.
        const double change = m_iStep++ * kChangePerTick;
        if (m_bPastYellow) return {255, static_cast<std::uint8_t>(std::max(255 - change, 0.0)), 0};

        // Rounded to a float, the 75th step reaches 255 exactly.
        const auto red = static_cast<std::uint8_t>(static_cast<float>(change));
        if (red == 255) {
            m_bPastYellow = true;
            m_iStep = 1;
        }
        return {red, 255, 0};
    }

private:
    static constexpr double kChangePerTick = 3.4;

    int m_iStep = 1;
    bool m_bPastYellow = false;
};

// Outlives a clock's run, so that a turn that is taken up again goes on in the colour it had.
ColorRamp s_ramp;

} // namespace

GameClockVEZ* GameClockVEZ::create(TableGameDelegate* table) {
    return make<GameClockVEZ>(table);
}

void GameClockVEZ::onEnter() {
    Layer::onEnter();
    // The ring is kept when the clock leaves the stage, so a second entry must not add another.
    if (!m_pRing) {
        m_pRing = ProgressTimer::create(kRing.file(), ProgressTimer::Shape::Anticlockwise);
        addChild(m_pRing);
    }
    ResetClock();
}

void GameClockVEZ::ShowTiming(UISeat seat, int turnSeconds, float startPercent) {
    // Stops the timer of an earlier turn, whose interval may differ.
    ResetClock();
    if (!m_pRing) return;

    m_seat = seat;
    setVisible(true);
    m_pRing->setColor(kWhite);
    m_pRing->setPosition(kSeatAnchors[seat]);
    m_pRing->setPercentage(startPercent > 0 ? startPercent : 0);
    // A turn of 20 seconds gives 20 * 0.5 / 100 = 0.1 seconds a tick. A negative length counts as
    // 0.
    schedule(&GameClockVEZ::OnScheduleTiming,
             static_cast<float>(std::max(turnSeconds, 0) * double{kPercentPerTick} / 100));
}

void GameClockVEZ::ResetClock() {
    m_seat = {};
    if (m_pRing) m_pRing->setPercentage(0);
    setVisible(false);
    unschedule(&GameClockVEZ::OnScheduleTiming);
}

void GameClockVEZ::HideClock(UISeat seat) {
    if (seat == m_seat) ResetClock();
}

float GameClockVEZ::GetLeftTimePer() const {
    return m_pRing && m_pRing->isRunning() ? m_pRing->percentage() : 0;
}

void GameClockVEZ::OnScheduleTiming() {
    // A ring at exactly 0 marks a fresh turn. One that started further on keeps the ramp's colour.
    if (m_pRing->percentage() == 0) s_ramp = {};
    m_pRing->setPercentage(m_pRing->percentage() + kPercentPerTick);

    const float percent = m_pRing->percentage();
    if (percent > kRedPercent) {
        m_pRing->setColor({255, 0, 0});
        s_ramp = {};
    } else {
        m_pRing->setColor(s_ramp.next());
    }

    // Steps of 0.5 are exact in a float, so a ring that starts at 0 stands at exactly 50 on tick
    // 100, and the table is told once.
    if (percent == kHalfTimePercent) m_pTable->OnGameClockHalfTime();
    if (percent >= 100) ResetClock();
}
