/*
 * Tries on skins and cloaks from the hero page and checks that wearing one changes the figure, the
 * stats and the save. The longer journeys do their shopping in an earlier life and then start the
 * game again to see what was kept. Skins are counted from zero but named from one, so index 2 is
 * drawn as p3, while the panel's node skin1 carries index 1.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Skeleton.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "tests/harness/HeroPage.h"

using namespace test;

namespace {

bool Enabled(std::string_view button) {
    return Visible(button)->Get<Button>()->interactable;
}

std::string SkinOf(std::string_view figure) {
    return Visible(figure)->Get<Skeleton>()->SkinName();
}

// On map 12 the Soldier has his skins 0 to 2, and passing map 13 unlocks the next.
TEST(Skins, TheNewestUnlockedSkinIsOfferedAndWornAndALockedOneIsNot) {
    Game game;
    game.EarlierLife([&] {
        game.Start(MidPlayer);
        OpenHeroPage();
        // Copied before anything is worn, because HeroStats returns the live data.
        const int plainHP = HeroStats().maxHP;
        EXPECT_TRUE(FindVisible("skinBtn/dot"));
        TapAndSettle("skinBtn");
        game.Shot("skins-offer");
        EXPECT_EQ(SkinOf("showcase/soldier"), "p3");
        EXPECT_TRUE(TextOf("effectText").ends_with(" + 8.0%"));
        EXPECT_FALSE(FindVisible("hadUseText"));

        // The second tap comes without waiting for the first to settle; both must count, taking
        // the row from skin 2 to skin 4 and centring it.
        Tap("SkinPanel/rightBtn");
        TapAndSettle("SkinPanel/rightBtn");
        EXPECT_NEAR(Visible("skin4")->CanvasPosition().x, 0, 0.5);
        TapAndSettle("skin3");
        game.Shot("skins-locked");
        EXPECT_EQ(TextOf("hadUseText"), "Unlock level 14");
        EXPECT_FALSE(Enabled("useBtn"));

        // One step left of the locked skin 3 is skin 2, the one that can be worn.
        TapAndSettle("SkinPanel/leftBtn");
        TapAndSettle("useBtn");
        EXPECT_EQ(TextOf("hadUseText"), "Wearing now");
        EXPECT_EQ(SkinOf("skin1/soldier"), "p2");
        TapAndSettle("SkinPanel/closeBtn");
        EXPECT_EQ(SkinOf("roleUseEquip/soldier"), "p3");
        EXPECT_FALSE(FindVisible("skinBtn/dot"));
        EXPECT_GT(HeroStats().maxHP, plainHP);
    });
    game.Start();
    EXPECT_EQ(SavedHero(game.Data()).curSkinIndex, 2);
}

TEST(Skins, TheSkinOfAWonMapIsWornFromItsPopUp) {
    Game game;
    game.Start(EarlyPlayer);
    GI::UIMgr().Create("Prefabs/Panel/GetSkinPanel", RoleConfigCtrl::Instance().CheckHadGetSkin(1),
                       PanelMaskMode::ClickDisappear);
    RunSeconds(1);
    game.Shot("skins-new");
    // Showing the pop-up must not dress the hero yet; only its button does.
    EXPECT_EQ(SavedHero(game.Data()).curSkinIndex, 0);
    TapAndSettle("GetSkinPanel/getBtn");
    EXPECT_EQ(SavedHero(game.Data()).curSkinIndex, 1);
    EXPECT_FALSE(FindVisible("GetSkinPanel"));
}

TEST(Cloaks, EachLevelCostsWatchedAdvertsUpToTheLast) {
    Game game;
    game.EarlierLife([&] {
        game.Start(MidPlayer, [](DataManager& data) { data.playerData.curADCount = 12; });
        OpenHeroPage();
        Tap("roleBtnParent/Archer");
        const int plainAttack = HeroStats(RoleType::Archer).curPhysicalAttack_All();
        EXPECT_TRUE(FindVisible("cloakItem/dot"));
        TapAndSettle("cloakBtn");
        EXPECT_EQ(TextOf("ShowRoleCloakPanel/getBtn"), "Activate");
        TapAndSettle("ShowRoleCloakPanel/getBtn");
        game.Shot("cloak-first");
        // Activation took 10 of the 12 adverts, leaving 2 towards the 25 of the next level.
        EXPECT_EQ(TextOf("ShowRoleCloakPanel/progress"), "2/25");
        EXPECT_EQ(TextOf("ShowRoleCloakPanel/getBtn"), "Level up");
        EXPECT_FALSE(Enabled("ShowRoleCloakPanel/getBtn"));
        EXPECT_GT(HeroStats(RoleType::Archer).curPhysicalAttack_All(), plainAttack);
        TapAndSettle("ShowRoleCloakPanel/closeBtn");
        // With 2 of 25 adverts no further level can be had, so the dot must go.
        EXPECT_FALSE(FindVisible("cloakItem/dot"));

        game.Player().curADCount = 200;
        TapAndSettle("cloakBtn");
        // Two levels remain, so the third tap falls on a finished cloak and must cost nothing.
        for (int tap = 0; tap < 3; ++tap) Tap("ShowRoleCloakPanel/getBtn");
        game.Shot("cloak-last");
        EXPECT_EQ(TextOf("ShowRoleCloakPanel/titleText"), "Dragonstalker's cloak");
        EXPECT_EQ(TextOf("ShowRoleCloakPanel/attack"), "ATK +15%");
        EXPECT_EQ(TextOf("ShowRoleCloakPanel/getBtn"), "Max");
        EXPECT_EQ(TextOf("cloakItem/level"), "Lv.3");
        EXPECT_FALSE(FindVisible("cloakItem/dot"));
    });
    game.Start();
    EXPECT_EQ(game.Player().roleCloaks, (std::vector{0, 0, 3, 0, 0}));
    // The last two levels cost 25 and 50: 200 less 75 leaves 125.
    EXPECT_EQ(game.Player().curADCount, 125);
}

}  // namespace
