#pragma once

#include <string>

#include "game/data/roles/RoleConfig.h"

// What the two skin panels have in common.
namespace Skins {

// The skin's bonus in words: "HP + 4.0%".
std::string EffectText(const RoleSkin& skin);
// Puts it on, and tells the screens and the fight.
void Wear(RoleType hero, int skinIndex);

}  // namespace Skins
