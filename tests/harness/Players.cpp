/*
 * Builds saves for three stages of play by changing the data in place. Each stage first records
 * the player as seen now. The early one then just puts on the gifts from the bag, whereas the
 * middle and late ones go through Advance, which applies a Progress table to the currencies, the
 * heroes and the bag. Gear is looked up in the game's equipment table, so EquipCtrl has to be
 * loaded before these functions run.
 */
#include "tests/harness/Players.h"

#include <stdexcept>

#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/DataManager.h"

namespace test {
namespace {

// One stage of play as plain numbers. The level, tier, rarity, strengthening and skill values
// apply alike to each recruited hero, and heroes counts from the start of kRoleTypes.
struct Progress {
    int map;
    int heroes;
    int level;
    int tier;
    EquipRarity rarity;
    int strengthening;
    int skills;
    int skillLevel;
    int bagExtensions;
    int bagItems;
    int coins;
    int diamonds;
    int forgeStones;
    int tickets;
    int shards;
};

// clang-format off
constexpr Progress kMid{.map = 12, .heroes = 3, .level = 40, .tier = 5, .rarity = EquipRarity::epic,
                        .strengthening = 10, .skills = 2, .skillLevel = 5, .bagExtensions = 0, .bagItems = 8,
                        .coins = 200'000, .diamonds = 2'000, .forgeStones = 500, .tickets = 10, .shards = 10};
constexpr Progress kLate{.map = 33, .heroes = 5, .level = 70, .tier = 11, .rarity = EquipRarity::legendary,
                         .strengthening = 100, .skills = 5, .skillLevel = 20, .bagExtensions = 5, .bagItems = 30,
                         .coins = 50'000'000, .diamonds = 50'000, .forgeStones = 20'000, .tickets = 50, .shards = 200};
// clang-format on

bool Suits(const EquipConfig& config, RoleType hero) {
    // Gear bound to a role suits that hero alone. For the rest, Priest and Mage take spell items
    // and the others physical ones, except that the Archer accepts no weapon that is not bound to
    // him.
    if (config.roleType != RoleType::none) return config.roleType == hero;
    if (hero == RoleType::Archer && config.equipPartType == EquipPartType::weapon) return false;
    const bool casts = hero == RoleType::Priest || hero == RoleType::Mage;
    return config.equipType == (casts ? EquipType::Spell_Item : EquipType::Physical_Item);
}

EquipPtr GearFor(RoleType hero, EquipPartType part, const Progress& progress) {
    const EquipCtrl& equips = EquipCtrl::Instance();
    // Takes the first entry in the table's order that has the right tier and slot, suits the hero
    // and is not mythic. An empty slot would make a misleading save, so finding none throws.
    for (const auto& [key, config] : equips.allEquips_Name) {
        if (config.equipStrengthLevel == progress.tier && config.equipPartType == part && Suits(config, hero) &&
            !equips.CheckIsMythicEquips_Single(key)) {
            return equips.GetNewEquip(key, progress.rarity);
        }
    }
    throw std::runtime_error("the equipment table has nothing for a hero's slot");
}

void Recruit(DataManager& data, RoleType hero, const Progress& progress) {
    data.playerData.hadNewRoleTween.at(ToIndex(hero)) = 1;
    RoleUseData& role = *data.curRoleDataDic.at(hero);
    role.level = progress.level;
    for (const EquipPartType part : kEquipParts) {
        role.curRoleEquips_Base[part] = GearFor(hero, part, progress);
        role.curRoleEquips_StrengthenLevel[part] = progress.strengthening;
    }
    // The first skills in the hero's list get the level and the others are set to 0. With kMid,
    // positions 0 and 1 get level 5 and position 2 onwards gets 0.
    for (int position = 0; const int skill : StaticData::SkillsOf(hero)) {
        role.curSkillDic[skill] = position++ < progress.skills ? progress.skillLevel : 0;
    }
}

// Stores the same moment as the first time and as the current time, and marks the sign-in panel as
// already shown.
void LastSeen(DataManager& data, DateTime now) {
    data.playerData.firstTime = now.ToString();
    data.SetCurTime(now);
    data.localData.hadSignPanel = 1;
}

// The formation is left to the game, which rebuilds it from the owned heroes when it loads the save.
void Advance(DataManager& data, const Progress& progress) {
    PlayerData& player = data.playerData;
    player.curChallengeBigLevel = progress.map;
    player.curSceneStartTween = progress.map;
    player.coin = progress.coins;
    player.diamond = progress.diamonds;
    player.intensify = progress.forgeStones;
    player.tickets = progress.tickets;
    player.buyBagCount = progress.bagExtensions;
    for (auto& [skill, shards] : player.skillDebris) shards = progress.shards;

    // Recruiting uses at() on the role data, so each of these heroes must already have an entry
    // there.
    for (int hero = 0; hero < progress.heroes; ++hero) Recruit(data, kRoleTypes[hero], progress);
    data.bagEquipData.clear();
    // Heroes and slots rotate separately, so the bag holds a mixture. With kMid's 3 heroes, items
    // 0 to 7 go to heroes 0, 1, 2, 0, 1, 2, 0, 1.
    for (int item = 0; item < progress.bagItems; ++item) {
        data.bagEquipData.push_back(
            GearFor(kRoleTypes[item % progress.heroes], kEquipParts[item % std::size(kEquipParts)], progress));
    }

    data.HelpIsOver();
    data.localData.noviceGuide12 = 1;
    data.localData.noviceGuide13 = 1;
}

}  // namespace

// Works on the bag as the save has it, so the gifts must still be there. Each goes to the
// Soldier's slot for its own part, and if two share a part the later one stays on.
void EarlyPlayer(DataManager& data, DateTime now) {
    LastSeen(data, now);
    data.localData.noviceGuide2_3 = 1;
    for (const EquipPtr& gift : data.bagEquipData) {
        data.curRoleDataDic.at(RoleType::Soldier)->curRoleEquips_Base[gift->equipPartType] = gift;
    }
    // The worn pieces are the same ones the bag held, so the bag is emptied to keep them from
    // being listed twice.
    data.bagEquipData.clear();
}

void MidPlayer(DataManager& data, DateTime now) {
    LastSeen(data, now);
    Advance(data, kMid);
}

void LatePlayer(DataManager& data, DateTime now) {
    LastSeen(data, now);
    Advance(data, kLate);
}

}  // namespace test
