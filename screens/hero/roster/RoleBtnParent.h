#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class SelectRoleBtn;

// The row of the five hero buttons.
class RoleBtnParent : public Component {
public:
    void UpdateRoleType();
    // Moves the selection glow to that hero.
    void UpdateSelectGuang(RoleType selected);
    // Called with the hero whom the player chooses.
    void SetCallBack(const Handler<RoleType>& callBack);
    void RoleHadBatterEquip(RoleType roleType, bool hadBetter);

    // By hero.
    std::vector<Ref<SelectRoleBtn>> selectRoleBtns;
};
