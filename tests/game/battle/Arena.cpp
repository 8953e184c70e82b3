/*
 * Sets up the real fight page with fixed statistics, so that battle tests can predict their
 * numbers. The constructor loads the sprites, lines up the party, clears the learnt skills and
 * builds the page; Field then replaces all units and overwrites what the game data gave the
 * heroes. Skills are learnt in the saved data before Field, while StartPassive, Slay and Give act
 * on the units that Field has created, so references from before it are out of date.
 */
#include "tests/game/battle/Arena.h"

#include <limits>

#include "engine/ui/Skeleton.h"
#include "framework/services/SpriteManager.h"
#include "game/battle/unit/RoleBuffCtrl.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"
#include "game/battle/view/MoveBg.h"
#include "game/battle/view/ShowDamageText.h"
#include "game/data/StaticData.h"
#include "tests/support/Screen.h"

namespace test {

Arena::Arena() {
    for (const char* atlas : {"Atlas/CommonAtlas", "Atlas/SkillAtlas"}) SpriteManager::Instance().LoadAtlas(atlas);
    // Three heroes stand in one row and two in the other; tests that count the targets of a row
    // depend on this split.
    model.roleTypes1() = {RoleType::Priest, RoleType::Archer, RoleType::Mage};
    model.roleTypes2() = {RoleType::Soldier, RoleType::Assassin};
    for (const auto& [type, saved] : model.roleSaveDataDic()) {
        for (auto& [skill, level] : saved->curSkillDic) level = 0;
    }
    // The page starts no fight of its own before the first guide is done.
    view = Build(R"(<Include name="page" template="Prefabs/Page/FightPage"/>)")->FindInChildren<FightCtrl>();
    RunFrames(2);
    Field();
}

MonsterConfig Arena::MonsterRow(std::vector<int> skills) {
    // A copy, so the changes below do not reach the game's own row.
    MonsterConfig row = *GameModel::GenMonsterData(1, 1);
    row.hp = kMonsterHP;
    row.attack = kAttack;
    row.attackSpeed = kInterval;
    row.skills = std::move(skills);
    return row;
}

void Arena::Field(const MonsterConfig& row) {
    // Everybody returns its own list, so destroying units cannot disturb this loop even if they
    // leave the model's lists.
    for (const Ref<BaseRole>& unit : Everybody()) unit->DestroyRole();
    view->InitBaseRole();
    view->GenLevelMonsters(row);
    view->moveBg->SetMapLevelIndex(row.bigLevel);
    // The heroes exist only after InitBaseRole, so their statistics are overwritten last.
    // Regeneration and the skin's bonus would otherwise shift the expected numbers.
    for (const auto& [type, unit] : model.roleItemDic) {
        RoleData& hero = *unit->roleData;
        hero.curHP = hero.maxHP = kHeroHP;
        hero.physicalAttack = hero.spellAttack = kAttack;
        hero.curHit = 10'000;
        hero.hpRegen = 0;
        hero.roleSaveData->roleSkins.at(0).skinAddEffect = {};
        unit->UpdateHp();
    }
    model.ResetAllTime();
    model.fightOver = false;
}

GameModel::Units Arena::Everybody() const {
    GameModel::Units units = model.monsterList;
    for (const auto& [type, unit] : model.roleItemDic) units.push_back(unit);
    return units;
}

// Takes the first hero type whose skill list holds the id. The result none marks a skill that no
// hero has, which callers treat as a monster's.
RoleType Arena::OwnerOf(int skillId) {
    for (const RoleType type : kRoleTypes) {
        if (std::ranges::count(StaticData::SkillsOf(type), skillId) > 0) return type;
    }
    return RoleType::none;
}

void Arena::Learn(int skillId, int level) {
    model.roleSaveDataDic().at(OwnerOf(skillId))->curSkillDic[skillId] = level;
}

void Arena::StartPassive(const Ref<BaseRole>& unit) {
    // Adding a frame's time to the lowest float leaves it unchanged through rounding, so the timer
    // does not reach the next attack however long the test runs. It is set before the fight
    // starts, so no attack slips in.
    unit->noramlAtkTimer = std::numeric_limits<float>::lowest();
    unit->SetStartFight();
}

void Arena::Slay(const Ref<BaseRole>& unit) const {
    // The blow comes from the other side and is worth 1,000,000, ten times the monster's health
    // and a thousand times a hero's. It needs a monster on the field, or the Soldier as the
    // attacker.
    unit->BeAttacked(unit->IsHero() ? Monster() : Hero(), DamageType::physical, false, 10.0f * kMonsterHP);
}

Skill_Buff Arena::Buff(std::string name, const std::vector<std::pair<BuffType, float>>& parts) {
    Skill_Buff buff{.buffName = std::move(name), .buffIcon = "buff_giddy"};
    for (const auto& [type, seconds] : parts) {
        buff.roleBuffs.push_back(
            std::make_shared<RoleBuff>(RoleBuff{.buffType = type, .addition = 0.5f, .buffTime = seconds}));
    }
    return buff;
}

void Arena::Give(const Ref<BaseRole>& unit, const Skill_Buff& buff) {
    unit->buffCtrl->SetBuff(unit, buff, 1, {});
}

std::string Arena::ClipOf(const Ref<BaseRole>& unit) {
    return unit->roleSkeletonCtrl->GetRoleSkeleton()->Current()->clipName;
}

std::vector<std::string> Arena::Numbers() const {
    std::vector<std::string> texts;
    for (const Ref<Node>& number : view->showDamageText->GetNode()->Children()) {
        // Inactive children are not in flight and are left out.
        if (number->ActiveSelf()) texts.push_back(TextOf(*number));
    }
    return texts;
}

}  // namespace test
