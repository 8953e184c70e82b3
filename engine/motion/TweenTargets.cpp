/*
 * Builds tweens on top of Progress, which hands each one its eased share of the way. Where the
 * start is read from the target, a begin action stores it in shared memory and the step function
 * mixes it with the end value, so begin has to run before the first step. The closed path instead
 * traces its curve at begin and looks up a position by distance at each step.
 */
#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Tweens {
namespace {

// Exact at both ends.
template <class T>
T Mix(T from, T to, float share) {
    // The shorter from + (to - from) * share can miss `to` by a rounding error; here share 1 gives
    // from * 0 + to * 1.
    return from * (1 - share) + to * share;
}

Color Mix(Color from, Color to, float share) {
    return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share), Mix(from.a, to.a, share)};
}

// A tween runs only while its target lives, so the plain pointer is safe.
template <class Target, class T, class Get, class Set>
Tween Property(const Ref<Target>& target, T to, float seconds, Get get, Set set) {
    // The target is dereferenced here, when the tween is made and not when it begins, so it must
    // exist by then.
    Target* object = &*target;
    // Both lambdas are copied into function objects, so the start value lives on the heap where
    // begin can write it and every step can read it.
    const auto from = std::make_shared<T>();
    return Progress(
        target, seconds, [=](float share) { std::invoke(set, *object, Mix(*from, to, share)); },
        [=] { *from = std::invoke(get, *object); });
}

template <class Target, class T>
Tween Member(const Ref<Target>& target, T Target::*member, T to, float seconds) {
    // The member pointer itself serves as the getter, since std::invoke reads a data member
    // through it. T is deduced from the member and from `to`, so differing types do not compile.
    return Property(target, to, seconds, member, [member](Target& object, T value) { object.*member = value; });
}

Tween LocalMoveAlong(const Ref<Node>& node, float Vec2::*axis, float to, float seconds) {
    const auto set = [axis](Node& moved, float value) {
        // The position is read afresh at each step and only one axis replaced, so an x and a y
        // tween can run on one node together.
        Vec2 position = moved.LocalPosition();
        position.*axis = value;
        moved.SetLocalPosition(position);
    };
    return Property(
        node, to, seconds, [axis](Node& moved) { return moved.LocalPosition().*axis; }, set);
}

// A closed Catmull-Rom curve, cut into short straight pieces so that it can be walked by distance.
class LoopPath {
public:
    // Each knot starts a stretch from b to c, while its neighbours a and d shape the bend. The
    // formula gives b at t = 0 and would give c at t = 1, which is left to the next stretch so
    // that no point comes twice. Four knots make 4 * 30 points and the closing one, 121. There
    // must be at least one knot.
    void Trace(const std::vector<Vec2>& knots) {
        constexpr int kPiecesPerKnot = 30;
        const std::size_t count = knots.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Adding count before taking 1 away keeps the unsigned index from wrapping at i = 0.
            const Vec2 a = knots[(i + count - 1) % count];
            const Vec2 b = knots[i];
            const Vec2 c = knots[(i + 1) % count];
            const Vec2 d = knots[(i + 2) % count];
            for (int piece = 0; piece < kPiecesPerKnot; ++piece) {
                const float t = static_cast<float>(piece) / kPiecesPerKnot;
                Append(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
            }
        }
        Append(knots.front());
    }

    Vec2 At(float share) const {
        const float distance = std::clamp(share, 0.0f, 1.0f) * distances.back();
        // The first distance is 0, so `next` is at least 1, and a strictly greater distance keeps
        // the divisor below from being 0 even where points coincide. With distances 0, 2, 6 and
        // share 0.5 the distance is 3, `next` is 2 and the result lies (3 - 2) / (6 - 2) = 0.25 of
        // the way along the second piece.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next >= points.size()) return points.back();
        return Mix(points[next - 1], points[next],
                   (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
    }

private:
    void Append(Vec2 point) {
        // Each entry is the length of the curve up to the point with the same index, so both
        // vectors must grow together.
        distances.push_back(points.empty() ? 0 : distances.back() + (point - points.back()).Length());
        points.push_back(point);
    }

    std::vector<Vec2> points;
    std::vector<float> distances;
};

}  // namespace

Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    return Progress(std::move(target), seconds,
                    [from, to, set = std::move(set)](float share) { set(Mix(from, to, share)); });
}

Tween Move(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween LocalMove(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween LocalMoveX(const Ref<Node>& node, float to, float seconds) {
    return LocalMoveAlong(node, &Vec2::x, to, seconds);
}

Tween LocalMoveY(const Ref<Node>& node, float to, float seconds) {
    return LocalMoveAlong(node, &Vec2::y, to, seconds);
}

Tween LocalLoopPath(const Ref<Node>& node, std::vector<Vec2> points, float seconds) {
    const auto path = std::make_shared<LoopPath>();
    // Runs at begin, because the node may have moved since the tween was made. Its position
    // becomes the first knot unless it already is, as a doubled knot would distort the curve.
    const auto trace = [node, path, knots = std::move(points)]() mutable {
        if (knots.empty() || knots.front() != node->LocalPosition()) knots.insert(knots.begin(), node->LocalPosition());
        path->Trace(knots);
    };
    return Progress(
        node, seconds, [node, path](float share) { node->SetLocalPosition(path->At(share)); }, trace);
}

Tween Scale(const Ref<Node>& node, Vec2 to, float seconds) {
    return Member(node, &Node::scale, to, seconds);
}

Tween Scale(const Ref<Node>& node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Rotate(const Ref<Node>& node, float degrees, float seconds) {
    // The angles are mixed as plain numbers: from 350 to 10 it turns back through 340 degrees.
    return Member(node, &Node::rotation, degrees, seconds);
}

Tween Yaw(const Ref<Node>& node, float degrees, float seconds) {
    return Member(node, &Node::yaw, degrees, seconds);
}

Tween Pitch(const Ref<Node>& node, float degrees, float seconds) {
    return Member(node, &Node::pitch, degrees, seconds);
}

Tween SizeDelta(const Ref<Node>& node, Vec2 to, float seconds) {
    return Member(node, &Node::sizeDelta, to, seconds);
}

Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    // This writes the whole colour, alpha included, so a Fade running on the same graphic competes
    // with it for the alpha.
    return Member(graphic, &Graphic::color, to, seconds);
}

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return Property(
        graphic, alpha, seconds, [](Graphic& faded) { return faded.color.a; },
        [](Graphic& faded, float value) { faded.color.a = value; });
}

Tween FadeGroup(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return Member(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween FillAmount(const Ref<Image>& image, float to, float seconds) {
    return Member(image, &Image::fillAmount, to, seconds);
}

}  // namespace Tweens
