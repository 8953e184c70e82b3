#pragma once

#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/data/GameEnums.h"

class Button;
class Label;
class SetRoleSkeleton;

// One hero's button. It selects him, or unlocks him once some hero has reached his level; its red dot says that there
// is something to do for him.
class SelectRoleBtn : public BaseComponent {
public:
    void UpdateRoleType();
    void UpdateSelectGuang(RoleType selected);
    void SetCallBack(Handler<RoleType> callBack) { clickCallBack = std::move(callBack); }
    void CheckRoleHadBatterEquip(bool hadBetter);

    void ShowSkeleton();
    void CheckNewRole();
    void CheckCanAddSkill();
    void CheckGetNewSkin();
    void CheckRedImage();
    void ClickBtn();

    RoleType roleType{};
    Ref<Button> selectTypeBtn;
    Ref<Node> showHad;
    Ref<Node> redDotImage;
    Ref<Node> showNotHad;
    Ref<Label> unlockLevelText;
    Ref<Node> selectBg;
    Ref<SetRoleSkeleton> roleSkeletons;

    bool isHadType = false;
    Handler<RoleType> clickCallBack;
    // Skill ids by slot.
    std::vector<int> skillIndexs;
    bool canSkillUp = false;
    bool canToUnlock = false;
    bool canUseNewSkin = false;
    bool hadBatterEquip = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool IsOwned() const;
    int UnlockLevel() const;
    void Unlock();
};
