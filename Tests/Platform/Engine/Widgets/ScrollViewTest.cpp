/*
 * Tests a scroll view by dragging over it and reading its offset, which is where the content's
 * lower left corner lies in the view. Dragging upwards raises the offset, so with 1000 points of
 * content in a view of 100 it runs from -900, the top, to 0, the bottom. Within that range the
 * content moves by the length of the drag less the threshold of 7; a glide may follow, and content
 * beyond an end springs back.
 */
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Tests/Platform/Engine/Widgets/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point kMiddle{150, 150};
constexpr float kThreshold = 7;

// A view of 100x100 at (100, 100) on green content that is 1000 high.
class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() {
        view->setDirection(ScrollView::Direction::Vertical);
        view->setPosition({100, 100});
        panel->addChild(view);
        scene->addChild(panel);
    }

    float offset() const { return view->contentOffset().y; }

    Node* panel = Node::create();
    ScrollView* view = ScrollView::create({100, 100}, ColorLayer::create(kGreen, 255, {300, 1000}));
};

TEST_F(ScrollViewTest, ItClipsPictureAndTouchUnderItsAncestorsTransform) {
    addMenu(*view->container(), {item("half hidden", {50, 100})});
    panel->setScale(0.5f);
    // Half scale puts the view at x 250 to 300 and y 50 to 100, and the item's centre on its top
    // edge at (275, 100).
    panel->setPosition({200, 0});

    EXPECT_EQ(pixel({251, 51}), kGreen);
    EXPECT_EQ(pixel({299, 99}), kGreen);
    EXPECT_EQ(pixel({301, 99}), kBlack);
    EXPECT_EQ(pixel({275, 98}), kRed);
    EXPECT_EQ(pixel({275, 102}), kBlack);

    tap({275, 102});
    EXPECT_THAT(events, IsEmpty());
    tap({275, 98});
    EXPECT_THAT(events, ElementsAre("half hidden"));
}

TEST_F(ScrollViewTest, TheContentFollowsAFingerThatHasPassedTheThresholdAlongItsDirection) {
    press(kMiddle);
    // Forty points sideways do not count, and the 6 along the direction stay below the threshold.
    moveTo(kMiddle + Point(40, -6));
    EXPECT_FALSE(view->isTouchMoved());
    moveTo(kMiddle + Point(40, -30));
    moveTo(kMiddle + Point(40, -130));
    EXPECT_TRUE(view->isTouchMoved());
    // The finger rests before it lifts, so that no glide follows and the offset can be told
    // exactly: 7 - 130 = -123.
    wait(0.2);
    release(kMiddle + Point(40, -130));
    wait(1);

    EXPECT_NEAR(offset(), kThreshold - 130, 0.01);
    EXPECT_EQ(view->contentOffset().x, 0);
    EXPECT_EQ(backdrop->touches, 1) << "the view does not swallow";

    // Starts at x = 90, left of the view.
    pull({90, 150}, {90, 50});
    EXPECT_NEAR(offset(), kThreshold - 130, 0.01);
}

TEST_F(ScrollViewTest, AThrowGlidesOnUntilItTiresOrIsCaught) {
    drag(kMiddle, kMiddle - Point(0, 100));
    wait(3);
    const float rest = offset();
    EXPECT_LT(rest, -200);
    wait(1);
    EXPECT_EQ(offset(), rest);

    drag(kMiddle, kMiddle - Point(0, 100));
    const float caught = offset();
    tap(kMiddle);
    wait(1);
    EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollViewTest, BeyondEitherEndTheContentResistsAndSpringsBack) {
    pull(kMiddle, kMiddle + Point(0, 100));
    EXPECT_GT(offset(), 10);
    EXPECT_LT(offset(), 60);
    frame();
    // A tap does not hold the content beyond the end; the spring still finishes.
    tap(kMiddle);
    wait(1);
    EXPECT_EQ(offset(), 0);

    // The finger alone would reach -780 - 93 = -873, so it is the glide that runs past -900.
    view->setContentOffset({0, -780});
    drag(kMiddle, kMiddle - Point(0, 100));
    float farthest = 0;
    for (int n = 0; n < 100; ++n, frame()) farthest = std::min(farthest, offset());
    EXPECT_LT(farthest, -903);
    EXPECT_EQ(offset(), -900);
}

TEST_F(ScrollViewTest, AnOffsetOutOfRangeStaysUntilADragAndShortContentRestsAtTheTop) {
    view->container()->setContentSize({100, 30});
    // Content of 30 in a view of 100 rests at 100 - 30 = 70, so 0 is out of range here.
    view->setContentOffset({0, 0});
    tap(kMiddle);
    wait(1);
    EXPECT_EQ(offset(), 0);

    pull(kMiddle, kMiddle + Point(0, 20));
    wait(1);
    EXPECT_EQ(offset(), 70);
}

TEST_F(ScrollViewTest, AButtonThatIsScrolledAlongIsNotPressed) {
    addMenu(*view->container(), {item("buy", {50, 50})});
    // Gives the view the priority that menus use. The drag of 30 then passes the threshold and
    // takes the press away from the button.
    view->setTouchPriority(kMenuTouchPriority);

    drag(kMiddle, kMiddle - Point(0, 30));
    EXPECT_THAT(events, IsEmpty());
    view->setContentOffset({0, 0});
    tap(kMiddle);
    EXPECT_THAT(events, ElementsAre("buy"));
}

} // namespace
