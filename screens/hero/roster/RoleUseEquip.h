#pragma once

#include <vector>

#include "framework/core/BaseComponent.h"
#include "screens/hero/skins/CloakPictures.h"

class Button;
class EquipItem;
class SetRoleSkeleton;

// The selected hero among the eight slots of what he wears, with the buttons to his skills, skins and cloak.
class RoleUseEquip : public BaseComponent, public CloakPictures {
public:
    void UpdateRoleEquip(RoleType hero);
    // Called with the part of a slot that is tapped at the anvil.
    void SetStrengthenCallBack(const Handler<EquipPartType>& callBack);
    void SelectPartType(EquipPartType part);
    void UpdateEquipData(bool isAnvil, bool strengthen);

    void UpdateSkeleton();
    void UpdateSkinSkeleton() { UpdateSkeleton(); }
    void UpdateUseEquip();
    void CheckCanAddSkill();
    void CheckHadNewSkin();
    void UpdateCloak();
    void CheckCanNewCloak();

    void ClickSkillBtn();
    void ClickSkinBtn();
    void ClickCloakBtn();

    Ref<SetRoleSkeleton> roleSkeletons;
    std::vector<Ref<EquipItem>> roleEquipItems;
    Ref<Button> skillBtn;
    Ref<Node> skillRedImage;
    Ref<Button> skinBtn;
    Ref<Node> skinRedImage;
    // Its children: the glories of level 3 and of level 2, the frame, the picture, the level and the red dot.
    Ref<Node> cloakItem;
    Ref<Button> cloakBtn;
    RoleType roleType{};
    // Skill ids by slot.
    std::vector<int> skillIndexs;

protected:
    void OnCreate() override;

private:
    void OpenPanel(const char* path) const;
};
