#pragma once

#include "engine/scene/Component.h"

// Marks the node that holds a fight view's slots.
class RoleAndMonsterPos : public Component {};
