/*
 * Builds the box as it enters the stage, from the placing and the chips stored beforehand.
 * Placings 1 to 3 get a title and a timer that drops chip pictures one by one and then writes the
 * amount won. Any other placing gets a message with the number set into a gap in its text. The OK
 * button is deaf while the chips drop, and leaving the stage clears the stored result.
 */
#include "Classes/Table/Tournament/TournamentResultLayer.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Table/Common/SeatPlaces.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Color kCream{255, 244, 220};
constexpr Color kGold{255, 220, 0};

constexpr FoolImage kBackground{"resultLayer/img_tr_bg.png", {284, 160}};
constexpr FoolButton kOkButton{"resultLayer/bn_tr_ok.png", {284, 97}};
constexpr FoolText kOk{"OK", kWhite, 16};
constexpr Point kOkOffset{0, 1};

constexpr FoolImage kTitleBackground{"resultLayer/img_tr_title_bg.png", {284, 250}};
constexpr FoolText kTitle{"", kWhite, 20, {284, 236}, {170, 26}};
constexpr std::array kPodiumTitles{"Sit and Go 1st", "Sit and Go 2nd", "Sit and Go 3rd"};

constexpr FoolImage kChipsStart = layoutPoint({234, 190});
constexpr FoolImage kChipsEnd = layoutPoint({234, 160});
// These two are placed by their left ends.
constexpr FoolText kChipsCaption{"Chip:", kCream, 16, {290, 176}};
constexpr FoolText kChipsWon{"", kGold, 26, {290, 150}};
// The amount is anchored at x = 290, so however long it is, it ends at x = 414 at the latest.
constexpr float kChipsWonWidth = 124;
constexpr int kChipPictures = 4;
constexpr float kChipGapSeconds = 0.05f;
constexpr float kChipDropSeconds = 0.1f;

// The run of spaces in the first line leaves the room for the placing, which is a label of its own
// in another colour.
constexpr FoolText kTryAgain{"You rank     in the\nSit and Go\nJust try again", kCream, 22, {284, 178}};
constexpr FoolText kPlacing{"", kGold, 22};
// These two must match the first line of kTryAgain on either side of the gap, since gapIn()
// measures them to find it.
constexpr char kBeforeGap[] = "You rank";
constexpr char kAfterGap[] = "in the";
constexpr float kPlacingWidth = 24;

constexpr int kTouchPriority = -129;
constexpr int kContentZOrder = 1;
constexpr int kOverContentZOrder = 2;
constexpr int kFirstChipZOrder = 10;

// The middle of the gap in the message's first line.
Point gapIn(const Label& message) {
    // The lines are centred, so the gap's middle lies half the difference of the two texts from
    // the message's middle. With 80 before, a gap of 30 and 50 after, the line is 160 wide and the
    // gap's middle is at 95, which is 15 right of the centre: (80 - 50) / 2.
    const Size before = makeLabel(kTryAgain, kBeforeGap)->contentSize();
    const Size after = makeLabel(kTryAgain, kAfterGap)->contentSize();
    return message.position() +
           Point((before.width - after.width) / 2, (message.contentSize().height - before.height) / 2);
}

Label* leftAligned(Label* label) {
    label->setAnchor({0, 0.5f});
    return label;
}

} // namespace

TournamentResultLayer* TournamentResultLayer::create(TableGameDelegate* table) {
    return make<TournamentResultLayer>(table);
}

void TournamentResultLayer::InitTournamentResultInfo(int placing, std::int64_t chipsWon) {
    m_iPlacing = placing;
    m_llChipsWon = chipsWon;
}

void TournamentResultLayer::onEnter() {
    GCGameLayer::onEnter();
    takeTouches(*this, kTouchPriority);
    addChild(makeDimLayer());
    addChild(makeSprite(kBackground));

    GCButton* ok =
        addTo(*this, GCButton::create(kOkButton, {this, &TournamentResultLayer::OnClickBtn}), kContentZOrder);
    ok->SetButtonTitleWithLabel(makeLabel(kOk), kOkOffset);
    // The layer claims each touch it is offered, so the button has to come before it to get its
    // press.
    raiseAbove(*this, *ok);

    // This range also guards the index into kPodiumTitles in showPodium(). A placing of 0, the
    // value before any result is set, goes to the other branch.
    if (m_iPlacing >= 1 && m_iPlacing <= static_cast<int>(kPodiumTitles.size())) {
        showPodium();
    } else {
        showTryAgain();
    }
}

void TournamentResultLayer::onExit() {
    GCGameLayer::onExit();
    // A box that is added again needs a new InitTournamentResultInfo() first.
    m_iPlacing = 0;
    m_llChipsWon = 0;
    m_iAnimationStep = 0;
}

void TournamentResultLayer::showPodium() {
    addChild(makeSprite(kTitleBackground), kContentZOrder);
    addChild(makeLabel(kTitle, kPodiumTitles[static_cast<std::size_t>(m_iPlacing - 1)]), kOverContentZOrder);
    schedule(&TournamentResultLayer::updateFrame, kChipGapSeconds);
}

void TournamentResultLayer::showTryAgain() {
    const Label* message = addTo(*this, makeLabel(kTryAgain), kContentZOrder);
    Label* placing = addTo(*this, makeLabel(kPlacing, std::to_string(m_iPlacing)), kOverContentZOrder);
    placing->setPosition(gapIn(*message));
    shrinkToWidth(*placing, kPlacingWidth);
}

void TournamentResultLayer::updateFrame() {
    const std::string picture = fmt::format("resultLayer/img_tr_ani_chip-{}.png", m_iAnimationStep);
    // Each later picture lies one step lower in the z-order, 10 down to 7, so the first stays in
    // front, and all four stay above the box's texts.
    Sprite* chips = addTo(*this, makeSprite({picture}), kFirstChipZOrder - m_iAnimationStep);
    chips->setPosition(kChipsStart.position());
    chips->runAction(action::moveTo(kChipDropSeconds, kChipsEnd.position()));
    // The fourth tick raises the step from 3 to 4 and goes on to stop the timer and show the
    // amount.
    if (++m_iAnimationStep < kChipPictures) return;

    unschedule(&TournamentResultLayer::updateFrame);
    addChild(leftAligned(makeLabel(kChipsCaption)), kContentZOrder);
    Label* won = addTo(*this, leftAligned(makeLabel(kChipsWon, std::to_string(m_llChipsWon))), kContentZOrder);
    shrinkToWidth(*won, kChipsWonWidth);
}

void TournamentResultLayer::OnClickBtn() {
    // The box can't be closed before the amount is shown. After showTryAgain() no timer runs, so
    // there the button works at once.
    if (isScheduled(&TournamentResultLayer::updateFrame)) return;
    removeFromParent();
    m_pTable->ReleaseMainMsgLock();
}
