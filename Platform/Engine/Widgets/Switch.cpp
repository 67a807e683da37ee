/*
 * Keeps the switch's state in a flag and shows it through the thumb, which a drag moves while the
 * flag waits for the release. The touch handlers move the thumb and settle the flag, and drawing
 * divides the track by the thumb's position, so the pictures follow both a drag and the slide
 * home. Resting places, drag limits and the seam all derive from the content size, which is the
 * mask's.
 */
#include "Platform/Engine/Widgets/Switch.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextureCache.h"
#include "Platform/Engine/Nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDragThreshold = 4;
constexpr float kSlideSeconds = 0.12f;

} // namespace

Switch* Switch::create(const Pictures& pictures, Callback onChange) {
    return make<Switch>(pictures, std::move(onChange));
}

Switch::Switch(const Pictures& pictures, Callback onChange)
    : m_mask(TextureCache::shared().load(pictures.mask)), m_onPicture(TextureCache::shared().load(pictures.on)),
      m_offPicture(TextureCache::shared().load(pictures.off)), m_thumb(Sprite::create()),
      m_onChange(std::move(onChange)) {
    placeByCentre();
    setContentSize(m_mask ? m_mask->size() : Size());
    m_thumb->setPicture(pictures.thumb);
    addChild(m_thumb);
    // Has to follow setContentSize, since the thumb is placed by the content size.
    setOn(false);
}

void Switch::setOn(bool on) {
    m_isOn = on;
    m_thumb->stopAllActions();
    m_thumb->setPosition(thumbPlace(on));
}

// The thumb rests in the middle of the track's round end.
Point Switch::thumbPlace(bool on) const {
    // A track of 100 by 40 has an inset of 20, so the thumb rests at x 20 when off and 80 when on,
    // at height 20.
    const Size track = contentSize();
    const float inset = std::min(track.width, track.height) / 2;
    return {on ? track.width - inset : inset, track.height / 2};
}

void Switch::slideThumbHome() {
    m_thumb->stopAllActions();
    m_thumb->runAction(action::moveTo(kSlideSeconds, thumbPlace(m_isOn)));
}

bool Switch::onTouchBegan(const Touch& touch) {
    m_isDragged = false;
    return wantsTouch(touch);
}

void Switch::onTouchMoved(const Touch& touch) {
    const float travel = toNodeSpace(touch.location).x - toNodeSpace(touch.start).x;
    // Once past the threshold the touch stays a drag, so bringing the finger back to its start
    // does not turn it into a tap.
    m_isDragged = m_isDragged || std::abs(travel) >= kDragThreshold;
    if (!m_isDragged) return;

    const Point home = thumbPlace(m_isOn);
    m_thumb->stopAllActions();
    // Travel counts from the resting place, not from where the thumb is now. On the 100 by 40
    // track, 70 to the right from off would be 90 and is held at 80.
    m_thumb->setPosition({std::clamp(home.x + travel, thumbPlace(false).x, thumbPlace(true).x), home.y});
}

void Switch::onTouchEnded(const Touch& touch) {
    const bool wasOn = m_isOn;
    if (m_isDragged) {
        // Exactly in the middle counts as off.
        m_isOn = m_thumb->position().x > contentSize().width / 2;
    } else if (wantsTouch(touch)) {
        m_isOn = !m_isOn;
    }
    slideThumbHome();
    // Comes last, so the callback sees the new state and may call setOn, which stops the slide
    // just started.
    if (m_isOn != wasOn && m_onChange) m_onChange(this);
}

void Switch::onTouchCancelled(const Touch&) {
    // The flag has not changed during the drag, so the thumb returns to the side it came from.
    slideThumbHome();
}

void Switch::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_mask) return;
    // The seam runs from end to end while the thumb covers its shorter way, so that at rest only one picture shows.
    const float way = thumbPlace(true).x - thumbPlace(false).x;
    // With resting places at 20 and 80, a thumb at 35 gives 0.25, and the "on" picture fills the
    // left quarter. A track no wider than it is high leaves no way to divide by, so the state
    // decides.
    const float seam = way > 0 ? (m_thumb->position().x - thumbPlace(false).x) / way : static_cast<float>(m_isOn);
    drawTrack(renderer, toWorld, m_onPicture, 0, seam);
    drawTrack(renderer, toWorld, m_offPicture, seam, 1);
}

void Switch::drawTrack(Renderer& renderer, const Transform& toWorld, Texture* picture, float left, float right) {
    if (!picture || right <= left) return;
    ShaderProgram& program = ShaderProgram::mask();
    const Renderer::Sampler samplers[] = {{program.uniformLocation("u_texture"), picture},
                                          {program.uniformLocation("u_mask"), m_mask}};
    const Size track = contentSize();
    // Bounds and source use the same fractions, so a picture stays still and is uncovered rather
    // than pushed along.
    renderer.drawWith(program, samplers, toWorld,
                      {.bounds = {left * track.width, 0, (right - left) * track.width, track.height},
                       .source = {left, 0, right - left, 1},
                       .tint = {color(), opacity()}});
}

std::optional<Appearance> Switch::describe() const {
    // Goes by the flag, so during a drag it still names the picture of the old state.
    const Texture* picture = m_isOn ? m_onPicture : m_offPicture;
    if (!picture) return std::nullopt;
    return Appearance{
        .content = picture->name(), .bounds = {{}, contentSize()}, .opacity = opacity(), .color = color()};
}

} // namespace engine
