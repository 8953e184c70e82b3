/*
 * Checks the party outside a fight: where a newly unlocked hero is placed, what he may wear, and
 * how equipment, strengthening, artifacts and skins change his data. Most tests write the save
 * data directly and then ask the model, so they depend on the model reading the same objects.
 * Equipment moves between the bag and the hero as shared pointers, which lets the tests compare
 * the very same pieces before and after.
 */
#include "game/data/roles/RoleConfigCtrl.h"
#include "tests/game/model/ModelTest.h"

namespace {

using testing::ElementsAre;
using enum RoleType;
using Heroes = test::ModelTest;

TEST_F(Heroes, AnUnlockedHeroJoinsOnceWhereThereIsRoom) {
    using Row = std::vector<RoleType>;
    const struct {
        RoleType hero;
        Row back, front, backAfter, frontAfter;
    } cases[] = {
        {Priest, {}, {Soldier}, {}, {Soldier, Priest}},
        {Archer, {}, {Soldier, Priest}, {Archer}, {Soldier, Priest}},
        {Priest, {}, {Soldier, Archer}, {Priest}, {Soldier, Archer}},
        {Assassin, {Soldier, Archer, Mage}, {Priest}, {Soldier, Archer, Mage}, {Priest, Assassin}},
        {Mage, {Soldier, none, Archer}, {Priest, none}, {Soldier, Mage, Archer}, {Priest, none}},
        {Mage, {Soldier}, {Mage}, {Soldier}, {Mage}},
        {Soldier, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        model.roleTypes1() = c.back;
        model.roleTypes2() = c.front;
        model.AddRoleType(c.hero);
        EXPECT_EQ(model.roleTypes1(), c.backAfter) << "case " << &c - cases;
        EXPECT_EQ(model.roleTypes2(), c.frontAfter) << "case " << &c - cases;
    }
    // The starting levels differ by hero, and unlocking the Priest or Mage a second time has not
    // changed theirs.
    EXPECT_THAT((std::array{Hero(Soldier).level(), Hero(Priest).level(), Hero(Archer).level(), Hero(Mage).level(),
                            Hero(Assassin).level()}),
                ElementsAre(1, 10, 20, 30, 50));
}

TEST_F(Heroes, AnUnlockedHeroCountsAtOnceAtHisStartingLevel) {
    EXPECT_EQ(model.roleScore(), Hero().curRoleScore());
    player.hadNewRoleTween[ToIndex(Archer)] = 1;
    model.AddRoleType(Archer);

    const RoleData& archer = Hero(Archer);
    // The Archer starts at level 20, so 19 steps of growth come on top of the base value.
    EXPECT_EQ(archer.physicalAttack, archer.roleConfig->basePhysicalAttack + 19 * archer.roleConfig->physicalAttackUp);
    EXPECT_EQ(model.roleScore(), Hero().curRoleScore() + archer.curRoleScore());
    EXPECT_EQ(model.GetHadRoleCount(), 2);
    // Ten indexes, as the skills of both heroes are listed.
    EXPECT_THAT(model.GetCurRoleSkillIndexs(), ElementsAre(1, 2, 3, 4, 5, 11, 12, 13, 14, 15));
}

TEST_F(Heroes, WearingSwapsWithTheBagAndTakingOffMayOverfillIt) {
    const int& scoreEvents = Count<RoleScoreEvent>();
    // UseTheEquipmentInBag takes no hero; it dresses the one that the bag screen shows.
    screens.shownHero = Assassin;
    const int bare = Hero(Assassin).physicalAttack;
    const EquipPtr weak = Gear(EquipRarity::rare, 1, EquipPartType::weapon, {{EquipEffectType::PhysicalAttack, 10}});
    const EquipPtr strong = Gear(EquipRarity::rare, 1, EquipPartType::weapon, {{EquipEffectType::PhysicalAttack, 25}});
    const EquipPtr other = Gear();
    bag = {strong, weak, other};

    model.UseTheEquipmentInBag(1);
    EXPECT_THAT(bag, ElementsAre(strong, other));
    model.UseTheEquipmentInBag(0);
    // The replaced weapon goes to the end of the bag, so the place of the strong one closes up
    // first.
    EXPECT_THAT(bag, ElementsAre(other, weak));
    // The bonus is 25 and not 35, because the weak weapon's 10 went away with it.
    EXPECT_EQ(Hero(Assassin).physicalAttack, bare + 25);
    // The bag holds two pieces, so index 2 lies just past its end.
    EXPECT_ANY_THROW(model.UseTheEquipmentInBag(2));

    FillBag();
    model.DisboardEquip(Assassin, EquipPartType::weapon);
    // The slot is already empty now, so the second call adds nothing to the bag.
    model.DisboardEquip(Assassin, EquipPartType::weapon);
    test::RunFrames();
    // The full bag takes the weapon all the same and ends one above its limit.
    EXPECT_EQ(bag.size(), 19u);
    EXPECT_EQ(bag.back(), strong);
    EXPECT_EQ(Hero(Assassin).physicalAttack, bare);
    EXPECT_EQ(scoreEvents, 4);
}

TEST_F(Heroes, WhoMayWearWhat) {
    // The single 0 leaves the Mage locked, which is why the last case below fails to equip
    // although the piece suits him.
    player.hadNewRoleTween = {1, 1, 1, 0, 1};
    using enum EquipType;
    const struct {
        RoleType hero, boundTo;
        EquipType type;
        EquipPartType part;
        int useLevel;
        bool canEquip, suits;
    } cases[] = {
        {Priest, none, Spell_Item, EquipPartType::head, 1, true, true},
        {Priest, none, Physical_Item, EquipPartType::head, 1, false, false},
        {Archer, none, Physical_Item, EquipPartType::deputy, 1, true, true},
        {Archer, none, Physical_Item, EquipPartType::weapon, 1, false, false},
        {Archer, Archer, Hunter_Suit, EquipPartType::weapon, 1, true, true},
        {Assassin, Soldier, Physical_Item, EquipPartType::head, 1, false, true},
        {Assassin, none, Assassin_Suit, EquipPartType::head, 1, false, false},
        {Soldier, none, Physical_Item, EquipPartType::weapon, 2, false, true},
        {Mage, none, Spell_Item, EquipPartType::head, 1, false, true},
    };
    for (const auto& c : cases) {
        const EquipPtr equip = Gear(EquipRarity::rare, c.useLevel, c.part);
        equip->roleType = c.boundTo;
        equip->equipType = c.type;
        EXPECT_EQ(model.CanEquip(*equip, c.hero), c.canEquip) << "case " << &c - cases;
        EXPECT_EQ(model.CanUseEquip(*equip, c.hero), c.suits) << "case " << &c - cases;
    }
}

TEST_F(Heroes, StrengtheningOpensGemSockets) {
    // Sockets open at 10, 20 and 50; the levels 9, 19 and 49 show that none opens early.
    for (const auto& [level, sockets] : {std::pair{9, 0}, {10, 1}, {19, 1}, {20, 2}, {49, 2}, {50, 3}}) {
        Hero().roleSaveData->curRoleEquips_StrengthenLevel[EquipPartType::ring] = level;
        EXPECT_EQ(model.GetRoleEquips_CanUseGems(Soldier, EquipPartType::ring), sockets) << level;
    }
}

TEST_F(Heroes, AnArtifactIsFedTheWeakestLegendaryAndMythicEquipment) {
    const auto withHp = [](EquipRarity rarity, float hp) {
        return Gear(rarity, 1, EquipPartType::head, {{EquipEffectType::Hp, hp}});
    };
    const std::vector stock{withHp(EquipRarity::legendary, 900), withHp(EquipRarity::epic, 10),
                            withHp(EquipRarity::mythic, 500), withHp(EquipRarity::legendary, 100)};
    bag = stock;
    // Strength decides the order and not rarity: the mythic piece with 500 goes before the
    // legendary one with 900. The epic piece is the weakest of all but is never taken.
    EXPECT_THAT(model.GetArtifactEquip(2), ElementsAre(stock[3], stock[2]));
    // Five are asked for and one is left, so the list is simply shorter. What is returned has also
    // left the bag.
    EXPECT_THAT(model.GetArtifactEquip(5), ElementsAre(stock[0]));
    EXPECT_THAT(bag, ElementsAre(stock[1]));
}

TEST_F(Heroes, AnUnlockedSkinIsNewUntilItIsWorn) {
    const auto unlock = RoleConfigCtrl::Instance().CheckHadGetSkin(1);
    EXPECT_FALSE(model.RoleHadNewSkin(unlock.roleType));
    // Standing on map 2 means that map 1 is passed, which unlocks the skin looked up above.
    player.curChallengeBigLevel = 2;
    EXPECT_TRUE(model.RoleHadNewSkin(unlock.roleType));
    Hero(unlock.roleType).roleSaveData->curSkinIndex = unlock.skinIndex;
    EXPECT_FALSE(model.RoleHadNewSkin(unlock.roleType));
}

}  // namespace
