/*
 * Sets a unit up as a hero or a monster, answers who it is, and turns experience into levels. A
 * set roleConfig marks a hero, whose values come through Row and Saved; a monster's come from
 * monsterConfig. Level and experience live in the shared save record, so AddExp changes the save
 * directly.
 */
#include "game/model/RoleData.h"

#include <stdexcept>

#include "game/data/equipment/EquipCtrl.h"
#include "game/model/ModelAccess.h"
#include "game/model/Saturate.h"

using namespace ModelAccess;

// Shares the record instead of copying it. Unlike Oninit_Monster it computes no statistics, so a
// recompute has to follow.
void RoleData::Oninit_Role(std::shared_ptr<RoleUseData> saved) {
    roleSaveData = std::move(saved);
}

void RoleData::Oninit_Monster(const MonsterConfig& config) {
    monsterConfig = config;
    baseSkills = config.skills;
    useEquipEffects.clear();
    UpdateRoleData(true);
}

const RoleConfig& RoleData::Row() const {
    if (!roleConfig) throw std::logic_error("Only a hero has a row in the hero table");
    return *roleConfig;
}

RoleUseData& RoleData::Saved() const {
    if (!roleSaveData) throw std::logic_error("Only a hero has a saved state");
    return *roleSaveData;
}

const std::string& RoleData::name() const {
    return IsHero() ? Row().roleName : monsterConfig.value().name;
}

int RoleData::level() const {
    return IsHero() ? Saved().level : monsterConfig.value().monsterLevel;
}

int RoleData::curExp() const {
    return IsHero() ? Saved().curExp : monsterConfig.value().exp;
}

DamageType RoleData::damageType() const {
    if (!IsHero()) return monsterConfig.value().damageType;
    switch (roleType()) {
        case RoleType::Soldier:
        case RoleType::Archer:
        case RoleType::Assassin: return DamageType::physical;
        // Any role type not named above deals spell damage, a newly added one included.
        default: return DamageType::spell;
    }
}

const std::vector<int>& RoleData::skillSequence() const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<int> noOrder;
    return IsHero() ? Local().skillPrioritys.at(ToIndex(roleType())) : noOrder;
}

const std::map<EquipPartType, EquipPtr>& RoleData::curUseEquips() const {
    static const std::map<EquipPartType, EquipPtr> nothingWorn;
    return IsHero() ? Saved().curRoleEquips_Base : nothingWorn;
}

const std::map<EquipPartType, int>& RoleData::curRoleEquips_StrengthenLevel() const {
    static const std::map<EquipPartType, int> noLevels;
    return IsHero() ? Saved().curRoleEquips_StrengthenLevel : noLevels;
}

int RoleData::curRoleScore() const {
    return EquipCtrl::GetRoleFightingCapacity(*this);
}

bool RoleData::IsFullLevel() const {
    // The table has one entry for each step up: with 3 entries level 4 is full, level 3 is not.
    return Saved().level > std::ssize(Row().exps);
}

// One call can pass several levels. With steps of 100 and 200, a hero of level 1 with 50 points
// who gets 300 has 350, pays 100 for level 2 and 200 for level 3, and the last 50 are dropped
// because level 3 is full.
bool RoleData::AddExp(int value, bool isDie) {
    if (IsFullLevel()) return false;
    RoleUseData& saved = Saved();
    const int levelBefore = saved.level;
    AddSaturating(saved.curExp, value);
    while (!IsFullLevel()) {
        // Levels count from 1 and the table from 0. The loop's condition keeps the index inside
        // the table.
        const int needed = Row().exps.at(saved.level - 1);
        if (saved.curExp < needed) break;
        saved.curExp -= needed;
        ++saved.level;
    }
    if (IsFullLevel()) saved.curExp = 0;
    if (saved.level == levelBefore) return false;
    UpdateRoleData(!isDie);
    return true;
}
