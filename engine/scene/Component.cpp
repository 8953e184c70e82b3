/*
 * Switches components on and off; one without a node is only marked.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Stage.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    if (node) Stage::Instance().Refresh(*this);
}
