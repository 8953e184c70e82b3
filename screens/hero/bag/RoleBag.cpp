/*
 * Runs the hero page, keeping the hero's description, worn equipment, bag slots, anvil and
 * artifact panel on the same hero. OnCreate attaches the handlers and collects the slots, and
 * OnStart fills everything for the first time. Choosing a hero goes through UpdateRoleType, which
 * stores him in roleType and refreshes each part from it. Two flags change the page's mode:
 * isAnvil puts the anvil in the bag's place, and isArtifact is copied into the equipment slots,
 * where it changes what a tap does.
 */
#include "screens/hero/bag/RoleBag.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/model/GameModel.h"
#include "screens/hero/anvil/RoleAnvilItem.h"
#include "screens/hero/artifacts/ArtifactCtrl.h"
#include "screens/hero/bag/BagEquipItem.h"
#include "screens/hero/bag/BagGemItem.h"
#include "screens/hero/guide/GuideEvents.h"
#include "screens/hero/roster/RoleBtnParent.h"
#include "screens/hero/roster/RoleDescribe.h"
#include "screens/hero/roster/RoleUseEquip.h"

REGISTER_COMPONENT(RoleBag, BaseComponent, equipParent, gemParent, roleDescribe, roleUseEquip, roleBtnParent, equipBtn,
                   gemBtn, autoDecompostionBtn, sortBtn, sortTipImage, decompostionAllBtn, decompostionBtn,
                   decompostionTipImage, decompostionMaskImage, decompostionTrueBtn, decompostionFalseBtn, roleBagItem,
                   roleAnvilItem, intensifyDecompostion, diamondDecompostion, artifactCtrl, artifactBtn, noGemsText)

void RoleBag::OnCreate() {
    WireButtons();
    artifactCtrl->SetHideCallBack({this, &RoleBag::CloseArtifactCtrl});
    artifactCtrl->GetNode()->SetActive(false);
    decompostionMaskImage->SetActive(false);
    roleUseEquip->SetStrengthenCallBack({this, &RoleBag::SetAnvil_Strengthen});
    GameModel::Instance().roleBag = this;
    AddEvent<NoviceGuide5OverEvent>(this, &RoleBag::NeedDecompostion);
    AddEvent<NoviceGuide9_2OverEvent>(this, &RoleBag::NeedDecompostion);
    ShowBagOrAnvil();
    CollectSlots();
}

void RoleBag::WireButtons() {
    equipBtn->onClick.Add(this, &RoleBag::ClickEquipBtn);
    gemBtn->onClick.Add(this, &RoleBag::ClickGemBtn);
    autoDecompostionBtn->onClick.Add(this, &RoleBag::ClickAutoDecompostionBtn);
    sortBtn->onClick.Add(this, &RoleBag::ClickSortBtn);
    decompostionAllBtn->onClick.Add(this, &RoleBag::ClickDecompostionAllBtn);
    decompostionBtn->onClick.Add(this, &RoleBag::ClickDecompostionBtn);
    decompostionTrueBtn->onClick.Add(this, &RoleBag::IsTureDecompostion);
    decompostionFalseBtn->onClick.Add(this, &RoleBag::IsFalseDecompostion);
    artifactBtn->onClick.Add(this, &RoleBag::ClickArtifactBtn);
}

void RoleBag::CollectSlots() {
    // Each child must carry a BagEquipItem, since the result is used without a check. bagItems
    // keeps the order of the children.
    for (const Ref<Node>& child : equipParent->Children()) {
        const Ref<BagEquipItem> slot = child->Get<BagEquipItem>();
        slot->SetClick_EquipCallBack({this, &RoleBag::SelectEquip});
        slot->SetDecompostion_EquipCallBack({this, &RoleBag::UpdateDecompostion});
        slot->SetAddArtifactCallBack({this, &RoleBag::AddEquipArtifactCtrl});
        bagItems.push_back(slot);
    }
    // Gem slots need no handlers, because they keep their tick to themselves.
    for (const Ref<Node>& child : gemParent->Children()) gemItems.push_back(child->Get<BagGemItem>());
}

void RoleBag::OnStart() {
    roleBtnParent->SetCallBack({this, &RoleBag::UpdateRoleType});
    UpdateRoleType(roleType);
    UpdateBagType();
    UpdateRoleData();
    NeedDecompostion();
}

void RoleBag::UpdateRoleType(RoleType hero) {
    // Stored first, because the refreshes below read the member and not the argument.
    roleType = hero;
    UpdateRoleDescribe();
    UpdateRoleUseEeqip();
    RefreshAnvil();
    roleBtnParent->UpdateSelectGuang(roleType);
    ShowAllItem();
    artifactCtrl->SetType(roleType);
}

// For changed data of the hero already shown: unlike UpdateRoleType, it leaves the anvil and the
// artifact panel alone.
void RoleBag::UpdateRoleData() {
    roleBtnParent->UpdateRoleType();
    UpdateRoleDescribe();
    UpdateRoleUseEeqip();
    ShowAllItem();
}

void RoleBag::UpdateRoleDescribe() {
    roleDescribe->UpdateUI(roleType);
}

void RoleBag::UpdateRoleUseEeqip() {
    roleUseEquip->UpdateRoleEquip(roleType);
}

void RoleBag::ShowAnvil(bool isShow) {
    // Asking for the view already shown does nothing, not even a refresh; a new part for the open
    // anvil goes through SetAnvil_Strengthen.
    if (isShow == isAnvil) return;
    isAnvil = isShow;
    // Leaving the anvil only clears the mark on the worn equipment. equipPartType is kept, so the
    // anvil reopens on the same part.
    roleUseEquip->SelectPartType(isAnvil ? equipPartType : EquipPartType::none);
    roleUseEquip->UpdateEquipData(isAnvil, strengthen);
    ShowBagOrAnvil();
    if (isAnvil) RefreshAnvil();
}

// Both nodes follow the one flag, so exactly one of them is active. OnCreate calls it too, to
// bring the scene in line with the initial flag.
void RoleBag::ShowBagOrAnvil() {
    roleAnvilItem->GetNode()->SetActive(isAnvil);
    roleBagItem->SetActive(!isAnvil);
}

void RoleBag::RefreshAnvil() {
    roleAnvilItem->SetData(roleType, equipPartType);
}

// Runs when a part is picked on the worn equipment, and from ShowRoleAndEquipPart. It also updates
// a hidden anvil, but does not open it.
void RoleBag::SetAnvil_Strengthen(EquipPartType part) {
    equipPartType = part;
    RefreshAnvil();
    roleUseEquip->SelectPartType(part);
}

void RoleBag::ShowRoleAndEquipPart(RoleType hero, EquipPartType part) {
    // Refreshes the anvil with the previous part for a moment; the next call then sets the
    // requested one.
    UpdateRoleType(hero);
    SetAnvil_Strengthen(part);
}

void RoleBag::ClickArtifactBtn() {
    isArtifact = true;
    artifactCtrl->GetNode()->SetActive(true);
    artifactCtrl->SetType(roleType);
    // The slots hold their own copy of the flag, so each change of isArtifact has to be followed
    // by this call.
    UpdateItemArtifactStatu();
}

// Given to the artifact panel as its hide callback, so it resets only the page's side and leaves
// the panel's node alone.
void RoleBag::CloseArtifactCtrl() {
    isArtifact = false;
    UpdateItemArtifactStatu();
}

void RoleBag::CancelArtifact() {
    if (!isArtifact) return;
    // Here the page ends the mode itself, so it has to hide the panel before the shared reset.
    artifactCtrl->GetNode()->SetActive(false);
    CloseArtifactCtrl();
}

void RoleBag::UpdateItemArtifactStatu() {
    for (const auto& slot : bagItems) slot->SetArtifact(isArtifact);
}

void RoleBag::AddEquipArtifactCtrl(const EquipPtr& equip) {
    // The argument may be the very entry that is about to go.
    const EquipPtr offered = equip;
    // Room is checked first, because the erase already takes the piece out of the bag: with a full
    // artifact nothing is removed. An erase count of 0 means the piece has left the bag since it
    // was offered, and stopping there keeps it from being placed twice.
    if (!artifactCtrl->CheckIsNotFull() || std::erase(GameModel::Instance().playerBagEquips(), offered) == 0) return;
    ShowAllItem();
    artifactCtrl->AddEquip(offered);
}
