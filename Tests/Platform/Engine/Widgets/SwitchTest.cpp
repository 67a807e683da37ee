/*
 * Tests a switch built from four painted pictures, by reading pixels for its looks and `events`
 * for its callback. White marks the thumb, which rests at x = 80 when off and 120 when on; red and
 * green are the two tracks, and blue is the layer beneath. Touches change the state and report it,
 * while `setOn` changes it silently.
 */
#include "Platform/Engine/Widgets/Switch.h"
#include "Tests/Platform/Engine/Widgets/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Size kTrack{60, 20};
constexpr Point kCentre{100, 100};
constexpr Point kLeftEnd{80, 100};
constexpr Point kRightEnd{120, 100};

class SwitchTest : public WidgetTest {
protected:
    SwitchTest() {
        // The mask lacks its top left corner.
        picture("mask.png", kTrack, [](Point at) {
            // On the stage the gap covers x 70 to 75 and y 105 to 110, where the point (72, 108)
            // lies.
            return Image::Pixel{255, 255, 255, static_cast<std::uint8_t>(at.x < 5 && at.y < 5 ? 0 : 255)};
        });
        picture("on.png", kTrack, kGreen);
        picture("off.png", kTrack, kRed);
        picture("thumb.png", {10, 10}, kWhite);
        control = Switch::create({"mask.png", "on.png", "off.png", "thumb.png"},
                                 [this](Switch* sender) { events.emplace_back(sender->isOn() ? "on" : "off"); });
        control->setPosition(kCentre);
        scene->addChild(ColorLayer::create(kBlue, 255));
        scene->addChild(control);
    }

    Switch* control = nullptr;
};

TEST_F(SwitchTest, ATapFlipsItAndTheTrackKeepsTheShapeOfItsMask) {
    constexpr Point kCutCorner{72, 108};
    constexpr Point kWholeCorner{72, 92};
    EXPECT_EQ(pixel(kLeftEnd), kWhite);
    EXPECT_EQ(pixel(kWholeCorner), kRed);
    EXPECT_EQ(pixel(kCutCorner), kBlue);

    tap(kLeftEnd);
    wait(0.2);
    EXPECT_THAT(events, ElementsAre("on"));
    EXPECT_EQ(pixel(kRightEnd), kWhite);
    EXPECT_EQ(pixel(kLeftEnd), kGreen);
    EXPECT_EQ(pixel(kCutCorner), kBlue);

    // No frame runs before the next pixel is read, so the thumb has to jump here, not slide.
    control->setOn(false);
    EXPECT_EQ(pixel(kRightEnd), kRed);
    EXPECT_THAT(events, ElementsAre("on"));
    EXPECT_EQ(backdrop->touches, 0);
}

TEST_F(SwitchTest, ADragLeavesItOnTheNearerSide) {
    // 80 + 15 = 95 falls short of the middle at 100, so the thumb goes back.
    drag(kLeftEnd, kLeftEnd + Point(15, 0));
    wait(0.2);
    EXPECT_EQ(pixel(kLeftEnd), kWhite);
    EXPECT_THAT(events, IsEmpty());

    // Ending far outside still counts as the right side. The drag after it ends on the side
    // already chosen and reports nothing.
    drag(kLeftEnd, {300, 200});
    drag(kCentre, kRightEnd);
    drag(kRightEnd, kLeftEnd);
    EXPECT_THAT(events, ElementsAre("on", "off"));
}

TEST_F(SwitchTest, ADisabledOrHiddenControlClaimsNothing) {
    control->setEnabled(false);
    tap(kCentre);
    control->setEnabled(true);
    scene->setVisible(false);
    tap(kCentre);

    EXPECT_THAT(events, IsEmpty());
    // One tap passed the disabled control and one the hidden scene.
    EXPECT_EQ(backdrop->touches, 2);
}

} // namespace
