#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/data/StaticData.h"
#include "game/data/rewards/BagItemData.h"
#include "game/data/skills/BaseSkill.h"

// The skill definitions and what it costs to raise a skill, read on first use. An unknown skill id throws.
class SkillCtrl {
public:
    struct SkillCost {
        int coin = 0;
        int debris = 0;
    };

    static constexpr const char* roleSkillConfigKey = "Config/skillConfig";
    static constexpr const char* skillLevelConfigKey = "SkillLevel.csv";
    static constexpr int maxRoleType = StaticData::maxRoleCount;
    static constexpr int roleMaxSkillCount = StaticData::roleMaxSkillCount;

    static const SkillCtrl& Instance();

    const BaseSkill& GetTargetSkill(int id) const;
    // One shard.
    SkillDebrisData GetSkillDebrisData(int id) const;
    // An item of that many shards. Nothing in it is random.
    BagItemData GetRandomSkillDebrisData(int id, int count) const;
    // The cost of leaving `level`. `position` is the skill's place in its hero's list, not its id.
    SkillCost GetRoleSkillExpends(int position, int level) const;

    static BaseSkill Clone(const BaseSkill_Save& stored);
    static BaseSkill_Save Clone(const BaseSkill& skill);

    std::map<int, BaseSkill> skillDic;

private:
    SkillCtrl();
    void LoadSkillLevelUpDic();
    void LoadSkillDic();

    std::array<std::vector<int>, roleMaxSkillCount> skillCoinExpends;
    std::vector<int> skilldebrisExpends;
};
