/*
 * Gives four star effects their own sizes, directions and timing on top of the pool and flight of
 * StarEmitter. Each GenStarFpx emits one star: Guang3 and Guang5 leave the path to Drift, while
 * Guang4 and Guang6 draw a ray and work out both ends themselves.
 */
#include "game/widgets/decorations/Sparkles.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Guang3, StarEmitter, waittime, Color1, Color0)
REGISTER_COMPONENT(Guang4, StarEmitter, waittime)
REGISTER_COMPONENT(Guang5, RestartingStarEmitter)
REGISTER_COMPONENT(Guang6, RestartingStarEmitter, width, height)

void Guang3::StartGenFpx(float time, float radius, float flightTime, float interval) {
    ridou = radius;
    moveTime = flightTime;
    waittime = interval;
    const TimerHandle emission = StartTimer([this] { GenStarFpx(); }, waittime);
    // The handle is captured by value, so this stops only the emission that this call started.
    if (time != 0) StartOnceTimer([emission] { emission.Kill(); }, time);
}

void Guang3::GenStarFpx() {
    Drift(ScaledStar(0.1f, 0.25f));
}

Ref<Node> Guang3::GetNewStar() {
    Ref<Node> star = StarEmitter::GetNewStar();
    const Ref<Image> image = star->Get<Image>();
    // A star from the pool comes back half opaque, so alpha goes to 0 again for the fade-in.
    image->color = (Random::Cosmetic().Range(0, 100) < 50 ? Color1 : Color0).WithAlpha(0);
    // With moveTime 1, the star reaches full opacity after 0.5 seconds and is back at half when
    // its flight ends.
    const float half = moveTime * 0.5f;
    SetTweenAutoDestory(
        Tweens::NewSequence(image).Append(Tweens::Fade(image, 1, half)).Append(Tweens::Fade(image, 0.5f, half)));
    return star;
}

void Guang4::StartGenFpx(float /*time*/, float radius, float flightTime, float interval) {
    constexpr int kBurst = 20;
    ridou = radius;
    moveTime = flightTime;
    waittime = interval;
    for (int i = 0; i < kBurst; ++i) GenStarFpx();
}

void Guang4::GenStarFpx() {
    const Ref<Node> star = ScaledStar(0.1f, 0.25f);
    const Ray ray = DrawRay(AnyAngle);
    // A start of 0.5 and a draw of 0.2 end the flight at 0.7 of the reach.
    Fly(star, {}, ray.reach * (ray.start + Uniform(0.1f, 0.4f)));
}

void Guang5::GenStarFpx() {
    Drift(ScaledStar(0.5f, 1.5f));
}

void Guang6::GenStarFpx() {
    const Ref<Node> star = ScaledStar(0.2f, 0.5f);
    // Angles from 54 to 126 degrees, centred on the positive y axis.
    const Ray ray = DrawRay([] { return Uniform(0.3f, 0.7f) * std::numbers::pi_v<float>; });
    // A width of 50 shifts the star sideways by -50 to 50.
    const Vec2 from = ray.reach * ray.start + Vec2{Uniform(0, 2 * width) - width, Uniform(0, height)};
    Fly(star, from, from + ray.reach * Uniform(0.1f, 1));
}
