/*
 * Shows one boss in the look of its status and passes a click on while the boss is open. SetData
 * fills in the boss and the callback; SetStatu has to follow, since SetData leaves the look as it
 * was.
 */
#include "game/battle/boss/BossItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(BossItem, BaseComponent, suoSprite, suoImage, dontUnlockSkeletonCtrl, showSkeletonCtrl,
                   bossStatuParent, bossNameText, clickBtn)

void BossItem::OnCreate() {
    clickBtn->onClick.Add(this, &BossItem::ClickBossBtn);
    suoImage->sprite = suoSprite;
    suoImage->SetNativeSize();
}

void BossItem::SetData(int position, const MonsterConfig& boss, Handler<int> onClick) {
    index = position;
    monsterConfig = boss;
    clickCallBack = std::move(onClick);
    dontUnlockSkeletonCtrl->SetShowSkeleton_Monster(monsterConfig);
    showSkeletonCtrl->SetShowSkeleton_Monster(monsterConfig);
    bossNameText->text = monsterConfig.name;
}

void BossItem::ClickBossBtn() {
    // A boss beaten today matches neither test, so a click on it does nothing.
    if (bossStatu == BossStatu::Unlock_Show) clickCallBack(index);
    if (bossStatu == BossStatu::DontUnlock) GameModel::Instance().ShowAlert("DontUnlock!");
}

void BossItem::SetStatu(BossStatu statu) {
    bossStatu = statu;
    ShowStatu();
}

void BossItem::ShowStatu() {
    for (int look = 0; look < bossStatuParent->ChildCount(); ++look) {
        // The child's position is the status's number: for Unlock_Show, which is 1, only the
        // second child is active.
        bossStatuParent->Child(look)->SetActive(look == static_cast<int>(bossStatu));
    }
}
