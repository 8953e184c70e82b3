/*
 * Sends stars along random rays from a node and recycles them through a queue. ScaledStar takes
 * one from GetNewStar, Drift or the subclass chooses its path, and the end of Fly returns it
 * hidden through AddNewStar. RestartingStarEmitter adds a repeating timer that calls GenStarFpx.
 */
#include "game/widgets/decorations/StarEmitter.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(StarEmitter, BaseComponent, starTemplate, ridou, moveTime)
REGISTER_COMPONENT(RestartingStarEmitter, StarEmitter, waitTime, killTime, isOnCreate)

Ref<Node> StarEmitter::GetNewStar() {
    // Only an empty queue creates a node, so arrived stars are used up before the pool grows.
    if (stars.empty()) return starTemplate.Instantiate(GetNode());
    Ref<Node> star = stars.front();
    stars.pop_front();
    star->SetActive(true);
    return star;
}

void StarEmitter::AddNewStar(const Ref<Node>& star) {
    star->SetActive(false);
    stars.push_back(star);
}

float StarEmitter::Uniform(float low, float high) {
    return Random::Cosmetic().Range(low, high);
}

Ref<Node> StarEmitter::ScaledStar(float minScale, float maxScale) {
    // GetNewStar is virtual, so an override such as the one in Guang3 also prepares the stars
    // scaled here.
    Ref<Node> star = GetNewStar();
    star->SetScale(Uniform(minScale, maxScale));
    return star;
}

StarEmitter::Ray StarEmitter::DrawRay(float (*drawAngle)()) const {
    // With ridou 100 the reach is 80 to 100 long, which keeps the rim uneven.
    const float radius = ridou * Uniform(0.8f, 1);
    const float angle = drawAngle();
    return {Vec2{std::cos(angle), std::sin(angle)} * radius, Uniform(0, 1)};
}

// Whole radians spread evenly enough round the circle.
float StarEmitter::AnyAngle() {
    return static_cast<float>(Random::Cosmetic().Range(0, 360));
}

void StarEmitter::Drift(const Ref<Node>& star) {
    const Ray ray = DrawRay(AnyAngle);
    const Vec2 from = ray.reach * ray.start;
    // A start of 0.5 and a draw of 0.2 fly the star from 0.5 to 0.7 of the reach. One that starts
    // near the rim can end up to 0.4 of the reach beyond it.
    Fly(star, from, from + ray.reach * Uniform(0.1f, 0.4f));
}

void StarEmitter::Fly(const Ref<Node>& star, Vec2 from, Vec2 to) {
    star->SetLocalPosition(from);
    SetTweenAutoDestory(Tweens::LocalMove(star, to, moveTime).OnComplete(this, [this, star] { AddNewStar(star); }));
}

void RestartingStarEmitter::OnCreate() {
    if (isOnCreate) StartShow();
}

void RestartingStarEmitter::StartGenFpx(float radius, float flightTime, float interval, float duration) {
    ridou = radius;
    moveTime = flightTime;
    waitTime = interval;
    killTime = duration;
    StartShow();
}

void RestartingStarEmitter::StartShow() {
    // Without this, a restart would leave the previous timer emitting beside the new one.
    strTimer.Kill();
    strTimer = StartTimer([this] { GenStarFpx(); }, waitTime);
    if (killTime != 0) StartOnceTimer([this] { strTimer.Kill(); }, killTime);
}
