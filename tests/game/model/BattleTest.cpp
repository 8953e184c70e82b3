/*
 * Sets up a fixed fight for tests: five heroes with equal stats in two rows against one monster.
 * The constructor fills in the config rows first, because Field and Spawn then build real units
 * from them. A test may call either again to change one side.
 */
#include "tests/game/model/BattleTest.h"

#include "framework/ui/UIManager.h"

namespace test {
namespace {

Ref<BaseRole> NewUnit() {
    return Template::Load("Prefabs/Unit/Unit").Instantiate<BaseRole>(GI::UIMgr().MainCanvasTransform());
}

}  // namespace

BattleTest::BattleTest() : monsterRow(*GameModel::GenMonsterData(1, 1)) {
    for (const RoleType hero : kRoleTypes) {
        heroRows[hero] = {.roleType = hero,
                          .exps = {100, 100, 100, 100},
                          .baseHP = 1000,
                          .basePhysicalAttack = 100,
                          .baseSpellAttack = 100,
                          .attackSpeed = 2};
        // The hero points into heroRows, which is sound because a map does not move its elements
        // as more are added.
        Hero(hero).roleConfig = &heroRows[hero];
        Hero(hero).roleSaveData->level = 2;
    }
    monsterRow.damageType = DamageType::physical;
    monsterRow.monsterLevel = 1;
    monsterRow.hp = 10000;
    monsterRow.attack = 200;

    model.gameStatu = GameStatu::onHookGame;
    Field({RoleType::Archer, RoleType::Mage, RoleType::Assassin}, {RoleType::Soldier, RoleType::Priest});
    Spawn(monsterRow);
}

void BattleTest::Field(const Row& back, const Row& front) {
    const auto unitsOf = [this](const Row& row) {
        GameModel::Units units;
        for (const RoleType hero : row) units.emplace_back(NewUnit())->SetRoleData(model.GetRoleData(hero));
        return units;
    };
    model.InitRoles(unitsOf(back), unitsOf(front));
    model.InitRoleDamageDic();
}

void BattleTest::Spawn(const MonsterConfig& config) {
    // New stats for each spawn, so harm done to the last monster is not carried over.
    const auto stats = std::make_shared<RoleData>();
    stats->Oninit_Monster(config);
    monster = NewUnit();
    monster->SetMonsterData(stats);
    model.InitMonsters({monster});
}

}  // namespace test
