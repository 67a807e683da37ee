/*
 * These tests put card hands, the dealing animation, the chip pot and the seat pointer on a
 * simulated table and judge them by what a player sees, hears and sends. A test adds a widget to
 * the scene, calls it the way the table would, lets simulated time pass through `player`, and then
 * checks pictures, places, sounds, host calls and messages to the hall. Waits are often chosen to
 * end just before and just after the moment when something has to change. Calls recorded by the
 * table are handed over once by takeCalls, so its position in a test decides which steps it
 * covers.
 */
#include "Classes/Table/Animations/AniDealCard.h"
#include "Classes/Table/Animations/AniGameChips.h"
#include "Classes/Table/Animations/AniMySeatPointer.h"
#include "Classes/Table/Cards/HandCardVEZ.h"
#include "Classes/Table/Common/GameSound.h"
#include "Tests/Classes/Table/Widgets/TableWidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kBack[] = "img_card_spr-0.png";
constexpr char kFace[] = "img_card_spr-1.png";
constexpr char kSee[] = "bn_GamePlay_See_VEZ_s01.png";

// The result is unwrapped without a check, so only codes of real cards may be passed; -1, for
// example, yields nothing to unwrap.
CardValue card(int code) {
    return CardValue::of(code).value();
}

TEST(TableTypesTest, OnlyRealSeatsAndCardsCanBeMade) {
    // The low 32 bits of 1LL << 32 are zero, so narrowing the number before the range check would
    // let it in as seat 0.
    for (const std::int64_t number : {-1LL, 5LL, 255LL, 1LL << 32}) EXPECT_FALSE(LogicSeat::of(number)) << number;
    // Turning wraps round the five seats in both directions: 1 - 3 = -2 becomes 3, and 4 + 7 = 11
    // becomes 1.
    EXPECT_EQ(uiSeat(1).turnedBy(-3), uiSeat(3));
    EXPECT_EQ(uiSeat(4).turnedBy(7), uiSeat(1));

    int cards = 0;
    // Each bool adds 0 or 1. The suit is in the high half of the byte and the rank, 1 to 13, in
    // the low half, so 4 x 13 codes pass and the other 204 are refused.
    for (int code = 0; code < 256; ++code) cards += CardValue::of(code).has_value();
    EXPECT_EQ(cards, 52);
    EXPECT_FALSE(CardValue::of(-1));
    EXPECT_EQ(CardValue::of(0x712D), card(0x2D)) << "Only the low byte counts.";
}

class HandTest : public TableWidgetTest {
protected:
    HandCardVEZ* dealTo(int seat) {
        HandCardVEZ* hand = add(HandCardVEZ::create(table, uiSeat(seat)));
        for (int i = 0; i < 3; ++i) hand->AddCard(true, {}, false);
        return hand;
    }

    // The old cards must go first because AddCard adds to what is there: otherwise the three faces
    // would join the three backs. The values are in place before OnOpenCard, and `animate` chooses
    // whether it flips the cards.
    static void reveal(HandCardVEZ* hand, bool animate = false) {
        hand->RemoveAllCard();
        for (const int code : {0x01, 0x1C, 0x2A}) hand->AddCard(false, card(code), false);
        hand->OnOpenCard(animate);
    }

    static std::vector<float> xOfCards(const HandCardVEZ* hand) {
        std::vector<float> places;
        for (const GameCard* held : hand->cards()) places.push_back(held->position().x);
        return places;
    }

    // A call without a value is listed as "none", so it cannot be mistaken for "0" or "1", the
    // values the tests expect.
    std::vector<std::string> vibrations() {
        std::vector<std::string> values;
        for (const HostCall& call : host.calls("setphonevibrator")) values.push_back(call.value1.value_or("none"));
        return values;
    }
};

// The high half of the code picks the suit mark and the low half the rank. Up to rank 10 the large
// picture follows the suit (0x3A gives content-3); above it, it follows the rank less 7 (0x1B
// gives 11 - 7 = 4, 0x2D gives 13 - 7 = 6).
TEST_F(HandTest, ACardIsMadeOfItsSuitAndRank) {
    const struct {
        int code;
        const char* rank;
        Color color;
        const char* mark;
        const char* picture;
    } cases[] = {
        {0x01, "img_card_value-1.png", {154, 7, 23}, "img_card_color-0.png", "img_card_content-0.png"},
        {0x3A, "img_card_value-10.png", kBlack, "img_card_color-3.png", "img_card_content-3.png"},
        {0x1B, "img_card_value-11.png", kBlack, "img_card_color-1.png", "img_card_content-4.png"},
        {0x2D, "img_card_value-13.png", {154, 7, 23}, "img_card_color-2.png", "img_card_content-6.png"},
    };
    GameCard* shown = add(GameCard::CreateCard(true));
    shown->setPosition(kFelt);
    EXPECT_EQ(shown->children().size(), 1u);
    shown->ShowShadow(true);

    for (const auto& expected : cases) {
        shown->ShowCard(false, card(expected.code));
        EXPECT_EQ(player.find(expected.rank).color, expected.color) << expected.code;
        EXPECT_TRUE(player.seesPicture(expected.mark));
        EXPECT_TRUE(player.seesPicture(expected.picture));
        // Background, rank, mark, picture and shadow make five. The same card is shown four times
        // over, so a part that was added again instead of replaced would raise the count.
        EXPECT_EQ(shown->children().size(), 5u);
    }
    EXPECT_THAT(placeOf(kFace), IsAt(kFelt.x, kFelt.y));
    shown->ShowShadow(false);
    EXPECT_FALSE(player.seesPicture("img_card_shadow.png"));
}

TEST_F(HandTest, ARowSortsTwosAndAcesFirstAndGivesUpOneCardAtATime) {
    auto* row = add(make<GameCardManage>());
    // 0x03 goes in twice, so that the removal below shows that one matching card leaves and its
    // twin stays.
    for (const int code : {0x03, 0x0D, 0x01, 0x3D, 0x12, 0x03}) row->AddCard(false, card(code), true);
    EXPECT_TRUE(row->RemoveCard(card(0x03), false));
    EXPECT_FALSE(row->RemoveCard(card(0x04), false));

    std::vector<int> codes;
    for (const GameCard* held : row->cards()) codes.push_back(held->value().code());
    // After twos and aces the ranks fall, and between equal ranks the higher suit comes first:
    // 0x3D stands before 0x0D.
    EXPECT_THAT(codes, ElementsAre(0x12, 0x01, 0x3D, 0x0D, 0x03));
    EXPECT_EQ(row->children().size(), 5u);
}

TEST_F(HandTest, CardsSpreadAwayFromTheirAvatar) {
    HandCardVEZ* right = dealTo(1);
    HandCardVEZ* left = dealTo(3);
    EXPECT_THAT(xOfCards(right), ElementsAre(457, 463, 469));
    EXPECT_THAT(xOfCards(left), ElementsAre(99, 105, 111));
    reveal(right);
    // Face-down cards lie 6 apart and open ones 14. On the right the last card keeps its place at
    // 469, so the row grows to the left: 469 - 2 x 14 = 441.
    EXPECT_THAT(xOfCards(right), ElementsAre(441, 455, 469));

    EXPECT_THAT(xOfCards(dealTo(2)), ElementsAre(303, 317, 331));
    table->playing[kMyUISeat] = false;
    EXPECT_THAT(xOfCards(dealTo(2)), ElementsAre(276, 282, 288)) << "Someone else's, while I watch.";
}

TEST_F(HandTest, SeeAsksForMyCardsOnlyWhenICanPay) {
    HandCardVEZ* hand = dealTo(2);
    hand->ShowSeeBtn(true);
    table->enoughChips = false;
    // Without the chips the tap still reaches the host and sets the vibrator to "0", but sends no
    // request and leaves the button up for the second try.
    player.tap(kSee);
    EXPECT_THAT(hall.all<Tarrow::TarrowClientLookCard>(), IsEmpty());

    table->enoughChips = true;
    player.tap(kSee);
    EXPECT_EQ(hall.next<Tarrow::TarrowClientLookCard>().seatid(), BareTable::kMySeat);
    EXPECT_FALSE(player.seesPicture(kSee));
    EXPECT_THAT(host.events(), ElementsAre("onKanpai", "onKanpai"));
    EXPECT_THAT(vibrations(), ElementsAre("0", "0"));

    hand->ShowSeeBtn(true);
    hand->ResetHandCardInfo();
    EXPECT_FALSE(player.seesPicture(kSee)) << "No dead button is left for the next hand.";
}

TEST_F(HandTest, HandsFlippedTogetherMakeOneSound) {
    reveal(dealTo(0), true);
    player.wait(1.1);
    EXPECT_THAT(takeSounds(), IsEmpty()) << "The very first flip only starts the count.";

    reveal(dealTo(3), true);
    reveal(dealTo(4), true);
    EXPECT_THAT(takeSounds(), ElementsAre(kFlipCardsSound));
    player.wait(0.1);
    // A turning card is drawn narrower than it is, so part-way through the flip it is below its
    // resting width of 71 x 0.65 = 46.15.
    EXPECT_LT(player.find(kFace).bounds.size.width, 40);
    player.wait(0.2);
    EXPECT_NEAR(player.find(kFace).bounds.size.width, 71 * 0.65, 0.1);
}

TEST_F(HandTest, AShakeEndsWithTheCardsBackInTheirPlaces) {
    HandCardVEZ* hand = dealTo(2);
    hand->OnShakeCard(true);
    player.waitFrames(2);
    EXPECT_NE(xOfCards(hand)[0], 303);

    hand->OnShakeCard(false);
    player.wait(0.8);
    // Shaking moves the cards themselves, so stopping has to bring them back to exactly the places
    // they were dealt to.
    EXPECT_THAT(xOfCards(hand), ElementsAre(303, 317, 331));
    EXPECT_THAT(vibrations(), ElementsAre("1", "0"));
    EXPECT_THAT(takeSounds(), ElementsAre(kTimeWarningSound));
}

TEST_F(HandTest, ShownCardsTurnBackAndAreFoldedAfterTheLastDelayGiven) {
    HandCardVEZ* hand = dealTo(3);
    reveal(hand);
    hand->OnShowCardBack(2);
    player.wait(1.9);
    EXPECT_EQ(player.findAll(kFace).size(), 3u);
    player.wait(0.2);
    EXPECT_EQ(player.findAll(kBack).size(), 3u);
    EXPECT_FALSE(hand->isFaceUp());
    EXPECT_THAT(table->takeCalls(), ElementsAre("seen mark 3 true"));

    hand->OnGiveUpCard(1);
    player.wait(0.5);
    // The second call replaces the first delay. The first alone would fold at 1.0 s; 0.5 + 0.9 =
    // 1.4 s in, the cards still lie still, and by 1.6 s they are on their way.
    hand->OnGiveUpCard(1);
    player.wait(0.9);
    EXPECT_THAT(xOfCards(hand), ElementsAre(99, 105, 111));
    player.wait(0.2);
    EXPECT_GT(placeOf(kBack).x, 130);
    EXPECT_LT(player.find(kBack).opacity, 255);
    // The end of a hand stops the shaking, and must not leave a fold hanging in the air.
    hand->OnShakeCard(false);
    player.wait(0.2);
    EXPECT_THAT(hand->cards(), IsEmpty());
    EXPECT_THAT(takeSounds(), ElementsAre(kFoldSound));
}

TEST_F(HandTest, AFoldSparesCardsShownMeanwhileAndLeavesNothingBehind) {
    HandCardVEZ* hand = dealTo(3);
    const std::size_t children = hand->children().size();
    // The fold is under way when its cards are swapped for open ones. It must not remove the
    // newcomers when it ends, and the unchanged child count shows that no flying card stays
    // behind.
    hand->OnGiveUpCard(0);
    player.waitFrames(3);
    reveal(hand);
    player.wait(0.3);
    EXPECT_EQ(player.findAll(kFace).size(), 3u);
    EXPECT_EQ(hand->children().size(), children);
}

using DealTest = TableWidgetTest;

TEST_F(DealTest, GoesThreeTimesRoundUnderTheLockAndServesTheNextHandToo) {
    // The reference keeps the animation alive after it has left the scene, so that the same object
    // can deal again. Before each deal, set who plays, call InitDealCardInfo, and add it last,
    // since adding starts the deal.
    const Ref<AniDealCard> deal = AniDealCard::create(table);
    table->playing = {{false, true, false, true, false}};
    deal->InitDealCardInfo();
    add(deal.get());
    player.wait(0.7);
    EXPECT_EQ(table->lockCount, 1);
    player.wait(0.2);
    EXPECT_EQ(table->lockCount, 0);
    // Within a pass the seats are served from the higher number down. Two players times three
    // passes give six cards and as many sounds, and "dealt" comes last.
    EXPECT_THAT(table->takeCalls(), ElementsAre("card 3 pass 0", "card 1 pass 0", "card 3 pass 1", "card 1 pass 1",
                                                "card 3 pass 2", "card 1 pass 2", "dealt"));
    EXPECT_EQ(takeSounds(), std::vector<std::string>(6, kDealCardSound));
    EXPECT_FALSE(player.seesPicture(kBack));

    table->playing = {{false, false, true, false, false}};
    deal->InitDealCardInfo();
    add(deal.get());
    player.waitFrames(5);
    EXPECT_THAT(placeOf(kBack), IsAt(293.5, 174)) << "Half way to my own, larger cards.";
}

TEST_F(DealTest, WithNobodyToDealToItLeavesAtOnceAndCanBeAddedAgain) {
    const Ref<AniDealCard> deal = AniDealCard::create(table);
    table->playing = {};
    deal->InitDealCardInfo();
    add(deal.get());
    // No time has passed yet, so the animation has removed itself while being added. The list at
    // the end also shows that an empty deal never reports "dealt".
    EXPECT_EQ(deal->parent(), nullptr);
    EXPECT_EQ(table->lockCount, 0);

    table->playing[uiSeat(0)] = true;
    deal->InitDealCardInfo();
    add(deal.get());
    player.wait(1);
    EXPECT_THAT(table->takeCalls(), ElementsAre("card 0 pass 0", "card 0 pass 1", "card 0 pass 2", "dealt"));
}

class ChipsTest : public TableWidgetTest {
protected:
    void SetUp() override {
        TableWidgetTest::SetUp();
        pot = add(AniGameChips::create(table));
    }

    // The cast is unchecked and relies on the pot having nothing but sprites as children. They are
    // listed in child order, which is how the split is compared.
    std::vector<std::string> chips() const {
        std::vector<std::string> files;
        for (const Node* chip : pot->children()) files.push_back(static_cast<const Sprite*>(chip)->picture());
        return files;
    }

    AniGameChips* pot = nullptr;
};

// Each step takes the largest chip that still fits: 1234 leaves 234 after 1000, 34 after two 100s,
// 9 after 25, 4 after 5, then two 2s. Zero and negative amounts give no chips. A huge amount stops
// at the cap for one value, and the rest is not made up in smaller chips.
TEST_F(ChipsTest, AnAmountIsSplitIntoTheLargestChips) {
    const std::pair<std::int64_t, std::vector<int>> cases[] = {
        {0, {}},
        {-7, {}},
        {3, {2, 1}},
        {1234, {1000, 100, 100, 25, 5, 2, 2}},
        {1'188'960, {1000000, 100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 250, 100, 100, 10}},
        {70, {50, 20}},
        {5'000'000'000'000, std::vector<int>(AniGameChips::kMostChipsOfOneValue, 1000000)},
    };
    for (const auto& [amount, values] : cases) {
        std::vector<std::string> expected;
        for (const int value : values) expected.push_back(fmt::format("img_Chip_Chip{}.png", value));
        // Bets pile up in the pot, so it is emptied before the next amount.
        pot->ClearChips();
        pot->ShowBetChip(logicSeat(0), amount, false);
        EXPECT_EQ(chips(), expected) << amount;
    }
    // No chip is worth 3, and the answer is the 1 chip, not the nearest lower one, 2.
    EXPECT_EQ(getChipFile(3), "img_Chip_Chip1.png");
}

TEST_F(ChipsTest, ABetFliesIntoThePotAndThePotToTheWinnersInTurn) {
    pot->ShowBetChip(logicSeat(0), 1234, true);
    for (const Node* chip : pot->children()) EXPECT_THAT(chip->position(), IsAt(67, 147));
    player.wait(0.2);
    for (const Node* chip : pot->children()) EXPECT_TRUE(Rect(209, 162, 150, 40).contains(chip->position()));

    // The copied references keep the chips alive after they leave the pot, so their last positions
    // can still be read.
    const std::vector<Ref<Node>> heap = pot->children();
    pot->WinnerGetPoolChip({logicSeat(2), logicSeat(4)});
    player.wait(0.7);
    EXPECT_EQ(chips().size(), 7u);
    player.wait(0.2);
    EXPECT_THAT(chips(), IsEmpty());
    for (std::size_t i = 0; i < heap.size(); ++i) {
        // Chips go to the winners by turns, so the seven split into four and three. Winners are
        // given as logical seats but checked on screen: 2 and 4 appear at UI seats 0 and 2.
        EXPECT_TRUE(table->GetAvatarArea(uiSeat(i % 2 == 0 ? 0 : 2))->contains(heap[i]->position())) << i;
    }
    EXPECT_THAT(takeSounds(), ElementsAre(kCollectPotSound));
}

using SeatPointerTest = TableWidgetTest;

TEST_F(SeatPointerTest, ShowsOnceForEachTimeThatISitDown) {
    constexpr char kPointer[] = "img_MySeat_Pointer.png";
    AniMySeatPointer* pointer = add(AniMySeatPointer::create(table));
    pointer->OnPlay();
    EXPECT_THAT(placeOf(kPointer), IsAt(242, 130));
    player.wait(0.5);
    EXPECT_THAT(placeOf(kPointer), IsAt(242, 140));
    pointer->OnPlay();
    player.wait(1.6);
    // The pointer has run its course, and asking again in the same sitting brings nothing. Only
    // after standing up, OnStop and a new seat does OnPlay show it again.
    pointer->OnPlay();
    EXPECT_FALSE(player.seesPicture(kPointer));

    standUp();
    pointer->OnStop();
    pointer->OnPlay();
    EXPECT_FALSE(player.seesPicture(kPointer));
    player.wait(1);
    data.m_MyUserInfo.m_iSeatID = BareTable::kMySeat;
    pointer->OnPlay();
    EXPECT_TRUE(player.seesPicture(kPointer));
}

} // namespace
