/*
 * Shows one hero with his equipment, cloak and red dots, and opens the panels that belong to him.
 * UpdateRoleEquip stores the hero and refreshes everything; after that, events refresh single
 * parts, reading the stored hero each time. Calls about the anvil and the selected part are simply
 * passed on to the slots. The skill button has a second path, which starts the guide in place of
 * the panel while that step is not yet done.
 */
#include "screens/hero/roster/RoleUseEquip.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "game/widgets/ShowImageStatu.h"
#include "screens/hero/equipment/EquipItem.h"
#include "screens/hero/guide/NoviceGuideCtrl.h"
#include "screens/hero/skills/AddSkillPanel.h"
#include "screens/hero/skills/SkillPrices.h"
#include "screens/hero/skins/ShowRoleCloakPanel.h"
#include "screens/hero/skins/SkinPanel.h"

using namespace ModelAccess;

REGISTER_COMPONENT(RoleUseEquip, BaseComponent, roleSkeletons, roleEquipItems, skillBtn, skillRedImage, skinBtn,
                   skinRedImage, cloakItem, cloakBtn, roleType1Sprites, roleType2Sprites, roleType3Sprites,
                   roleType4Sprites, roleType5Sprites)

namespace {

// Positions among the children of cloakItem, so the order must match the scene: moving a child
// there without changing this would switch the wrong node.
enum CloakChild { kThirdGlory, kSecondGlory, kFrame, kPicture, kLevel, kRedDot };

}  // namespace

void RoleUseEquip::OnCreate() {
    skillBtn->onClick.Add(this, &RoleUseEquip::ClickSkillBtn);
    skinBtn->onClick.Add(this, &RoleUseEquip::ClickSkinBtn);
    cloakBtn->onClick.Add(this, &RoleUseEquip::ClickCloakBtn);
    AddEvent<SkinEvent>(this, &RoleUseEquip::UpdateSkinSkeleton);
    AddEvent<GetNewRoleSkinEvent>(this, &RoleUseEquip::CheckHadNewSkin);
    // Coins and shards both bear on whether a skill can be raised, so a change in either one
    // checks the dot again.
    AddEvent<CoinEvent>(this, &RoleUseEquip::CheckCanAddSkill);
    AddEvent<GetSkillDebrisEvent>(this, &RoleUseEquip::CheckCanAddSkill);
    AddEvent<RoleCloakEvent>(this, &RoleUseEquip::UpdateCloak);
    AddEvent<SuccADEvent>(this, &RoleUseEquip::CheckCanNewCloak);
}

void RoleUseEquip::UpdateRoleEquip(RoleType hero) {
    // Stored first, because the refreshes below take no argument and read this field.
    roleType = hero;
    UpdateSkeleton();
    UpdateUseEquip();
    CheckCanAddSkill();
    CheckHadNewSkin();
    UpdateCloak();
    CheckCanNewCloak();
}

void RoleUseEquip::SetStrengthenCallBack(const Handler<EquipPartType>& callBack) {
    for (const auto& slot : roleEquipItems) slot->SetPartTypeCallBack(callBack);
}

void RoleUseEquip::SelectPartType(EquipPartType part) {
    for (const auto& slot : roleEquipItems) slot->SelectPartType(part);
}

void RoleUseEquip::UpdateEquipData(bool isAnvil, bool strengthen) {
    for (const auto& slot : roleEquipItems) slot->ShowAnvil(isAnvil, strengthen);
}

void RoleUseEquip::UpdateSkeleton() {
    roleSkeletons->SetShowRoleSkeletonAndSkin(roleType);
}

void RoleUseEquip::UpdateUseEquip() {
    const GameModel& model = GameModel::Instance();
    // A hero without data wears nothing that could be read, so the slots are left as they are.
    if (!model.roleDataDic.contains(roleType)) return;
    const auto& worn = model.GetRoleData(roleType)->curUseEquips();
    for (const auto& slot : roleEquipItems) {
        // Slots are matched by their part and not by position, so their order in the list is free.
        if (worn.contains(slot->partType)) slot->SetData(roleType, worn.at(slot->partType));
    }
}

void RoleUseEquip::CheckCanAddSkill() {
    // The list is read again each time because it depends on the hero, and it stays in the field
    // for others to use.
    skillIndexs = SkillPrices::SkillsBySlot(roleType);
    skillRedImage->SetActive(SkillPrices::CanRaiseAnySkill(roleType, skillIndexs));
}

void RoleUseEquip::CheckHadNewSkin() {
    skinRedImage->SetActive(GameModel::Instance().RoleHadNewSkin(roleType));
}

void RoleUseEquip::UpdateCloak() {
    const Cloak cloak{roleType};
    // The glories are compared with exact levels, so they never show together: level 3 lights the
    // third alone, level 2 the second alone, and levels 0 and 1 neither.
    cloakItem->Child(kThirdGlory)->SetActive(cloak.Level() == 3);
    cloakItem->Child(kSecondGlory)->SetActive(cloak.Level() == 2);
    // The frame has just two looks, without a cloak at level 0 and with one from level 1 on.
    cloakItem->Child(kFrame)->Get<ShowImageStatu>()->UpdateStatu(cloak.Level() > 0);
    ShowCloakPicture(*cloakItem->Child(kPicture)->Get<Image>(), cloak);
    cloakItem->Child(kLevel)->Get<Label>()->text = Format("Lv.{0}", cloak.Level());
}

void RoleUseEquip::CheckCanNewCloak() {
    cloakItem->Child(kRedDot)->SetActive(Cloak{roleType}.CanRaise());
}

void RoleUseEquip::ClickSkillBtn() {
    GameModel& model = GameModel::Instance();
    // The panel opens directly once the step is done, and also in a scene without the guide, which
    // makes the call through Find below valid.
    if (Local().noviceGuide4 != 0 || !model.noviceGuideCtrl) return OpenPanel(AddSkillPanel::kPath);

    // The guide activates the first skill, which costs one shard.
    const int firstSkill = model.GetRoleData(roleType)->baseSkills.at(0);
    // Given before the guide starts, so that its press can be paid for, and only to a player who
    // has none. Pressing the button again with the shard unspent therefore adds no second one.
    if (SkillPrices::OwnedShards(firstSkill) <= 0) model.AddSkillDebris(firstSkill, 1);
    NoviceGuideCtrl::Find()->ShowGuide4();
}

void RoleUseEquip::ClickSkinBtn() {
    OpenPanel(SkinPanel::kPath);
}

void RoleUseEquip::ClickCloakBtn() {
    OpenPanel(ShowRoleCloakPanel::kPath);
}

void RoleUseEquip::OpenPanel(const char* path) const {
    // The hero travels as the panel's parameter, so each panel opened here must expect a RoleType.
    GI::UIMgr().Create(path, roleType, PanelMaskMode::ClickDisappear);
}
