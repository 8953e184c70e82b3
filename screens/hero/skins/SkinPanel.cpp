/*
 * Lets the player leaf through a hero's skins and wear one that is unlocked. Two indices carry the
 * state: curShowSkinIndex is the skin in view and curUseSkinIndex the one worn. The arrows and the
 * cards go through ClickSkinBtn, which moves the strip and then has UpdateCurSkin redraw the
 * details. Wearing a skin leaves the strip where it is and redraws the details alone.
 */
#include "screens/hero/skins/SkinPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "game/data/saves/RoleUseData.h"
#include "game/model/GameModel.h"
#include "screens/hero/skins/Skins.h"

REGISTER_COMPONENT(SkinPanel, UIPanelComponent, setRoleSkeleton, closeBtn, leftBtn, rightBtn, useBtn, hadUseText,
                   effectText, skinBtnParent)

void SkinPanel::OnCreate() {
    closeBtn->onClick.Add(this, [this] { Close(); });
    leftBtn->onClick.Add(this, &SkinPanel::ClickLeftBtn);
    rightBtn->onClick.Add(this, &SkinPanel::ClickRightBtn);
    useBtn->onClick.Add(this, &SkinPanel::ClickUseBtn);
}

void SkinPanel::Init(const std::any& param) {
    UIPanelComponent::Init(param);
    roleType = std::any_cast<RoleType>(param);
    Oninit();
}

void SkinPanel::Oninit() {
    const RoleUseData& hero = *GameModel::Instance().roleSaveDataDic().at(roleType);
    curUseSkinIndex = curShowSkinIndex = hero.curSkinIndex;
    // A copy of the list. An index into it serves as the skin index throughout the panel.
    roleSkins = hero.roleSkins;
    // Comes before ClickSkinBtn, which measures the strip's place from the basePos that is
    // recorded here.
    SetBtnClick();

    // The last unlocked skin in the list wins. If none is unlocked, skin 0 is shown.
    int newest = 0;
    for (const RoleSkin& skin : roleSkins) {
        if (IsUnlocked(skin.skinIndex)) newest = skin.skinIndex;
    }
    // Jumps there without a slide, as the panel is just opening.
    ClickSkinBtn(newest, false);
}

bool SkinPanel::IsUnlocked(int index) const {
    return RoleConfigCtrl::Instance().CheckRoleSkinIsUnLock(roleType, index);
}

void SkinPanel::SetBtnClick() {
    // Must be read while the strip is still unshifted, since later places are offsets from it.
    basePos = skinBtnParent->LocalPosition();
    for (int index = 0; index < skinBtnParent->ChildCount(); ++index) {
        const Ref<Node> card = skinBtnParent->Child(index);
        // The list needs a skin for every card under the strip, or at throws.
        card->Child(0)->Get<SetRoleSkeleton>()->SetShowRoleSkeletonAndSkin(roleType, roleSkins.at(index).skinName);
        card->Child(1)->SetActive(!IsUnlocked(index));
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        card->Get<Button>()->onClick.Add(this, [this, index] { ClickSkinBtn(index, true); });
    }
}

void SkinPanel::ClickSkinBtn(int index, bool slide) {
    curShowSkinIndex = index;
    // A slide still under way would go on pulling the strip towards its old target.
    moveTween.Kill();
    // Each skin is one card width further left: with basePos.x at 0, skin 2 puts the strip at
    // -540.
    const Vec2 target{basePos.x - itemWidth * static_cast<float>(index), basePos.y};
    if (slide) {
        moveTween = Tweens::LocalMove(skinBtnParent, target, moveTime);
        SetTweenAutoDestory(moveTween);
    } else {
        skinBtnParent->SetLocalPosition(target);
    }
    UpdateCurSkin();
}

void SkinPanel::UpdateCurSkin() {
    const RoleSkin& skin = roleSkins.at(curShowSkinIndex);
    leftBtn->SetInteractable(curShowSkinIndex > 0);
    rightBtn->SetInteractable(curShowSkinIndex < std::ssize(roleSkins) - 1);
    setRoleSkeleton->SetShowRoleSkeletonAndSkin(roleType, skin.skinName);
    // Skin 0 is shown without a bonus.
    effectText->text = curShowSkinIndex == 0 ? "" : Skins::EffectText(skin);

    const bool worn = curShowSkinIndex == curUseSkinIndex;
    const bool unlocked = IsUnlocked(curShowSkinIndex);
    const int passLevel = RoleConfigCtrl::Instance().GetSkinPassLevel(roleType, curShowSkinIndex);
    // A worn skin has the text and no button, an unlocked one has the button and no text, and a
    // locked one has a disabled button with the text that names its level.
    useBtn->GetNode()->SetActive(!worn);
    useBtn->SetInteractable(unlocked);
    hadUseText->SetActive(worn || !unlocked);
    // The pass level is shown one higher: 4 reads as "Unlock level 5".
    hadUseText->Child(0)->Get<Label>()->text = unlocked ? "Wearing now" : Format("Unlock level {0}", passLevel + 1);
}

void SkinPanel::ClickLeftBtn() {
    if (curShowSkinIndex > 0) ClickSkinBtn(curShowSkinIndex - 1, true);
}

void SkinPanel::ClickRightBtn() {
    if (curShowSkinIndex < std::ssize(roleSkins) - 1) ClickSkinBtn(curShowSkinIndex + 1, true);
}

void SkinPanel::ClickUseBtn() {
    // Set before UpdateCurSkin, which compares both indices to swap the button for the text.
    curUseSkinIndex = curShowSkinIndex;
    Skins::Wear(roleType, curUseSkinIndex);
    UpdateCurSkin();
}
