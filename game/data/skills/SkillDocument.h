#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/skills/BaseSkill.h"

// The JSON text of "Config/skillConfig".
namespace SkillDocument {

// The empty text holds no skills; a malformed one throws.
std::vector<BaseSkill_Save> Read(std::string_view json);
std::string Write(const std::vector<BaseSkill_Save>& skills);

}  // namespace SkillDocument
