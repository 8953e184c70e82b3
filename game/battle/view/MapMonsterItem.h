#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class RoleSkeletonCtrl;
struct MonsterConfig;

// One stage on the map strip.
class MapMonsterItem : public Component {
public:
    // Null for a stage that shows no monster.
    void SetSkeleton(const MonsterConfig* monster);
    void SetInFight(bool inFight);
    void ShowCurPos(bool reached);
    void ClearSkeleton();
    void SetDie();

    Ref<Image> inFightImage;
    Ref<Image> icon;
    // The stand of a reached stage, then that of an unreached one.
    std::vector<Sprite> posStatus;
    Ref<Image> posImage;
    Ref<RoleSkeletonCtrl> skeletonCtrl;
};
