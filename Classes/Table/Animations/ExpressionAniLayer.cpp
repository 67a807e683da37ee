/*
 * Plays one expression at a time. OnPlayAni resets the layer, stores the id and the repeats and
 * lets the icon fly; OnCallMoveEnd replaces the icon with the first frame and schedules update,
 * which changes frames until the repeats are used up and OnResetAni clears everything. The id is 0
 * while nothing plays, so targetPlace and filmOf may be used only between a successful OnPlayAni
 * and the next reset.
 */
#include "Classes/Table/Animations/ExpressionAniLayer.h"

#include "Classes/AppFrame/Helpers/GetTime.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Common/GameSound.h"
#include "Classes/Table/Common/SeatPlaces.h"
#include "Classes/Table/Gifts/BuiltInCatalogue.h"

#include <fmt/format.h>

using namespace engine;

namespace {

struct Film {
    std::uint32_t frameMillis;
    int frames;
    Point offset = {}; // from the target's seat
};

// By expression id, from 1.
constexpr Film kFilms[] = {
    {200, 12, {-10, 0}}, {150, 24, {-10, 0}}, {200, 7},  {200, 14}, {200, 20},
    {200, 16, {6, 0}},   {200, 12},           {200, 11}, {200, 10}, {200, 3},
    {100, 18, {16, 6}},  {150, 17, {-12, 0}}, {200, 12}, {200, 12},
};

constexpr float kFlightSeconds = 0.5f;

// One clock for all seats, so expressions that play at the same time wait for each other.
std::uint32_t lastFrameTime = 0;

const Film& filmOf(int expressionID) {
    // Expression 3 reads kFilms[2]. The id is not checked here; OnPlayAni turns away those outside
    // the table.
    return kFilms[expressionID - 1];
}

} // namespace

ExpressionAniLayer* ExpressionAniLayer::create(UISeat target) {
    return make<ExpressionAniLayer>(target);
}

void ExpressionAniLayer::OnPlayAni(UISeat thrower, int expressionID, int repeats) {
    OnResetAni();
    if (expressionID < 1 || expressionID > std::ssize(kFilms)) return;

    m_iExpressionID = expressionID;
    m_iRepeats = repeats;
    // An expression thrown at one's own seat has no way to fly, so its animation starts at once.
    if (thrower == m_seat) return OnCallMoveEnd();

    showSprite(expressionIconOf(expressionID), kSeatAnchors[thrower]);
    m_pSprite->runAction(
        action::sequence(action::moveTo(kFlightSeconds, targetPlace()), action::call([this] { OnCallMoveEnd(); })));
}

void ExpressionAniLayer::OnCallMoveEnd() {
    schedule(&ExpressionAniLayer::update);
    showSprite(framePicture(), targetPlace());
    PlayGameSound(fmt::format("exprVoice/expression-{}.mp3", m_iExpressionID));
}

void ExpressionAniLayer::update() {
    const Film& film = filmOf(m_iExpressionID);
    const std::uint32_t now = GetTime();
    if (now - lastFrameTime < film.frameMillis) return;
    lastFrameTime = now;

    // A film of 7 frames shows numbers 0 to 6, and the tick that finds 7 starts again at 0 or
    // ends, so the last frame also stands for its full time. Repeats of 2 play the film twice; 1
    // and 0 both play it once.
    if (m_iFrame >= film.frames) {
        // Must return here, since the reset drops the sprite that the lines below use.
        if (m_iRepeats <= 1) return OnResetAni();
        --m_iRepeats;
        m_iFrame = 0;
    }
    m_pSprite->setPicture(framePicture());
    ++m_iFrame;
}

void ExpressionAniLayer::OnResetAni() {
    unschedule(&ExpressionAniLayer::update);
    removeChild(std::exchange(m_pSprite, nullptr));
    m_iExpressionID = m_iFrame = m_iRepeats = 0;
}

void ExpressionAniLayer::onExit() {
    GCGameLayer::onExit();
    OnResetAni();
}

void ExpressionAniLayer::showSprite(const std::string& file, Point position) {
    removeChild(m_pSprite);
    m_pSprite = addTo(*this, makeSprite({file}));
    m_pSprite->setPosition(position);
}

Point ExpressionAniLayer::targetPlace() const {
    return kSeatAnchors[m_seat] + filmOf(m_iExpressionID).offset;
}

std::string ExpressionAniLayer::framePicture() const {
    return fmt::format("expression/expression_{}-{}.png", m_iExpressionID, m_iFrame);
}
