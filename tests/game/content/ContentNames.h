#pragma once

#include <algorithm>
#include <string>

#include "engine/graphics/Sprite.h"

namespace test {

// Code asks for icons by bare name, so each must be in exactly one atlas.
inline bool IsAtlasSprite(const std::string& name) {
    const std::string atlases[] = {"Atlas/EquipAtlas/", "Atlas/CommonAtlas/", "Atlas/SkillAtlas/"};
    return std::ranges::count_if(atlases, [&](const std::string& atlas) { return bool(Sprite::Load(atlas + name)); }) ==
           1;
}

}  // namespace test
