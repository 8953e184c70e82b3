/*
 * Registers both marker components, with no fields for either.
 */
#include "game/battle/unit/MonsterAI.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(MonsterAI, Component)
REGISTER_COMPONENT(NewBehaviourScript, Component)
