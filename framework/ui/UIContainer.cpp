/*
 * Registers UIContainerComponent as a component; its list logic sits in header templates.
 */
#include "framework/ui/UIContainer.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(UIContainerComponent, BaseComponent)
