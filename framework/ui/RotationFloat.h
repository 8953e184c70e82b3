#pragma once

#include <vector>

#include "engine/scene/Node.h"

// Spins its node, or lets it bob up and down.
class RotationFloat : public Component {
public:
    bool isRotate = true;
    // Degrees per second at speed 1, about the x, y and z axes; z turns it in the plane of the screen.
    std::vector<float> rotationAngle{0, 10, 0};
    float rotationSpeed = 5;
    bool isFloat = false;
    float flooatRadius = 0.2f;
    // The phase of the bobbing, and what each frame adds to it.
    float radian = 0;
    float perRadian = 0.03f;

private:
    void OnCreate() override { oldPos = GetNode()->LocalPosition(); }
    void OnFrame() override;

    Vec2 oldPos;
};
