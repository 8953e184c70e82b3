/*
 * Runs one hero's button in the roster. OnCreate and OnStart read the hero's state, and events
 * refresh it afterwards: the checks store their flags and call CheckRedImage, which combines them
 * into the red dot. Ownership lives in the player's data, and isHadType is a copy that
 * UpdateRoleType brings up to date. A click on a hero who can be unlocked goes through Unlock
 * first and then selects him.
 */
#include "screens/hero/roster/SelectRoleBtn.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Skeleton.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "screens/hero/guide/NoviceGuideCtrl.h"
#include "screens/hero/roster/GetRolePanel.h"
#include "screens/hero/skills/SkillPrices.h"

using namespace ModelAccess;

REGISTER_COMPONENT(SelectRoleBtn, BaseComponent, roleType, selectTypeBtn, showHad, redDotImage, showNotHad,
                   unlockLevelText, selectBg, roleSkeletons)

void SelectRoleBtn::OnCreate() {
    isHadType = IsOwned();
    ShowSkeleton();
    selectTypeBtn->onClick.Add(this, &SelectRoleBtn::ClickBtn);
    AddEvent<CoinEvent>(this, &SelectRoleBtn::CheckCanAddSkill);
    AddEvent<GetSkillDebrisEvent>(this, &SelectRoleBtn::CheckCanAddSkill);
    AddEvent<GetNewRoleSkinEvent>(this, &SelectRoleBtn::CheckGetNewSkin);
    AddEvent<RoleLevelUpEvent>(this, &SelectRoleBtn::CheckNewRole);
}

void SelectRoleBtn::OnStart() {
    CheckCanAddSkill();
    CheckGetNewSkin();
}

bool SelectRoleBtn::IsOwned() const {
    return Player().hadNewRoleTween.at(ToIndex(roleType)) == 1;
}

int SelectRoleBtn::UnlockLevel() const {
    return StaticData::levelRole.at(ToIndex(roleType));
}

void SelectRoleBtn::ShowSkeleton() {
    roleSkeletons->SetShowRoleSkeletonAndSkin(roleType);
    unlockLevelText->text = Format("Lv.{0}", UnlockLevel());
}

void SelectRoleBtn::UpdateRoleType() {
    isHadType = IsOwned();
    showHad->SetActive(isHadType);
    // The two nodes are exact opposites, so one of them is shown at a time.
    showNotHad->SetActive(!isHadType);
    // Behind the lock's shade nobody can see him breathe, and it would cost every frame.
    roleSkeletons->GetSkeleton(roleType)->timeScale = isHadType ? 1 : 0;
    CheckNewRole();
}

void SelectRoleBtn::UpdateSelectGuang(RoleType selected) {
    selectBg->SetActive(selected == roleType);
}

void SelectRoleBtn::CheckNewRole() {
    if (isHadType) return;
    // Any hero's level counts. If this one needs level 10 and the others stand at 4 and 12, the 12
    // is enough.
    const auto reached = [this](const auto& hero) { return hero.second->level() >= UnlockLevel(); };
    // The flag is only raised here. Unlock is what lowers it again.
    if (std::ranges::any_of(GameModel::Instance().roleDataDic, reached)) canToUnlock = true;
    CheckRedImage();
}

void SelectRoleBtn::CheckCanAddSkill() {
    skillIndexs = SkillPrices::SkillsBySlot(roleType);
    canSkillUp = SkillPrices::CanRaiseAnySkill(roleType, skillIndexs);
    CheckRedImage();
}

void SelectRoleBtn::CheckGetNewSkin() {
    canUseNewSkin = GameModel::Instance().RoleHadNewSkin(roleType);
    CheckRedImage();
}

void SelectRoleBtn::CheckRoleHadBatterEquip(bool hadBetter) {
    hadBatterEquip = hadBetter;
    CheckRedImage();
}

void SelectRoleBtn::CheckRedImage() {
    // Upgrades, skins and equipment count for an owned hero only. For one not owned, the dot can
    // come from canToUnlock alone.
    const bool red = canToUnlock || (isHadType && (canSkillUp || canUseNewSkin || hadBatterEquip));
    redDotImage->SetActive(red);
    if (const auto guide = NoviceGuideCtrl::Find()) guide->UpdateSelectRed(roleType, red);
}

void SelectRoleBtn::ClickBtn() {
    // Unlock sets isHadType through UpdateRoleType, so the same click goes on to select the new
    // hero. A hero who is neither owned nor ready to unlock ignores the click.
    if (canToUnlock) Unlock();
    if (isHadType) clickCallBack(roleType);
}

void SelectRoleBtn::Unlock() {
    GameModel& model = GameModel::Instance();
    // This must be written before UpdateRoleType, which reads it back through IsOwned.
    Player().hadNewRoleTween.at(ToIndex(roleType)) = 1;
    if (roleType == RoleType::Priest) model.NormalUpload("new12");
    canToUnlock = false;
    UpdateRoleType();
    // UpdateRoleType ends in CheckNewRole, which returns early for an owned hero, so the dot has
    // to be refreshed here.
    CheckRedImage();

    model.AddRoleType(roleType);
    model.UpdateRoleData();
    Post(AddNewRoleEvent{});
    GI::UIMgr().Create(GetRolePanel::kPath, roleType, PanelMaskMode::ClickDisappear);
}
