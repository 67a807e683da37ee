// The confirmation, the loading overlay and the missing-chips box.
#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"
#include "Classes/AppFrame/Dialogs/GameLoading.h"
#include "Classes/AppFrame/Dialogs/GameMsgBox.h"
#include "Tests/Classes/AppFrame/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr char kTurningFrame[] = "img_loading_frame_spr-0.png";

// The fixture is its own delegate, so the answers of a dialog land in calls in the order they
// come.
class DialogsTest : public StageTest, public ConfirmationLayerDelegate {
protected:
    void onConfirmationLayerDidClose() override { note("close", nullptr); }
    void onConfirmationLayerDidOK(void* userData) override { note("ok", userData); }
    void onConfirmationLayerDidCancel(void* userData) override { note("cancel", userData); }

    // Records whether the dialog is still on stage at the moment of the call, which a check after
    // the tap could not tell. The close call carries no user data and is noted as kind 0.
    void note(std::string_view call, void* userData) {
        calls.push_back(fmt::format("{} {} {}", call, static_cast<int>(confirmationKindOf(userData)),
                                    onStage<ConfirmationLayer>() ? "shown" : "gone"));
    }

    std::vector<std::string> calls;
    GameLoading& loading() { return *GameLoading::SharedGameLoading(); }
    GameMsgBox& missingChips() { return *GameMsgBox::SharedGameMsgBox(); }
};

TEST_F(DialogsTest, AConfirmationIsModalAndAnswersAfterItHasGone) {
    // Lies under the dialog. A tap that got through would add "beneath" to calls and break the
    // exact list below.
    stage->addChild(makeButton({"bn_Confirmation_OK_s01.png", kCorner}, [this] { calls.push_back("beneath"); }));
    ConfirmationLayer::ask(*stage, this, "Sure to leave? All your bets will be lost.", ConfirmationKind::LeaveTable);
    const float startWidth = player.find("img_PopupWindows3_Background.png").bounds.size.width;
    player.wait(0.4);
    // The box opens at 0.8 of its final width and grows, hence one measurement before the wait and
    // one after.
    EXPECT_NEAR(startWidth / player.find("img_PopupWindows3_Background.png").bounds.size.width, 0.8, 0.01);
    player.shot("confirmation");

    player.tap(kCorner);
    player.tap({216, 101});
    ConfirmationLayer::ask(*stage, this, "Leave?", ConfirmationKind::LeaveApp);
    player.wait(0.4);
    player.tap("Cancel");
    // The close call comes while the dialog is still up, the answer once it is gone, so a handler
    // can put up a new dialog straight away.
    EXPECT_THAT(calls, ElementsAre("close 0 shown", "ok 3 gone", "close 0 shown", "cancel 2 gone"));

    // Without a delegate, OK has no one to tell but must still close the dialog.
    stage->addChild(ConfirmationLayer::create());
    player.tap("OK");
    EXPECT_FALSE(onStage<ConfirmationLayer>());
    EXPECT_EQ(stage->touches, 0);
}

TEST_F(DialogsTest, TheLoadingOverlayTurnsAndBlocksUntilItsTimeIsUp) {
    loading().ShowGameLoading(stage, kGameLoadingLogin, 2);
    const Node* frame = player.find(kTurningFrame).node;
    player.wait(0.35);
    // The figures fit jumps of 120 degrees every 0.3 seconds: one by 0.35, and three, a full turn
    // back to 0, by 0.95.
    EXPECT_EQ(frame->rotation(), 120);
    player.wait(0.6);
    EXPECT_EQ(frame->rotation(), 0);
    EXPECT_TRUE(player.seesExactly("logging in..."));
    player.shot("loading-login");
    player.tap(kCorner);
    EXPECT_EQ(stage->touches, 0);

    Node* other = addTo(*stage, Node::create());
    loading().ShowGameLoading(other, kGameLoadingDimmed, 2);
    // Showing it again starts the time over. The overlay is still up 2.85 seconds after the first
    // call, but gone 2.1 seconds after the second.
    player.wait(1.9);
    EXPECT_EQ(loading().parent(), other);
    EXPECT_THAT(player.texts(), ElementsAre(testing::Ne("logging in...")));
    player.shot("loading-dimmed");

    player.wait(0.2);
    player.tap(kCorner);
    EXPECT_FALSE(player.seesPicture(kTurningFrame));
    EXPECT_EQ(stage->touches, 1);
}

TEST_F(DialogsTest, TheMissingChipsBoxCallsItsParentBackFromRechargeOnly) {
    std::vector<Node*> recharges;
    const auto showBox = [&](Node* parent) {
        missingChips().ShowMsgBox("5000 chips", parent, kMsgBoxRecharge,
                                  [&](Node* node) { recharges.push_back(node); });
    };

    showBox(stage);
    // A second call while the box is up must not stack another one.
    showBox(stage);
    EXPECT_EQ(player.findAll("5000 chips").size(), 1u);
    player.shot("missing-chips");
    player.tap(kCorner);
    player.tap("Recharge");
    EXPECT_FALSE(onStage<GameMsgBox>());

    showBox(stage);
    player.tap("bn_Sure2BuyGift_Cancel_s01.png");
    EXPECT_FALSE(onStage<GameMsgBox>());
    // One entry for three calls to showBox: the repeated call added no second callback, and the
    // cancelled box made none.
    EXPECT_THAT(recharges, ElementsAre(stage.get()));
    EXPECT_EQ(stage->touches, 0);

    // This parent is not on the stage, and the box refuses to attach to it.
    showBox(Node::create());
    EXPECT_FALSE(missingChips().parent());
}

TEST_F(DialogsTest, TheSharedOverlaysOutliveTheScreensThatShowedThem) {
    const auto showBoth = [this](Node* parent) {
        loading().ShowGameLoading(parent, kGameLoadingDimmed, 20);
        missingChips().ShowMsgBox("100 chips", parent, kMsgBoxRecharge, {});
    };
    Node* screen = addTo(*stage, Node::create());
    showBoth(screen);

    // Taken off and put back with no frame in between. The overlays must not return with the
    // screen, or they would swallow the tap in the corner.
    screen->removeFromParent();
    stage->addChild(screen);
    player.tap(kCorner);
    EXPECT_EQ(stage->touches, 1);

    showBoth(screen);
    screen->removeFromParent();
    // For two frames the shared overlays have no screen to hold them, and they must still be
    // usable afterwards.
    player.waitFrames(2);
    showBoth(stage);
    EXPECT_EQ(player.findAll(kTurningFrame).size(), 1u);
    // The box was shown with an empty callback, so Recharge just closes it.
    player.tap("Recharge");
    EXPECT_FALSE(player.sees("100 chips"));
}

} // namespace
