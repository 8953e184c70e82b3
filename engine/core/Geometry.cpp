/*
 * The parts of the vector, rectangle and affine map arithmetic that are not inline in the header.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float Vec2::Length() const {
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
}

// Rectangles that do not overlap give a min beyond max, which Empty() reports.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Skipping sine and cosine keeps unrotated axes exact.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {.origin = -origin};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse's own origin is still zero here, so this call applies only its axes; the negated
    // result then sends the old origin back to zero.
    inverse.origin = -inverse(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.Center());
    const Vec2 across = xAxis * (rect.Size().x / 2);
    const Vec2 up = yAxis * (rect.Size().y / 2);
    // Absolute values find the farthest corner for any turn: a 2 by 2 square turned 45 degrees
    // reaches about 1.41 each way.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {centre - reach, centre + reach};
}
