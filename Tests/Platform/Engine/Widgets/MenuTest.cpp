/*
 * Tests how a menu and the message box claim touches, by tapping at two items and checking their
 * colour, the events they record and the touches that fall through to the backdrop. An item shows
 * red at rest, green under the finger and blue when disabled.
 */
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Engine/Widgets/MessageBox.h"
#include "Tests/Platform/Engine/Widgets/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point kLeft{100, 100};
constexpr Point kRight{160, 100};
constexpr Point kBetween{130, 100};

class MenuTest : public WidgetTest {
protected:
    MenuTest() { scene->addChild(panel); }

    Layer* panel = Layer::create();
    MenuItem* left = item("left", kLeft);
    // Members are made in the order of declaration, so the panel and the left item exist by now.
    // The Ref keeps the menu alive while a test has it off the panel.
    Ref<Menu> menu = addMenu(*panel, {left, item("right", kRight)});
};

TEST_F(MenuTest, ThePressFollowsTheFingerAndTheReleaseActivates) {
    press(kLeft);
    EXPECT_EQ(pixel(kLeft), kGreen);
    moveTo(kRight);
    EXPECT_EQ(pixel(kLeft), kRed);
    EXPECT_EQ(pixel(kRight), kGreen);
    EXPECT_THAT(events, IsEmpty());
    release(kRight);
    EXPECT_EQ(pixel(kRight), kRed);

    // Leaving the item before the release cancels the press. The second drag starts beside the
    // items, so it goes to the backdrop and is the one touch counted there.
    drag(kLeft, kBetween);
    drag(kBetween, kLeft);
    EXPECT_THAT(events, ElementsAre("right"));
    EXPECT_EQ(backdrop->touches, 1);
}

TEST_F(MenuTest, AnActivationClicksWhileTheSoundIsOn) {
    tap(kLeft);
    tap(kBetween);
    // The next tap still activates the item, but adds no click.
    Settings::shared().setBool(kSoundSetting, false);
    tap(kLeft);

    EXPECT_THAT(events, ElementsAre("left", "left"));
    EXPECT_THAT(Audio::shared().takePlayed(), ElementsAre(kClickSound));
}

TEST_F(MenuTest, AnItemOutOfUseClaimsNothingEvenWhenThatHappensUnderTheFinger) {
    const std::function<void(bool)> waysToWithdraw[] = {
        [&](bool inUse) { left->setEnabled(inUse); },
        [&](bool inUse) { left->setVisible(inUse); },
        [&](bool inUse) { menu->setEnabled(inUse); },
        [&](bool inUse) { panel->setVisible(inUse); },
        [&](bool inUse) { inUse ? panel->addChild(menu) : menu->removeFromParent(); },
    };
    for (const auto& setInUse : waysToWithdraw) {
        backdrop->touches = 0;
        press(kLeft);
        setInUse(false);
        release(kLeft);
        tap(kLeft);
        // The menu claimed the press, so this one touch comes from the tap after the withdrawal.
        EXPECT_EQ(backdrop->touches, 1);
        EXPECT_FALSE(left->isSelected());

        setInUse(true);
        tap(kLeft);
        EXPECT_THAT(takeEvents(), ElementsAre("left"));
    }

    left->setEnabled(false);
    EXPECT_EQ(pixel(kLeft), kBlue);
}

TEST_F(MenuTest, ACallbackFindsItsItemReleasedAndMayRemoveEverything) {
    // Without this reference, the removals inside the callback can destroy the menu while it is
    // still handling the touch.
    menu.reset();
    // Clearing the callback from within destroys the captured name, which is too long for a
    // string's usual inline buffer, unless the caller keeps the function until it returns.
    left->setCallback([this, name = std::string(40, 'x')](MenuItem* sender) {
        EXPECT_FALSE(sender->isSelected());
        sender->setCallback({});
        sender->removeFromParent();
        panel->removeFromParent();
        events.push_back(name);
    });
    tap(kLeft);
    tap(kRight);

    EXPECT_THAT(events, ElementsAre(std::string(40, 'x')));
}

TEST_F(MenuTest, TheMessageBoxTakesEveryTouchUntilOkIsPressed) {
    // Even a menu at -1000 must not get ahead of the box.
    menu->setTouchPriority(-1000);
    showMessageBox("Failed purchase", "Please try again");
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("Failed purchase", "Please try again", "OK"));
    tap(kLeft);
    EXPECT_THAT(events, IsEmpty());

    for (const Appearance& shown : Director::shared().describeFrame()) {
        if (shown.content == "OK") tap(shown.bounds.centre());
    }
    EXPECT_THAT(shownTexts(), IsEmpty());
    // Neither the tap on the left item nor the one on OK fell through.
    EXPECT_EQ(backdrop->touches, 0);
    tap(kLeft);
    EXPECT_THAT(events, ElementsAre("left"));
}

} // namespace
