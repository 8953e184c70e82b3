/*
 * Chooses the units that a skill or a monster's blow lands on. GetSkillTargetList first settles a
 * finished fight and a caster who aims at himself, then hands the aim to TargetsOfHero or
 * TargetsOfMonster, so "friendly" and "enemy" are always read from the caster's side. The heroes
 * stand in two lists: firstRoleList is the back row and secondRoleList the front. An empty result
 * means that nobody fits the aim. The lists are built anew at each call, and the model itself is
 * not changed.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "game/battle/unit/BaseRole.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"

namespace {

using Units = GameModel::Units;
using Aim = SkillTargetType;

// How often a monster strikes the first of two living heroes in the front row.
constexpr float kFirstInFrontChance = 0.75f;

bool IsDead(const Ref<BaseRole>& unit) {
    return unit->IsDead();
}

// The living of one row, and then of a second.
Units Living(const Units& row, const Units& nextRow = {}) {
    Units living;
    std::ranges::remove_copy_if(row, std::back_inserter(living), IsDead);
    std::ranges::remove_copy_if(nextRow, std::back_inserter(living), IsDead);
    return living;
}

// Turns a search that found nothing into an empty list instead of reading past the end. The
// position must come from the same `units`.
Units OnlyAt(const Units& units, Units::const_iterator position) {
    return position == units.end() ? Units{} : Units{*position};
}

// The first of those with the lowest share of their hit points left.
Units Weakest(const Units& units, bool countShield) {
    const auto shareLeft = [countShield](const Ref<BaseRole>& unit) {
        const RoleData& stats = *unit->roleData;
        // The sum is made in 64 bits, so a large shield on top of large hit points cannot
        // overflow. With 30 of 100 hit points and a shield of 50 the share is 0.8 if shields count
        // and 0.3 if not.
        const std::int64_t left = std::int64_t{stats.curHP} + (countShield ? stats.curShield : 0);
        return static_cast<float>(left) / static_cast<float>(stats.maxHP);
    };
    return OnlyAt(units, std::ranges::min_element(units, {}, shareLeft));
}

// Takes the list by value because it filters it in place; the caller's rows stay as they are.
Units FightingWith(DamageType type, Units heroes) {
    std::erase_if(heroes, [type](const auto& hero) { return hero->roleData->GetCurNormalAtkType() != type; });
    return heroes;
}

// The order of StaticData::resurrections is the order of priority: the first role in it that is
// both fielded and dead is returned, alone.
Units HeroToRevive(const GameModel& model) {
    for (const RoleType roleType : StaticData::resurrections) {
        const auto fielded = model.roleItemDic.find(roleType);
        if (fielded != model.roleItemDic.end() && IsDead(fielded->second)) return {fielded->second};
    }
    return {};
}

// A single living hero in front takes every blow, and two share them by chance. The back row is
// looked at only when the front gives no answer, and there each living hero is equally likely.
Units HeroToStrike(const Units& frontRow, const Units& backRow) {
    Units front = frontRow.size() <= 2 ? Living(frontRow) : Units{};
    if (front.size() == 1) return front;
    if (front.size() == 2) return {Random::Value() < kFirstInFrontChance ? front[0] : front[1]};
    const Units back = Living(backRow);
    // Must come before the draw, as an empty row has no valid index.
    if (back.empty()) return {};
    return {back[Random::Range(0, static_cast<int>(back.size()))]};
}

// Monsters stand in one list without rows, so the row aims reach all the living ones. The back row
// is listed before the front, so of two equally weak heroes the one at the back is chosen.
Units TargetsOfHero(const GameModel& model, Aim aim) {
    const Units& back = model.firstRoleList;
    const Units& front = model.secondRoleList;
    const Units& monsters = model.monsterList;
    switch (aim) {
        case Aim::enemy_First: return OnlyAt(monsters, std::ranges::find_if_not(monsters, IsDead));
        case Aim::enemy_FrontRow:
        case Aim::enemy_BackRow:
        case Aim::enemy_All: return Living(monsters);
        case Aim::friendly_All: return Living(back, front);
        case Aim::friendly_HpLeast: return Weakest(Living(back, front), true);
        case Aim::friendly_Die: return HeroToRevive(model);
        case Aim::friendly_Physic: return FightingWith(DamageType::physical, Living(back, front));
        case Aim::friendly_Spell: return FightingWith(DamageType::spell, Living(back, front));
        case Aim::friendly_FrontRow: return Living(front);
        case Aim::friendly_BackRow: return Living(back);
        default: return {};
    }
}

// Differs from the heroes' side in three ways: the row aims are kept apart, shields do not count
// towards the weakest, and the dead are taken in list order without a priority table. Aims by
// damage type find nobody.
Units TargetsOfMonster(const GameModel& model, Aim aim) {
    const Units& back = model.firstRoleList;
    const Units& front = model.secondRoleList;
    const Units& monsters = model.monsterList;
    switch (aim) {
        case Aim::enemy_First: return HeroToStrike(front, back);
        case Aim::enemy_FrontRow: return Living(front);
        case Aim::enemy_BackRow: return Living(back);
        case Aim::enemy_All: return Living(front, back);
        case Aim::friendly_All: return Living(monsters);
        case Aim::friendly_HpLeast: return Weakest(Living(monsters), false);
        case Aim::friendly_Die: return OnlyAt(monsters, std::ranges::find_if(monsters, IsDead));
        default: return {};
    }
}

}  // namespace

Units GameModel::GetSkillTargetList(const Ref<BaseRole>& caster, SkillTargetType type) const {
    // Tested before friendly_Me, so that after the fight not even the caster is a target.
    if (fightOver) return {};
    if (type == Aim::friendly_Me) return {caster};
    return caster->roleData->IsHero() ? TargetsOfHero(*this, type) : TargetsOfMonster(*this, type);
}

// Answers only for a skill whose first effect aims at a row; any other gives `none`. The skill's
// own row is kept unless nobody lives there and somebody lives in the other: with the front dead
// and the back alive, enemy_FrontRow becomes enemy_BackRow. With both rows empty the own row
// stands.
SkillTargetType GameModel::GetMonsterSkillTarget(const Ref<BaseRole>& unit, int skillIndex) const {
    const RoleData& stats = *unit->roleData;
    int level = 0;
    const auto& effects = GetRoleBaseSkill(stats.characterType(), stats.roleType(), skillIndex, level).skills;
    const Aim own = effects.empty() ? Aim::none : effects.front().skillTargetType;
    if (own != Aim::enemy_FrontRow && own != Aim::enemy_BackRow) return Aim::none;
    const Aim other = own == Aim::enemy_FrontRow ? Aim::enemy_BackRow : Aim::enemy_FrontRow;
    return GetSkillTargetList(unit, own).empty() && !GetSkillTargetList(unit, other).empty() ? other : own;
}

bool GameModel::HadDieRole() const {
    return std::ranges::any_of(firstRoleList, IsDead) || std::ranges::any_of(secondRoleList, IsDead);
}
