#pragma once

#include "engine/motion/Routine.h"

namespace Corvane {

// Runs routines on the current scene; they end with it.
class IRoutineManager {
public:
    virtual Routine StartRoutine(const Routine& routine) = 0;
    // Harmless for an empty or finished one.
    void StopRoutine(const Routine& routine) { routine.Stop(); }
    // Every routine of the scene, whoever started it.
    virtual void StopAllRoutines() = 0;

protected:
    ~IRoutineManager() = default;
};

}  // namespace Corvane

using Corvane::IRoutineManager;
