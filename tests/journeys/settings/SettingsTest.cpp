/*
 * Checks the settings switches across a restart and the damage statistics during a fight. The
 * first test presses the switches in one life and reads looks, saved values and records in the
 * next. The statistics tests open the panel with damageBtn and read the heroes' rows, where a bar
 * shows that hero's share of the total.
 */
#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "framework/services/Visrator.h"
#include "game/model/GameModel.h"
#include "game/widgets/ShowImageStatu.h"
#include "screens/main/settings/SetPanel.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"

namespace {

using namespace test;
using testing::ElementsAre;

bool LooksOn(std::string_view button) {
    return Visible(button)->Get<Image>()->sprite == Visible(button)->Get<ShowImageStatu>()->onImage;
}

TEST(Settings, TheSwitchesAreReportedAndSurviveARestart) {
    Game game;
    game.EarlierLife([&] {
        game.Start(MidPlayer);
        TapAndSettle("setBtn");
        EXPECT_EQ(TextOf("versionsText"), "version:" + Device::AppVersion());
        EXPECT_EQ(TextOf("uidText"), "User : 1");
        Tap("musicButton");
        Tap("effectButton");
        EXPECT_FALSE(LooksOn("effectButton"));
        // Pressed twice, so the effects end up on again, but both presses are in the records.
        Tap("effectButton");
        Visible("SetPanel")->Get<SetPanel>()->ShakeBtnClick();
        EXPECT_FALSE(Visrator::Instance().IsOn);
    });
    game.Start();
    TapAndSettle("setBtn");
    EXPECT_FALSE(LooksOn("musicButton"));
    EXPECT_TRUE(LooksOn("effectButton"));
    EXPECT_EQ(Game::Local().audioBgmIsOpen, 0);
    EXPECT_EQ(Game::Local().visratorIsOpen, 0);
    EXPECT_THAT(game.Records("set"), ElementsAre("Music_False|", "Effect_False|", "Effect_True|", "Shake_False|"));
    Game::Shot("settings");
}

float FillOf(const std::string& bar) {
    return Visible(bar + "/fill")->Get<Image>()->fillAmount;
}

TEST(Statistics, TheRowsOfTheOwnedHeroesFollowTheFight) {
    Game game;
    game.Start(MidPlayer, [](DataManager& data) {
        data.playerData.curChallengeBigLevel = data.playerData.curSceneStartTween = 8;
    });
    TapAndSettle("damageBtn");
    EXPECT_EQ(AllVisible("itemParent/portrait").size(), 3u);
    EXPECT_EQ(TextOf("archerRow/damage"), "0");
    // Zero damage has to give an empty bar, even while the total is zero as well and there is
    // nothing to divide by.
    EXPECT_EQ(FillOf("archerRow/damage"), 0);

    ASSERT_TRUE(RunUntil([] { return TextOf("archerRow/damage") != "0"; }, 30));
    EXPECT_NEAR(FillOf("soldierRow/damage") + FillOf("priestRow/damage") + FillOf("archerRow/damage"), 1, 0.001);
}

TEST(Statistics, SharesAreRightWhenTheTotalOutgrowsAnInt) {
    Game game;
    game.Start(LatePlayer);
    TapAndSettle("damageBtn");
    GameModel& model = GameModel::Instance();
    // Ends the fight and clears the counts, so that just the values added below make up the total.
    model.fightOver = true;
    model.InitRoleDamageDic();
    // Together 2,500,000,000, above the 2,147,483,647 a 32-bit int can hold. The mage's share is
    // 2.0 / 2.5 = 0.8 and the assassin's 0.5 / 2.5 = 0.2.
    model.AddRoleDamageValue(RoleType::Mage, 2'000'000'000);
    model.AddRoleDamageValue(RoleType::Assassin, 500'000'000);
    model.AddRoleTreatValue(RoleType::Priest, 700);
    RunFrames();

    EXPECT_EQ(TextOf("mageRow/damage"), "2000000000");
    EXPECT_FLOAT_EQ(FillOf("mageRow/damage"), 0.8f);
    EXPECT_FLOAT_EQ(FillOf("assassinRow/damage"), 0.2f);
    EXPECT_EQ(FillOf("priestRow/healing"), 1);
    EXPECT_EQ(FillOf("mageRow/healing"), 0);
    Game::Shot("statistics");
}

}  // namespace
