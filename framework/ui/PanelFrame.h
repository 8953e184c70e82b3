#pragma once

#include <any>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Node.h"

class UIShowHideBaseEffect;

// Gets the panel's Result.
using ClosedCallback = Handler<const std::any&>;

// What every kind of panel has around its content: a mask, close effects, a result, and those who wait for it.
class PanelFrame {
public:
    // Handed to the closed callbacks.
    std::any Result;

    // Adds one more.
    virtual void InitClosedCallback(ClosedCallback closedCallback) { m_closedCallback.Add(std::move(closedCallback)); }
    void InitMask(const Ref<Node>& maskObject, bool clickDisappear);
    // Throws for a panel without a mask.
    void SetMaskColor(Color color);
    // Does nothing for a panel without a mask.
    void FadeInMask(float seconds);
    // A running routine that ends when the panel starts to close.
    Routine WaitClose();

    // True from the first Close on.
    bool Closing() const { return closing; }

protected:
    ~PanelFrame() = default;

    // Takes the effects of the root, not those of its children.
    void CollectEffects(const Node& root);
    // Shuts the panel off from input, plays the close effects and has `destroy` run after the longest, or at once when
    // there are none. Only the first call does anything.
    void BeginClose(Node& root, const Handler<>& destroy);
    void DestroyMask() const;
    // Destroys the mask and tells the closed callbacks.
    void FinishClose();

    Signal<const std::any&> m_closedCallback;

private:
    virtual Owner FrameOwner() const = 0;
    virtual void OnClick_Mask() = 0;
    bool CheckShowHideEffect(const Handler<>& destroy);
    Routine UntilClosing();

    Ref<Node> mask;
    std::vector<Ref<UIShowHideBaseEffect>> showHideEffects;
    bool closing = false;
};
