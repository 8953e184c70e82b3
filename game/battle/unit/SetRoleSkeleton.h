#pragma once

#include <string>

#include "framework/core/BaseComponent.h"
#include "game/data/GameEvents.h"

class Skeleton;

// Shows one of the five heroes on a screen, idling in his current skin. Screens include Prefabs/Item/RoleSkeleton and
// scale it: the hero's feet are on its origin, he is about 230 tall and faces right.
class SetRoleSkeleton : public BaseComponent {
public:
    void SetShowRoleSkeletonAndSkin(RoleType type);
    // In any skin. `roleType` and `skinIndex` stay as they are.
    void SetShowRoleSkeletonAndSkin(RoleType type, const std::string& skinName);
    Ref<Skeleton> GetSkeleton(RoleType type) const;
    void UpdateSkin(const SkinEvent& event);

    // Follows the shown hero's changes of skin.
    bool needChange = true;
    RoleType roleType = RoleType::Soldier;
    int skinIndex = 0;

protected:
    void OnCreate() override;

private:
    void ShowOnly(RoleType type);
};
