/*
 * Presses the advert buttons of the panels, lets HouseMediation play the advert and checks what is
 * paid afterwards. Both sound switches are 0 while an advert runs, so the gateway tests compare
 * EffectsAndMusic during and after it. The counts of watched adverts sit in LocalData and the
 * balances in PlayerData; some tests set these just short of a limit instead of playing up to it.
 * The bonus tests follow the remaining seconds in typeADBuffTimeList.
 */
#include "engine/core/Clock.h"
#include "framework/core/GI.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "game/model/GameModel.h"
#include "screens/main/adverts/MyUtility.h"
#include "sdk/adverts/TavikMediationManager.h"
#include "standins/adverts/HouseMediation.h"
#include "tests/journeys/shop/Shopping.h"

using namespace test;
using namespace test::shopping;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::pair<int, int> EffectsAndMusic() {
    return {Game::Local().audioEffectIsOpen, Game::Local().audioBgmIsOpen};
}

// Music off and effects on give the pair (1, 0), which tells switches that were put back from
// switches that were both turned on.
void MusicOff(DataManager& data) {
    data.localData.audioBgmIsOpen = 0;
}

TEST(CurrencyAdverts, EachPaysUpToItsLimitAndThenCloses) {
    struct Case {
        std::string panel;
        std::string amountText;
        int amount;
        // Pointers to members let one loop check three currencies: offer.balance picks the field
        // of the player's data and offer.watched the count of adverts.
        int PlayerData::*balance;
        int LocalData::*watched;
        std::string record;
    };
    const Case cases[] = {
        {"GetCoinPanel", "500000", 500'000, &PlayerData::coin, &LocalData::freeADCoin, "adgold"},
        {"GetDiamondPanel", "50", 50, &PlayerData::diamond, &LocalData::freeADDiamond, "addiamond"},
        {"GetTicketsPanel", "x2", 2, &PlayerData::tickets, &LocalData::freeADTickets, "adcrypt"},
    };
    Game game;
    StartQuietly(game, MidPlayer);

    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.panel);
        // 13 of 15 leaves two adverts, so the title counts 2, then 1, and the panel closes itself
        // at 15. For coins, 200,000 + 2 * 500,000 makes 1,200,000.
        Game::Local().*offer.watched = 13;
        const int before = Game::Player().*offer.balance;
        GI::UIMgr().Create("Prefabs/Panel/" + offer.panel, {}, PanelMaskMode::ClickDisappear);
        RunSeconds(0.6f);
        Game::Shot(offer.panel);
        EXPECT_EQ(TextOf("numText"), offer.amountText);

        for (const int left : {2, 1}) {
            EXPECT_EQ(TextOf(offer.panel + "/titleText"), Format("Watch a video ({0}/15)", left));
            WatchAdvert(offer.panel + "/getBtn");
            EXPECT_EQ(CollectRewards(), Format("x{0}", offer.amount));
        }
        EXPECT_FALSE(FindVisible(offer.panel));
        EXPECT_EQ(Game::Player().*offer.balance, before + 2 * offer.amount);
        EXPECT_EQ(Game::Local().*offer.watched, 15);
        EXPECT_THAT(game.Records(offer.record), ElementsAre(HasSubstr("succAD_14|"), HasSubstr("succAD_15|")));
    }
    // Three offers with two adverts each.
    EXPECT_EQ(Game::Player().succADCount, 6);
    EXPECT_EQ(Game::Player().curADCount, 6);
}

TEST(CurrencyAdverts, TheLastOneTakesTheTopBarsButtonAway) {
    Game game;
    StartQuietly(game, MidPlayer, [](DataManager& data) { data.localData.freeADDiamond = 14; });
    TapAndSettle("diamonBtn");
    WatchAdvert("getBtn");
    CollectRewards();
    RunSeconds(2);
    EXPECT_FALSE(FindVisible("diamonBtn"));
    EXPECT_EQ(TextOf("TopBar/diamonds"), "2050");
    // Quitting comes before reading the file, so that the save holds the final balance.
    game.Quit();
    EXPECT_THAT(Game::SavedText("PlayerData.json"), testing::ContainsRegex("\"diamond\": ?2050"));
}

TEST(AdvertGateway, OnlyAWatchedAdvertPaysAndTheSwitchesAlwaysComeBack) {
    Game game;
    StartQuietly(game, MidPlayer, MusicOff);
    TapAndSettle("coinBtn");

    TapAndSettle("getBtn");
    EXPECT_EQ(EffectsAndMusic(), std::pair(0, 0));
    TapAndSettle("HouseAdvert/closeBtn");
    EXPECT_EQ(EffectsAndMusic(), std::pair(1, 0));

    // Two presses, as an advert can fail when it is displayed or when it is loaded. After either
    // the switches are back at (1, 0), and nothing is paid.
    HouseMediation::behaviour = {.failToLoad = true, .failToDisplay = true};
    TapAndSettle("getBtn");
    EXPECT_EQ(EffectsAndMusic(), std::pair(1, 0));
    TapAndSettle("getBtn");
    EXPECT_TRUE(Toasted("no ads!"));
    EXPECT_EQ(EffectsAndMusic(), std::pair(1, 0));

    EXPECT_EQ(TextOf("GetCoinPanel/titleText"), "Watch a video (15/15)");
    EXPECT_EQ(Game::Player().coin, 200'000);
    EXPECT_EQ(Game::Player().succADCount, 0);
    EXPECT_TRUE(game.Records("adgold").empty());
}

TEST(AdvertGateway, ASecondCallDuringAnAdvertKeepsTheFirstSwitches) {
    Game game;
    StartQuietly(game, MidPlayer, MusicOff);
    std::vector<int> rewarded;
    MyUtility::OpenRewardAD([&](bool) { rewarded.push_back(1); });
    WaitFor("HouseAdvert");
    // A service may have the next advert loaded while one is still showing.
    TavikMediationManager::instance.tavikRewardedAd.LoadRewardedAd();
    RunSeconds(0.5f);
    // The second call finds both switches already at 0. Were it to remember those, the end of the
    // advert would leave the game silent; its callback, though, does replace the first one, so
    // just 2 is rewarded.
    MyUtility::OpenRewardAD([&](bool) { rewarded.push_back(2); });
    RunSeconds(6);
    TapAndSettle("HouseAdvert/doneBtn");
    EXPECT_THAT(rewarded, ElementsAre(2));
    EXPECT_EQ(EffectsAndMusic(), std::pair(1, 0));
}

TEST(AdvertGateway, QuittingDuringAnAdvertDoesNotSaveTheSilence) {
    Game game;
    game.EarlierLife([&] {
        StartQuietly(game, MidPlayer);
        TapAndSettle("coinBtn");
        // The life ends with the advert still open and both switches at 0; the next one must start
        // with (1, 1).
        TapAndSettle("getBtn");
    });
    game.Start();
    EXPECT_EQ(EffectsAndMusic(), std::pair(1, 1));
}

TEST(AdvertGateway, ARewardOutlivesItsPanel) {
    Game game;
    StartQuietly(game, MidPlayer, [](DataManager& data) {
        // The free coin bonus is used up and one quick battle is counted, so both panels have to
        // go through an advert.
        data.localData.hadBuffs.at(0) = 1;
        data.localData.quickBattleCount = 1;
    });
    const auto watchAfterClosing = [](std::string_view opener, const std::string& panel, const std::string& button) {
        TapAndSettle(opener);
        TapAndSettle(panel + "/" + button);
        // Closes the panel underneath the running advert, so the reward has to arrive without it.
        Visible(panel)->Get<UIPanelComponent>()->Close();
        Tap(WaitFor("HouseAdvert/doneBtn"));
        RunSeconds(0.5f);
    };

    watchAfterClosing("coinBtn", "GetCoinPanel", "getBtn");
    CollectRewards();
    EXPECT_EQ(Game::Player().coin, 700'000);

    watchAfterClosing("coinBuff", "GetBuffPanel", "adBtn");
    EXPECT_NEAR(Game::Local().typeADBuffTimeList.at(0), 900, 1);

    watchAfterClosing("strikeBtn", "QuickBattlePanel", "collectBtn");
    Tap(WaitFor("QuickBattleRewardPanel/collectBtn"));
    EXPECT_EQ(Game::Local().quickBattleCount, 2);
}

TEST(Bonuses, EachIsFreeOnceAndThenCostsAnAdvertOrDiamonds) {
    const std::pair<std::string, std::string> bonuses[] = {
        {"coin", "double coins?"}, {"hp", "25% HP?"}, {"atk", "25% ATK?"}, {"speed", "double speed?"}};
    Game game;
    StartQuietly(game, MidPlayer);

    // type indexes the per-bonus lists, so the array above has to keep their order. It moves on in
    // the diamond check: 2000 - 300 * 1 = 1700 after the first bonus, 800 after the fourth.
    for (int type = 0; const auto& [name, promise] : bonuses) {
        SCOPED_TRACE(name);
        const std::string indicator = name + "Buff";
        const int& secondsLeft = Game::Local().typeADBuffTimeList.at(type);
        TapAndSettle(indicator);
        Game::Shot("bonus-free-" + name);
        EXPECT_EQ(TextOf("GetBuffPanel/titleText"), "Get 15 minutes \n of " + promise);
        EXPECT_FALSE(FindVisible("GetBuffPanel/adBtn"));
        Tap("GetBuffPanel/freeBtn");
        EXPECT_THAT(TextOf(indicator + "/timeText"), testing::AnyOf("15:00", "14:59"));

        TapAndSettle(indicator);
        Game::Shot("bonus-paid-" + name);
        EXPECT_FALSE(FindVisible("GetBuffPanel/freeBtn"));
        WatchAdvert("GetBuffPanel/adBtn");
        // Each payment adds 900 s to what is left: 900 + 900 less the seconds played is about
        // 1794, and the diamonds then bring about 2693.
        EXPECT_NEAR(secondsLeft, 1794, 3);
        EXPECT_EQ(Game::Local().typeADCountList.at(type), 1);

        TapAndSettle(indicator);
        Tap("GetBuffPanel/diamondBtn");
        EXPECT_NEAR(secondsLeft, 2693, 3);
        EXPECT_EQ(Game::Player().diamond, 2000 - 300 * ++type);
        EXPECT_THAT(game.Records("ad" + name + "buff"), ElementsAre(HasSubstr("succAD_0|")));
    }
}

TEST(Bonuses, TheyRunInRealSecondsAndCannotBeStackedForEver) {
    Game game;
    StartQuietly(game, MidPlayer, [](DataManager& data) {
        data.playerData.diamond = 299;
        data.localData.hadBuffs.at(ToIndex(GameTimeType::speed)) = 1;
    });
    int& secondsLeft = Game::Local().typeADBuffTimeList.at(ToIndex(GameTimeType::speed));
    // With 3010 s left the panel does not open. About 12 s later 2998 is left and it does; counted
    // in game time at a scale of 1.8 the rest would be nearer 2988.
    secondsLeft = 3010;
    RunSeconds(2);
    EXPECT_EQ(Clock::TimeScale(), 1.8f);
    EXPECT_FALSE(FindVisible("speedBuff/addTimeBtn1Image"));
    Tap("speedBuff");
    EXPECT_FALSE(FindVisible("GetBuffPanel"));

    RunFrames(10 * 60);
    EXPECT_NEAR(secondsLeft, 2998, 1);
    TapAndSettle("speedBuff");
    Tap("GetBuffPanel/diamondBtn");
    EXPECT_TRUE(Toasted("Not enough"));
    EXPECT_EQ(Game::Player().diamond, 299);
    EXPECT_LT(secondsLeft, 3000);
    Tap("GetBuffPanel/closeBtn");

    secondsLeft = 1;
    RunSeconds(3);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(FindVisible("speedBuff/noTimeShow"));
}

}  // namespace
