/*
 * Separates the interface for starting a routine from the implementation that forwards to the
 * routine manager.
 */
#pragma once

#include "engine/motion/Routine.h"

class IProcedureController {
public:
    virtual ~IProcedureController() = default;
    virtual Routine Excute(Routine routine) = 0;
};

// Starts routines on the current scene.
class ProcedureController final : public IProcedureController {
public:
    Routine Excute(Routine routine) override;
};
