/*
 * Maps a share of time to a share of the way with one formula for each curve.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kOvershoot = 1.70158f;

// Backs away before it goes forward: at t = 0.5 it gives about -0.088.
float InBack(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each a lower hop than the one before.
float OutBounce(float t) {
    // Neighbouring hops meet at a height of 1, where span is 1, 2 and 2.5, and the last one ends
    // there at 2.75.
    const float span = t * 2.75f;
    const auto hop = [span](float middle, float floor) { return (span - middle) * (span - middle) + floor; };
    if (span < 1) return hop(0, 0);
    if (span < 2) return hop(1.5f, 0.75f);
    return span < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // This makes both ends exact for each curve, and gives Step its jump to 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * (1 - t) * (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::Step: return 0;
    }
    return t;
}
