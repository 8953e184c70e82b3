#pragma once

#include "game/battle/unit/BaseRole.h"
#include "tests/game/model/ModelTest.h"

namespace test {

// Real units without a view, who act only when told to. Every hero is of level 2 with 1000 hit points and an attack of
// 100, and never misses the monster, which is of level 1 with 10000 hit points and a physical attack of 200.
class BattleTest : public ModelTest {
protected:
    using Row = std::vector<RoleType>;

    BattleTest();

    void Field(const Row& back, const Row& front);
    // In place of the monster before it.
    void Spawn(const MonsterConfig& config);
    const Ref<BaseRole>& Unit(RoleType hero) const { return model.roleItemDic.at(hero); }
    static void Kill(const Ref<BaseRole>& unit) { unit->showCharacterStatu(CharacterStatu::die); }

    MonsterConfig monsterRow;
    Ref<BaseRole> monster;

private:
    std::map<RoleType, RoleConfig> heroRows;
};

}  // namespace test
