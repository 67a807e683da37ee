/*
 * Shows part of a picture according to a percentage, either as a bar from the left or as a sweep
 * round the centre that starts at the top. The sweep is a fan of up to eight triangles, worked out
 * in a unit square and then scaled to the content size.
 */
#include "Platform/Engine/Nodes/ProgressTimer.h"

#include "Platform/Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Where a ray from the centre of the unit square leaves it, `turns` clockwise from the top.
Point edgeAt(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Point ray(std::sin(angle), std::cos(angle));
    // Dividing by the longer component puts the point on the border: 0 turns gives (0.5, 1), an
    // eighth the corner (1, 1).
    return Point(0.5f, 0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

} // namespace

ProgressTimer* ProgressTimer::create(std::string_view file, Shape shape) {
    auto* timer = make<ProgressTimer>();
    timer->m_shape = shape;
    return timer->setPicture(file) ? timer : nullptr;
}

void ProgressTimer::setPercentage(float percentage) {
    // A negative percentage or one that is not a number fails the comparison and becomes 0.
    m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture() || m_percentage == 0) return;
    if (m_shape == Shape::BarFromLeft) {
        drawBar(renderer, toWorld);
    } else {
        drawSweep(renderer, toWorld);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& toWorld) {
    const float shown = m_percentage / 100;
    Quad bar = quad();
    bar.bounds.size.width *= shown;
    // Cut by the same share as the bounds, so the picture is uncovered and not squeezed.
    bar.source.size.width *= shown;
    renderer.draw(*texture(), toWorld, bar);
}

void ProgressTimer::drawSweep(Renderer& renderer, const Transform& toWorld) {
    // Gives each unit point its place in the node and in the picture, whose y runs down.
    const auto corner = [size = contentSize()](Point unit) {
        return Renderer::Corner{{unit.x * size.width, unit.y * size.height}, {unit.x, 1 - unit.y}};
    };
    const float sense = m_shape == Shape::Clockwise ? 1 : -1;
    const float end = m_percentage / 100;
    // In eighths of a turn, so that no triangle has to bend round a corner of the picture.
    for (int eighth = 0; eighth < 8 && eighth / 8.f < end; ++eighth) {
        const Point from = edgeAt(sense * eighth / 8);
        // The last triangle stops at the exact share: 30 percent draws three, ending at 0.125,
        // 0.25 and 0.3 of a turn.
        const Point to = edgeAt(sense * std::min((eighth + 1) / 8.f, end));
        renderer.drawTriangle(*texture(), toWorld, {corner({0.5f, 0.5f}), corner(from), corner(to)},
                              {color(), opacity()});
    }
}

} // namespace engine
