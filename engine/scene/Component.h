#pragma once

#include "engine/core/Ref.h"

class Node;

// A behaviour or a look attached to a node, which owns it.
//
// Steps, in order: OnCreate (once, when the node is first active; template fields are already set), OnShow (each time
// it becomes active), OnStart (once, before its first OnFrame), OnFrame, OnHide (each time it stops being active, also
// on destruction) and OnDestroy (only after an OnCreate). An exception in a step is logged.
class Component : public Tracked {
public:
    // Not yet set in the constructor.
    Node* GetNode() const { return node; }

    // A disabled component gets no OnShow, OnStart or OnFrame, and is not drawn.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, created, and on a node that is active with all its ancestors.
    bool Running() const { return shown; }

protected:
    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnStart() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}

    // The application's life cycle, told to every running component.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    // A child of the node was added, removed, moved among its siblings, shown or hidden.
    virtual void OnChildrenChanged() {}
    // True for a component that must be created before all others of its scene.
    virtual bool CreatedFirst() const { return false; }

private:
    friend class Node;
    friend class Stage;

    // Components that do not override this drop out of the frame list after one call.
    virtual void OnFrame() { wantsFrames = false; }

    Node* node = nullptr;
    bool enabled = true;
    bool created = false;
    bool shown = false;
    bool started = false;
    bool wantsFrames = true;
    bool inFrameList = false;
};
