/*
 * Scores items against what heroes wear, puts improvements on and empties the bag when room is
 * short, tapping through Hands while only reading the model. Gain is the measure behind it:
 * BestWearer picks a hero by it and WantedSoon decides by it what outlives a clear-out. Taps
 * change the bag, so an item is held by pointer and its slot is looked up right before the tap.
 */
#include "tests/player/Outfitter.h"

#include <fmt/core.h>

#include <algorithm>

#include "screens/hero/equipment/EquipDisplay.h"
#include "tests/player/Hands.h"
#include "tests/player/Party.h"

namespace player {
namespace {

// Equipment is kept for a hero who is this near to its level, or to joining.
constexpr int kLevelsAhead = 5;
constexpr std::size_t kMostKept = 7;

const std::vector<EquipPtr>& Bag() {
    return Model().playerBagEquips();
}

bool WantedSoon(const EquipData& equip) {
    // With a best level of 20 the reach is 25. An item for level 24 is still dropped if its hero
    // joins at 30, since the higher of the two counts.
    const int reach = Model().GetMaxRoleLevel() + kLevelsAhead;
    return std::ranges::any_of(kRoleTypes, [&](RoleType hero) {
        const bool suits = equip.roleType == RoleType::none ? Model().CanUseEquip(equip, hero) : equip.roleType == hero;
        return suits && std::max(equip.useLevel, StaticData::levelRole.at(ToIndex(hero))) <= reach &&
               Outfitter::Gain(equip, hero) > 0;
    });
}

std::vector<EquipPtr> WorthKeeping() {
    std::vector<EquipPtr> kept;
    std::ranges::copy_if(Bag(), std::back_inserter(kept), [](const EquipPtr& equip) { return WantedSoon(*equip); });
    std::ranges::stable_sort(kept, std::greater{}, &EquipData::equipRarity);
    // The sort put the rarest first, so the cut takes the commonest. The min keeps resize from
    // growing the list with null pointers.
    kept.resize(std::min(kept.size(), kMostKept));
    return kept;
}

}  // namespace

float Outfitter::Gain(const EquipData& equip, RoleType hero) {
    const EquipPtr& worn = Hero(hero).curRoleEquips_Base.at(equip.equipPartType);
    const int present = worn ? EquipDisplay::ScoreFor(hero, *worn) : 0;
    // The added 1 avoids dividing by zero for an empty place: 149 against 99 gives 50 / 100 = 0.5,
    // and 40 against nothing gives 40.
    return static_cast<float>(EquipDisplay::ScoreFor(hero, equip) - present) / static_cast<float>(present + 1);
}

std::optional<RoleType> Outfitter::BestWearer(const EquipData& equip) {
    std::vector<RoleType> wearers = Party();
    std::erase_if(wearers, [&](RoleType hero) { return !Model().CanEquip(equip, hero) || Gain(equip, hero) <= 0; });
    if (wearers.empty()) return std::nullopt;
    return std::ranges::max(wearers, {}, [&](RoleType hero) { return Gain(equip, hero); });
}

void Outfitter::WearUpgrades() {
    const auto isUpgrade = [](const EquipPtr& equip) { return BestWearer(*equip).has_value(); };
    // The search starts afresh after each swap, because taps change both the bag and the gains of
    // what is left in it.
    for (auto found = std::ranges::find_if(Bag(), isUpgrade); found != Bag().end();
         found = std::ranges::find_if(Bag(), isUpgrade)) {
        const EquipPtr equip = *found;
        hands.Open("hero");
        hands.Choose(*BestWearer(*equip));
        PressSlotOf(equip);
        hands.Press("ShowEquipPanel/bagEquip/clickBtn");
    }
}

void Outfitter::MakeRoom(int places) {
    if (BagRoom() >= places) return;
    WearUpgrades();
    hands.Open("hero");
    // Chosen after the upgrades are on, as those lower the gain of the rest.
    const std::vector<EquipPtr> kept = WorthKeeping();
    // Walks a copy, since smelting changes the bag itself.
    for (const EquipPtr& equip : std::vector(Bag())) {
        if (equip->equipRarity >= EquipRarity::legendary && std::ranges::count(kept, equip) == 0) Smelt(equip);
    }
    BreakDownAllBut(kept);
}

void Outfitter::Smelt(const EquipPtr& equip) {
    hands.Choose(
        std::ranges::min(Party(), {}, [](RoleType hero) { return Save().roleArtifactLevel.at(ToIndex(hero)); }));
    hands.Press("artifactBtn");
    PressSlotOf(equip);
    hands.Press("ShowEquipPanel/clickBtn");
    hands.Press("artifactCtrl/smeltBtn");
    hands.Press("artifactCtrl/closeBtn");
}

void Outfitter::BreakDownAllBut(const std::vector<EquipPtr>& kept) {
    hands.Press("decompostionBtn");
    hands.Press("decompostionAllBtn");
    for (const EquipPtr& equip : kept) PressSlotOf(equip);
    hands.Press("decompostionTrueBtn");
}

void Outfitter::PressSlotOf(const EquipPtr& equip) {
    // The item must be in the bag; otherwise the number is that of the slot behind the last item.
    hands.Press(fmt::format("equipList/slot{}", std::ranges::find(Bag(), equip) - Bag().begin()));
}

}  // namespace player
