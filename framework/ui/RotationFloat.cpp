/*
 * Each frame turns the node by its share of the elapsed time and sets it on a cosine wave around
 * the place it had at creation. The two effects can run together.
 */
#include "framework/ui/RotationFloat.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(RotationFloat, Component, isRotate, rotationAngle, rotationSpeed, isFloat, flooatRadius, radian,
                   perRadian)

void RotationFloat::OnFrame() {
    Node& node = *GetNode();
    if (isRotate) {
        // Angles are kept within a turn, where a float still feels one frame's share.
        const auto turned = [this](float degrees, std::size_t axis) {
            constexpr float kFullTurn = 360;
            return std::fmod(degrees + rotationAngle.at(axis) * rotationSpeed * Clock::Delta(), kFullTurn);
        };
        node.pitch = turned(node.pitch, 0);
        node.yaw = turned(node.yaw, 1);
        node.rotation = turned(node.rotation, 2);
    }
    if (isFloat) {
        radian += perRadian;
        // Measured from oldPos, not from the last position, so the offsets don't add up.
        node.SetLocalPosition(oldPos + Vec2{0, std::cos(radian) * flooatRadius});
    }
}
