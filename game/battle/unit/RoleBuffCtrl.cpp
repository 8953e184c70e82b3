/*
 * Keeps the buffs of one unit, with their icons and the looks they give the figure. SetBuff
 * refreshes a buff of the same name or takes an icon from the pool; AddTime advances those in use,
 * and EnqueueItem takes one out again and undoes its look. An icon is either in curUseList or in
 * the pool.
 */
#include "game/battle/unit/RoleBuffCtrl.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Skeleton.h"
#include "game/battle/unit/AdvanceEach.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/unit/RoleBuffItem.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"

REGISTER_COMPONENT(RoleBuffCtrl, BaseComponent, buffIconTemplate, buffParent, buffSkeletonParent, curRole, overhead)

namespace {

// Two buffs change the unit itself: one makes it a giant, and the other lets the light through it.
constexpr std::string_view kGiantBuff = RoleBuffCtrl::buffNames[2];
// Like the name above, this is taken by position, so reordering buffNames would move the effect to
// another buff.
constexpr std::string_view kWindBuff = RoleBuffCtrl::buffNames[4];
constexpr float kGiantScale = 1.5f;
constexpr float kWindAlpha = 0.8f;
constexpr float kChangeSeconds = 0.5f;

}  // namespace

void RoleBuffCtrl::OnCreate() {
    // Remembered once as the base for growing and shrinking, so repeated giant buffs do not
    // multiply.
    localScale = curRole->GetNode()->scale;
}

void RoleBuffCtrl::SetBuff(const Ref<BaseRole>& baseRole, const Skill_Buff& skill_Buff, int skillLevel,
                           const std::vector<Suit_Skill>& suit_Skills) {
    if (baseRole->IsDead()) return;
    Ref<RoleBuffItem> item = CheckIsHad(skill_Buff);
    if (item) {
        item->RefreshBuff(baseRole, skill_Buff, skillLevel, suit_Skills);
    } else {
        item = GetNewItem();
        item->GetNode()->SetActive(true);
        item->SetData(baseRole, skill_Buff, skillLevel, suit_Skills);
        item->SetEnqueueCallBack({this, &RoleBuffCtrl::EnqueueItem});
        curUseList.push_back(item);
    }
    SetBuffSkeleton(item, true);
}

void RoleBuffCtrl::AddTime(float time) {
    // An item that runs out may leave the list through EnqueueItem during this loop, which
    // AdvanceEach allows for.
    AdvanceEach(curUseList, time);
}

void RoleBuffCtrl::ItemDie() {
    while (!curUseList.empty()) EnqueueItem(curUseList.front());
}

Ref<RoleBuffItem> RoleBuffCtrl::CheckIsHad(const Skill_Buff& skill_Buff) const {
    for (const Ref<RoleBuffItem>& item : curUseList) {
        if (item->GetCurBuffName() == skill_Buff.buffName) return item;
    }
    return nullptr;
}

Ref<RoleBuffItem> RoleBuffCtrl::GetNewItem() {
    if (pool.empty()) return buffIconTemplate.Instantiate<RoleBuffItem>(buffParent);
    // The icon released longest ago comes first. As released icons also go to the end of their
    // siblings in that order, the reused one stands right behind those in use.
    const Ref<RoleBuffItem> item = pool.front();
    pool.pop_front();
    return item;
}

// The item is taken by value because ItemDie passes the list's own front element, which the erase
// below removes. SetBuffSkeleton still reads the buff's name after ResetData, so the name has to
// outlive the reset.
void RoleBuffCtrl::EnqueueItem(Ref<RoleBuffItem> item) {
    std::erase(curUseList, item);
    item->ResetData();
    item->GetNode()->SetAsLastSibling();
    item->GetNode()->SetActive(false);
    SetBuffSkeleton(item, false);
    pool.push_back(std::move(item));
}

void RoleBuffCtrl::SetBuffSkeleton(const Ref<RoleBuffItem>& roleBuffItem, bool isShow) {
    const std::string& name = roleBuffItem->GetCurBuffName();
    if (std::ranges::find(buffNames, name) == buffNames.end()) return;
    SetSkeletonShow(name, isShow);
    if (name == kWindBuff) {
        const Color tint = Color{}.WithAlpha(isShow ? kWindAlpha : 1);
        Retween(colorTween, Tweens::Tint(curRole->roleSkeletonCtrl->GetRoleSkeleton(), tint, kChangeSeconds));
    } else if (name == kGiantBuff) {
        const float grown = isShow ? kGiantScale : 1;
        // The gauges stand where the shown bar does.
        const float lift = curRole->gauges->LocalPosition().y * (grown - 1);
        Retween(scaleTween, Tweens::NewSequence(this)
                                .Append(Tweens::Scale(curRole->GetNode()->Child(0), localScale * grown, kChangeSeconds))
                                .Join(Tweens::LocalMoveY(overhead, lift, kChangeSeconds)));
    }
}

void RoleBuffCtrl::SetSkeletonShow(std::string_view buffName, bool isShow) {
    for (const Ref<Node>& look : buffSkeletonParent->Children()) {
        if (look->name != buffName) continue;
        look->SetActive(isShow);
        look->SetAsLastSibling();
    }
}

// Stops the earlier change first, so that two tweens never pull at the same value. A giant whose
// buff ends while it is still growing shrinks from the size it has reached.
void RoleBuffCtrl::Retween(Tween& running, const Tween& next) {
    running.Kill();
    running = next;
    SetTweenAutoDestory(running);
}
