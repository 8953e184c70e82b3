/*
 * Turns a dead monster into coins, experience and items. In the boss challenge the whole drop goes
 * to the reward list; elsewhere only a big boss fills that list, and other monsters pay the player
 * directly, with the coins arriving through GetMonstetCoin. The boss challenge takes its amounts
 * from the boss's own map but its equipment from the maps before the player's current one.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "game/battle/unit/BaseRole.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "game/model/Saturate.h"

using namespace ModelAccess;

namespace {

// A boss of the boss challenge: how far its drops stray from the table, its shards, and how many of the maps before the
// player's its equipment comes from.
constexpr int kCoinSpread = 10000;
constexpr int kStoneSpread = 5;
constexpr int kFewestShards = 16;
constexpr int kMostShards = 20;
constexpr int kShardKinds = 5;
constexpr int kEquipMaps = 4;

// Both ends included.
int Between(int low, int high) {
    // The upper bound of Range is exclusive, hence the added one: Between(16, 20) can give 20.
    return Random::Range(low, high + 1);
}

std::vector<std::string> EquipKeysBefore(int bigLevel) {
    std::vector<std::string> keys;
    // Runs from the nearest map down and stops at map 1. For bigLevel 6 it visits 5, 4, 3 and 2;
    // for bigLevel 1 it visits none and the result is empty.
    for (int map = bigLevel - 1; map >= std::max(bigLevel - kEquipMaps, 1); --map) {
        for (std::string& key : EquipCtrl::Instance().GetLevelAllEquipName_HadMythicAll(map)) {
            if (std::ranges::find(keys, key) == keys.end()) keys.push_back(std::move(key));
        }
    }
    return keys;
}

}  // namespace

void GameModel::MonsterIsDie(const Ref<BaseRole>& monster) {
    if (gameStatu == GameStatu::bossGame) {
        GetMonsterDrop_BossGame(monster);
    } else {
        GetMonsterDrop_Normal(monster);
    }
}

void GameModel::GetMonsterDrop_Normal(const Ref<BaseRole>& monster) {
    const MonsterConfig& row = monster->roleData->monsterConfig.value();
    // The bonus doubles the amount by adding it a second time: 300 becomes 600.
    const BagItemData coins{ItemType::coin, SaturatingSum(row.coin, CheckCoinBuff() ? row.coin : 0)};
    const BagItemData exp{ItemType::exp, FightExpLog{false, row.exp}};
    const Items loot = EquipCtrl::Instance().GetMonsterDieNewItem(row, true);

    if (row.monsterType == MonsterType::bigBoss) {
        AddRewardToList(coins);
        AddRewardToList(exp);
        for (const BagItemData& item : loot) AddRewardToList(item);
    } else {
        // The callback may run after this method has returned, so it holds its own copy of the
        // coins and fetches the model through Instance().
        GetMonstetCoin(monster->GetNode()->Position(), [coins] { Instance().AddPlayerItem(coins); });
        AddPlayerItem(exp);
        AddPlayerItem(loot);
    }
}

void GameModel::GetMonsterDrop_BossGame(const Ref<BaseRole>& monster) {
    const int bossMap = monster->roleData->monsterConfig.value().bigLevel;
    // Maps count from 1 and the table from 0, so a map outside the table throws here.
    const auto& drop = MonsterConfigCtrl::Instance().mazeBossDdropOuts.at(bossMap - 1);
    // The spread is added to the table amount: 50000 in the table gives 40000 to 60000.
    AddRewardToList({ItemType::coin, SaturatingSum(drop.coin, Between(-kCoinSpread, kCoinSpread))});
    AddRewardToList({ItemType::intensify, SaturatingSum(drop.intensify, Between(-kStoneSpread, kStoneSpread))});
    const int shardCount = Between(kFewestShards, kMostShards);
    for (const BagItemData& shards : GetNewSkillDebrisDatas(shardCount, kShardKinds, drop.skillDebris)) {
        AddRewardToList(shards);
    }

    const std::vector<std::string> keys = EquipKeysBefore(Player().curChallengeBigLevel);
    // On the first map there is no earlier equipment to choose from, and Range needs at least one
    // key below.
    if (keys.empty()) return;
    // Each rarity from 0 up to and including legendary is within the draw.
    const auto rarity = static_cast<EquipRarity>(Between(0, static_cast<int>(EquipRarity::legendary)));
    const std::string& key = keys[Random::Range(0, static_cast<int>(keys.size()))];
    if (const EquipPtr equip = EquipCtrl::Instance().GetNewEquip(key, rarity)) {
        AddRewardToList({ItemType::equip, equip});
    }
}

bool GameModel::CheckCoinBuff() const {
    return AdBonusRuns(GameTimeType::coin);
}
