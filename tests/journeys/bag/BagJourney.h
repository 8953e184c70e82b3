#pragma once

#include <string>
#include <vector>

#include "tests/harness/HeroPage.h"

namespace test {

// A player on the hero page, with a bag that the test has packed. The fight is over, so that nothing drops into it.
class BagJourney : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;

    // All of tier 1 but the last, which needs level 50. The staff is for casters.
    static constexpr const char* kHelm = "tbk00tou1";
    static constexpr const char* kGloves = "tbk00shou1";
    static constexpr const char* kRing = "tbk00jz1";
    static constexpr const char* kStaff = "tbk00wq2";
    static constexpr const char* kWardenHelm = "tbk05tou4";

    void Open(Player player = NewPlayer, const SaveEdit& edit = {}) {
        game.Start(player, edit);
        RunSeconds(1);
        GameModel::Instance().fightOver = true;
        OpenHeroPage();
    }
    void OpenWith(const std::function<std::vector<EquipPtr>()>& bag) {
        Open(MidPlayer, [&](DataManager& data) { data.bagEquipData = bag(); });
    }

    static Names BagKeys() {
        Names keys;
        for (const EquipPtr& equip : Bag()) keys.push_back(equip->spriteName);
        return keys;
    }
    // The names of the slots that show this mark.
    static Names SlotsWith(const std::string& mark) {
        Names slots;
        for (const auto& node : AllVisible("roleBagItem/" + mark)) slots.push_back(node->Parent()->name);
        return slots;
    }
    static Names Ticked() { return SlotsWith("affirmDecompostionImage"); }

    Game game;
};

}  // namespace test
