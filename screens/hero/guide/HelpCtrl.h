#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "framework/core/BaseComponent.h"

class Button;

// A pointer that can be laid over any node, and passes its tap on to a callback.
class HelpCtrl : public BaseComponent {
public:
    // With `needWait` it first gives the target a moment to arrive.
    void SetTarget(const Ref<Node>& target, bool needWait);
    void SetClickBtn(Handler<> action) { callBack = std::move(action); }
    // Where `from` stands in the space of `at`.
    static Vec2 CalPositionAt(const Node& from, const Node& at);

    Ref<Button> clickMaskBtn;
    // A highlight that goes with the button. May be null.
    Ref<Node> maskImage;
    Handler<> callBack;

private:
    void OnCreate() override;
    void OnHide() override;

    void MoveOnto(const Ref<Node>& target);
};
