#include "Classes/AppFrame/Dialogs/CBrillMsgBox.h"
#include "Classes/AppFrame/Dialogs/DialogPictures.h"
#include "Tests/Classes/AppFrame/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::string sentences(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += fmt::format("Tournament number {} begins shortly. ", i);
    return text + "End";
}

class MessageBoxTest : public StageTest {
protected:
    CBrillMsgBox* makeBox(EBrillMsgBoxType type, const std::string& message) {
        CBrillMsgBox* box = CBrillMsgBox::create(type);
        box->setTitle("Notice");
        box->setMsg(message);
        box->setOKCallBack([this] { calls.push_back("ok"); });
        box->setCancelCallBack([this] { calls.push_back("cancel"); });
        box->setCloseCallBack([this] { calls.push_back("closed"); });
        return box;
    }

    Rect frame() const { return player.find(kDialogFramePicture).bounds; }
    static Size pictureSize() { return Sprite::create(kDialogFramePicture)->contentSize(); }

    std::vector<std::string> calls;
};

TEST_F(MessageBoxTest, AShortMessageIsCentredAndEachButtonCallsBackThenCloses) {
    put(makeBox(kBrillMsgBoxOKCancel, "Back at noon"), kCentre);
    EXPECT_EQ(frame().size, pictureSize());
    EXPECT_TRUE(isNear(player.find("Back at noon").bounds.centre(), kCentre));
    player.shot("message-short");
    player.tap(kCentre + Point(51, -53));

    put(makeBox(kBrillMsgBoxOKCancel, ""), kCentre)->setCancelString("Later");
    player.tap("Later");
    EXPECT_THAT(calls, ElementsAre("ok", "closed", "cancel", "closed"));
    EXPECT_FALSE(onStage<CBrillMsgBox>());
}

TEST_F(MessageBoxTest, ALongerMessageWidensTheBoxAndMovesTheButtonsApart) {
    put(makeBox(kBrillMsgBoxOKCancel, sentences(14)), kCentre);
    const Point shift = frame().size.centre() - pictureSize().centre();
    EXPECT_GT(shift.x, 30);
    EXPECT_GT(shift.y, 10);
    EXPECT_TRUE(isNear(player.find(kDialogOKPicture).bounds.centre(), kCentre + Point(51 + shift.x, -53 - shift.y)));
    EXPECT_TRUE(isNear(player.find("Cancel").bounds.centre(), kCentre + Point(-51 - shift.x, -53 - shift.y)));
    EXPECT_TRUE(isNear(player.find("Notice").bounds.centre(), kCentre + Point(0, 66 + shift.y)));
    player.shot("message-long");
}

TEST_F(MessageBoxTest, NoLineOfAMessageIsLost) {
    for (const std::string& message :
         {sentences(5), sentences(9), sentences(20), std::string("1\n2\n3\n4\n5\n6\nEnd")}) {
        CBrillMsgBox* box = put(makeBox(kBrillMsgBoxOK, message), kCentre);
        const Size area = player.find("End").node->contentSize();
        EXPECT_GE(area.height, Label::create(message, "Arial", 12, {area.width, 0})->contentSize().height) << message;
        box->Close();
    }
}

TEST_F(MessageBoxTest, AVeryLongMessageScrollsFromItsTop) {
    put(makeBox(kBrillMsgBoxOK, sentences(80)), kCentre);
    EXPECT_EQ(frame().size, winSize);
    const Node* message = player.find("End").node;
    const Rect view = onStage<ScrollView>()->worldBoundingBox();
    EXPECT_FLOAT_EQ(message->worldBoundingBox().top(), view.top());
    player.shot("message-scrolling");

    player.drag({284, 100}, {284, 180});
    EXPECT_GT(message->worldBoundingBox().top(), view.top() + 50);
    player.tap("OK");
    EXPECT_THAT(calls, ElementsAre("ok", "closed"));
}

TEST_F(MessageBoxTest, AnOutsideTouchClosesOnlyWhenAllowedAndTheOpenerLearnsOfIt) {
    CBrillMsgBox* box = put(makeBox(kBrillMsgBoxOK, "Back at noon"), kCentre);
    player.tap(kCorner);
    box->setTouchOutToClose(true);
    player.tap(kCentre);
    EXPECT_THAT(calls, testing::IsEmpty());

    player.tap(kCorner);
    EXPECT_THAT(calls, ElementsAre("closed"));
    EXPECT_EQ(stage->touches, 0);
}

TEST_F(MessageBoxTest, TheCountDownPressesItsButton) {
    CBrillMsgBox* box = makeBox(kBrillMsgBoxOKCancel, "Back at noon");
    box->setTiming(kTimingCancel, 5);
    put(box, kCentre);

    player.wait(0.15);
    EXPECT_TRUE(player.seesExactly("Cancel( 5 )"));
    player.wait(4.8);
    EXPECT_TRUE(player.seesExactly("Cancel( 0 )"));
    player.wait(0.4);
    EXPECT_THAT(calls, ElementsAre("cancel", "closed"));
}

TEST_F(MessageBoxTest, NothingCountsForASecondOrLessOrOnAMissingButton) {
    for (const auto& [button, seconds] : {std::pair(kTimingOK, 1.0f), std::pair(kTimingCancel, 2.0f)}) {
        CBrillMsgBox* box = makeBox(kBrillMsgBoxOK, "Back at noon");
        box->setTiming(button, seconds);
        put(box, kCentre);
    }
    player.wait(3);
    EXPECT_FALSE(player.sees("("));
    EXPECT_THAT(calls, testing::IsEmpty());
}

} // namespace
