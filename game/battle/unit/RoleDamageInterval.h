#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/unit/DamageIntervalItem.h"

// The delayed blows that are aimed at a unit. Their records are pooled.
class RoleDamageInterval : public Component {
public:
    // All the entries start now, each with its own delay.
    void SetNewDamage(const std::vector<ImmediatelySkillDamage>& skills, const Ref<BaseRole>& useSkillRole,
                      const Ref<BaseRole>& beSkillRole, int skillLevel, const std::vector<Suit_Skill>& suit_Skills);
    void AddTime(float time);
    // Drops the blows that are aimed at this hero, or at any monster.
    void ItemDie(const Ref<BaseRole>& baseRole);
    void ClearAll();

    DamageIntervalItem& GetNewItem();
    void EnqueueItem(DamageIntervalItem& damageIntervalItem);

    // A record is in at most one of the two, and there once.
    std::deque<DamageIntervalItem*> pool;
    std::vector<DamageIntervalItem*> curUseList;

private:
    std::deque<DamageIntervalItem> records;
};
