/*
 * Registers the component together with its one field, the hero.
 */
#include "screens/hero/skins/UpdateRoleSkinSkeleton.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(UpdateRoleSkinSkeleton, Component, roleType)
