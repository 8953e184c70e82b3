#pragma once

#include <string>

// A stack of shards of one skill.
struct SkillDebrisData {
    // The skill's id.
    int skillIndex = 0;
    std::string skillName;
    std::string spriteName;
    int hadCount = 0;

    bool operator==(const SkillDebrisData&) const = default;
};
