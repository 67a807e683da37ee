// The gift panel, its catalogues and the thrown expressions, at the real table.
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Table/Animations/ExpressionAniLayer.h"
#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Classes/Table/Gifts/GiftLayer.h"
#include "Platform/Engine/Services/Files.h"
#include "Tests/Classes/Table/Screen/ScriptedTableTest.h"
#include "Tests/Support/Basic/LeftTemporaries.h"
#include "Tests/Support/Basic/OversizedFile.h"
#include "Tests/Support/LocalHallTest.h"

using namespace GameServer;
using engine::Files;
using engine::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kPanel[] = "img_giftlayer_bg.png";
constexpr char kCard[] = "img_giftdetail_bg.png";
constexpr char kCardCloseButton[] = "bn_Sure2BuyGift_Cancel_s01.png";
constexpr char kGiftTile[] = "img_giftlayer_giftlist_bg.png";
constexpr char kExpressionTile[] = "img_giftlayer_exprlist_bg.png";
// Marks the tile of the gift that is on show at my seat.
constexpr char kUsedMark[] = "img_giftlayer_usedmark.png";
constexpr char kSpinner[] = "img_loading_frame_spr-1.png";
constexpr char kMissingChips[] = "You don't have sufficient amount to play. Buy chips?";
constexpr char kGiftPath[] = "/ylgift/newgift";
constexpr char kExpressionPath[] = "/ylgift/animation";
// A tap here closes the open panel, but does nothing while a gift's card lies over it.
constexpr Point kBesideThePanel{10, 10};

constexpr int kLamp = 1;      // 58888 chips
constexpr int kSunflower = 3; // 19999
constexpr int kTwister = 5;   // 9999
constexpr int kTurkey = 32;   // the first of the festival gifts
constexpr int kRose = 64;     // 200, the first of the others
constexpr int kTomato = 3;
// Alike in their lower 32 bits.
constexpr uint64_t kFirstIndex = 0x1'0000'0007;
// The upper half alone tells these indices apart. Code that kept 32 bits would see 7 for all
// three, and use, mark or sell the wrong gift.
constexpr uint64_t kSecondIndex = 0x2'0000'0007;
constexpr uint64_t kThirdIndex = 0x3'0000'0007;

// Opens the gift panel from a seat and plays the hall's and the web server's part. Catalogues come
// from the web and are cached in the data folder, while owned gifts and throws come from the hall.
// Replies and cache files that a test needs have to be in place before the panel opens.
class GiftsTest : public ScriptedTableTest {
protected:
    // The seat whose gift place is tapped becomes the receiver: the left one is Ravi, the right
    // one Lata, the bottom one myself.
    void openPanel(UISeat seat = kLeft) {
        player.tap(kGiftPlaces[seat]);
        player.wait(0.3);
    }

    void closePanel() {
        player.tap(kBesideThePanel);
        player.waitUntilGone(kPanel);
    }

    size_t count(std::string_view name) const { return player.findAll(name).size(); }
    // Empty when the file does not exist, which the tests use to wait for the first save.
    std::optional<std::string> cache(const char* file) const { return Files::shared().read(dataFolder() + file); }

    // One gift in somebody's possession. The index names this very piece and the ID its kind, so
    // two of a kind differ in their index. Method 0 is a gift bought for oneself and 1 one from
    // another player; 0 days left means that it has expired.
    struct Owned {
        uint64_t index;
        int giftID;
        int method;
        int daysLeft;
    };

    // Answers the question for a player's gifts. The answer carries the owner's ID, and the panel
    // takes it only if that is me.
    void listGifts(int seat, const std::vector<Owned>& gifts) {
        QueryUserNewGiftsResponse response;
        response.set_userid(idOf(seat));
        for (const Owned& owned : gifts) {
            UserNewGiftInfo& gift = *response.add_gifts();
            gift.set_giftindex(owned.index);
            gift.set_giftid(owned.giftID);
            gift.set_buytime(kStartTime);
            gift.set_buymethod(owned.method);
            gift.set_leftvaliddays(owned.daysLeft);
        }
        play(Command::QueryUserNewGiftsResponse, response);
    }

    // The hall's word that a throw took place, as every player at the table gets it, the thrower
    // included.
    void reportThrow(int from, int to, int expressionID) {
        SendAnimationEmotionResponse thrown;
        thrown.set_result(RESULT_SUCCESS);
        thrown.set_useridfrom(idOf(from));
        thrown.set_useridto(idOf(to));
        thrown.set_emotionid(expressionID);
        play(Command::SendAnimationEmotionResponse, thrown);
    }

    // The flying icon or the frame of an animation; empty when nothing plays.
    static std::string playing() {
        // An expression's picture is a direct child of its layer, which sets it apart from the
        // same icon in the gift panel.
        for (const engine::Appearance& shown : engine::Director::shared().describeFrame()) {
            if (dynamic_cast<const ExpressionAniLayer*>(shown.node->parent())) return shown.content;
        }
        return {};
    }

    // Every picture that plays from now on, in order.
    std::vector<std::string> watchToTheEnd() {
        std::vector<std::string> pictures;
        player.waitUntil([&] {
            const std::string picture = playing();
            // A picture that stays for several looks counts once, but one that returns after
            // another counts again, so repeated runs of an animation add up. The watch ends at the
            // first look that finds nothing, so the animation has to be under way when it begins.
            if (!picture.empty() && (pictures.empty() || pictures.back() != picture)) pictures.push_back(picture);
            return picture.empty();
        });
        return pictures;
    }
};

TEST_F(GiftsTest, TabsAndCategoriesChooseWhatIsListed) {
    enter();
    openPanel();
    player.shot("gifts-01-all");
    EXPECT_TRUE(player.seesPicture(giftPictureOf(kLamp)));
    EXPECT_TRUE(player.seesExactly("58888"));
    // The y axis points upwards, so these drags push the list up towards its end. Gift 82 is in
    // the last part of it.
    for (int i = 0; i < 8; ++i) player.drag({300, 40}, {300, 250});
    player.wait(1);
    EXPECT_TRUE(player.seesPicture(giftPictureOf(82)));
    EXPECT_FALSE(player.seesPicture(kCard)) << "A drag is no tap.";

    player.tap("Festival");
    player.shot("gifts-02-festival");
    // Gift 31 is the last before the festival gifts and 32 the first of them, which checks the
    // edge of the category from both sides.
    EXPECT_FALSE(player.seesPicture(giftPictureOf(kTurkey - 1)));
    EXPECT_TRUE(player.seesPicture(giftPictureOf(kTurkey)));

    player.tap("Expression");
    player.wait(0.3);
    player.shot("gifts-03-expressions");
    EXPECT_EQ(count(kExpressionTile), 12u);
    EXPECT_EQ(count(kGiftTile), 0u);
    EXPECT_FALSE(player.sees("Festival"));
    EXPECT_EQ(player.find("Expression").color, engine::kWhite);
    EXPECT_NEAR(player.find("img_giftlayer_title_select_bg.png").bounds.centre().x, 281, 0.1);

    closePanel();
    openPanel();
    // The panel was closed on the expressions; neither the tab nor the category is carried over.
    EXPECT_TRUE(player.seesPicture(giftPictureOf(kLamp))) << "Each showing starts with all the gifts.";
    player.tap("bn_PopupWindows_Close_s01.png");
    player.waitUntilGone(kPanel);
}

TEST_F(GiftsTest, AGiftIsBoughtForOneOrForEverybody) {
    enter();
    openPanel();
    player.tap(giftPictureOf(kTwister));
    player.shot("gifts-04-offer");
    EXPECT_TRUE(player.seesExactly("Twister"));
    EXPECT_TRUE(player.seesExactly("1 days"));
    EXPECT_NEAR(player.find("Give To: ").bounds.right(), player.find("Ravi").bounds.left(), 1);

    // This tap would close the panel and the next one would ask for my gifts, but both land on the
    // card. That is why the purchase is the one command found below.
    player.tap(kBesideThePanel);
    player.tap("My Gift");
    player.wait(0.3);
    player.tap("Buy gift");
    EXPECT_THAT(hall.commands(), ElementsAre(Command::BuyNewGiftRequest)) << "The card shields the panel.";
    const auto single = hall.next<BuyNewGiftRequest>();
    EXPECT_EQ(std::tuple(single.useridfrom(), single.useridto(), single.giftid(), single.buymethod()),
              std::tuple(idOf(kMe), idOf(kRavi), kTwister, 1));
    player.waitUntilGone(kPanel);

    GamerServerTotalScoreChanged change;
    change.set_userid(idOf(kMe));
    change.set_totalscorechanged(0);
    // Five times 9999 is 49995, exactly the price of a Twister for each of the five players. Chips
    // that just suffice have to be accepted.
    change.set_totalscoreafterchanged(5 * 9999);
    change.set_reason(SCORE_REASON_0);
    hall.send(Command::TotalScoreChanged, change);
    openPanel(kBottom);
    player.tap(giftPictureOf(kTwister));
    player.tap("Buy gift to all");
    std::vector<std::pair<uint64_t, int>> purchases;
    for (const auto& request : hall.all<BuyNewGiftRequest>())
        purchases.emplace_back(request.useridto(), request.buymethod());
    using testing::Pair;
    EXPECT_THAT(purchases, ElementsAre(Pair(idOf(kRavi), 1), Pair(idOf(kMeera), 1), Pair(idOf(kDev), 1),
                                       Pair(idOf(kLata), 1), Pair(idOf(kMe), 0)));
}

TEST_F(GiftsTest, ALongNameStaysOnTheCardBesideItsCaption) {
    // Thirty-two characters, wide enough that the caption has to move to the left to make room for
    // the name.
    const std::string longest = "Alexandrina Montgomery-Whitfield";
    enter();
    data.m_mapMyTableUserInfo[kRavi].m_strNickName = longest;
    openPanel();
    player.tap(giftPictureOf(kTwister));
    player.shot("gifts-10-long-name");
    const engine::Rect name = player.find(longest).bounds;
    EXPECT_NEAR(player.find("Give To: ").bounds.right(), name.left(), 1);
    EXPECT_GT(player.find("Give To: ").bounds.left(), player.find(kCard).bounds.left());
    // The caption and the name stay together, and the pair has to fit between the card's left edge
    // and its close button.
    EXPECT_LT(name.right(), player.find(kCardCloseButton).bounds.left());
}

TEST_F(GiftsTest, ADoubleTapIsPaidForOnce) {
    enter();
    openPanel();
    player.tap(giftPictureOf(kTwister));
    player.tap("Buy gift");
    // No time passes between the taps, so the second one comes while the card and the panel are
    // still on their way out. It must not send a second purchase.
    player.tap("Buy gift");
    player.waitUntilGone(kPanel);

    openPanel();
    player.tap("Expression");
    // The place is kept from before the first tap, so the second goes to the same spot whatever
    // the first has done to the tile.
    const engine::Appearance tomato = player.find(expressionIconOf(kTomato));
    player.tap(tomato);
    player.tap(tomato);
    player.waitUntilGone(kPanel);
    EXPECT_THAT(hall.commands(), ElementsAre(Command::BuyNewGiftRequest, Command::SendAnimationEmotionRequest));
}

TEST_F(GiftsTest, TooFewChipsRaiseTheQuestionInstead) {
    // Five times the last price is 4 in 32 bits.
    web.reply(kGiftPath, R"([{"giftid":1,"price":50001},{"giftid":3,"price":10001},{"giftid":5,"price":858993460}])");
    enter();
    openPanel();
    // One case for a single purchase and two for the whole table. For five players the Sunflower
    // costs 5 × 10001 = 50005 and the Twister 5 × 858993460 = 4294967300, which is 2^32 + 4 and
    // needs a sum in 64 bits.
    for (const auto& [gift, button] :
         {std::pair{kLamp, "Buy gift"}, {kSunflower, "Buy gift to all"}, {kTwister, "Buy gift to all"}}) {
        SCOPED_TRACE(gift);
        player.tap(giftPictureOf(gift));
        player.tap(button);
        player.wait(0.5);
        EXPECT_TRUE(player.sees(kMissingChips));
        EXPECT_FALSE(player.seesPicture(kCard));
        player.tap("bn_Confirmation_Cancel_s01.png");
        // The question has to be gone before the next round, or that round would find the old one
        // and pass without raising its own.
        player.waitUntilGone(kMissingChips);
    }
    EXPECT_THAT(hall.commands(), IsEmpty());
}

TEST_F(GiftsTest, MyGiftsAreShownAndSoldByTheirWholeIndex) {
    enter();
    openPanel();
    player.tap("My Gift");
    EXPECT_EQ(hall.next<QueryUserNewGiftsRequest>().userid(), idOf(kMe));
    // An answer about Ravi must not fill my list: the spinner stays and no tile appears until my
    // own answer is there.
    listGifts(kRavi, {{1, kRose, 0, 3}});
    player.wait(0.3);
    player.shot("gifts-05-loading");
    EXPECT_TRUE(player.seesPicture(kSpinner));
    EXPECT_EQ(count(kGiftTile), 0u);

    const std::vector<Owned> mine{
        {kFirstIndex, kSunflower, 0, 3}, {kSecondIndex, kTwister, 1, 1}, {9, 83, 0, 3}, {kThirdIndex, kLamp, 0, 0}};
    listGifts(kMe, mine);
    EXPECT_FALSE(player.seesPicture(kSpinner));
    // Four gifts were listed and three are shown, because the catalogue has no gift 83.
    EXPECT_EQ(count(kGiftTile), 3u);

    // The word stands on the tile of a gift with method 1, and the Twister is the one such gift
    // here.
    player.tap("Give");
    player.shot("gifts-06-owned");
    // The same gifts in reverse order move the Twister to another row. The card must go on meaning
    // the gift it was opened for and not the row, as the index in the request then shows.
    listGifts(kMe, {mine.rbegin(), mine.rend()}); // under the open card
    player.tap("Use");
    const auto use = hall.next<UseNewGiftRequest>();
    EXPECT_EQ(std::pair(use.giftindex(), use.giftid()), std::pair(kSecondIndex, kTwister));

    UseNewGiftResponse used;
    used.set_result(RESULT_SUCCESS);
    used.set_userid(idOf(kMe));
    used.set_giftindex(kSecondIndex);
    used.set_giftid(kTwister);
    play(Command::UseNewGiftResponse, used);
    player.shot("gifts-07-mine");
    // All three tiles agree in the lower half of their index, so a comparison in 32 bits would
    // mark each of them.
    ASSERT_EQ(count(kUsedMark), 1u);
    // The mark and the word share their parent, so they are on the same tile.
    EXPECT_EQ(player.find(kUsedMark).node->parent(), player.find("Give").node->parent());
    player.tap("Give");
    player.tap("Use");
    EXPECT_THAT(hall.commands(), IsEmpty()) << "It is on show already.";

    // The rows of the categories lie 44 points apart, counted down from 231. They are tapped by
    // place because the last one has no name to look for.
    player.tap({136, 231 - 44}); // "Expired"
    player.tap({136, 231 - 88}); // a row without a name
    // The expired gift alone is listed, and the tap on the nameless row has not changed the
    // choice.
    EXPECT_EQ(count(kGiftTile), 1u);
    player.tap(giftPictureOf(kLamp));
    player.shot("gifts-08-expired");
    // The offer for the expired Lamp: three tenths of its price, 58888 × 0.3 = 17666.4, without
    // the fraction.
    EXPECT_TRUE(player.seesExactly("17666"));
    player.tap("Sell expried gifts");
    EXPECT_EQ(hall.next<SellNewGiftRequest>().giftindex(), kThirdIndex);

    SellNewGiftResponse sold;
    sold.set_result(RESULT_SUCCESS);
    sold.set_userid(idOf(kMe));
    sold.set_giftindex(kThirdIndex);
    sold.set_giftid(kLamp);
    play(Command::SellNewGiftResponse, sold);
    EXPECT_EQ(count(kGiftTile), 0u);
    player.tap("All");
    EXPECT_EQ(count(kGiftTile), 2u);
}

TEST_F(GiftsTest, EachCatalogueIsFetchedOnceAndCached) {
    web.reply(kGiftPath,
              R"([{"giftid":64,"price":250,"validday":2,"discount":40},{"giftid":83,"price":1},{"giftid":1}])");
    web.reply(kExpressionPath, R"([{"id":3,"price":8},{"id":13,"price":8}])");
    // Holding the reply back lets the panel open on the built-in catalogue, which has the Twister.
    // The reply then removes that gift while its card is open.
    web.hold(kGiftPath);
    enter();
    openPanel();
    player.tap(giftPictureOf(kTwister));
    web.release(kGiftPath);
    player.waitFor("250");
    // A line holds ID, price, days and discount. Gift 83 is left out as unknown, and the numbers
    // missing from gift 1 are saved as 0.
    EXPECT_EQ(cache("gift.conf"), "64=250=2=40\n1=0=0=0\n");

    player.tap("Buy gift");
    EXPECT_EQ(hall.next<BuyNewGiftRequest>().giftid(), kTwister) << "The open card outlives its entry.";
    player.waitUntilGone(kPanel);

    openPanel();
    player.tap("Others");
    EXPECT_EQ(count(kGiftTile), 1u);
    player.tap("Expression");
    player.wait(0.3);
    // Of the two expressions in the reply, 3 is known and 13 is not.
    EXPECT_EQ(count(kExpressionTile), 1u);
    EXPECT_EQ(cache("expression.conf"), "3=8\n");

    postNotification(NOTIFICATION_GOTO_MAINMENU);
    enter();
    openPanel();
    EXPECT_TRUE(player.seesExactly("250")) << "The next table starts from the cache.";
    player.tap("Expression");
    player.wait(0.3);
    // The expressions were shown at two tables and the gifts opened three times, yet each was
    // fetched once: a good reply holds beyond the table that asked for it.
    EXPECT_EQ(web.requestsFor(kExpressionPath).size(), 1u);
    ASSERT_EQ(web.requestsFor(kGiftPath).size(), 1u);
    EXPECT_EQ(web.requestsFor(kGiftPath)[0].headers["Content-Type"], "application/x-www-form-urlencoded");
}

TEST_F(GiftsTest, BadCacheLinesAreDroppedAndBadRepliesChangeNothing) {
    // Two lines are good. The first may end in a carriage return and lack the discount, and the
    // last may lack its line end. The others fail for too few fields, an ID of 0, a negative price
    // or number of days, an unknown gift, or no numbers at all.
    const std::string gifts = "12=300=7\r\n\n3=300\n0=300=7=0\n5=-1=7=0\n6=300=-1=0\n83=1=1=1\nrubbish\n64=20=1=50";
    // Only the first line counts: the second has no price, the third a negative one, and there is
    // no expression 13.
    const std::string expressions = "2=5\n3\n4=-1\n13=5\n";
    Files::write(dataFolder() + "gift.conf", gifts);
    Files::write(dataFolder() + "expression.conf", expressions);
    enter();

    // A failed status with a body that would parse, then bodies that are no JSON, no list, or
    // lists without a usable entry. Each must leave both the shown lists and the files as they
    // were.
    const std::vector<WebReply> replies{
        {"[]", 500},        {"<html>"}, {"null"}, {"{}"},
        {R"({"error":1})"}, {"[null]"}, {"[1]"},  {R"([{"giftid":1,"id":1,"price":"free"}])"}};
    for (const WebReply& reply : replies) {
        SCOPED_TRACE(reply.body);
        web.reply(kGiftPath, reply.body, reply.status);
        web.reply(kExpressionPath, reply.body, reply.status);
        openPanel();
        EXPECT_EQ(count(kGiftTile), 2u);
        player.tap("Expression");
        player.wait(0.3);
        EXPECT_EQ(count(kExpressionTile), 1u);
        closePanel();
    }
    // A bad reply does not count as fetched, so each opening of the panel asks again.
    EXPECT_EQ(web.requestsFor(kGiftPath).size(), replies.size());
    EXPECT_EQ(cache("gift.conf"), gifts);
    EXPECT_EQ(cache("expression.conf"), expressions);

    openPanel();
    // The price picks out gift 12, the line with three fields, and the card shows the seven days
    // that were read from it.
    player.tap("300");
    EXPECT_TRUE(player.seesExactly("Minion 4"));
    EXPECT_TRUE(player.seesExactly("7 days"));
    player.tap(kCardCloseButton);
    EXPECT_FALSE(player.seesPicture(kCard));
}

TEST_F(GiftsTest, ACacheFarLongerThanAnyCatalogueIsDamagedAndIsKept) {
    const std::string path = dataFolder() + "gift.conf";
    const OversizedFile vast(path, "64=20=1=50\n");
    // The server fails as well, so no fresh catalogue can hide what became of the file.
    web.reply(kGiftPath, "[]", 500);
    enter();
    openPanel();
    // Not even the good line in the file is taken over.
    EXPECT_EQ(count(kGiftTile), 0u);
    EXPECT_EQ(std::filesystem::file_size(path), OversizedFile::kSize);
}

TEST_F(GiftsTest, WhatSavesOfTheCachesThatDiedLeftGoesAtTheirReadOnceItIsAnHourOld) {
    // Put there before the table opens, because reading the caches is what clears such files away.
    // Those that are too young, or are no such leftovers, have to stay.
    const LeftTemporaries left(dataFolder(), {"gift.conf", "expression.conf"});
    enter();
    openPanel();
    EXPECT_THAT(left.deadThatStayed(), IsEmpty());
    EXPECT_THAT(left.keptThatWent(), IsEmpty());
}

TEST_F(GiftsTest, ACatalogueMayArriveAfterTheTableHasGone) {
    web.reply(kGiftPath, R"([{"giftid":64,"price":250}])");
    web.hold(kGiftPath);
    enter();
    openPanel();
    // The connection goes while the request is still open, so the reply finds neither panel nor
    // table. It must not touch them, but still has to reach the cache.
    hall.cut();
    player.waitUntilGone(kTableBackground);
    web.release(kGiftPath);
    player.waitUntil([&] { return cache("gift.conf").has_value(); });
}

TEST_F(GiftsTest, MyThrowFliesAtOnceAndPlaysOnce) {
    enter();
    openPanel(kRight);
    player.tap("Expression");
    // Drops the sounds made so far, so that the later check sees those of the throw alone.
    takeSounds();
    player.tap(expressionIconOf(kTomato));
    const auto request = hall.next<SendAnimationEmotionRequest>();
    EXPECT_EQ(std::tuple(request.useridfrom(), request.useridto(), request.emotionid()),
              std::tuple(idOf(kMe), idOf(kLata), kTomato));

    player.waitUntilGone(kPanel);
    // No answer from the hall has come yet: the icon starts from my seat on the strength of the
    // tap.
    EXPECT_TRUE(showsAt(kBottom, expressionIconOf(kTomato)));
    player.waitFor("expression_3-3.png");
    player.shot("gifts-09-tomato");
    EXPECT_EQ(player.find("expression_3-3.png").bounds.centre(), kSeatAnchors[kRight]);
    EXPECT_THAT(takeSounds(), ElementsAre("expression-3.mp3"));

    // The hall reports my throw back to me while it still plays. A second start would show the
    // icon flying again among the remaining pictures.
    reportThrow(kMe, kLata, kTomato);
    EXPECT_THAT(watchToTheEnd(), testing::Not(Contains(expressionIconOf(kTomato))));
}

TEST_F(GiftsTest, EveryExpressionPlaysAllItsFrames) {
    // The number of pictures of each expression, in the order of their IDs. One more is expected
    // on the way from seat to seat, the icon that flies: 12 + 1 = 13 for the first.
    constexpr size_t kFrames[] = {12, 24, 7, 14, 20, 16, 12, 11, 10, 3, 18, 17};
    enter();
    for (int id = 1; id <= 12; ++id) {
        reportThrow(kRavi, kDev, id);
        EXPECT_EQ(watchToTheEnd().size(), 1 + kFrames[id - 1]) << id;
    }
    for (const int unknown : {0, 13, -1}) {
        reportThrow(kRavi, kDev, unknown);
        EXPECT_EQ(playing(), "");
    }

    reportThrow(kRavi, kDev, kTomato);
    reportThrow(kDev, kDev, 11);
    // Dev throws at himself, so there is no flight and the first frame is there at once, at his
    // own seat.
    EXPECT_EQ(playing(), "expression/expression_11-0.png") << "It cuts the first one short, and has no way to fly.";
    EXPECT_EQ(player.find(playing()).bounds.centre(), kSeatAnchors[kTopRight] + Point(16, 6));
    // Runs the animation out, so that the layer shown next is the one that playing finds.
    watchToTheEnd();

    show(ExpressionAniLayer::create(kLeft))->OnPlayAni(kLeft, 10, 2);
    // Expression 10 has three frames. Two runs give six pictures, and with the same seat at both
    // ends no icon flies.
    EXPECT_EQ(watchToTheEnd().size(), 6u);
}

using LocalHallGiftsTest = LocalHallTest;

// Here the panels talk to a hall that keeps accounts, so chips and horns on the screen can be
// compared with what it has booked.
TEST_F(LocalHallGiftsTest, GiftsAndHornsCostWhatTheHallCharges) {
    options.computerPlayers = 0; // no hand starts, so only the shop moves my chips
    logInAsGuest();
    player.wait(1);
    player.tap("bn_mainmenu_rightui-0.png");
    player.waitFor(kTableBackground);
    player.wait(1);
    const int horns = me().horns;
    EXPECT_TRUE(player.seesExactly(std::to_string(horns)));

    player.tap(kGiftPlaces[kBottom]);
    player.wait(0.3);
    player.tap("Others");
    player.tap(giftPictureOf(kRose));
    player.tap("Buy gift");
    player.waitUntilGone(kPanel);

    player.tap(kGiftPlaces[kBottom]);
    player.tap("My Gift");
    // The tile of the gift just bought for myself, captioned for method 0 as a gift from others is
    // captioned "Give".
    player.tap("Auto buy");
    player.tap("Use");
    // The mark appears once the hall has confirmed the use, so the wait covers the whole way there
    // and back.
    player.waitFor(kUsedMark);
    player.tap(kBesideThePanel);
    player.waitUntilGone(kPanel);
    EXPECT_TRUE(showsAt(kBottom, giftPictureOf(kRose)));

    player.tap("bn_GamePlay_XiaolabaTexas_s01.png");
    player.tap("img_Xiaolaba_InputBackground.png");
    player.type("Roses for all");
    player.tap("Send");
    // The guest's name is not known to the test, so the line is recognised from the colon on.
    player.waitFor(":Roses for all");
    EXPECT_TRUE(player.seesExactly(std::to_string(horns - 1)));
    // The amount at my seat has to agree with the hall's own count after the purchase and the
    // horn.
    EXPECT_EQ(chipsAt(kBottom), fmt::format("${}", me().chips));
}

} // namespace
