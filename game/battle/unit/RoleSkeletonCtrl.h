#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"
#include "game/model/FightEnums.h"

class BaseRoleSkeleton;
class RoleData;
class Skeleton;
struct MonsterConfig;

// Holds the figure of one hero or monster, with its feet on the node's origin, and plays its clips by state. Units have
// one, and a screen that previews monsters includes Prefabs/Unit/Figure.
class RoleSkeletonCtrl : public BaseComponent {
public:
    // A monster is turned to face the heroes, and a boss is enlarged.
    void SetData(const RoleData& roleData);
    void UpdateSkin(const RoleData& roleData);

    void SetLoopSkeleton(SkeletonStatu statu);
    // Gives the clip's length in seconds.
    float SetOnceSkeleton(SkeletonStatu statu);
    // The same, but a longer clip is hurried to last one second.
    float SetAtkOrSkillSkeleton(SkeletonStatu statu);

    // A preview: the monster idles in its own size, and faces right unless the node is turned.
    void SetShowSkeleton_Monster(const MonsterConfig& monsterConfig);
    void ClearSkeleton();
    // Greys the figure, as that of a beaten monster.
    void SetMonsterDie();
    // The first template when none has that name.
    const Template& FindMonsterSkeleton(std::string_view monsterName) const;

    const Ref<Skeleton>& GetRoleSkeleton() const { return roleSkeleton; }
    const Ref<BaseRoleSkeleton>& GetRoleSkeletonNames() const { return baseRoleSkeleton; }

    Ref<Skeleton> roleSkeleton;
    Ref<BaseRoleSkeleton> baseRoleSkeleton;
    // By RoleType.
    std::vector<Template> heroSkeletons;
    std::vector<Template> monsterSkeletons;
    float baseTimeScale = 1;
    Vec2 normalPos;
    Vec2 bossPos;
    // The scale of this whole node for a monster, by MonsterType.
    std::vector<float> monsterScales{1, 1, 1};

private:
    void Spawn(const Template& figure);
    void Dress(const std::string& skinName);
    float Play(SkeletonStatu statu, bool loop);
};
