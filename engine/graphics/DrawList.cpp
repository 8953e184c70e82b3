#include "engine/graphics/DrawList.h"

#include <cmath>

namespace {

constexpr float kFaintest = 1.0f / 512;
constexpr float kFlattest = 1e-6f;

}  // namespace

void DrawList::Add(const Quad& quad) {
    // Written so that a value that is not a number fails too.
    const bool solid = quad.color.a > kFaintest && std::abs(quad.toCanvas.Determinant()) > kFlattest;
    if (!solid || quad.shown.Empty() || quad.sweep == 0) return;
    const Rect bounds = quad.toCanvas.Bounds(quad.shown);
    if (!std::isfinite(bounds.Size().x + bounds.Size().y) || !Shows(bounds)) return;
    quads.emplace_back(quad).clip = clip;
}
