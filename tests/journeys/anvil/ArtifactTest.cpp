/*
 * Feeds swords to a hero's artifact through its panel and checks levels, experience, stats and the
 * moving bar. Start packs the bag and sets the Soldier's level, then opens the panel; the tests
 * place swords, by hand or with the add button, and smelt them. Placed swords are tied to no hero
 * yet: smelting decides whose artifact grows.
 */
#include "engine/ui/Image.h"
#include "screens/hero/artifacts/ArtifactCtrl.h"
#include "tests/harness/HeroPage.h"

using namespace test;

namespace {

// The swords give 10 experience when legendary and 30 when mythic; the first levels need 20, 29 and 41.
class Artifact : public testing::Test {
protected:
    void Start(const std::vector<EquipRarity>& swords, int level = 0) {
        game.Start(MidPlayer, [&](DataManager& data) {
            data.bagEquipData.clear();
            // The bag holds these swords alone and in this order, so slot0 is the first of the
            // list.
            for (const EquipRarity rarity : swords) data.bagEquipData.push_back(Make(kSword, rarity));
            data.playerData.roleArtifactLevel.at(ToIndex(RoleType::Soldier)) = level;
        });
        Open();
    }

    static void Open() {
        OpenHeroPage();
        Tap("artifactBtn");
    }

    // Opens the details of a bag slot or a place, and presses their button.
    static void Move(std::string_view from) {
        TapAndSettle(from);
        TapAndSettle("ShowEquipPanel/clickBtn");
    }

    static ArtifactCtrl& Panel() { return *Visible("artifactCtrl")->Get<ArtifactCtrl>(); }
    std::vector<EquipPtr>& Placed() { return game.Data().artifactEquips; }

    Game game;
};

using enum EquipRarity;

}  // namespace

TEST_F(Artifact, IsFedAndLevelledAcrossRestarts) {
    game.EarlierLife([&] {
        Start({legendary, epic, mythic, legendary});
        game.Shot("artifact-empty");
        Move("equipList/slot0");
        EXPECT_EQ(TextOf("artifactCtrl/experience"), "0(+10)/20");
        EXPECT_EQ(TextOf("artifactCtrl/levelText"), "Lv.0");
        Tap("artifactCtrl/addBtn");
        // The add button passes over the epic sword, which stays behind in the bag.
        EXPECT_EQ(Bag().at(0)->equipRarity, epic);
    });
    game.EarlierLife([&] {
        game.Start();
        Open();
        // The three placed swords hold 10 + 30 + 10 = 50. Level 0 takes 20 and level 1 takes 29,
        // which leaves 1 of the 41 that level 2 needs.
        EXPECT_EQ(TextOf("artifactCtrl/levelText"), "Lv.0(+2)");
        EXPECT_EQ(TextOf("artifactCtrl/effectParent"), "Physical Attack:0(+16) Hp:0(+336) HP Revert:0(+9)");
        game.Shot("artifact-fed");
        const int hitPoints = HeroStats().GetBaseCurHP();
        Tap("smeltBtn");
        EXPECT_GE(HeroStats().GetBaseCurHP(), hitPoints + 336);
        // The bar sweeps through the gained levels, so on its way it stands above half although it
        // comes to rest at 1/41.
        RunSeconds(0.35f);
        EXPECT_GT(Panel().curValueImage->fillAmount, 0.5f);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Panel().curValueImage->fillAmount, 1.0f / 41);
    });
    game.Start();
    Open();
    EXPECT_EQ(TextOf("artifactCtrl/levelText"), "Lv.2");
    EXPECT_EQ(TextOf("artifactCtrl/experience"), "1/41");
    EXPECT_THAT(Placed(), testing::IsEmpty());
    Tap("artifactCtrl/closeBtn");
    EXPECT_FALSE(FindVisible("artifactCtrl"));
}

TEST_F(Artifact, HoldsFiveAndGivesBackOnlyIntoABagWithRoom) {
    Start(std::vector(7, legendary));
    Tap("artifactCtrl/addBtn");
    Move("equipList/slot0");
    EXPECT_EQ(Placed().size(), 5u);

    const EquipPtr taken = Placed().at(1);
    // The add button took five of the seven. Taking one back leaves four placed, worth 40.
    Move("places/place1");
    EXPECT_THAT(Bag(), testing::Contains(taken));
    EXPECT_EQ(TextOf("artifactCtrl/experience"), "0(+40)/20");

    while (Bag().size() < 18) Bag().push_back(Make(kSword, rare));
    // 18 slots are open when no row has been bought, so the sword has nowhere to go and stays in
    // its place.
    Move("places/place0");
    EXPECT_EQ(Toast(), "Lack of backpack space!");
    EXPECT_EQ(Placed().size(), 4u);
}

TEST_F(Artifact, FeedsTheHeroWhoIsShownWhenSmelting) {
    Start({mythic}, 7);
    EXPECT_EQ(Panel().iconImage->sprite, Panel().artifactSprites1.at(1));
    Tap("artifactCtrl/addBtn");
    Tap("roleBtnParent/Priest");
    Tap("smeltBtn");
    EXPECT_EQ(TextOf("artifactCtrl/name"), "Scroll of the Oracle");
    EXPECT_EQ(TextOf("artifactCtrl/line0"), "Spell Attack:13");
    // The 30 experience pay for the Priest's first 20 and make level 1. The Soldier's 7 is
    // untouched, although the sword was placed while he was shown.
    EXPECT_THAT(game.Player().roleArtifactLevel, testing::ElementsAre(7, 1, 0, 0, 0));

    Tap("roleBtnParent/Soldier");
    RunSeconds(1.5f);
    EXPECT_EQ(Panel().curValueImage->fillAmount, 0) << "the Priest's bar went on filling";
}

TEST_F(Artifact, GrowsOnBeyondItsTablesAndItsLastIcon) {
    Start({mythic, mythic}, 300);
    const int need = EquipCtrl::Instance().artifactLevelExpList.back();
    // Two mythic swords give 60: 10 fill the level and 50 remain. Level 301 lies beyond the table,
    // so its last entry goes on serving as the need.
    game.Player().roleArtifactexp.at(ToIndex(RoleType::Soldier)) = need - 10;
    Tap("artifactCtrl/addBtn");
    game.Shot("artifact-300");
    Tap("smeltBtn");
    EXPECT_EQ(TextOf("artifactCtrl/levelText"), "Lv.301");
    EXPECT_EQ(TextOf("artifactCtrl/experience"), Format("50/{0}", need));
    EXPECT_EQ(Panel().iconImage->sprite, Panel().artifactSprites1.back());
}
