#include "Platform/Engine/Widgets/EditBox.h"
#include "Tests/Classes/AppFrame/StageTest.h"

using namespace engine;

namespace {

using LayoutTest = StageTest;

TEST_F(LayoutTest, EveryRowLandsOnTheSamePlaceUnlessItHasValuesOfItsOwn) {
    constexpr FoolControl kDerived{{142, 80}, {71, 240}};
    constexpr auto kGiven = FoolImage("", {1, 1}).otherPositions({{0, 0}, {0, 0}, {0, 0}, {240, 160}});

    for (resType = 0; resType < kResolutionCount; ++resType) {
        EXPECT_TRUE(isNear(kDerived.centredRect().origin, {0, 200}, 0.01f)) << resType;
        EXPECT_FLOAT_EQ(kDerived.size().width, 142) << resType;
    }
    resType = 3;
    EXPECT_EQ(kGiven.position(), kCentre);
    resType = kMainRow;
    EXPECT_EQ(kGiven.position(), Point(1, 1));
}

TEST_F(LayoutTest, RecordsBecomeWorkingElementsAtTheirPlaces) {
    constexpr FoolText kTitle{"Friends", {255, 238, 247}, 18, {284, 279}};
    constexpr FoolButton kButton{"bn_Confirmation_OK_s01.png", {100, 50}};
    constexpr FoolEdit kSearch{"input user id", kBlack, "img_RoundCornerBackground.png", {189, 26}, {335, 245}};
    MenuItem* pressed = nullptr;

    stage->addChild(makeLabel(kTitle));
    const Menu* button = addTo(*stage, makeButton(kButton, [&pressed](MenuItem* sender) { pressed = sender; }));
    const EditBox* search = addTo(*stage, makeEditBox(kSearch));

    EXPECT_TRUE(isNear(player.find("Friends").bounds.centre(), {284, 279}));
    EXPECT_EQ(player.find("Friends").color, kTitle.color);
    player.tap({100, 50});
    EXPECT_EQ(pressed, itemOf(*button));

    EXPECT_TRUE(player.sees("input user id"));
    player.tap({335 + 90, 245});
    player.type("42");
    EXPECT_EQ(search->text(), "42");
    EXPECT_EQ(player.find("42").color, kBlack);
}

TEST_F(LayoutTest, AMissingPictureLeavesAGapAndNoNull) {
    EXPECT_EQ(makeSprite({"absent.png", kCentre})->position(), kCentre);
    EXPECT_EQ(makeNineSlice({"absent.png"}, {30, 20})->contentSize(), Size(30, 20));
    EXPECT_THAT(takeMissingAssets(), testing::ElementsAre("absent.png"));
}

TEST_F(LayoutTest, AButtonRaisedAboveAPopupIsAskedBeforeIt) {
    int presses = 0;
    auto* popup = addTo(*stage, make<Backdrop>());
    Menu* button = addTo(*popup, makeButton({"bn_Confirmation_OK_s01.png", kCentre}, [&presses] { ++presses; }));

    takeTouches(*popup, kDialogTouchPriority);
    player.tap(kCentre);
    raiseAbove(*popup, {nullptr, button});
    player.tap(kCentre);

    EXPECT_EQ(popup->touches, 1);
    EXPECT_EQ(presses, 1);
}

} // namespace
