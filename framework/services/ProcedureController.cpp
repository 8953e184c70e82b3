/*
 * Passes the routine to the routine manager and returns what that gives back.
 */
#include "framework/services/ProcedureController.h"

#include "framework/core/GI.h"
#include "framework/core/IRoutineManager.h"

Routine ProcedureController::Excute(Routine routine) {
    return GI::RoutineMgr().StartRoutine(routine);
}
