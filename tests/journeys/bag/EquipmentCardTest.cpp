/*
 * Drives the card that opens on a tapped bag slot or worn piece, and checks both what it shows and
 * what its buttons do to the equipment. A test opens the bag with a prepared player, taps nodes by
 * path, then reads labels, visibility or the player's data. A piece from the bag appears under
 * bagEquip with the worn piece for the same place under useEquip beside it; a tap on a worn piece
 * shows useEquip alone. Several tests change the live data between opening the page and tapping,
 * which works because the card takes its content at the tap.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/rewards/PanelArguments.h"
#include "screens/hero/equipment/EquipDisplay.h"
#include "screens/hero/equipment/ShowEquipBaseEffect.h"
#include "tests/journeys/bag/BagJourney.h"

namespace test {
namespace {

using enum EquipEffectType;

using EquipmentCard = BagJourney;

// Percentages are passed as fractions: Dodge with 0.02f reads "2.000%" on the card, while Hp and
// Hit take the plain number. The grade is the letter shown in brackets before the name.
EquipEffect Effect(EquipEffectType type, float value, EffectRarity grade = EffectRarity::B) {
    return {.effectRarity = grade, .equipEffectType = type, .addCount = value};
}

// The changes are made in an earlier session and checked after a second Open, so they have to
// survive the end of the first one.
TEST_F(EquipmentCard, WearingSwapsAndTakingOffReturnsToTheBag) {
    game.EarlierLife([&] {
        Open(MidPlayer, [](DataManager& data) {
            Worn(data, EquipPartType::head) = Make(kHelm, EquipRarity::rare);
            Worn(data, EquipPartType::ring) = Make(kRing, EquipRarity::rare);
            data.bagEquipData = {Make(kHelm, EquipRarity::legendary)};
        });
        TapAndSettle("slot0");
        EXPECT_TRUE(FindVisible("useEquip"));
        EXPECT_TRUE(FindVisible("bagEquip/scoreImages/better"));
        TapAndSettle("bagEquip/clickBtn");
        EXPECT_FALSE(FindVisible("ShowEquipPanel"));

        TapAndSettle("roleUseEquip/ring");
        // A worn piece opened from the hero has nothing to be compared with, so the bag's half of
        // the card must stay away.
        EXPECT_FALSE(FindVisible("bagEquip"));
        game.Shot("card-worn");
        TapAndSettle("useEquip/clickBtn");
        // The place is empty now, and a tap on it must open no card.
        TapAndSettle("roleUseEquip/ring");
        EXPECT_FALSE(FindVisible("ShowEquipPanel"));
    });
    Open();
    EXPECT_EQ(Worn(game.Data(), EquipPartType::head)->equipRarity, EquipRarity::legendary);
    EXPECT_EQ(Worn(game.Data(), EquipPartType::ring), nullptr);
    // The rare helm came back in exchange for the legendary one, and the ring followed it, which
    // is why the ring is at slot1 below.
    EXPECT_EQ(BagKeys(), (Names{kHelm, kRing}));
    TapAndSettle("slot1");
    EXPECT_FALSE(FindVisible("useEquip"));
    EXPECT_EQ(TextOf("bagEquip/nameText"), "Copper Ring");
}

TEST_F(EquipmentCard, AComparisonListsTheWornEffectsFirstAndMarksEachChange) {
    OpenWith([] { return std::vector{Make(kHelm, EquipRarity::epic)}; });
    // The worn piece sets the order of the first four rows. Hit is only on the bag's piece, so it
    // comes last although it is listed first there. Three effects are shared, which makes 4 + 4 -
    // 3 = 5 rows.
    Worn(game.Data(), EquipPartType::head)->extraEquipEffects = {Effect(Dodge, 0.01f), Effect(Haste, 7), Effect(Hp, 40),
                                                                 Effect(PhysicalResistance, 0.03f)};
    Bag().at(0)->extraEquipEffects = {Effect(Hit, 12, EffectRarity::S), Effect(Hp, 40, EffectRarity::C),
                                      Effect(PhysicalResistance, 0.02f, EffectRarity::A), Effect(Dodge, 0.02f)};
    TapAndSettle("slot0");
    game.Shot("card-compared");

    // A row gives the value of the bag's piece, not the difference: Dodge goes from 1% to 2% and
    // reads 2.000% as better. Haste would be lost, so it reads 0, is worse and has no grade. Hp
    // stays at 40 and gets neither mark, even though its grade differs.
    const struct {
        const char* row;
        const char* text;
        unsigned color;
        bool better;
        bool worse;
        bool darkGround;  // the cream of an unchanged value needs it
    } lines[] = {{"extra0", "(B) Dodge 2.000%", 0x118357, true, false, false},
                 {"extra1", "Haste 0", 0xdf3a09, false, true, false},
                 {"extra2", "(C) Hp 40", 0xffe7c6, false, false, true},
                 {"extra3", "(A) Physical Resistance 2.000%", 0xdf3a09, false, true, false},
                 {"extra4", "(S) Hit Rate 12", 0x118357, true, false, false}};
    for (const auto& line : lines) {
        const std::string row = std::string("bagEquip/") + line.row;
        SCOPED_TRACE(row);
        EXPECT_EQ(TextOf(row), line.text);
        EXPECT_EQ(Visible(row + "/effectText")->Get<Label>()->color, Color::Rgb(line.color));
        EXPECT_EQ(FindVisible(row + "/better") != nullptr, line.better);
        EXPECT_EQ(FindVisible(row + "/worse") != nullptr, line.worse);
        EXPECT_EQ(FindVisible(row + "/evenGround") != nullptr, line.darkGround);
    }
    EXPECT_FALSE(FindVisible("bagEquip/extra5"));
}

TEST_F(EquipmentCard, WhatCannotBeDoneIsNotOffered) {
    OpenWith([] {
        // Eighteen pieces fill the bag, so one setup covers both refusals: the hero can't wear the
        // staff, and the worn piece has no room to go to.
        std::vector<EquipPtr> full;
        while (full.size() < 18) full.push_back(Make(kStaff));
        return full;
    });
    TapAndSettle("slot0");
    EXPECT_FALSE(FindVisible("bagEquip/clickBtn"));
    EXPECT_EQ(TextOf("bagEquip/refusalText"), "For heroes who cast spells");
    EXPECT_FALSE(FindVisible("useEquip/refusalText"));
    // Taking off stays visible but unusable, whereas the button for wearing the staff is gone and
    // a reason stands in its place.
    EXPECT_FALSE(Visible("useEquip/clickBtn")->Get<Button>()->Usable());
    game.Shot("card-refused");
}

TEST_F(EquipmentCard, OneFromTheFightLogOffersNoAction) {
    Open(EarlyPlayer);
    game.Shot("hero-page-early");
    // Opened directly instead of by a tap, so the test has to run the time for the card to appear
    // itself.
    EquipDisplay::OpenDetails({.islogText = true, .equipData = Make(kSword)});
    RunSeconds(1);
    game.Shot("card-log");
    EXPECT_EQ(TextOf("logEquip/nameText"), "Militia Sword");
    EXPECT_FALSE(FindVisible("ShowEquipPanel/clickBtn"));
    TapAndSettle("logEquip/closeBtn");
    EXPECT_FALSE(FindVisible("ShowEquipPanel"));
}

TEST_F(EquipmentCard, NothingIsTakenOffIntoABagThatFilledMeanwhile) {
    Open(MidPlayer);
    TapAndSettle("roleUseEquip/head");
    while (Bag().size() < 18) Bag().push_back(Make(kStaff));
    // The card was opened before the bag was filled, so the click itself has to check for room.
    // The piece must stay worn, neither lost nor added as a nineteenth.
    TapAndSettle("useEquip/clickBtn");
    EXPECT_EQ(Bag().size(), 18u);
    EXPECT_NE(Worn(game.Data(), EquipPartType::head), nullptr);
}

TEST_F(EquipmentCard, ShowsTheSuitsProgressTheSocketsAndAnEmptyBar) {
    Open(LatePlayer, [](DataManager& data) {
        // The strengthening level is kept per place on the hero, not per piece, and it decides how
        // many sockets are open.
        data.curRoleDataDic.at(RoleType::Soldier)->curRoleEquips_StrengthenLevel.at(EquipPartType::head) = 25;
        Worn(data, EquipPartType::head) = Make(kWardenHelm, EquipRarity::mythic);
        Worn(data, EquipPartType::chest) = Make("tbk05xiong4", EquipRarity::mythic);
        data.bagEquipData.at(0) = Make("tbk10tou4", EquipRarity::mythic);
    });
    game.Shot("hero-page-late");
    // A base value of zero must give a fill of exactly 0. A division of zero by zero would give
    // NaN, which fails the comparison below.
    Worn(game.Data(), EquipPartType::head)->baseEquipEffects = {Effect(Hp, 0)};
    TapAndSettle("slot0");
    game.Shot("card-suit");
    EXPECT_EQ(TextOf("useEquip/partName"), "Warden (2/4)");
    EXPECT_EQ(TextOf("useEquip/roleText"), "Soldier Only");
    const std::string bonuses = Visible("useEquip/suitText")->Get<Label>()->text;
    // Two of the four pieces are worn, so the bonus for two has the active colour and the one for
    // three is still grey.
    EXPECT_THAT(bonuses, ::testing::HasSubstr("<color=#118357>    Suit(2)"));
    EXPECT_THAT(bonuses, ::testing::HasSubstr("<color=#7e7775>    Suit(3)"));
    EXPECT_EQ(AllVisible("useEquip/sockets/open").size(), 2u);
    EXPECT_EQ(AllVisible("useEquip/sockets/locked").size(), 1u);
    EXPECT_EQ(Visible("useEquip/base0")->Get<ShowEquipBaseEffect>()->effectValue->fillAmount, 0);
    EXPECT_FALSE(FindVisible("useEquip/base1"));
}

TEST_F(EquipmentCard, SocketsShowTheirGemsAsFarAsTheyAreOpen) {
    Open(LatePlayer, [](DataManager& data) {
        SavedHero(data).curRoleEquips_StrengthenLevel.at(EquipPartType::hand) = 25;
        Worn(data, EquipPartType::hand) = Make("tbk05shou4", EquipRarity::mythic);
        data.bagEquipData.at(0) = Make("tbk10shou4", EquipRarity::mythic);
    });
    // A copy, so that changing its effect below leaves the shared gem table as it is.
    GemData gem = EquipCtrl::Instance().allGems.at(GemType::CriticalStrike).at(0);
    for (const EquipEffect& effect : {Effect(CriticalStrike, 0.015f), Effect(Hp, 120), Effect(Hit, 9)}) {
        gem.equipEffect = effect;
        Bag().at(0)->gemDatas.push_back(gem);
    }
    TapAndSettle("slot0");
    game.Shot("card-gems");
    // Three gems are set but only two sockets are open at level 25, so the third gem's 9 must not
    // show. The level belongs to the hand, so it counts for the piece in the bag too.
    EXPECT_EQ(TextOf("bagEquip/sockets"), "1.5% 120");
    EXPECT_TRUE(FindVisible("bagEquip/socket2/locked"));
    EXPECT_EQ(TextOf("bagEquip/gemScore"), "+0");
    EXPECT_FALSE(FindVisible("useEquip/gemScore"));
}

}  // namespace
}  // namespace test
