/*
 * Maps each state of a unit to a clip and a speed, both set per skeleton as fields. Walking reads
 * the wolk fields and landing the loading fields.
 */
#include "game/battle/unit/BaseRoleSkeleton.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BaseRoleSkeleton, Component, wolkName, wolkSpeed, idleName, idleSpeed, atkName, atkSpeed, skillName,
                   skillSpeed, loadingName, loadingSpeed)

std::string BaseRoleSkeleton::GetStatuSkeletonName(SkeletonStatu statu) const {
    switch (statu) {
        // The enumerator's own spelling serves as the clip name, so renaming one in SkeletonName
        // changes the clip that is asked for.
        case SkeletonStatu::landing: return EnumName(loadingName);
        case SkeletonStatu::walking: return EnumName(wolkName);
        case SkeletonStatu::idle: return EnumName(idleName);
        case SkeletonStatu::attack: return EnumName(atkName);
        case SkeletonStatu::skill: return EnumName(skillName);
    }
    return {};
}

float BaseRoleSkeleton::GetStatuSkeletonSpeed(SkeletonStatu statu) const {
    switch (statu) {
        case SkeletonStatu::landing: return loadingSpeed;
        case SkeletonStatu::walking: return wolkSpeed;
        case SkeletonStatu::idle: return idleSpeed;
        case SkeletonStatu::attack: return atkSpeed;
        case SkeletonStatu::skill: return skillSpeed;
    }
    // Reached only by a value outside the enum's listed states; 1 leaves the speed unchanged.
    return 1;
}
