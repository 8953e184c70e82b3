/*
 * Works out a node's rectangle from its anchors, pivot, offset and size, and turns it into
 * transforms up to the canvas. Nothing is cached: a query walks up through the parents as needed,
 * so a changed ancestor shows at once. Size feeds LocalRect, which in turn is the parent rectangle
 * for the children's anchors.
 */
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace {

float Foreshortening(float degrees) {
    return degrees == 0 ? 1 : std::cos(degrees * std::numbers::pi_v<float> / 180);
}

}  // namespace

Rect Node::ParentRect() const {
    return parent ? parent->LocalRect() : kCanvasRect;
}

Vec2 Node::AnchorPoint() const {
    const Rect around = ParentRect();
    // With anchors 0 and 1 and pivot 0.5 the share is 0.5, so in a parent from -100 to 100 the
    // point is 0.
    return around.min + around.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 Node::Size() const {
    const Vec2 given = anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().Size() * (anchorMax - anchorMin);
    return sizer && sizerOwner ? sizer->Measure(given) : given;
}

void Node::SetSize(Vec2 size) {
    sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin);
}

void Node::FillParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size - size * pivot};
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    anchoredPosition = position - AnchorPoint();
}

Vec2 Node::CanvasPosition() const {
    return parent ? parent->ToCanvas()(LocalPosition()) : LocalPosition();
}

void Node::SetCanvasPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->CanvasToLocal(position) : position);
}

Affine Node::ToParent() const {
    const Affine flat = Affine::From(LocalPosition(), rotation, scale);
    if (yaw == 0 && pitch == 0) return flat;
    const Vec2 squash{Foreshortening(yaw), Foreshortening(pitch)};
    // Both axes are squashed by component, so the foreshortening acts along the parent's axes,
    // after the node's own rotation.
    return {flat.xAxis * squash, flat.yAxis * squash, flat.origin};
}

Affine Node::ToCanvas() const {
    return parent ? parent->ToCanvas() * ToParent() : ToParent();
}
