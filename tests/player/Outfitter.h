#pragma once

#include <optional>

#include "game/data/equipment/EquipData.h"

namespace player {

class Hands;

// The player at the bag: he wears what scores better, feeds spare treasures to the artifacts and breaks down the rest.
class Outfitter {
public:
    explicit Outfitter(Hands& hands) : hands(hands) {}

    // The share by which it outscores what the hero wears in its place; at most 0 when it does not.
    static float Gain(const EquipData& equip, RoleType hero);
    // Of the heroes who can wear it now, the one who gains most, if any gains.
    static std::optional<RoleType> BestWearer(const EquipData& equip);

    void WearUpgrades();
    // Clears the bag out when it has fewer free places.
    void MakeRoom(int places);

private:
    void Smelt(const EquipPtr& equip);
    void BreakDownAllBut(const std::vector<EquipPtr>& kept);
    void PressSlotOf(const EquipPtr& equip);

    Hands& hands;
};

}  // namespace player
