/*
 * Drives the sign-in panel through days, chests, restarts and doubled panels, and checks that a
 * reward is paid once. The fixture's Start puts the player on a given number of signed days and
 * holds the fight, so it has to run before a test opens the panel. Most journeys tap cells as a
 * player would, while the one with two panels calls their click methods directly. Pausing the game
 * for a day brings the next sign-in. The chest tests also look at the table of mythic equipment
 * from which the chests draw.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/ui/Image.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "screens/main/signin/SignCtrl.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"
#include "tests/journeys/shop/Shopping.h"

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kDay = 24 * 3600;

class SignIn : public testing::Test {
protected:
    // On map 2, where time away pays nothing, and with the fight halted: all that is gained comes from the panel.
    void Start(int signedDays = 0) {
        game.Start(MidPlayer, [signedDays](DataManager& data) {
            data.playerData.curChallengeBigLevel = data.playerData.curSceneStartTween = 2;
            data.playerData.allSignCount = signedDays;
            for (int day = 1; day <= signedDays; ++day) {
                // The day is put behind a fixed zero, so signedDays must stay below 10 for a valid
                // date.
                data.playerData.signDates.push_back("2026-03-0" + std::to_string(day) + " 00:00:00");
            }
        });
        bool& fightOver = GameModel::Instance().fightOver;
        // Setting the flag ends the present fight, but the game clears it again. The second
        // setting, after that has been seen, is the one that holds.
        fightOver = true;
        ASSERT_TRUE(RunUntil([&] { return !fightOver; }));
        fightOver = true;
    }
    // Creates the panel through the UI manager instead of the button, so that two can stand open
    // at once.
    static Ref<SignCtrl> OpenAnother() {
        return GI::UIMgr().Create("Prefabs/Panel/SignPanel", {}, PanelMaskMode::ClickDisappear).As<SignCtrl>();
    }
    static void Collect() {
        RunSeconds(2);
        // Pop-ups can lie on top of each other, so success means that fewer are open than before,
        // not that none is left.
        const std::size_t open = AllVisible("RewardPanel_2").size();
        Tap("RewardPanel_2/closeBtn");
        ASSERT_TRUE(RunUntil([open] { return AllVisible("RewardPanel_2").size() < open; }, 10));
        RunSeconds(0.6f);
    }
    static int Mythics() {
        return static_cast<int>(std::ranges::count(Game::Data().bagEquipData, EquipRarity::mythic,
                                                   [](const EquipPtr& equip) { return equip->equipRarity; }));
    }

    Game game;
};

TEST_F(SignIn, AWeekPaysSevenRewardsAndThreeChestsAndTheEighthDayStartsTheNext) {
    // One row for each sign-in: the reward's name in the record, its amount, the balance it goes
    // to, how full the progress bar is afterwards, and the chest that opens that day, or null.
    struct Day {
        const char* kind;
        int count;
        int (*balance)();
        float fill;
        const char* chest;
    };
    const auto coins = [] { return Game::Player().coin; };
    const auto diamonds = [] { return Game::Player().diamond; };
    // The bar runs unevenly, because the chests stand at 0.11, 0.5 and 1. Each of the first three
    // days adds 0.11 / 3, about 0.0367. The next days add 0.195, so day 4 gives 0.305 and day 6
    // gives 0.695. The eighth row repeats the first day's fill, as a new week has begun.
    const Day days[] = {
        {"coin", 50'000, coins, 0.03666667f, nullptr},
        {"diamond", 200, diamonds, 0.07333334f, nullptr},
        {"skillDebrisNum", 100, shopping::ShardsOwned, 0.11f, "chest1"},
        {"tickets", 10, [] { return Game::Player().tickets; }, 0.305f, nullptr},
        {"intensify", 500, [] { return Game::Player().intensify; }, 0.5f, "chest2"},
        {"coin", 2'000'000, coins, 0.695f, nullptr},
        {"diamond", 450, diamonds, 1, "chest3"},
        {"coin", 1'500'000, coins, 0.03666667f, nullptr},
    };
    Start();
    Tap("signBtn");
    for (int signs = 0; const Day& day : days) {
        // Taken before signs is raised in the trace below, so the first round has signs 0 and cell
        // day1. The eighth has signs 7, and 7 % 7 + 1 leads back to day1.
        const std::string cell = "day" + std::to_string(signs % 7 + 1);
        SCOPED_TRACE(++signs);
        // From the second day on it opens by itself.
        WaitFor("SignPanel");
        RunSeconds(1);
        Game::Shot("sign-in-" + std::to_string(signs));
        EXPECT_EQ(TextOf(cell + "/numText"), "x" + std::to_string(day.count));
        EXPECT_THAT(AllVisible("signNow"), ElementsAre(Visible(cell + "/signNow")));

        // With signs raised, the same formula names the following cell: day2 in the first round,
        // and day1 in the seventh.
        Tap("day" + std::to_string(signs % 7 + 1) + "/clickBtn");
        EXPECT_FALSE(FindVisible("RewardPanel_2")) << "signed through another day's cell";

        const int before = day.balance();
        Tap(cell + "/clickBtn");
        // The tap opens the pop-up but the balance waits until the pop-up is collected.
        EXPECT_EQ(day.balance(), before);
        Collect();
        EXPECT_EQ(day.balance(), before + day.count);
        EXPECT_TRUE(FindVisible(cell + "/signed"));
        EXPECT_FLOAT_EQ(Visible("progress/fill")->Get<Image>()->fillAmount, day.fill);
        EXPECT_THAT(game.Records("signin").back(), StartsWith("allSign_" + std::to_string(signs) + "|signReward_" +
                                                              day.kind + "*" + std::to_string(day.count) + "|"));
        Tap(cell + "/clickBtn");
        EXPECT_FALSE(FindVisible("RewardPanel_2")) << "signed twice on one day";

        if (day.chest) {
            const int mythics = Mythics();
            Tap(std::string(day.chest) + "/rewardBtn");
            // Unlike a day's reward, the chest's item is in the bag as soon as the button is
            // tapped.
            EXPECT_EQ(Mythics(), mythics + 1);
            Collect();
            EXPECT_TRUE(FindVisible(std::string(day.chest) + "/overImage"));
        }
        TapAndSettle("SignPanel/closeBtn");
        game.Pause(kDay);
    }
    EXPECT_EQ(game.Records("signin").size(), 8u);
    // The record carries the balance after the payment: 200,000 coins and the 50,000 of the first
    // day.
    EXPECT_EQ(game.Records("signin").front(), "allSign_1|signReward_coin*50000|curLevel_2-1|coin_250000|diamond_2000|");
    // The eighth sign-in starts a fresh list of dates, and the three chests are shut again.
    EXPECT_EQ(Game::Player().signDates.size(), 1u);
    EXPECT_THAT(Game::Player().hadSignReward2StatuList, ElementsAre(0, 0, 0));
}

TEST_F(SignIn, TheLastDaysSparklePassesUnderItsTexts) {
    Start();
    Tap("signBtn");
    RunSeconds(2);
    std::vector<std::string> drawn;  // the paths of the card's nodes, in drawing order
    std::istringstream screen(DescribeScreen());
    for (std::string line; std::getline(screen, line);) {
        // A line of the description begins with the node's path, which ends at the first space.
        if (line.find("/day7/") != std::string::npos) drawn.push_back(line.substr(0, line.find(' ')));
    }
    const auto star = [](const std::string& path) { return path.find("/Star") != std::string::npos; };
    // Splits the drawing order at the first text. What is drawn later lies on top, so a star may
    // come before this point but not after it.
    const auto firstText = std::ranges::find_if(
        drawn, [](const std::string& path) { return path.ends_with("/dayText") || path.ends_with("/numText"); });
    EXPECT_TRUE(std::any_of(drawn.begin(), firstText, star)) << "a sparkle shines on the icon";
    EXPECT_TRUE(std::none_of(firstText, drawn.end(), star)) << "and none on the texts";
}

TEST_F(SignIn, TwoPanelsPayADayAndAChestOnce) {
    Start(3);
    const Ref<SignCtrl> panels[] = {OpenAnother(), OpenAnother()};
    RunSeconds(1);
    for (const auto& panel : panels) panel->ClickSignBtn1();
    // Both panels show a pop-up for the fourth day, so two are collected, yet the 10 tickets of
    // that day are added once to the 10 at the start.
    Collect();
    Collect();
    EXPECT_EQ(Game::Player().tickets, 10 + 10);
    EXPECT_EQ(Game::Player().allSignCount, 4);
    EXPECT_EQ(game.Records("signin").size(), 1u);

    for (const auto& panel : panels) panel->ClickSignBtn2(0);
    // The second chest belongs to the fifth day. With four days signed it must stay shut, so one
    // mythic remains the total.
    panels[0]->ClickSignBtn2(1);
    EXPECT_EQ(Mythics(), 1);
    EXPECT_THAT(Game::Player().hadSignReward2StatuList, ElementsAre(1, 0, 0));
}

TEST_F(SignIn, QuittingOverThePopUpKeepsTheDay) {
    game.EarlierLife([&] {
        Start();
        TapAndSettle("signBtn");
        Tap("day1/clickBtn");
        WaitFor("RewardPanel_2");
    });
    game.Start();
    // The coins were not collected in the earlier life, but the restart has them, and the day
    // counts as signed.
    EXPECT_EQ(Game::Player().coin, 250'000);
    EXPECT_FALSE(GameModel::Instance().CheckCanSign());
    EXPECT_EQ(game.Records("signin").size(), 1u);
}

TEST_F(SignIn, AChestLooksAsFarAsTheLastMapAndStaysShutWithoutAnyMythic) {
    Start(3);
    TapAndSettle("signBtn");
    // Must be fetched before the table is emptied below.
    const EquipConfig* lateMythic = SignCtrl::GetReward2EquipConfigs(36).front();
    // The content rules forbid such a table, so the loaded one is changed.
    auto& mythics = const_cast<EquipCtrl&>(EquipCtrl::Instance()).mythicEquips;

    mythics.clear();
    // With an empty table the tap reports an error, and the chest is not marked as taken, so it
    // can be tried again.
    ExpectError("The sign-in chest stays shut");
    Tap("chest1/rewardBtn");
    EXPECT_THAT(Game::Player().hadSignReward2StatuList, ElementsAre(0, 0, 0));

    // The one mythic left comes from the choice for map 36, while the player is on map 2. The
    // chest must reach that far to find it.
    mythics = {lateMythic};
    Tap("chest1/rewardBtn");
    EXPECT_EQ(Game::Data().bagEquipData.back()->spriteName, lateMythic->spriteName);
}

TEST_F(SignIn, AChestHoldsOnlyWhatCanBeMythicAndEveryMapHasSome) {
    Start();
    for (int map = 3; map <= 37; ++map) {
        const auto configs = SignCtrl::GetReward2EquipConfigs(map);
        EXPECT_THAT(configs, testing::Not(IsEmpty())) << map;
        // The last rarity in an item's list has to be mythic, or the chest could not give the item
        // in that quality.
        for (const EquipConfig* config : configs) EXPECT_EQ(config->equipRarities.back(), EquipRarity::mythic);
    }
}

}  // namespace
