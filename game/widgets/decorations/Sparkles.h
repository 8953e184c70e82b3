#pragma once

#include "engine/core/Color.h"
#include "game/widgets/decorations/StarEmitter.h"

// Small stars of two colours that fade in as they drift.
class Guang3 : public StarEmitter {
public:
    // Emits for `time` seconds, or for ever when that is 0. Each call adds an emission of its own.
    void StartGenFpx(float time, float radius, float flightTime, float interval);
    void GenStarFpx() override;
    Ref<Node> GetNewStar() override;

    float waittime = 0.05f;
    Color Color1;
    Color Color0;
};

// A burst of stars from the centre.
class Guang4 : public StarEmitter {
public:
    // The burst is at once: `time` and `interval` make no difference to it.
    void StartGenFpx(float time, float radius, float flightTime, float interval);
    void GenStarFpx() override;

    float waittime = 0.05f;
};

// Larger stars that drift outwards all round.
class Guang5 : public RestartingStarEmitter {
public:
    Guang5() : RestartingStarEmitter(0.05f) {}
    void GenStarFpx() override;
};

// Stars that rise from an area `width` to either side of the node and `height` above it.
class Guang6 : public RestartingStarEmitter {
public:
    Guang6() : RestartingStarEmitter(0.5f) {}
    void GenStarFpx() override;

    float width = 0;
    float height = 0;
};
