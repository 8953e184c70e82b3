/*
 * Registers the component with its template as the one listed field.
 */
#include "game/battle/view/ItemPool.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ItemPool, Component, itemTemplate)
