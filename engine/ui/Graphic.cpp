/*
 * Registers the fields common to drawn components, leaving out stateTint.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Graphic, Component, color, greyscale, takesHits)
