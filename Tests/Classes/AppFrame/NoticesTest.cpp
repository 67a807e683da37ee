// The toast, the banner and the chat bubble.
#include "Classes/AppFrame/Dialogs/CBubbleChatControl.h"
#include "Classes/AppFrame/Dialogs/CCurtainDownMsg.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Platform/Engine/Nodes/StripLabel.h"
#include "Tests/Classes/AppFrame/StageTest.h"

using namespace engine;

namespace {

constexpr char kToastBox[] = "img_RoundCornerBackground.png";
constexpr char kBannerStrip[] = "img_GamePlay_CurtainDown.png";

class NoticesTest : public StageTest, public CBubbleChatControlDelegated {
protected:
    void onBubbleChatControlClose(int position) override { closedBubbles.push_back(position); }

    CBubbleChatControl* say(int position, const std::string& text) {
        CBubbleChatControl* bubble = addTo(*stage, CBubbleChatControl::Create(5, position));
        bubble->m_pDelegate = this;
        bubble->ShowChatMsg(text);
        return bubble;
    }

    static const StripLabel& backgroundOf(const CBubbleChatControl* bubble) {
        return dynamic_cast<const StripLabel&>(*bubble->children().at(0));
    }

    std::vector<int> closedBubbles;
};

TEST_F(NoticesTest, AToastReplacesTheOneBeforeAndKeepsItsOwnTime) {
    TipLayer::showTip("first", 1, false, false);
    TipLayer::showTip("Not neough chips to enter room", 3, false, false);
    player.wait(2.9);
    EXPECT_THAT(player.texts(), testing::ElementsAre("Not neough chips to enter room"));
    player.shot("toast");
    player.wait(0.2);
    EXPECT_FALSE(player.seesPicture(kToastBox));
}

TEST_F(NoticesTest, OnlyAToastThatSwallowsTakesTouchesOrClosesOnOne) {
    const struct {
        bool swallow, closeOnTouch, stays;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& each : cases) {
        stage->touches = 0;
        TipLayer::showTip("coming soon", 0, each.swallow, each.closeOnTouch);
        player.wait(1);
        player.tap(kCorner);
        EXPECT_EQ(stage->touches, each.swallow ? 0 : 1);
        EXPECT_EQ(bool(player.sees("coming soon")), each.stays);
    }

    TipLayer::showTip("", 0, true, false);
    player.tap(kCorner);
    EXPECT_FALSE(player.seesPicture(kToastBox));
    TipLayer::destoryTip();
    TipLayer::destoryTip();
    player.tap(kCorner);
    EXPECT_EQ(stage->touches, 2);
}

TEST_F(NoticesTest, AToastWrapsFromItsSeventyFirstByteAndNeverLeavesTheWindow) {
    const std::string text = "System will give you 2000 free chips. If you lose again, please buy some.";

    TipLayer::showTip(text.substr(0, 70), 0, false, false);
    const Rect oneLine = player.find(kToastBox).bounds;
    EXPECT_LT(oneLine.size.height, 30);
    EXPECT_GT(oneLine.left(), 0);

    TipLayer::showTip(text.substr(0, 71), 0, false, false);
    const Rect wrapped = player.find(kToastBox).bounds;
    EXPECT_GT(wrapped.size.height, 40);
    EXPECT_NEAR(wrapped.size.width, 405, 20);
    player.shot("toast-wrapped");
}

TEST_F(NoticesTest, TheBannerSlidesDownStaysAndSlidesAway) {
    CCurtainDownMsg::showMsg("older");
    player.wait(0.5);
    CCurtainDownMsg::showMsg("Payment Successful", 1, 1.5f, 1);
    EXPECT_FALSE(player.seesPicture(kBannerStrip));

    player.wait(1.05);
    const Rect shown = player.find(kBannerStrip).bounds;
    EXPECT_FLOAT_EQ(shown.top(), 320);
    player.tap(shown.centre());
    EXPECT_EQ(stage->touches, 1);
    player.shot("banner");

    player.wait(1.3);
    EXPECT_EQ(player.find(kBannerStrip).bounds, shown);
    EXPECT_THAT(player.texts(), testing::ElementsAre("Payment Successful"));
    player.wait(0.6);
    EXPECT_GT(player.find(kBannerStrip).bounds.bottom(), shown.bottom());
    player.wait(0.7);
    EXPECT_FALSE(onStage<CCurtainDownMsg>());
}

TEST_F(NoticesTest, BubblesGrowFromTheirPlacesAndASpectatorsIsOnScreen) {
    const Point corners[] = {{425, 260}, {500, 145}, {245, 88}, {68, 145}, {139, 260}};
    for (int position = 0; position < 5; ++position) {
        const Rect bounds = backgroundOf(say(position, "Good luck, all!")).worldBoundingBox();
        EXPECT_TRUE(isNear({position < 2 ? bounds.right() : bounds.left(), bounds.bottom()}, corners[position]));
    }
    EXPECT_EQ(player.findAll("img_bubble_chat_Background-1.png").size(), 2u);

    const Rect spectator = backgroundOf(say(-1, "Just watching this hand")).worldBoundingBox();
    EXPECT_EQ(spectator.intersection({{}, winSize}), spectator);
    player.shot("bubbles");

    player.wait(3.1);
    EXPECT_THAT(closedBubbles, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(player.texts(), testing::IsEmpty());
}

TEST_F(NoticesTest, ABubbleShownAgainFitsTheNewTextAndStartsItsTimeAnew) {
    CBubbleChatControl* bubble = say(2, "Hi");
    EXPECT_EQ(backgroundOf(bubble).text(), "0");

    player.wait(2);
    bubble->ShowChatMsg("Well played, friend");
    EXPECT_EQ(backgroundOf(bubble).text(), "0112");
    player.wait(2.9);
    EXPECT_THAT(player.texts(), testing::ElementsAre("Well played, friend"));
    player.wait(0.2);
    EXPECT_THAT(closedBubbles, testing::ElementsAre(2));
}

// Whatever the script, a line keeps clear of its bubble's rounded ends, by its advances and by its ink: a line of
// Devanagari or Tamil inks the whole of its advances, and its marks may pass them.
TEST_F(NoticesTest, ABubbleLeavesRoomAtBothEndsOfALineInEveryScript) {
    for (const char* line :
         {"Good luck, all!", "नमस्ते", "नमस्ते दोस्तों", "शुभकामनाएँ", "இனிய நாள்", "大家好，祝你好运", "👍🏽🎉😀"}) {
        CBubbleChatControl* bubble = say(2, line);
        const StripLabel& background = backgroundOf(bubble);
        const Rect ends = background.worldBoundingBox();
        const Rect text = background.children().at(0)->worldBoundingBox();
        EXPECT_GE(text.left() - ends.left(), 4) << line;
        EXPECT_GE(ends.right() - text.right(), 4) << line;

        // The white of the letters, across the middle of the bubble's body, in pixels of two to a point.
        const Image frame = player.pixels();
        int left = frame.width, right = 0;
        const int middle = frame.height - static_cast<int>(2 * text.centre().y);
        for (int y = middle - 6; y <= middle + 6; ++y) {
            for (int x = static_cast<int>(2 * ends.left()); x < static_cast<int>(2 * ends.right()); ++x) {
                const Image::Pixel& pixel = frame.at(x, y);
                if (std::min({pixel[0], pixel[1], pixel[2]}) < 200) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
        ASSERT_LT(left, right) << line;
        EXPECT_GE(left / 2.f - ends.left(), 3) << line;
        EXPECT_GE(ends.right() - right / 2.f, 3) << line;
        bubble->removeFromParent();
    }
}

} // namespace
