#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "tests/harness/Game.h"
#include "tests/support/Frames.h"

namespace test {

// A player on the hero page, with a bag that the test has packed. The fight is over, so that nothing drops into it.
class BagJourney : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;

    // All of tier 1 but the last, which needs level 50. The staff is for casters.
    static constexpr const char* kHelm = "tbk00tou1";
    static constexpr const char* kGloves = "tbk00shou1";
    static constexpr const char* kRing = "tbk00jz1";
    static constexpr const char* kSword = "tbk00wq1";
    static constexpr const char* kStaff = "tbk00wq2";
    static constexpr const char* kWardenHelm = "tbk05tou4";

    static EquipPtr Make(const char* key, EquipRarity rarity = EquipRarity::ordinary) {
        return EquipCtrl::Instance().GetNewEquip(key, rarity);
    }

    void Open(Player player = NewPlayer, const SaveEdit& edit = {}) {
        game.Start(player, edit);
        RunSeconds(1);
        GameModel::Instance().fightOver = true;
        Press("heroBtn");
    }
    void OpenWith(const std::function<std::vector<EquipPtr>()>& bag) {
        Open(MidPlayer, [&](DataManager& data) { data.bagEquipData = bag(); });
    }

    // Taps, and lets a dialog pop in or a page slide.
    static void Press(std::string_view node) {
        Tap(node);
        RunSeconds(0.6f);
    }

    static std::vector<EquipPtr>& Bag() { return Game::Data().bagEquipData; }
    static Names BagKeys() {
        Names keys;
        for (const EquipPtr& equip : Bag()) keys.push_back(equip->spriteName);
        return keys;
    }
    static EquipPtr& Worn(DataManager& data, EquipPartType part) {
        return data.curRoleDataDic.at(RoleType::Soldier)->curRoleEquips_Base.at(part);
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
