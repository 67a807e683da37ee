/*
 * Moves a container under the finger and lets it glide on after release. A touch records finger
 * samples and becomes a drag past a threshold; letting go turns the samples into a velocity and
 * schedules glide(), which runs until both axes rest. The arithmetic is done on ScrollAxis values
 * that axes() builds afresh from the container's position and m_velocity, so results must be
 * written back to both. Every change of offset made here passes through moveContent(), which tells
 * the subclass and then the delegate.
 */
#include "Platform/Engine/Widgets/ScrollView.h"

#include "Platform/Engine/Widgets/Reach.h"
#include "Platform/Engine/Widgets/ScrollAxis.h"

#include <algorithm>

namespace engine {

namespace {

using namespace std::chrono_literals;

// 7/160 of an inch, at about 160 points to the inch.
constexpr float kDragThreshold = 7;
// The finger's speed is taken over this last stretch, so one that pauses before it lifts throws nothing.
constexpr Duration kTrailLength = 100ms;
// Events that arrive in a burst say nothing about speed.
constexpr Duration kShortestTrail = 8ms;
// In points a second, like the speed below.
constexpr float kHighestSpeed = 2500;
// A touch that stops a faster glide than this is not a tap on whatever was passing.
constexpr float kCatchingSpeed = 120;

} // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = make<ScrollView>();
    view->initWithViewSize(viewSize, container);
    return view;
}

// The container is made at once and setContainer() refuses null, so the other methods use
// m_container unchecked. Touches are not swallowed, so that buttons inside can receive them too.
ScrollView::ScrollView() {
    setContainer(Layer::create());
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    setViewSize(viewSize);
    if (container) {
        setContainer(container);
    } else {
        m_container->setContentSize(viewSize);
    }
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    if (m_container) removeChild(m_container);
    m_container = container;
    container->setAnchor({0, 0});
    addChild(container);
}

Point ScrollView::contentOffset() const {
    return m_container->position();
}

void ScrollView::setContentOffset(Point offset) {
    stopGliding();
    moveContent(offset);
}

Point ScrollView::minContentOffset() const {
    const Size content = m_container->contentSize();
    return {viewSize().width - content.width * m_container->scaleX(),
            viewSize().height - content.height * m_container->scaleY()};
}

// A view 100 points each way with content of 300 gives -200 to 0 on both axes. With content of 60,
// x rests at 0 and y at 40, which puts the content at the top left.
Rect ScrollView::restingRange() const {
    const Point least = minContentOffset();
    return {std::min(least.x, 0.0f), least.y, std::max(-least.x, 0.0f), std::max(-least.y, 0.0f)};
}

std::optional<Rect> ScrollView::clipRect() const {
    return Rect({}, viewSize());
}

void ScrollView::moveContent(Point offset) {
    m_container->setPosition(offset);
    contentMoved();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isInSight(*this, touch.location)) return false;

    // Both lines read the glide that stopGliding() then wipes out, so they must come first.
    // Content caught at 200 points a second counts as dragged from the start.
    m_touchMoved = m_velocity.length() > kCatchingSpeed;
    m_touchStoppedGlide = isScheduled(&ScrollView::glide);
    stopGliding();
    m_grip = toNodeSpace(touch.location);
    m_fingerTrail.clear();
    noteFinger(m_grip);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Point finger = toNodeSpace(touch.location);
    noteFinger(finger);

    Point travel = alongDirection(finger - m_grip);
    if (!m_touchMoved) {
        // m_grip stays put until the threshold is reached, so small moves add up. A first travel
        // of 10 points then moves the content by 3.
        if (travel.length() < kDragThreshold) return;
        m_touchMoved = true;
        // The way to the threshold does not count, or the content would start with a jump.
        travel = travel * (1 - kDragThreshold / travel.length());
    }
    m_grip = finger;

    auto [x, y] = axes();
    x.drag(travel.x);
    y.drag(travel.y);
    moveContent({x.offset, y.offset});
}

void ScrollView::onTouchEnded(const Touch& touch) {
    noteFinger(toNodeSpace(touch.location));
    letGo(m_touchMoved ? fingerVelocity() : Point());
}

// Nothing is thrown, but stretched content still springs back.
void ScrollView::onTouchCancelled(const Touch&) {
    letGo({});
}

void ScrollView::onExit() {
    m_touchMoved = false;
    stopGliding();
    Layer::onExit();
}

Point ScrollView::alongDirection(Point travel) const {
    return {m_direction == Direction::Vertical ? 0 : travel.x, m_direction == Direction::Horizontal ? 0 : travel.y};
}

std::array<ScrollAxis, 2> ScrollView::axes() const {
    const Point offset = contentOffset();
    const Rect range = restingRange();
    ScrollAxis x{offset.x, m_velocity.x, range.left(), range.right()};
    ScrollAxis y{offset.y, m_velocity.y, range.bottom(), range.top()};

    // Across its direction the content is at rest wherever it has been put.
    if (m_direction == Direction::Vertical) x.lowest = x.highest = offset.x;
    if (m_direction == Direction::Horizontal) y.lowest = y.highest = offset.y;
    return {x, y};
}

// The sample just added has no age, so trimming never empties the trail.
void ScrollView::noteFinger(Point place) {
    const Duration now = Clock::now();
    m_fingerTrail.push_back({now, place});
    while (now - m_fingerTrail.front().time > kTrailLength) m_fingerTrail.pop_front();
}

// Needs at least one sample. 50 points in 100 ms give 500 points a second; a faster throw than the
// limit is shortened but keeps its direction.
Point ScrollView::fingerVelocity() const {
    const Duration time = m_fingerTrail.back().time - m_fingerTrail.front().time;
    if (time < kShortestTrail) return {};

    const Point velocity =
        alongDirection(m_fingerTrail.back().place - m_fingerTrail.front().place) * (1 / toSeconds(time));
    return velocity.length() > kHighestSpeed ? velocity * (kHighestSpeed / velocity.length()) : velocity;
}

void ScrollView::letGo(Point velocity) {
    // A plain tap on resting content starts no glide, so an offset set out of range stays. A tap
    // that stopped a glide must start it again, or content caught while springing back would stay
    // stretched.
    if (!std::exchange(m_touchMoved, false) && !m_touchStoppedGlide) return;
    m_velocity = velocity;
    // Content that is already stretched goes straight back.
    const auto [x, y] = axes();
    if (x.overshoot() != 0) m_velocity.x = 0;
    if (y.overshoot() != 0) m_velocity.y = 0;
    schedule(&ScrollView::glide);
}

void ScrollView::glide(float seconds) {
    auto [x, y] = axes();
    x.glide(seconds);
    y.glide(seconds);
    m_velocity = {x.velocity, y.velocity};
    // Stopping comes before the move, and the move comes last, so whatever the delegate sets from
    // its callback is not overwritten here.
    if (x.isAtRest() && y.isAtRest()) stopGliding();
    moveContent({x.offset, y.offset});
}

// The schedule and the velocity are cleared together: onTouchBegan() reads both to tell whether a
// glide was under way.
void ScrollView::stopGliding() {
    unschedule(&ScrollView::glide);
    m_velocity = {};
}

} // namespace engine
