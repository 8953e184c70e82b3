#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/core/BaseComponent.h"
#include "game/data/monsters/MonsterConfig.h"

class Button;
class Image;
class Label;
class RoleSkeletonCtrl;

// One boss of the ladder, in its alcove.
class BossItem : public BaseComponent {
public:
    // Locked, open, beaten today. The save holds these numbers.
    enum class BossStatu { DontUnlock, Unlock_Show, Unlock_Over };

    void SetData(int position, const MonsterConfig& boss, Handler<int> onClick);
    void ClickBossBtn();
    void ShowStatu();
    void SetStatu(BossStatu statu);
    BossStatu GetStatu() const { return bossStatu; }

    Sprite suoSprite;
    Ref<Image> suoImage;
    Ref<RoleSkeletonCtrl> dontUnlockSkeletonCtrl;
    Ref<RoleSkeletonCtrl> showSkeletonCtrl;
    // One child for each status.
    Ref<Node> bossStatuParent;
    Ref<Label> bossNameText;
    Ref<Button> clickBtn;

protected:
    void OnCreate() override;

private:
    Handler<int> clickCallBack;
    int index = 0;
    MonsterConfig monsterConfig;
    BossStatu bossStatu = BossStatu::DontUnlock;
};
