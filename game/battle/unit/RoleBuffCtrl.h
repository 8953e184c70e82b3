#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"
#include "game/data/equipment/SuitData.h"
#include "game/data/skills/BaseSkill.h"

class BaseRole;
class RoleBuffItem;

// The buffs on a unit: a pooled icon for each, and the looks that some of them put on the unit.
class RoleBuffCtrl : public BaseComponent {
public:
    // The buffs that have a look. The blank after "Traveller Sword" is part of its name.
    static constexpr std::array<std::string_view, 12> buffNames{
        "Dizziness",        "Bluntness", "Titan's body", "bleed",         "Hayate",   "Frozen",
        "Traveller Sword ", "Chaos",     "burn",         "vulnerability", "weakness", "dunqiang"};

    // A buff that the unit already has starts again. A dead unit gets none.
    void SetBuff(const Ref<BaseRole>& baseRole, const Skill_Buff& skill_Buff, int skillLevel,
                 const std::vector<Suit_Skill>& suit_Skills);
    void AddTime(float time);
    // Ends every buff.
    void ItemDie();
    // Buffs outlast the reset between two stages.
    void ClearAll() {}

    // The active icon of a buff of that name, or null.
    Ref<RoleBuffItem> CheckIsHad(const Skill_Buff& skill_Buff) const;
    Ref<RoleBuffItem> GetNewItem();
    void EnqueueItem(Ref<RoleBuffItem> item);
    void SetBuffSkeleton(const Ref<RoleBuffItem>& roleBuffItem, bool isShow);
    void SetSkeletonShow(std::string_view buffName, bool isShow);

    Template buffIconTemplate;
    Ref<Node> buffParent;
    // Has a child for each of buffNames.
    Ref<Node> buffSkeletonParent;
    Ref<BaseRole> curRole;
    // The bars over the unit's head. The giant's figure grows alone, so that they keep their size, and they rise with
    // its head.
    Ref<Node> overhead;
    // An icon is in exactly one of the two.
    std::deque<Ref<RoleBuffItem>> pool;
    std::vector<Ref<RoleBuffItem>> curUseList;

protected:
    void OnCreate() override;

private:
    void Retween(Tween& running, const Tween& next);

    Vec2 localScale;
    Tween scaleTween;
    Tween colorTween;
};
