/*
 * Holds back blows until their delay has passed, moving each record between the list in use and
 * the pool. SetNewDamage fills a record and lists it, and AddTime passes the time on to the listed
 * ones. A record comes back through EnqueueItem, whether by its own callback, ItemDie or ClearAll.
 */
#include "game/battle/unit/RoleDamageInterval.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "game/battle/unit/AdvanceEach.h"
#include "game/battle/unit/BaseRole.h"

REGISTER_COMPONENT(RoleDamageInterval, Component)

void RoleDamageInterval::SetNewDamage(const std::vector<ImmediatelySkillDamage>& skills,
                                      const Ref<BaseRole>& useSkillRole, const Ref<BaseRole>& beSkillRole,
                                      int skillLevel, const std::vector<Suit_Skill>& suit_Skills) {
    for (const ImmediatelySkillDamage& entry : skills) {
        DamageIntervalItem& item = GetNewItem();
        item.SetData(useSkillRole, beSkillRole, entry, skillLevel, suit_Skills);
        item.SetEnqueueCallBack([this](DamageIntervalItem& spent) { EnqueueItem(spent); });
        curUseList.push_back(&item);
    }
}

void RoleDamageInterval::AddTime(float time) {
    AdvanceEach(curUseList, time);
}

void RoleDamageInterval::ItemDie(const Ref<BaseRole>& baseRole) {
    // Every monster has the type `none`.
    const RoleType dead = baseRole->roleData->roleType();
    // Loops over a copy, because EnqueueItem erases from curUseList during the loop.
    for (DamageIntervalItem* item : std::vector(curUseList)) {
        if (item->GetBeSkillRole()->roleData->roleType() == dead) EnqueueItem(*item);
    }
}

void RoleDamageInterval::ClearAll() {
    while (!curUseList.empty()) EnqueueItem(*curUseList.front());
}

DamageIntervalItem& RoleDamageInterval::GetNewItem() {
    // Both lists hold plain pointers into `records`. A deque that grows at its end leaves its
    // elements where they are, so the pointers stay valid; a vector would move them.
    if (pool.empty()) return records.emplace_back();
    DamageIntervalItem& item = *pool.front();
    pool.pop_front();
    return item;
}

void RoleDamageInterval::EnqueueItem(DamageIntervalItem& damageIntervalItem) {
    std::erase(curUseList, &damageIntervalItem);
    // A killing blow comes here twice: from its target's death, and then by itself.
    if (std::ranges::find(pool, &damageIntervalItem) != pool.end()) return;
    damageIntervalItem.ResetData();
    pool.push_back(&damageIntervalItem);
}
