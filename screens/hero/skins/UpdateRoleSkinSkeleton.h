#pragma once

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

// Marks a node as showing one hero. It has no behaviour.
class UpdateRoleSkinSkeleton : public Component {
public:
    RoleType roleType{};
};
