/*
 * Registers a component that has no state or behaviour of its own.
 */
#include "game/battle/view/RoleAndMonsterPos.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(RoleAndMonsterPos, Component)
