/*
 * Plays the hero page's roster in the running game, checking how a hero goes from locked to owned
 * and what his sheet then shows. The tests start a Game from a saved player, tap nodes by their
 * paths, and read the result from the screen, the GameModel singleton or the save. A Game has to
 * be started and the page opened before nodes or stats are looked up.
 */
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screenshot.h"
#include "engine/ui/Skeleton.h"
#include "tests/harness/HeroPage.h"

using namespace test;

namespace {

// What the screen shows of a node's rectangle.
std::vector<Pixel> Picture(std::string_view node) {
    const Bitmap screen = TakeScreenshot();
    // The node must be visible, and its rectangle must lie within the screen, as nothing clips it
    // here.
    const Rect bounds = CanvasToPixels(screen.width, screen.height).Bounds(Visible(node)->CanvasBounds());
    std::vector<Pixel> pixels;
    // Edges are cut to whole pixels and the far edge is left out, so a span from 10.6 to 20.2
    // gives rows 10 to 19.
    for (auto y = static_cast<int>(bounds.min.y); y < static_cast<int>(bounds.max.y); ++y) {
        const Pixel* row = screen.Row(y);
        pixels.insert(pixels.end(), row + static_cast<int>(bounds.min.x), row + static_cast<int>(bounds.max.x));
    }
    return pixels;
}

// Behind the lock's shade a hero cannot be seen to breathe, so he stands still there, and only there.
TEST(Roster, ALockedHeroStandsStillUntilHeIsUnlocked) {
    Game game;
    game.Start(EarlyPlayer, [](DataManager& data) { SavedHero(data).level = 9; });
    OpenHeroPage();
    const std::vector<Pixel> locked = Picture("Priest/window");
    // The Soldier is the control: if his picture did not change either, the Priest's stillness
    // would prove nothing.
    const std::vector<Pixel> owned = Picture("Soldier/window");
    RunSeconds(0.5f);
    EXPECT_TRUE(Picture("Priest/window") == locked) << "the locked Priest moved";
    EXPECT_FALSE(Picture("Soldier/window") == owned) << "the Soldier stood still";

    // Index 8 counts from zero and so belongs to level 9, the level saved above; this amount takes
    // the Soldier to 10.
    GameModel::Instance().AddExp(HeroStats().roleConfig->exps.at(8));
    WaitFor("Priest/redDotImage");
    TapAndSettle("roleBtnParent/Priest");
    TapAndSettle("GetRolePanel/getBtn");
    // A fresh picture is needed, since the one taken under the shade would differ even from a
    // motionless Priest.
    const std::vector<Pixel> unlocked = Picture("Priest/window");
    RunSeconds(0.5f);
    EXPECT_FALSE(Picture("Priest/window") == unlocked) << "the Priest stood still";
}

TEST(Roster, ThePriestIsUnlockedAtLevelTenAndJoinsTheFight) {
    Game game;
    game.EarlierLife([&] {
        game.Start(EarlyPlayer, [](DataManager& data) { SavedHero(data).level = 9; });
        OpenHeroPage();
        game.Shot("roster-early");
        EXPECT_EQ(TextOf("Priest/unlockLevelText"), "Lv.10");
        EXPECT_FALSE(FindVisible("Priest/redDotImage"));
        // A tap on a locked hero must leave the selection where it was.
        Tap("roleBtnParent/Priest");
        EXPECT_EQ(TextOf("roleText"), "Soldier");

        GameModel::Instance().AddExp(HeroStats().roleConfig->exps.at(8));
        WaitFor("Priest/redDotImage");
        EXPECT_FALSE(FindVisible("Archer/redDotImage"));
        TapAndSettle("roleBtnParent/Priest");
        game.Shot("roster-new-hero");
        const auto shown = Visible("GetRolePanel/priest")->Get<Skeleton>();
        EXPECT_EQ(shown->Current()->clipName, "skill");
        // The skill clip plays once and gives way to idle, so a second must be enough for it to
        // end.
        RunSeconds(1);
        EXPECT_EQ(shown->Current()->clipName, "idle");
        TapAndSettle("GetRolePanel/getBtn");

        EXPECT_FALSE(FindVisible("GetRolePanel"));
        EXPECT_FALSE(FindVisible("Priest/showNotHad"));
        EXPECT_EQ(TextOf("roleText"), "Priest");
        EXPECT_EQ(TextOf("roleDescribe/levelText"), "Lv.10");
        EXPECT_TRUE(FindVisible("roleDescribe/spell"));
        EXPECT_FALSE(FindVisible("roleDescribe/physical"));
        EXPECT_TRUE(RunUntil([] { return GameModel::Instance().roleDamageDic[RoleType::Priest].first > 0; }));
    });
    // Starting again without an edit reads back what the earlier life saved.
    game.Start();
    EXPECT_EQ(game.Player().hadNewRoleTween, (std::vector{1, 1, 0, 0, 0}));
    EXPECT_EQ(game.Records("new12").size(), 1u);
}

TEST(Roster, LaterHeroesAreUnlockedWithoutARecord) {
    Game game;
    game.Start(MidPlayer);
    OpenHeroPage();
    TapAndSettle("roleBtnParent/Mage");
    TapAndSettle("GetRolePanel/getBtn");
    Tap("roleBtnParent/Assassin");
    // Only the last entry, the Assassin's, stays 0, because the tap on him unlocked nothing.
    EXPECT_EQ(game.Player().hadNewRoleTween, (std::vector{1, 1, 1, 1, 0}));
    EXPECT_EQ(TextOf("roleText"), "Mage");
    EXPECT_TRUE(game.Records("new12").empty());
}

TEST(Roster, TheSheetShowsCapsAndBonusesAndARefreshRestartsNoSkeleton) {
    Game game;
    game.Start(LatePlayer, [](DataManager& data) {
        data.localData.typeADBuffTimeList = {0, 600, 0, 0};
        data.playerData.roleCloaks = {1, 2, 3, 3, 3};
    });
    OpenHeroPage();
    Tap("roleBtnParent/Assassin");
    game.Shot("roster-late");
    EXPECT_EQ(TextOf("roleDescribe/exp"), "Max");
    EXPECT_EQ(TextOf("roleDescribe/hp/value"), std::to_string(HeroStats(RoleType::Assassin).maxHP));
    EXPECT_TRUE(FindVisible("roleDescribe/hp/up"));
    EXPECT_FALSE(FindVisible("roleDescribe/physical/up"));

    const auto figure = Visible("roleUseEquip/assassin")->Get<Skeleton>();
    const auto playing = figure->Current();
    GameModel::Instance().UpdateRoleData();
    // The playing entry itself is compared, because a restart of the same clip would leave its
    // name unchanged.
    EXPECT_EQ(figure->Current(), playing);
}

}  // namespace
