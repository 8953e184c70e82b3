#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "engine/motion/Ease.h"

class CanvasGroup;
class Graphic;
class Image;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle to a change over scaled time. A tween runs from the next tween step on, reads its start value when it begins
// (in a sequence, when its turn comes), and dies silently with its target. Dropping the handle does
// not stop it, and every operation on an empty or finished handle is harmless.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    // The default is OutQuad for a tween and Linear for a sequence.
    Tween SetEase(Ease ease) const;
    // With Yoyo each way counts as one loop.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // It dies with this owner as well.
    Tween OwnedBy(Owner owner) const;

    Tween OnComplete(Handler<> handler) const;
    template <class Target, class F>
    Tween OnComplete(Target target, F function) const {
        return OnComplete(Handler<>(target, std::move(function)));
    }

    // Stops it where it is, without completing it.
    void Kill() const;
    // Neither completed nor killed.
    bool Active() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> state;
};

// Tweens and callbacks on one time line. Fill it in the frame in which it is made.
class Sequence : public Tween {
public:
    // An empty handle; Tweens::NewSequence makes a real one.
    Sequence() = default;
    using Tween::Tween;

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Handler<> handler) const;
    Sequence InsertCallback(float at, Handler<> handler) const;
};

namespace Tweens {

Sequence NewSequence(Owner owner);

// The general forms. `apply` gets the eased share of the way.
Tween Progress(Owner target, float seconds, std::function<void(float)> apply, Action begin = nullptr);
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);
Tween After(float seconds, Handler<> handler);

// In world units.
Tween Move(const Ref<Node>& node, Vec2 to, float seconds);
Tween LocalMove(const Ref<Node>& node, Vec2 to, float seconds);
Tween LocalMoveX(const Ref<Node>& node, float to, float seconds);
Tween LocalMoveY(const Ref<Node>& node, float to, float seconds);
// From where it stands along a closed Catmull-Rom curve through local positions, at an even speed.
Tween LocalLoopPath(const Ref<Node>& node, std::vector<Vec2> points, float seconds);
Tween Scale(const Ref<Node>& node, Vec2 to, float seconds);
Tween Scale(const Ref<Node>& node, float to, float seconds);
// To the angle as given, not by the shortest way.
Tween Rotate(const Ref<Node>& node, float degrees, float seconds);
Tween Yaw(const Ref<Node>& node, float degrees, float seconds);
Tween Pitch(const Ref<Node>& node, float degrees, float seconds);
Tween SizeDelta(const Ref<Node>& node, Vec2 to, float seconds);
Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween FadeGroup(const Ref<CanvasGroup>& group, float alpha, float seconds);
Tween FillAmount(const Ref<Image>& image, float to, float seconds);

// Makes room beforehand.
void SetCapacity(int tweens, int sequences);
int ActiveCount();

// Called by the frame loop.
void Step(float seconds);
void Clear();

}  // namespace Tweens
