#pragma once

#include <gmock/gmock.h>

#include "game/battle/effects/FightSkillTween.h"
#include "game/battle/flow/FightCtrl.h"
#include "game/battle/unit/BaseRole.h"
#include "game/model/GameModel.h"
#include "tests/game/data/RunningServices.h"

namespace test {

// The real fight page with nobody driving it: the test fields the party and the monster, and starts who should act.
// All five heroes are there, with round statistics, no skills, sure hits and no luck.
class Arena : public RunningServices {
protected:
    static constexpr int kHeroHP = 1000;
    static constexpr int kMonsterHP = 100'000;
    static constexpr int kAttack = 100;
    // The monster's seconds between attacks.
    static constexpr float kInterval = 2;

    Arena();

    // The first stage's monster with round statistics, at the heroes' level.
    static MonsterConfig MonsterRow(std::vector<int> skills = {});
    // Replaces every unit, and resets them as before a fight.
    void Field(const MonsterConfig& row = MonsterRow());
    // Before Field.
    void Learn(int skillId, int level = 1);
    static RoleType OwnerOf(int skillId);

    Ref<BaseRole> Hero(RoleType type = RoleType::Soldier) const { return model.roleItemDic.at(type); }
    Ref<BaseRole> Monster() const { return model.monsterList.at(0); }
    GameModel::Units Everybody() const;
    int MonsterLoss() const { return Monster()->roleData->maxHP - Monster()->roleData->curHP; }
    // The unit's buffs, cooldowns and delayed blows run, but it never acts.
    static void StartPassive(const Ref<BaseRole>& unit);
    void Slay(const Ref<BaseRole>& unit) const;

    // A buff with a part of each kind and duration.
    static Skill_Buff Buff(std::string name, const std::vector<std::pair<BuffType, float>>& parts);
    static void Give(const Ref<BaseRole>& unit, const Skill_Buff& buff);
    static std::string ClipOf(const Ref<BaseRole>& unit);
    // The texts of the numbers in flight, oldest first.
    std::vector<std::string> Numbers() const;
    FightSkillTween& Effects() const { return *view->fightSkillTween; }

    GameModel& model = GameModel::Instance();
    Ref<FightCtrl> view;
};

}  // namespace test
