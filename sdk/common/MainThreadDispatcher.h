#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

// Starts routines on the main thread, in its next frame step and in the order in which they were handed over. It sits
// beside TavikMain, so it lives across scenes.
class MainThreadDispatcher : public Component {
public:
    // From any thread.
    static void Enqueue(Routine routine);

private:
    void OnFrame() override;
};
