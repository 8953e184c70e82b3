/*
 * Tracks a unit's hit points, shield and buffs during a fight. roleBuffs and roleBuffLevels run in
 * parallel, so both must change together. After each change the totals in buffValueDic_Temp are
 * rebuilt, and only then may UpdateHPBuff run, because it reads them. The questions about what a
 * unit can do look only at which kinds are in those totals.
 */
#include <algorithm>
#include <cmath>

#include "game/data/StaticData.h"
#include "game/model/RoleData.h"
#include "game/model/Saturate.h"

namespace {

// Level 1 gives the bare addition. With 0.1 and 0.02 a level, level 5 gives 0.1 + 4 * 0.02 = 0.18.
// The two upgrades come on top once their level is reached, if they are of the buffAddition type.
float Strength(const RoleBuff& buff, int skillLevel) {
    const auto upgrade = [skillLevel](const Skill_Level& step, int fromLevel) {
        const bool applies = skillLevel >= fromLevel && step.skill_LevelAddType == Skill_LevelAddType::buffAddition;
        return applies ? step.addAddition : 0;
    };
    return buff.addition + buff.addition_Level * static_cast<float>(skillLevel - 1) +
           upgrade(buff.level10, StaticData::skill_1) + upgrade(buff.level20, StaticData::skill_2);
}

}  // namespace

void RoleData::AddCurHP(int value) {
    // The sum saturates instead of wrapping round. Of 100 hit points, 80 plus 50 stops at 100, and
    // 80 minus 200 stops at 0.
    curHP = std::max(std::min(SaturatingSum(curHP, value), maxHP), 0);
}

void RoleData::AddShield(int value) {
    // What is left of an old shield is dropped, but a negative rest is carried over: 40 and a new
    // 50 give 50, while -20 and 50 give 30.
    curShield = SaturatingSum(std::min(curShield, 0), value);
}

void RoleData::LevelWin() {
    // Zero passes the test, so a unit with no hit points left is filled too.
    if (curHP >= 0) curHP = maxHP;
}

void RoleData::ItemIsDie() {
    curHP = 0;
    curShield = 0;
    roleBuffs.clear();
    roleBuffLevels.clear();
    buffValueDic_Temp.clear();
    // Must come last: with the buffs gone the maximum returns to its base, and with curHP at 0 the
    // share is 0, so the unit stays dead.
    UpdateHPBuff();
}

void RoleData::AddBuff(const RoleBuffPtr& buff, int skillLevel) {
    roleBuffs.push_back(buff);
    roleBuffLevels.push_back(skillLevel);
    UpdateBuffDic();
    if (buff->buffType == BuffType::addMaxHP) UpdateHPBuff();
}

void RoleData::LessBuff(const RoleBuffPtr& buff) {
    const auto found = std::ranges::find(roleBuffs, buff);
    if (found == roleBuffs.end()) return;
    // `buff` may be the very element that is erased.
    const BuffType type = buff->buffType;
    // The level goes first, while `found` is still valid for working out the index.
    roleBuffLevels.erase(roleBuffLevels.begin() + (found - roleBuffs.begin()));
    roleBuffs.erase(found);
    UpdateBuffDic();
    if (type == BuffType::addMaxHP) UpdateHPBuff();
}

void RoleData::UpdateBuffDic() {
    buffValueDic_Temp.clear();
    for (std::size_t i = 0; i < roleBuffs.size(); ++i) {
        // Buffs of one kind add up: 0.1 and 0.2 count as 0.3.
        buffValueDic_Temp[roleBuffs[i]->buffType] += Strength(*roleBuffs[i], roleBuffLevels.at(i));
    }
}

float RoleData::BuffTotal(BuffType type) const {
    const auto found = buffValueDic_Temp.find(type);
    return found == buffValueDic_Temp.end() ? 0 : found->second;
}

int RoleData::BuffedMaxHP(int base) const {
    const float bonus = BuffTotal(BuffType::addMaxHP);
    // Rounds up: a base of 101 with a bonus of 0.1 gives 111.1, hence 112. Without a bonus the
    // base skips the float, which could not hold every large int exactly.
    return bonus == 0 ? base : WholePart(std::ceil((1 + bonus) * static_cast<float>(base)));
}

void RoleData::UpdateHPBuff() {
    // Taken before maxHP changes, and guarded against division by zero. When a buff ends at 60 of
    // 120 and the base is 100, the share of 0.5 leaves 50.
    const float share = static_cast<float>(curHP) / static_cast<float>(std::max(maxHP, 1));
    const int base = GetBaseCurHP();
    maxHP = BuffedMaxHP(base);
    // A raised maximum is also filled.
    curHP = maxHP > base ? maxHP : std::min(WholePart(std::ceil(share * static_cast<float>(maxHP))), maxHP);
}

bool RoleData::HadVulnerability() const {
    return buffValueDic_Temp.contains(BuffType::vulnerability);
}

bool RoleData::HadWeakness() const {
    return buffValueDic_Temp.contains(BuffType::weakness);
}

// Chaos blocks skills but not normal attacks; giddy and frozen block both.
bool RoleData::CanUseSkill() const {
    return CanUseNormalAtk() && !buffValueDic_Temp.contains(BuffType::chaos);
}

bool RoleData::CanUseNormalAtk() const {
    return !buffValueDic_Temp.contains(BuffType::giddy) && !buffValueDic_Temp.contains(BuffType::frozen);
}
