/*
 * Shows the pointer above my seat under the control of one flag, m_bArmed. OnPlay needs it set,
 * Hide clears it, whether called by the timer or directly, and OnStop sets it again for the next
 * seat.
 */
#include "Classes/Table/Animations/AniMySeatPointer.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Common/SeatPlaces.h"

using namespace engine;

namespace {

constexpr FoolImage kPointer{"img_MySeat_Pointer.png"};
constexpr int kPointerZOrder = 100;
constexpr Point kAboveSeat{0, 40};
constexpr float kBobHeight = 10;
constexpr float kBobSeconds = 0.5f;
constexpr float kShownSeconds = 2;

} // namespace

AniMySeatPointer* AniMySeatPointer::create(TableSeatsDelegate* table) {
    return make<AniMySeatPointer>(table);
}

void AniMySeatPointer::OnPlay() {
    using namespace action;
    const std::optional<LogicSeat> mySeat = myLogicSeat();
    if (!mySeat || !m_bArmed) return;

    if (!m_pPointer) m_pPointer = addTo(*this, makeSprite(kPointer), kPointerZOrder);
    m_pPointer->setPosition(kSeatAnchors[m_pTable->GetUISeatFromLogic(*mySeat)] + kAboveSeat);
    m_pPointer->setVisible(true);
    // An earlier bob has to end first, or both would move the pointer at once.
    m_pPointer->stopAllActions();
    m_pPointer->runAction(
        repeatForever(sequence(moveBy(kBobSeconds, {0, kBobHeight}), moveBy(kBobSeconds, {0, -kBobHeight}))));
    // A second OnPlay within the two seconds adds another timer here; the first to fire calls
    // Hide, which stops the other.
    runAction(sequence(delay(kShownSeconds), call([this] { Hide(); })));
}

void AniMySeatPointer::Hide() {
    // A waiting call would disarm the pointer for my next seat.
    stopAllActions();
    m_bArmed = false;
    if (!m_pPointer) return;
    m_pPointer->stopAllActions();
    m_pPointer->setVisible(false);
}

void AniMySeatPointer::OnStop() {
    Hide();
    // Has to follow Hide, which clears the flag.
    m_bArmed = true;
}
