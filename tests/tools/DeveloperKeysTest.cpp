/*
 * Checks the developer's panel and keys by their effect on a running game. The first test opens
 * the panel with O, taps its buttons and compares the player's data with a copy taken before. The
 * second presses each key with developer mode off and then on, and watches one value per key. Both
 * stop the game's clock before they take their first readings.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "game/battle/unit/BaseRole.h"
#include "tests/harness/HeroPage.h"

using namespace test;

namespace {

TEST(Cheats, EachButtonGrantsItsAmount) {
    Game game;
    game.options.developer = true;
    game.Start(MidPlayer);
    PressKey("O");
    RunFrames();
    game.Shot("cheats");
    // Keeps the fight's own rewards out of the sums.
    Clock::SetTimeScale(0);
    const PlayerData before = game.Player();
    const std::size_t bagBefore = game.Data().bagEquipData.size();

    for (const std::string button :
         {"coinBtn", "coinBtn", "intensifyBtn", "diamondBtn", "skillDebrisDataBtn", "euqipBtn"}) {
        Tap("TestPanel/" + button);
    }
    // coinBtn is in the list twice, so this is the sum of two taps.
    EXPECT_EQ(game.Player().coin - before.coin, 200'000'000);
    EXPECT_EQ(game.Player().intensify - before.intensify, 10'000);
    EXPECT_EQ(game.Player().diamond - before.diamond, 10'000);
    // A single tap has to raise all 25 skills, not just one.
    for (int skill = 1; skill <= 25; ++skill) {
        EXPECT_EQ(game.Player().skillDebris.at(skill) - before.skillDebris.at(skill), 10'000) << skill;
    }
    ASSERT_EQ(game.Data().bagEquipData.size(), bagBefore + 1);
    EXPECT_EQ(game.Data().bagEquipData.back()->equipRarity, EquipRarity::mythic);

    TapAt({0, -900});
    EXPECT_FALSE(FindVisible("TestPanel"));
}

TEST(DeveloperKeys, WorkOnlyForADeveloper) {
    Game game;
    game.Start(MidPlayer);
    GameModel& model = GameModel::Instance();
    ASSERT_TRUE(RunUntil([&] { return !model.monsterList.empty(); }));
    Clock::SetTimeScale(0);
    const RoleDataPtr monster = model.monsterList.front()->roleData;
    const struct {
        const char* key;
        std::function<double()> observe;
    } keys[] = {
        {"I", [&] { return monster->curHP; }},
        {"T", [] { return HeroStats().curHP; }},
        {"Y", [&] { return model.GetMaxRoleLevel(); }},
        {"O", [] { return AllVisible("TestPanel").size(); }},
        {"P", [] { return AllVisible("TestSkillPanel").size(); }},
        {"Left Alt", [] { return Logged("Disconnect"); }},
    };
    // Off comes first, while neither O nor P has opened a panel.
    for (const bool developer : {false, true}) {
        Application::SetDeveloperMode(developer);
        for (const auto& [key, observe] : keys) {
            const double before = observe();
            // A blow may miss.
            for (int tries = 0; tries < 10 && observe() == before; ++tries) PressKey(key);
            // With the mode off, all ten presses have to leave the value alone; with it on, the
            // loop stops at the first change, so that a key which has worked is not pressed again.
            EXPECT_EQ(observe() != before, developer) << key;
        }
    }
}

}  // namespace
