/*
 * Drives an AvatarControl on a test stage through simulated touches, downloads and local files,
 * and checks it by picture name, pixel colour, text and opacity. Each test puts avatars up with
 * putAvatar or createBlank, acts on them, then lets frames or time pass where the result is not
 * immediate. The count in stage->touches tells whether a touch fell through an avatar to the
 * stage. Head numbers are handed out by static calls, so the test of those clears them first.
 */
#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/State/CDataManager.h"
#include "Tests/Classes/AppFrame/StageTest.h"
#include "Tests/Support/Basic/OversizedFile.h"

#include <set>

using namespace engine;

namespace {

constexpr Color kRed{200, 0, 0};
constexpr Color kBlue{0, 0, 200};
constexpr char kWinnerMark[] = "img_GamePlay_WinnerIndicator.png";
constexpr char kLoserMark[] = "img_GamePlay_LoserIndicator.png";
constexpr char kAllInMark[] = "img_GamePlay_Guzhuyizhi.png";

class AvatarControlTest : public StageTest {
protected:
    // An avatar made without a callback still takes touches. The head number picks the default
    // picture, which stays until another one replaces it.
    AvatarControl* putAvatar(Point position = kCentre, int head = 0, Callback<AvatarControl> onTouch = {}) {
        return put(AvatarControl::create(AvatarControl::headPicture(head), "", std::move(onTouch), kAvatarMask),
                   position);
    }

    // Comparing picture names tells a default head from a loaded one without reading pixels.
    static std::string headOf(const AvatarControl* avatar) { return avatar->getavatarSprite()->picture(); }
};

TEST_F(AvatarControlTest, ATouchInsideCallsBackAtOnceAndIsSwallowed) {
    AvatarControl* touched = nullptr;
    AvatarControl* avatar = putAvatar(kCentre, 0, [&touched](AvatarControl* sender) { touched = sender; });
    putAvatar({100, 100});

    // The touch area is a square and not a circle: 32 to the right of the centre misses, while the
    // corner at 28 by 28, nearly 40 away from the centre, hits.
    player.tap(kCentre + Point(32, 0));
    EXPECT_FALSE(touched);
    player.press(kCentre - Point(28, 28));
    // Checked between press and release, because the callback belongs to the press.
    EXPECT_EQ(touched, avatar);
    player.release();
    player.tap({100, 100});
    // The one touch counted is the miss at 32. The second avatar has no callback, yet it swallows
    // its tap too.
    EXPECT_EQ(stage->touches, 1);
}

TEST_F(AvatarControlTest, ADownloadReachesEveryAvatarThatAskedForItAndFitsTheHead) {
    web.reply("/red.png", pngOf(kRed, 300));
    AvatarControl* first = putAvatar({100, 160});
    AvatarControl* second = putAvatar({200, 160});
    AvatarControl* movedOn = putAvatar({300, 160});
    for (AvatarControl* avatar : {first, second, movedOn}) avatar->setAvatarWithUrl("red.png");
    // An empty address with a new default head withdraws the earlier request. The red picture that
    // arrives later must not overwrite head 9.
    movedOn->setAvatarWithUrl("", AvatarControl::headPicture(9));
    // No frame has passed yet, so the default head is still up while the download runs.
    EXPECT_EQ(headOf(first), AvatarControl::headPicture(0));

    player.waitFrames(3);
    EXPECT_TRUE(isNear(player.colorAt({100, 160}), kRed));
    EXPECT_TRUE(isNear(player.colorAt({200, 160}), kRed));
    // The picture was made at 300 and is scaled to the 60 by 60 of the head.
    EXPECT_EQ(first->getavatarSprite()->contentSize(), Size(60, 60));
    EXPECT_EQ(headOf(movedOn), AvatarControl::headPicture(9));

    // No frames are awaited after this second request, so the picture must already be at hand from
    // the first download.
    movedOn->setAvatarWithUrl("red.png");
    movedOn->setGrey(true);
    // Grey darkens the red from 200 to 130, which is 65 percent.
    EXPECT_TRUE(isNear(player.colorAt({300, 160}), {130, 0, 0}));
}

TEST_F(AvatarControlTest, ADownloadThatWillNotDecodeLeavesTheDefaultHead) {
    const std::string whole = pngOf(kRed);
    // Keeps the 8 bytes of the PNG signature and the 12 bytes of the closing chunk. The data
    // starts and ends like a PNG but has no header or pixels in between, so it fails in the
    // decoder and not at a first look.
    web.reply("/bad.png", whole.substr(0, 8) + whole.substr(whole.size() - 12));
    AvatarControl* avatar = putAvatar();
    avatar->setAvatarWithUrl("bad.png");
    player.waitFrames(3);
    EXPECT_EQ(headOf(avatar), AvatarControl::headPicture(0));

    avatar->setAvatarWithUrl("bad.png", AvatarControl::headPicture(3));
    EXPECT_EQ(headOf(avatar), AvatarControl::headPicture(3));
    takeMissingAssets();
}

TEST_F(AvatarControlTest, AHeadLongerThanAnyDownloadIsNotReadThroughAndLeavesTheDefaultHead) {
    AvatarControl* avatar = putAvatar();
    // The file is given the bytes of a valid picture, so a default head afterwards cannot be put
    // down to content that does not decode.
    const OversizedFile vast(scratch.pathOf("vast.png"), pngOf(kRed));
    avatar->setAvatarWithFullPath(scratch.pathOf("vast.png"));
    EXPECT_TRUE(vast.isLeftUnread());
    EXPECT_EQ(headOf(avatar), AvatarControl::headPicture(0));
}

TEST_F(AvatarControlTest, LocalPicturesNeedNoCache) {
    AvatarControl* avatar = putAvatar();
    // Both rounds write to the same path. Blue in the second round shows that the file is read
    // again and not answered from a picture remembered under its name.
    for (const Color color : {kRed, kBlue}) {
        avatar->setAvatarWithFullPath(scratch.write("picked.png", pngOf(color)));
        // An empty path is ignored and leaves the picture just loaded in place.
        avatar->setAvatarWithFullPath("");
        EXPECT_TRUE(isNear(player.colorAt(kCentre), color));
    }

    // In a local game the address is taken as the name of a built-in picture, so the head changes
    // without a download or a wait.
    CDataManager::sharedDataManager()->m_bLocalGame = true;
    avatar->setAvatarWithUrl(AvatarControl::headPicture(5));
    EXPECT_EQ(headOf(avatar), AvatarControl::headPicture(5));
}

TEST_F(AvatarControlTest, ALongNicknameShrinksAndAShortOneGrowsBack) {
    AvatarControl* avatar = putAvatar();
    avatar->setNickName("A very long nickname indeed");
    // The label is found by its node name here, because its text is scaled down to a width of 50.
    EXPECT_NEAR(player.find("nickname").bounds.size.width, 50, 0.1);
    avatar->setNickName("Asha");
    avatar->setScoreStr("1.5K");
    // The scale has to be worked out afresh for each name. Otherwise the short one would keep the
    // shrink of the long one.
    EXPECT_EQ(player.find("Asha").node->scaleX(), 1);
    // The dollar sign is added by the control, and the score sits 36 below the centre of the
    // avatar.
    EXPECT_TRUE(isNear(player.find("$1.5K").bounds.centre(), kCentre - Point(0, 36)));

    // Updating before there is a coupon must do no harm. The 7 at the end must stand alone, not
    // added to the 3 or the 1200 before it.
    avatar->UpdateCoupon(3);
    avatar->AddCoupon(1200);
    avatar->DeleteCoupon();
    EXPECT_FALSE(player.sees("1200"));
    avatar->AddCoupon(7);
    EXPECT_TRUE(player.seesExactly("7"));
}

TEST_F(AvatarControlTest, MarksReplaceEachOtherAndTheWinAnimationPlaysThreeTimes) {
    AvatarControl* avatar = putAvatar();
    avatar->AddLosersp();
    avatar->AddWinsp(true);
    EXPECT_TRUE(player.seesPicture(kWinnerMark));
    EXPECT_FALSE(player.seesPicture(kLoserMark));

    avatar->AddLosersp();
    avatar->AddGZYZsp();
    EXPECT_FALSE(player.seesPicture(kWinnerMark));
    // Half a frame of 0.3 seconds, so that each sample below falls in the middle of a frame and
    // not on a change.
    player.wait(0.15);
    // Nine samples cover three rounds of three frames, from 0.15 to 2.55 seconds. The wait also
    // runs after the last one, so the loop ends at 2.85, past the 2.7 that the animation takes.
    for (int step = 0; step < 9; ++step, player.wait(0.3)) {
        EXPECT_TRUE(player.seesPicture(fmt::format("img_GamePlay_AniWin-{}.png", step % 3))) << step;
        // The mark is still there at step 6, at 1.95 seconds, and gone at step 7, at 2.25.
        EXPECT_EQ(bool(player.seesPicture(kAllInMark)), step < 7) << step;
    }
    EXPECT_FALSE(player.seesPicture("img_GamePlay_AniWin-0.png"));
}

TEST_F(AvatarControlTest, ABlankAvatarTakesEveryCallButShowsNothingAndLetsTouchesThrough) {
    AvatarControl* blank = put(AvatarControl::createBlank(), kCentre);
    blank->setVisible(true);
    blank->setNickName("Ravi");
    blank->setScoreStr("12.5K");
    blank->setAvatarWithUrl("", AvatarControl::headPicture(3));
    blank->AddWinsp();
    blank->AddLosersp();
    blank->AddGZYZsp();
    blank->AddCoupon(7);
    blank->runAction(action::moveTo(0.2f, {100, 100}));
    // Longer than the 0.2 seconds of the move, so the action has ended.
    player.wait(0.3);

    EXPECT_EQ(blank->position(), Point(100, 100)) << "It is on stage, so that what it runs comes to its end.";
    EXPECT_THAT(player.texts(), testing::IsEmpty());
    for (const std::string& picture :
         {AvatarControl::headPicture(3), std::string(kWinnerMark), std::string(kLoserMark)})
        EXPECT_FALSE(player.seesPicture(picture));
    // Tapped where the avatar now stands, so the touch has to pass through it to be counted.
    player.tap({100, 100});
    EXPECT_EQ(stage->touches, 1);
}

TEST_F(AvatarControlTest, EveryUserGetsAHeadOfTheirOwnWhileThereIsOne) {
    AvatarControl::RemoveAllHeadIndex(0);
    // The wish for 20 lies past the 14 heads and comes round to 20 - 14 = 6.
    EXPECT_EQ(AvatarControl::GetUniqueHeadIndex(42, 20), 6);
    std::set<int> heads{6};
    for (int user = 1; user < kBuiltInHeadCount; ++user) heads.insert(AvatarControl::GetUniqueHeadIndex(user, -1));
    EXPECT_EQ(heads.size(), 14u);
    // With each head taken, a further user shares one instead of being refused.
    EXPECT_TRUE(heads.contains(AvatarControl::GetUniqueHeadIndex(0, -1)));

    const int freed = AvatarControl::GetUniqueHeadIndex(5, -1);
    AvatarControl::RemoveHeadIndex(5);
    // Head 6 is held by user 42, so the wish falls back to the one free head. User 0 does not hold
    // on to it, which is why user 99 gets the same one next.
    EXPECT_EQ(AvatarControl::GetUniqueHeadIndex(0, 6), freed);
    EXPECT_EQ(AvatarControl::GetUniqueHeadIndex(99, -1), freed);

    // The argument names the user whose head is kept: 42 still has 6 without wishing for it.
    AvatarControl::RemoveAllHeadIndex(42);
    EXPECT_EQ(AvatarControl::GetUniqueHeadIndex(42, -1), 6);
}

TEST_F(AvatarControlTest, EveryHeadAndMarkHasItsPicture) {
    std::vector<AvatarControl*> avatars;
    for (int head = 0; head < kBuiltInHeadCount; ++head) {
        // Seven to a row, 80 apart, with rows 140 apart. Head 8 lands at 44 + 80 = 124 and 230 -
        // 140 = 90.
        AvatarControl* avatar = avatars.emplace_back(putAvatar({44 + head % 7 * 80, 230 - head / 7 * 140}, head));
        avatar->setNickName(fmt::format("Player {}", head));
        avatar->setScoreStr("12.5K");
    }
    avatars[0]->AddWinsp();
    avatars[1]->AddLosersp();
    avatars[2]->AddGZYZsp();
    avatars[3]->AddCoupon(25);
    avatars[4]->setGrey(true);
    avatars[5]->SetShadow(true);
    avatars[6]->setEnabled(false);
    player.shot("avatars");

    // A shadow fades the name as well, while a disabled avatar fades its picture and keeps the
    // name at full opacity.
    EXPECT_EQ(player.find("Player 5").opacity, 128);
    EXPECT_EQ(player.find(AvatarControl::headPicture(6)).opacity, 128);
    EXPECT_EQ(player.find("Player 6").opacity, 255);
}

} // namespace
