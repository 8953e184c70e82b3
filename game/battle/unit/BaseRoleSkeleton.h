#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/model/FightEnums.h"

// Stands beside a unit's skeleton, and says which of its clips each state plays and how fast.
class BaseRoleSkeleton : public Component {
public:
    enum class SkeletonName { none, wait, idle, atk, attack, byatk, walking, landing, skill };
    BOOST_DESCRIBE_NESTED_ENUM(SkeletonName, none, wait, idle, atk, attack, byatk, walking, landing, skill)

    // Empty and 1 for what is no state.
    std::string GetStatuSkeletonName(SkeletonStatu statu) const;
    float GetStatuSkeletonSpeed(SkeletonStatu statu) const;

    SkeletonName wolkName{};
    float wolkSpeed = 1;
    SkeletonName idleName{};
    float idleSpeed = 1;
    SkeletonName atkName{};
    float atkSpeed = 1;
    SkeletonName skillName{};
    float skillSpeed = 1;
    // The landing, at an entry or a revival.
    SkeletonName loadingName{};
    float loadingSpeed = 1;
};
