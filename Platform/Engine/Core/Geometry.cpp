/*
 * Holds the geometry that is not inline in the header: lengths, overlaps, and the bounding,
 * chaining and inverting of transforms.
 */
#include "Platform/Engine/Core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const {
    return std::hypot(x, y);
}

// Rectangles that lie apart give a size of 0 rather than a negative one: 0 to 10 and 20 to 30 give
// a width of 0 at 20.
Rect Rect::intersection(const Rect& other) const {
    const float x = std::max(left(), other.left());
    const float y = std::max(bottom(), other.bottom());
    return {x, y, std::max(0.f, std::min(right(), other.right()) - x), std::max(0.f, std::min(top(), other.top()) - y)};
}

// Absolute values keep turns and mirrorings from shrinking the box: a quarter turn makes 10 by 20
// into 20 by 10.
Rect Transform::apply(const Rect& rect) const {
    const Point centre = apply(rect.centre());
    const Size size(std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height));
    return {centre - size.centre(), size};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point(inner.tx, inner.ty));
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

// Doubling and then moving by 10 along x inverts to halving and moving by -5, so 30 goes back to
// 10.
Transform Transform::inverted() const {
    const float determinant = a * d - b * c;
    // A node scaled to nothing covers no point: everything maps far outside it.
    if (determinant == 0) return {0, 0, 0, 0, -1e9f, -1e9f};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
