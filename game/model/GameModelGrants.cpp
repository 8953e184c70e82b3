/*
 * Adds coins, experience, equipment and other items to what the player owns. AddPlayerItem chooses
 * the grant by item type; currencies and shards are summed with saturation and announced by an
 * event, while equipment may be broken down on arrival instead of entering the bag. GetMonstetCoin
 * delays a coin reward until its flying animation ends, or pays at once when no animation can be
 * shown.
 */
#include <algorithm>
#include <stdexcept>

#include "game/battle/unit/BaseRole.h"
#include "game/data/GameEvents.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/PendingRewards.h"
#include "game/model/Saturate.h"

using namespace ModelAccess;

namespace {

void GrantEquip(GameModel& model, const EquipPtr& equip) {
    // Checked before anything changes, so an item without its equipment leaves the player's data
    // as it was.
    if (!equip) throw std::invalid_argument("An equipment item holds no equipment");
    // Equipment is broken down either because the player's settings ask for it or because the bag
    // is full, and both cases pay the same refund.
    if (model.NeedBreakdowneEquip(*equip) || !model.CheckPlayerBagIsNotFull()) {
        model.ShowLogText(MyLogType::recycleEquip, equip);
        const auto refund = EquipCtrl::Instance().RecycleEqupip(equip->equipStrengthLevel, equip->equipRarity);
        model.AddIntensify(refund.intensify);
        model.AddDiamond(refund.diamond);
    } else {
        model.playerBagEquips().push_back(equip);
        model.ShowLogText(MyLogType::getEquip, equip);
        Post(BagHadCountEvent{});
    }
    // Runs whether the equipment was kept or broken down, so the guide can start on either.
    if (Local().noviceGuide11 == 0 && model.noviceGuideCtrl) model.noviceGuideCtrl->ShowFirstEquipGuide();
}

void GrantGem(GameModel& model, const GemData& gem) {
    auto& gems = model.playerGems();
    // Gems share an entry only when both type and level match; a level 2 gem does not join a level
    // 1 stack of its type.
    const auto stack = std::ranges::find_if(
        gems, [&](const GemData& owned) { return owned.gemType == gem.gemType && owned.gemLevel == gem.gemLevel; });
    if (stack == gems.end()) {
        gems.push_back(gem);
    } else {
        AddSaturating(stack->hadCount, gem.hadCount);
    }
    // Logs the gems just gained, not the total of the stack.
    model.ShowLogText(MyLogType::getGem, gem);
}

void GrantExp(GameModel& model, const FightExpLog& exp) {
    // A double reward of 300 grants 600, while the log entry receives the base value together with
    // the flag.
    model.AddExp(SaturatingSum(exp.baseExpValue, exp.isDouble ? exp.baseExpValue : 0));
    model.ShowLogText(MyLogType::getExp, exp);
}

void GrantShards(GameModel& model, const SkillDebrisData& shards) {
    model.AddSkillDebris(shards.skillIndex, shards.hadCount);
    model.ShowLogText(MyLogType::getSkillDebris, shards);
}

}  // namespace

void GameModel::AddCoin(int value) {
    AddSaturating(Player().coin, value);
    Post(CoinEvent{});
}

void GameModel::AddDiamond(int value) {
    AddSaturating(Player().diamond, value);
    Post(DiamondEvent{});
}

void GameModel::AddIntensify(int value) {
    AddSaturating(Player().intensify, value);
    Post(IntensifyEvent{});
}

void GameModel::AddTickets(int value) {
    AddSaturating(Player().tickets, value);
    Post(TicketsEvent{});
}

void GameModel::AddSkillDebris(int skillIndex, int value) {
    // An index without a slot throws here, before the event is posted.
    AddSaturating(Player().skillDebris.at(skillIndex), value);
    Post(GetSkillDebrisEvent(skillIndex));
}

void GameModel::AddExp(int value) {
    bool levelledUp = false;
    // The |= operator does not short-circuit, so every fielded hero gets the experience even after
    // one has levelled up. The event is then posted once for the whole party.
    for (const auto& [roleType, unit] : roleItemDic) levelledUp |= unit->AddExp(value);
    if (levelledUp) Post(RoleLevelUpEvent{});
}

void GameModel::AddPlayerItem(const BagItemData& itemDrop) {
    switch (itemDrop.itemType) {
        case ItemType::equip: GrantEquip(*this, itemDrop.Equip()); break;
        case ItemType::gem: GrantGem(*this, itemDrop.Gem()); break;
        case ItemType::coin: AddCoin(itemDrop.Count()); break;
        case ItemType::diamond: AddDiamond(itemDrop.Count()); break;
        case ItemType::exp: GrantExp(*this, itemDrop.Exp()); break;
        case ItemType::skillDebris: GrantShards(*this, itemDrop.Debris()); break;
        case ItemType::intensify: AddIntensify(itemDrop.Count()); break;
        case ItemType::tickets: AddTickets(itemDrop.Count()); break;
        // Other types grant nothing, but the hero page is still refreshed.
        default: break;
    }
    RefreshHeroPage();
}

void GameModel::AddPlayerItem(const Items& items) {
    for (const BagItemData& item : items) AddPlayerItem(item);
}

bool GameModel::NeedBreakdowneEquip(const EquipData& equip) const {
    const LocalData& settings = Local();
    // The level limit itself is not covered: with a limit of 20, level 19 is broken down and 20 is
    // kept. Setting isAlldecomposeLevel to 1 lifts this test, while the quality test below still
    // applies and includes its own limit.
    const bool levelCovered = settings.isAlldecomposeLevel == 1 || equip.useLevel < settings.decomposeEquipLevel;
    return levelCovered && static_cast<int>(equip.equipRarity) <= settings.decomposeEquipQuality;
}

void GameModel::GetMonstetCoin(Vec2 pos, Action callBack) {
    // The callback is registered with PendingRewards at once, and both paths below end in `land`,
    // which collects it.
    const auto land = [reward = PendingRewards::Add(std::move(callBack))] {
        if (const auto& audio = MyAudioCtrl::Instance()) audio->PlayEffect("qtjinbi.mp3");
        reward.Collect();
    };
    // The animation needs the fight page in view as well as a pool and a target image. Without any
    // one of them the reward is collected immediately, so it does not depend on what is on screen.
    const bool onScreen = bottomUICtrl && bottomUICtrl->CurShowIndex() == FightPage();
    if (onScreen && genCoinPool && coinTargetImage) {
        genCoinPool->GenTween(ItemType::coin, FightPage(), pos, coinTargetImage->Position(), coinTargetImage,
                              {Owner::Forever(), land});
    } else {
        land();
    }
}
