/*
 * Shows one seat's hand and moves it between its states. Layout has two steps: chooseSpread
 * derives start, step and scale from the seat and m_bFaceUp, and placeCards applies the stored
 * result. The base class calls ResetAllCardPosition after a card is added or removed, so m_bFaceUp
 * must be right before that happens. Turning back and folding run later through the scheduler,
 * while opening and shaking start at once.
 */
#include "Classes/Table/Cards/HandCardVEZ.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Helpers/GetTime.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Table/Animations/AniGiveUpCard.h"
#include "Classes/Table/Common/GameSound.h"
#include "Classes/Table/Common/SeatPlaces.h"

using namespace engine;

namespace {

constexpr FoolButton kSeeButton{"ZaraZorUduzi/bn_GamePlay_See_VEZ_s01.png", {318, 90}};
constexpr int kSeeButtonZOrder = 20;
constexpr int kFoldZOrder = 100;

constexpr float kLargeScale = 0.65f;
constexpr float kLargeStep = 14;
constexpr float kSmallScale = 0.39f;
constexpr float kSmallStep = 6;

constexpr float kFlipSeconds = 0.2f;
constexpr float kEdgeOnDegrees = -90;
constexpr std::uint32_t kFlipSoundGapMs = 1000;
constexpr int kShakeTag = 1;

// Hands that are shown together make one sound between them.
void playFlipSound() {
    static std::uint32_t s_lastFlip = GetTime();
    const std::uint32_t now = GetTime();
    // Unsigned subtraction stays right when the counter wraps: from 4294967290 to 5 it gives 11.
    if (now - s_lastFlip <= kFlipSoundGapMs) return;
    s_lastFlip = now;
    PlayGameSound(kFlipCardsSound);
}

// The offsets 3, -6, 6, -6 and 3 add up to 0, so each round of 0.24 seconds ends where it began,
// and repeating it does not make the cards drift. A pause of half a second follows.
ActionPtr shaking() {
    using namespace action;
    return repeatForever(sequence(moveBy(0.03f, {3, 0}), moveBy(0.06f, {-6, 0}), moveBy(0.06f, {6, 0}),
                                  moveBy(0.06f, {-6, 0}), moveBy(0.03f, {3, 0}), delay(0.5f)));
}

} // namespace

HandCardVEZ* HandCardVEZ::create(TableGameDelegate* table, UISeat seat) {
    return make<HandCardVEZ>(table, seat);
}

void HandCardVEZ::onEnter() {
    GameCardManage::onEnter();
    m_pSeeButton = addTo(*this, GCButton::create(kSeeButton, {this, &HandCardVEZ::OnClickSeeBtn}), kSeeButtonZOrder);
    // ShowSeeBtn may have been called before the button existed; the flag has kept the wish.
    m_pSeeButton->setVisible(m_bSeeShown);
}

void HandCardVEZ::onExit() {
    GameCardManage::onExit();
    // Cleared before the reset, because ShowSeeBtn uses the pointer whenever it is set.
    m_pSeeButton = nullptr;
    ResetHandCardInfo();
}

void HandCardVEZ::ResetHandCardInfo() {
    m_bFaceUp = false;
    ShowSeeBtn(false);
}

void HandCardVEZ::ResetAllCardPosition() {
    m_spread = chooseSpread();
    placeCards();
}

HandCardVEZ::Spread HandCardVEZ::chooseSpread() const {
    // This spread does not depend on m_bFaceUp, so opening my hand here changes neither its size
    // nor its place.
    if (m_seat == kMyUISeat && m_pTable->JudgeInGamingForMe())
        return {kMyHandPlace.position(), kLargeStep, kLargeScale};

    Spread spread{kHandPlaces[m_seat], m_bFaceUp ? kLargeStep : kSmallStep, m_bFaceUp ? kLargeScale : kSmallScale};
    // The seat's place is that of the card nearest the avatar, which is the last one here, so the
    // row starts further left: three cards at a step of 6 start 12 to the left. The size becomes a
    // float before 1 is taken off, since an empty row would otherwise wrap around.
    if (isOnTheRight(m_seat)) spread.first.x -= spread.step * (static_cast<float>(cards().size()) - 1);
    return spread;
}

// Works from the stored spread alone, so it can put shaken cards back without choosing size and
// start anew.
void HandCardVEZ::placeCards() {
    Point place = m_spread.first;
    int z = 0;
    for (GameCard* card : cards()) {
        card->setPosition(place);
        card->setScale(m_spread.scale);
        card->setZOrder(++z);
        place.x += m_spread.step;
    }
}

void HandCardVEZ::ShowSeeBtn(bool show) {
    m_bSeeShown = show;
    if (m_pSeeButton) m_pSeeButton->setVisible(show);
}

void HandCardVEZ::OnClickSeeBtn() {
    if (!m_bSeeShown) return;
    countEvent("onKanpai");
    // The shaking stops on the tap, even if the checks below then keep the request from being
    // sent.
    OnShakeCard(false);

    const std::optional<LogicSeat> mySeat = myLogicSeat();
    if (!mySeat || !m_pTable->JudgeHaveEnoughChips(0)) return;
    // Hidden before the request goes out, so that another tap ends at the first check.
    ShowSeeBtn(false);
    NetworkMsgSender::sharedNetworkMsgSender()->LookCard_DodAdaRur(mySeat->number());
}

void HandCardVEZ::OnOpenCard(bool animate) {
    // The flag is set before the layout, which reads it to pick the large spread.
    if (std::exchange(m_bFaceUp, true)) return;
    ResetAllCardPosition();
    if (!animate) return;

    playFlipSound();
    for (GameCard* card : cards()) {
        // A frame is drawn before the action's first step, and must not give the face away.
        card->setFlipAngle(kEdgeOnDegrees);
        card->runAction(action::flip(kFlipSeconds, kEdgeOnDegrees, 0));
    }
}

void HandCardVEZ::OnShowCardBack(float delay) {
    unschedule(&HandCardVEZ::OnSchDelayShowCardBack);
    scheduleOnce(&HandCardVEZ::OnSchDelayShowCardBack, delay);
}

void HandCardVEZ::OnSchDelayShowCardBack() {
    const std::size_t count = cards().size();
    RemoveAllCard();
    // Must precede the adding: each AddCard lays out the row, and would otherwise use the spread
    // of an open hand.
    m_bFaceUp = false;
    while (cards().size() < count) AddCard(true, {}, false);
    m_pTable->OnShowMingPic(true, m_seat);
}

void HandCardVEZ::OnGiveUpCard(float delay) {
    unschedule(&HandCardVEZ::OnSchDelayGiveUpCard);
    scheduleOnce(&HandCardVEZ::OnSchDelayGiveUpCard, delay);
}

void HandCardVEZ::OnSchDelayGiveUpCard() {
    AniGiveUpCard* fold = AniGiveUpCard::create(this);
    fold->InitGiveUpCard(cards());
    addChild(fold, kFoldZOrder);
    PlayGameSound(kFoldSound);
}

// Starting while already shaking first stops the old action, so two never add up on one card. The
// cards must be put back because the moves are relative, and one that is cut short leaves its
// offset behind.
void HandCardVEZ::OnShakeCard(bool shake) {
    // Only the shaking stops, and the cards go back to their places: a flip or a fold under way runs to its end.
    if (std::exchange(m_bShaking, shake)) {
        for (GameCard* card : cards()) card->stopAction(kShakeTag);
        placeCards();
    }
    DeviceBridge::sharedDevice()->getStringByKey3("setphonevibrator", shake ? "1" : "0", "");
    if (!shake) return;

    PlayGameSound(kTimeWarningSound);
    for (GameCard* card : cards()) card->runAction(shaking(), kShakeTag);
}
