#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/GCClippingNode.h"
#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/AppFrame/Widgets/GCLabelAtlas.h"
#include "Classes/AppFrame/Widgets/GCSliderLayer.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextureCache.h"
#include "Tests/Classes/AppFrame/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr char kGreenButton[] = "bn_Confirmation_OK_s01.png";
constexpr char kRedButton[] = "bn_Confirmation_Cancel_s01.png";

struct FadingPanel : GCGameLayer {
    void CallBackFadeInEnd() override { ++fadedIn; }
    void CallBackFadeOutEnd() override { removeFromParent(); }
    int fadedIn = 0;
};

class WidgetsTest : public StageTest {
protected:
    GCButton* putButton() {
        return put(GCButton::CreateWithFile(kGreenButton, kGreenButton, "", [this] { ++presses; }), kCentre);
    }

    // Of items 50 points square, with its lower-left corner at (100, 50).
    GCSliderLayer* putGrid(ScrollView::Direction direction, Size view, int count) {
        GCSliderLayer* grid = put(GCSliderLayer::CreateSliderLayer(view, 10, 15, 12, 12), {100, 50});
        grid->setDirection(direction);
        for (int i = 0; i < count; ++i) {
            Sprite* head = Sprite::create(fmt::format("img_MyProfile_MyAvatar-{}.png", i));
            head->setContentSize({50, 50});
            grid->AddSliderItem(MenuItem::create(head, nullptr, nullptr, [this, i](MenuItem*) { picks.push_back(i); }));
        }
        return grid;
    }

    static Point centreOf(const GCSliderLayer* grid, int index) {
        return grid->GetItemByIndex(index)->worldBoundingBox().centre();
    }

    int presses = 0;
    std::vector<int> picks;
};

TEST_F(WidgetsTest, AFadeSparesColourLayersAndCallsBackOnceForEachCall) {
    const Ref<FadingPanel> panel = addTo(*stage, make<FadingPanel>());
    Node* dim = addTo(*panel, makeDimLayer(128));
    const Node* onDim = addTo(*dim, Sprite::create(kRedButton));
    const Node* nested = addTo(*addTo(*panel, Node::create()), Sprite::create(kGreenButton));

    panel->PlayFadeIn(panel);
    EXPECT_EQ(nested->opacity(), 0);
    player.wait(0.1);
    EXPECT_NEAR(nested->opacity(), 160, 30);
    EXPECT_EQ(dim->opacity(), 128);
    EXPECT_EQ(onDim->opacity(), 255);

    panel->PlayFadeIn(panel);
    player.wait(0.1);
    EXPECT_EQ(panel->fadedIn, 1);
    player.wait(0.1);
    EXPECT_EQ(panel->fadedIn, 2);

    panel->PlayFadeOut(panel);
    player.wait(0.2);
    EXPECT_FALSE(panel->isRunning());
    EXPECT_THAT(panel->children(), testing::IsEmpty());
}

TEST_F(WidgetsTest, DisablingNestsAndRestoresWhatItFound) {
    GCButton* button = putButton();
    GCSliderLayer* grid = putGrid(ScrollView::Direction::Vertical, {60, 60}, 1);
    GCButton* deaf = put(GCButton::create({kRedButton, {}}, {}), kCorner);
    deaf->setTouchEnabled(false);
    deaf->setKeypadEnabled(true);
    GCButton::create({kRedButton, {}}, {});
    player.waitFrames();

    GCTouchElement::RecoverTouch(deaf);
    GCTouchElement::DisabledAllButton();
    EXPECT_TRUE(grid->isTouchEnabled());
    EXPECT_FALSE(deaf->isKeypadEnabled());
    GCTouchElement::DisabledAllTouch(deaf);
    EXPECT_FALSE(grid->isTouchEnabled());

    GCTouchElement::RecoverAllButton();
    player.tap(kCentre);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(grid->isTouchEnabled());
    EXPECT_TRUE(deaf->isKeypadEnabled());

    GCTouchElement::RecoverAllTouch();
    GCTouchElement::RecoverTouch(button);
    player.tap(kCentre);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(grid->isTouchEnabled());
    EXPECT_FALSE(deaf->isTouchEnabled());
}

TEST_F(WidgetsTest, AButtonOfOnePictureSquashesWithItsTitle) {
    GCButton* button = putButton();
    button->SetButtonTitleWithFile(kRedButton);
    Label* title = Label::create("Play", "Arial", 14);
    button->SetButtonTitleWithLabel(title, {0, 2});
    button->SetButtonTitleWithLabel(nullptr);
    EXPECT_FALSE(player.seesPicture(kRedButton));
    EXPECT_TRUE(isNear(title->worldBoundingBox().centre(), kCentre + Point(0, 2)));
    const Rect atRest = player.find(kGreenButton).bounds;

    player.press(kCentre);
    EXPECT_NEAR(player.find(kGreenButton).bounds.size.height, atRest.size.height * 0.9, 0.01);
    EXPECT_FLOAT_EQ(player.find(kGreenButton).bounds.bottom(), atRest.bottom());
    EXPECT_FLOAT_EQ(title->scaleY(), 0.9f);
    player.moveTo(kCorner);
    EXPECT_EQ(title->scaleY(), 1);
    player.moveTo(kCentre);
    player.release();
    EXPECT_EQ(title->scaleY(), 1);

    button->SetButtonEnabled(false);
    player.tap(kCentre);
    EXPECT_EQ(player.find(kGreenButton).bounds, atRest);
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetsTest, AButtonOfTwoFramesSwapsThemAndLeavesItsTitleAlone) {
    TextureCache& textures = TextureCache::shared();
    textures.addFrame("rest", {textures.load(kGreenButton), {0, 0, 40, 20}});
    textures.addFrame("pressed", {textures.load(kRedButton), {0, 0, 40, 20}});
    GCButton* button = put(GCButton::CreateWithFrameFile("rest", "pressed", "", {}), kCentre);
    Label* title = Label::create("Play", "Arial", 14);
    button->SetButtonTitleWithLabel(title);

    player.press(kCentre);
    EXPECT_EQ(player.find(kRedButton).bounds.size, Size(40, 20));
    EXPECT_EQ(title->scaleY(), 1);
    EXPECT_TRUE(button->IsButtonObject(button->item()));
    EXPECT_FALSE(button->IsButtonObject(title));
}

TEST_F(WidgetsTest, AGridFillsAcrossItsDirectionFromTheTopLeft) {
    using enum ScrollView::Direction;
    const struct {
        ScrollView::Direction direction;
        Size view;
        Size content;
        Point lastCell;
    } cases[] = {
        {Vertical, {300, 150}, {300, 204}, {0, 2}},   {Vertical, {400, 250}, {400, 250}, {2, 1}},
        {Horizontal, {300, 150}, {318, 150}, {4, 0}}, {Vertical, {40, 40}, {40, 576}, {0, 8}},
        {Horizontal, {40, 40}, {566, 40}, {8, 0}},
    };
    for (const auto& each : cases) {
        GCSliderLayer* grid = putGrid(each.direction, each.view, 9);
        const Point first{100 + 10 + 25, 50 + each.view.height - 15 - 25};
        EXPECT_EQ(grid->container()->contentSize(), each.content);
        EXPECT_TRUE(isNear(centreOf(grid, 0), first));
        EXPECT_TRUE(isNear(centreOf(grid, 8), first + Point(each.lastCell.x, -each.lastCell.y) * 62));
        EXPECT_FALSE(grid->GetItemByIndex(-1) || grid->GetItemByIndex(9));
        grid->removeFromParent();
    }
}

TEST_F(WidgetsTest, ATapPicksFromTheGridAndADragOnlyScrolls) {
    GCSliderLayer* grid = putGrid(ScrollView::Direction::Vertical, {300, 150}, 14);
    grid->GetItemByIndex(2)->setEnabled(false);
    player.shot("grid");

    player.tap(centreOf(grid, 1));
    player.tap(centreOf(grid, 2));
    player.tap(centreOf(grid, 0) + Point(31, 0));
    player.tap(centreOf(grid, 8)); // clipped away below the view
    const Point start = centreOf(grid, 4);
    player.drag(start, start + Point(0, 80));
    player.tap(centreOf(grid, 8));
    EXPECT_THAT(picks, ElementsAre(1, 8));
}

TEST_F(WidgetsTest, AGridClearedUnderAFingerPicksNothing) {
    GCSliderLayer* grid = putGrid(ScrollView::Direction::Vertical, {300, 150}, 4);
    player.press(centreOf(grid, 1));
    grid->Clear();
    player.waitFrames(2);
    player.release();
    EXPECT_THAT(picks, testing::IsEmpty());
    EXPECT_THAT(grid->container()->children(), testing::IsEmpty());
}

TEST_F(WidgetsTest, TheMaskCutsThePictureAndComesBackAfterALostContext) {
    const std::string red = scratch.write("red.png", pngOf({200, 0, 0}, 16));
    GCClippingNode* node = put(GCClippingNode::create(red, "img_Avatar_Mask.png"), kCentre);
    EXPECT_EQ(node->contentSize(), Size(60, 60));
    const Point corner = kCentre + Point(29.3f, 29.3f);

    EXPECT_TRUE(isNear(player.colorAt(kCentre + Point(20, 0)), {200, 0, 0}));
    EXPECT_TRUE(isNear(player.colorAt(corner), Backdrop::kFelt));

    Director::shared().surfaceCreated(Player::kFrameWidth, Player::kFrameHeight, createApplication);
    node->setColor({166, 166, 166});
    node->setOpacity(128);
    EXPECT_TRUE(isNear(player.colorAt(kCentre), {75, 45, 30}));
    EXPECT_TRUE(isNear(player.colorAt(corner), Backdrop::kFelt));

    EXPECT_FALSE(GCClippingNode::create(scratch.write("broken.png", "no picture")));
    takeMissingAssets();
}

// A table shows five masked heads and more, so a head must cost no batch of its own.
TEST_F(WidgetsTest, MaskedHeadsShareTheBatchOfTheOtherPictures) {
    const std::string red = scratch.write("red.png", pngOf({200, 0, 0}, 120));
    const std::string blue = scratch.write("blue.png", pngOf({0, 0, 200}, 120));
    const auto drawnBatches = [this] {
        player.pixels();
        return Renderer::shared().lastFrame().batches;
    };
    put(Sprite::create(kGreenButton), {60, 60});
    const int alone = drawnBatches();

    for (int i = 0; i < 6; ++i)
        put(GCClippingNode::create(i % 2 ? red : blue, "img_Avatar_Mask.png"), {60.0f + 70 * i, 200});
    put(Sprite::create(kRedButton), {500, 60});
    EXPECT_EQ(drawnBatches(), alone);
    EXPECT_TRUE(isNear(player.colorAt({130, 200}), {200, 0, 0}));
    EXPECT_TRUE(isNear(player.colorAt({130 + 29.3f, 229.3f}), Backdrop::kFelt));
}

TEST_F(WidgetsTest, TheDigitLabelCutsAndAlignsOneSpriteForEachCharacter) {
    const std::string strip = scratch.write("digits.png", pngOf(kWhite, 300));
    const std::pair<GCLabelAtlasAlignment, float> firstCentres[] = {
        {kLabelAtlasLeft, -5}, {kLabelAtlasCentre, -5}, {kLabelAtlasRight, -15}};
    for (const auto& [alignment, firstCentre] : firstCentres) {
        GCLabelAtlas* label = GCLabelAtlas::CreateLabelAtlasWithFile(strip, {10, 12}, '+', alignment);
        label->SetLabelNum(12345, false);
        label->SetLabelNum(5, true);

        EXPECT_EQ(label->contentSize(), Size(20, 12));
        ASSERT_EQ(label->children().size(), 2u);
        const auto& five = dynamic_cast<const Sprite&>(*label->children()[1]);
        EXPECT_EQ(five.textureRect(), Rect(100, 0, 10, 12));
        EXPECT_EQ(five.position(), Point(firstCentre + 10, 0));

        label->SetLabelNum(0, true);
        EXPECT_EQ(label->text(), "0");
    }
}

} // namespace
