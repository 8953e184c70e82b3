/*
 * Spends coins and shards on the party, one cheapest or weakest thing at a time. NextLesson and
 * WeakestSlot read the model afresh for each step, so the loops follow what the last tap changed
 * and end when nothing affordable is left. NextLesson also holds back the anvil while a skill is
 * worth saving for.
 */
#include "tests/player/Trainer.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "game/data/equipment/EquipCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "screens/hero/skills/SkillPrices.h"
#include "screens/hero/skins/Cloak.h"
#include "tests/player/Hands.h"
#include "tests/player/Party.h"

namespace player {
namespace {

constexpr int kAnvilMap = 5;
constexpr int kAttemptsInARow = 10;
// He saves for a skill that costs less than so many attempts at the anvil.
constexpr int kAttemptsWorthASkill = 20;

struct Lesson {
    RoleType hero;
    int row;
    int coins;
};

// The cheapest skill level for which the shards are there.
std::optional<Lesson> NextLesson() {
    std::optional<Lesson> cheapest;
    for (const RoleType hero : Party()) {
        // The row is the skill's position in the dictionary, which both the price and the panel's
        // button need. It must advance past fully raised skills too.
        for (int row = 0; const auto& [skill, level] : Hero(hero).curSkillDic) {
            if (level < StaticData::skill_3) {
                const auto cost = SkillCtrl::Instance().GetRoleSkillExpends(row, level);
                if (SkillPrices::OwnedShards(skill) >= cost.debris && (!cheapest || cost.coin < cheapest->coins)) {
                    cheapest = Lesson{hero, row, cost.coin};
                }
            }
            ++row;
        }
    }
    return cheapest;
}

struct Slot {
    RoleType hero;
    EquipPartType part;

    int Level() const { return Hero(hero).curRoleEquips_StrengthenLevel.at(part); }
};

Slot WeakestSlot() {
    std::vector<Slot> slots;
    for (const RoleType hero : Party()) {
        for (const EquipPartType part : kEquipParts) slots.push_back({hero, part});
    }
    // Of equal levels the first wins. The party must not be empty, since min needs an element.
    return std::ranges::min(slots, {}, &Slot::Level);
}

bool WorthStrengthening(const Slot& slot) {
    if (slot.Level() >= StaticData::equipMaxStrengthenLevel) return false;
    // The price five levels up stands for the average of ten attempts. At 100 each he needs 1000
    // coins, and the next skill, if there is one, must cost at least 2000.
    const int price = EquipCtrl::GetEquipStrengthenLevelCoin(slot.Level() + kAttemptsInARow / 2);
    const auto lesson = NextLesson();
    return Save().coin >= price * kAttemptsInARow && (!lesson || lesson->coins >= price * kAttemptsWorthASkill);
}

}  // namespace

void Trainer::UnlockHeroes() {
    for (const RoleType hero : kRoleTypes) {
        if (Model().CheckRoleIsUnlock(hero) || Model().GetMaxRoleLevel() < StaticData::levelRole.at(ToIndex(hero)))
            continue;
        hands.Open("hero");
        hands.Choose(hero);
    }
}

void Trainer::RaiseSkills() {
    std::optional<RoleType> shown;
    // The lesson is the cheapest, so when it is too dear no other can be paid either.
    for (auto lesson = NextLesson(); lesson && lesson->coins <= Save().coin; lesson = NextLesson()) {
        // The first pass for a hero only opens his panel; the next finds the same lesson and
        // presses its button. Two lessons for one hero thus take three passes.
        if (std::exchange(shown, lesson->hero) == lesson->hero) {
            hands.Press(fmt::format("AddSkillPanel/AddSkillItem[{}]/current/levelUpBtn", lesson->row));
        } else {
            hands.Open("hero");
            hands.Choose(lesson->hero);
            hands.Press("roleUseEquip/skillBtn");
        }
    }
}

void Trainer::Strengthen() {
    for (Slot slot = WeakestSlot(); Map() >= kAnvilMap && WorthStrengthening(slot); slot = WeakestSlot()) {
        hands.Open("anvil");
        hands.Choose(slot.hero);
        hands.Press(fmt::format("slots/{}", EnumName(slot.part)));
        hands.Press("strengthenTab");
        hands.Press("strengthen_10Btn");
    }
}

void Trainer::RaiseCloaks() {
    // Only the lowest cloak is considered, and raised at most once per call, which keeps the
    // cloaks level.
    const Cloak poorest{std::ranges::min(Party(), {}, [](RoleType hero) { return Cloak{hero}.Level(); })};
    if (!poorest.CanRaise()) return;
    hands.Open("hero");
    hands.Choose(poorest.hero);
    hands.Press("roleUseEquip/cloakBtn");
    hands.Press("ShowRoleCloakPanel/getBtn");
}

int Trainer::ShardsSpent() {
    int shards = 0;
    for (const RoleType hero : Party()) {
        for (const auto& [skill, reached] : Hero(hero).curSkillDic) {
            // A skill at level 3 adds the prices of levels 0, 1 and 2. They are read from row 0,
            // so the sum relies on shard prices being alike in all rows.
            for (int level = 0; level < reached; ++level)
                shards += SkillCtrl::Instance().GetRoleSkillExpends(0, level).debris;
        }
    }
    return shards;
}

}  // namespace player
