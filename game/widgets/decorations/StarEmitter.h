#pragma once

#include <deque>

#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"

// What the sparkle decorations share: a pool of stars that drift outwards from their node.
class StarEmitter : public BaseComponent {
public:
    // Emits one star.
    virtual void GenStarFpx() = 0;
    virtual Ref<Node> GetNewStar();
    void AddNewStar(const Ref<Node>& star);

    Template starTemplate;
    float ridou = 100;
    float moveTime = 1;

protected:
    // The line along which one star flies.
    struct Ray {
        // From the centre to the rim.
        Vec2 reach;
        // The share of `reach` at which the star appears.
        float start;
    };

    static float Uniform(float low, float high);
    Ref<Node> ScaledStar(float minScale, float maxScale);
    Ray DrawRay(float (*drawAngle)()) const;
    static float AnyAngle();
    // Lets the star appear anywhere within the radius and drift a little further out.
    void Drift(const Ref<Node>& star);
    void Fly(const Ref<Node>& star, Vec2 from, Vec2 to);

private:
    std::deque<Ref<Node>> stars;
};

// An emitter with one emission timer, which each start replaces.
class RestartingStarEmitter : public StarEmitter {
public:
    void StartGenFpx(float radius, float flightTime, float interval, float duration);
    void StartShow();

    float waitTime;
    // 0 emits for ever.
    float killTime = 0;
    bool isOnCreate = false;

protected:
    explicit RestartingStarEmitter(float interval) : waitTime(interval) {}

private:
    void OnCreate() override;

    TimerHandle strTimer;
};
