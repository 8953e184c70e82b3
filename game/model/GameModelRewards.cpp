/*
 * Collects, merges and generates reward lists. Fight rewards build up by type through
 * AddRewardToList and are read back in a fixed order by GetFightLevelReward, with gameStatu
 * choosing the same store for both. Quick battle rewards are instead simulated: elapsed time
 * becomes a number of map clears, their loot is generated and pooled, and surplus equipment is
 * turned into a refund. Nothing is granted to the player here; the lists are only built.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "framework/services/utility/Random.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/Saturate.h"

using namespace ModelAccess;

namespace {

using Items = GameModel::Items;

// Sets the order of the result and also what it contains: a type not listed, such as tickets, is
// left out by GetFightLevelReward.
constexpr ItemType kFightRewardOrder[] = {ItemType::exp, ItemType::coin,        ItemType::diamond,  ItemType::equip,
                                          ItemType::gem, ItemType::skillDebris, ItemType::intensify};

// Adds `item` to `stack`, an item of the same type, if the two can share one entry.
bool MergeInto(BagItemData& stack, const BagItemData& item) {
    // The payload held by `stack` decides how `item` is read, which is why both must be of one
    // type.
    if (auto* gems = std::get_if<GemData>(&stack.itemData)) {
        if (gems->gemType != item.Gem().gemType || gems->gemLevel != item.Gem().gemLevel) return false;
        AddSaturating(gems->hadCount, item.Gem().hadCount);
    } else if (auto* shards = std::get_if<SkillDebrisData>(&stack.itemData)) {
        if (shards->skillIndex != item.Debris().skillIndex) return false;
        AddSaturating(shards->hadCount, item.Debris().hadCount);
    } else if (auto* count = std::get_if<int>(&stack.itemData)) {
        AddSaturating(*count, item.Count());
    } else {
        // Equipment and fight experience do not merge, so each such item keeps its own entry.
        return false;
    }
    return true;
}

void Stack(Items& ofOneType, BagItemData item) {
    for (BagItemData& stack : ofOneType) {
        if (MergeInto(stack, item)) return;
    }
    ofOneType.push_back(std::move(item));
}

void Append(Items& list, const Items& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void KeepRandomShare(Items& items, float share) {
    // Shuffled even when everything is kept, so a full share comes out in random order too.
    Corvane::Utility::Random::DisorderList(items);
    if (share >= 1) return;
    // Rounded up, so a list with anything in it keeps at least one item for a share above zero: 7
    // items at 0.25 give 1.75 and keep 2.
    const int kept = std::max(WholePart(std::ceil(static_cast<float>(items.size()) * share)), 0);
    items.erase(items.begin(), items.end() - kept);
}

// What so many clears of a map drop, the last of them possibly a part of one.
GameModel::ItemsByType GatherClears(int bigLevel, float clears) {
    GameModel::ItemsByType gathered;
    // For 2.5 clears there are three rounds, with shares of 1, 1 and 0.5. Zero clears give no
    // rounds and an empty result.
    const int rounds = WholePart(std::ceil(clears));
    for (int done = 0; done < rounds; ++done) {
        // Each clear needs a fresh map, because GetMonsterLevelReward overwrites the coin and
        // experience entries instead of adding to them.
        GameModel::ItemsByType oneClear;
        GameModel::GetMonsterLevelReward(bigLevel, std::min(clears - static_cast<float>(done), 1.0f), oneClear);
        for (const auto& [type, items] : oneClear) Append(gathered[type], items);
    }
    return gathered;
}

// Takes out what the automatic breakdown wants, and then the worst of what the bag has no room for.
Items TakeUnwanted(const GameModel& model, Items& equips) {
    const auto wanted = [&](const BagItemData& item) { return !model.NeedBreakdowneEquip(*item.Equip()); };
    auto keptEnd = std::stable_partition(equips.begin(), equips.end(), wanted);
    // The bag may already hold more than its limit, and the negative difference then counts as no
    // room.
    const auto room = std::max<std::ptrdiff_t>(model.GetMaxBagCount() - std::ssize(model.playerBagEquips()), 0);
    if (keptEnd - equips.begin() > room) {
        // Best first, so the cut at `room` drops the worst. With room for 3 and 5 wanted pieces,
        // the last two join those already marked for breakdown.
        std::stable_sort(equips.begin(), keptEnd, [](const BagItemData& a, const BagItemData& b) {
            return GameModel::CompareTwoEquip(*a.Equip(), *b.Equip()) < 0;
        });
        keptEnd = equips.begin() + room;
    }
    // Copied out before the erase, which would otherwise destroy the items.
    Items unwanted(keptEnd, equips.end());
    equips.erase(keptEnd, equips.end());
    return unwanted;
}

Items RefundFor(const Items& equips) {
    EquipCtrl::EquipRefund total;
    for (const BagItemData& item : equips) {
        const EquipData& equip = *item.Equip();
        const auto refund = EquipCtrl::Instance().RecycleEqupip(equip.equipStrengthLevel, equip.equipRarity);
        AddSaturating(total.diamond, refund.diamond);
        AddSaturating(total.intensify, refund.intensify);
    }
    Items items;
    // A currency that came to nothing gets no entry, so the reward list shows no zero refunds.
    if (total.diamond > 0) items.push_back({ItemType::diamond, total.diamond});
    if (total.intensify > 0) items.push_back({ItemType::intensify, total.intensify});
    return items;
}

}  // namespace

// Equipment, gems and shards go through the copy functions of EquipCtrl, so that later merging in
// a reward list works on the list's own data. Types not named get no payload.
BagItemData GameModel::CopyBagItemData(const BagItemData& item) {
    const ItemType type = item.itemType;
    switch (type) {
        case ItemType::equip: return {type, EquipCtrl::CopyEquipData(item.Equip())};
        case ItemType::gem: return {type, EquipCtrl::CopyGemData(item.Gem())};
        case ItemType::skillDebris: return {type, EquipCtrl::CopySkillDebrisData(item.Debris())};
        case ItemType::exp: return {type, item.Exp()};
        case ItemType::coin:
        case ItemType::diamond:
        case ItemType::intensify:
        case ItemType::tickets: return {type, item.Count()};
        default: return {type};
    }
}

void GameModel::AddRewardToList(const BagItemData& item) {
    BagItemData copy = CopyBagItemData(item);
    Items& list = (gameStatu == GameStatu::onHookGame ? onHookLevelRewards : challengeLevelRewards)[item.itemType];
    // An item without a payload is not listed, since there would be nothing to show or grant.
    if (!std::holds_alternative<std::monostate>(copy.itemData)) Stack(list, std::move(copy));
}

Items GameModel::GetFightLevelReward() const {
    const ItemsByType& rewards = gameStatu == GameStatu::onHookGame ? onHookLevelRewards : challengeLevelRewards;
    Items items;
    for (const ItemType type : kFightRewardOrder) {
        if (rewards.contains(type)) Append(items, rewards.at(type));
    }
    return items;
}

// Draws `count` shards of at most `maxKinds` kinds, stacking repeats of a skill. skillIds must not
// be empty when count is above zero, because looking up the drawn position would throw.
Items GameModel::GetNewSkillDebrisDatas(int count, int maxKinds, const std::vector<int>& skillIds) {
    Items shards;
    std::vector<int> chosen;
    for (int drawn = 0; drawn < count; ++drawn) {
        int position = 0;
        // Draws are open to the whole list until maxKinds different positions have come up, and
        // after that only those are drawn from. If the list is shorter than maxKinds, the draws
        // stay open to the end.
        if (std::ssize(chosen) < maxKinds) {
            position = Random::Range(0, static_cast<int>(skillIds.size()));
            if (std::ranges::find(chosen, position) == chosen.end()) chosen.push_back(position);
        } else {
            position = chosen.at(Random::Range(0, static_cast<int>(chosen.size())));
        }
        Stack(shards, {ItemType::skillDebris, SkillCtrl::Instance().GetSkillDebrisData(skillIds.at(position))});
    }
    return shards;
}

void GameModel::GetMonsterLevelReward(int bigLevel, float share, ItemsByType& rewards) {
    const auto& stages = MonsterConfigCtrl::Instance().GetLevelMonsterConfigs(bigLevel);
    // Leaves out the last stage. The max keeps the subtraction from wrapping around on an empty
    // list, which gives an empty span.
    const auto beforeTheBoss = std::span(stages).first(std::max<std::size_t>(stages.size(), 1) - 1);
    // Summed in 64 bits so that a long map cannot overflow before the share is applied.
    std::int64_t coin = 0;
    std::int64_t exp = 0;
    for (const MonsterConfig& monster : beforeTheBoss) {
        coin += monster.coin;
        exp += monster.exp;
    }
    // Replaces whatever the map held for coins and, on the next line, experience. This has to come
    // before the loot loop, which appends to the same map.
    rewards[ItemType::coin] = {{ItemType::coin, WholePart(static_cast<float>(coin) * share)}};
    rewards[ItemType::exp] = {{ItemType::exp, FightExpLog{false, WholePart(static_cast<float>(exp) * share)}}};

    for (const MonsterConfig& monster : beforeTheBoss) {
        for (const BagItemData& item : EquipCtrl::Instance().GetMonsterDieNewItem(monster, false)) {
            rewards[item.itemType].push_back(item);
        }
    }
    // Only these two types are thinned out by the share; other loot stays whole even for a partial
    // clear.
    for (const ItemType type : {ItemType::equip, ItemType::skillDebris}) {
        if (rewards.contains(type)) KeepRandomShare(rewards.at(type), share);
    }
}

Items GameModel::GetQuickBattleReward(int bigLevel, float seconds, int& recycledCount) const {
    // The pace comes from the player's current progress, while the loot comes from `bigLevel`.
    // With a pass time of 360, 900 seconds make 2.5 clears; a pass time of 0 makes none.
    const int passTime = MonsterConfigCtrl::Instance().GetPassLevelTime(Player().curChallengeBigLevel - 1);
    ItemsByType gathered = GatherClears(bigLevel, passTime > 0 ? seconds / static_cast<float>(passTime) : 0);

    int exp = 0;
    int coin = 0;
    Items shards;
    // Each clear left its own entry, so they are added up into one amount here, stopping at the
    // limit of int.
    for (const BagItemData& item : gathered[ItemType::exp]) AddSaturating(exp, item.Exp().baseExpValue);
    for (const BagItemData& item : gathered[ItemType::coin]) AddSaturating(coin, item.Count());
    for (const BagItemData& item : gathered[ItemType::skillDebris]) Stack(shards, item);
    Items& equips = gathered[ItemType::equip];
    // Shrinks `equips` to what the player keeps, so it must run before the list is appended below.
    const Items recycled = TakeUnwanted(*this, equips);
    recycledCount = static_cast<int>(recycled.size());

    // Experience and coins are listed even at zero, unlike the refund, which appears only when
    // there is one.
    Items reward{{ItemType::exp, FightExpLog{false, exp}}, {ItemType::coin, coin}};
    Append(reward, RefundFor(recycled));
    Append(reward, equips);
    Append(reward, shards);
    return reward;
}
