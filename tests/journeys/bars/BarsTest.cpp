/*
 * Plays the game through its bottom and top bars: page switches with their music, locked buttons,
 * the question before leaving a boss fight, the help offered after a defeat, and the counters and
 * buttons at the top. Tests start their own Game, tap, let the slide or panel settle, and compare
 * the result through the small helpers below. The helpers read the node tree and the audio
 * sources, so they tell what a player would see and hear. The boss fight here is only a callback
 * set on the bar, and the defeat panel is created directly, so no battle has to be played.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"
#include "screens/main/bars/BottomUICtrl.h"
#include "screens/main/bars/BtnItem.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"

namespace {

using namespace test;

// Usable only after the game has started, since the bar is reached through the running game's
// model.
BottomUICtrl& Bar() {
    return *GameModel::Instance().bottomUICtrl.As<BottomUICtrl>();
}

std::string ShownPage() {
    for (const Ref<Node>& page : Bar().panelParent->Children()) {
        // The shown page rests exactly at the origin and the others lie beside it. During a slide
        // no page may match, so callers let the switch settle first.
        if (page->CanvasPosition() == Vec2{}) return page->name;
    }
    return "none";
}

// Names are joined without a separator, so a comparison with one name also proves that no other
// button is raised: two would read "shopBtnheroBtn", and none gives an empty string.
std::string RaisedButtons() {
    std::string names;
    for (const Ref<Node>& look : AllVisible("BottomBar/onImage")) names += look->Parent()->name;
    return names;
}

std::string SoundOf(const Ref<AudioItem>& item) {
    return item->GetNode()->Get<AudioSource>()->clip->Name();
}

std::string Music() {
    return SoundOf(MyAudioCtrl::Instance()->bgmAudio);
}

void OpenDefeatHelp() {
    // The panel hands its choice over as std::any. It must hold an int, or the cast throws.
    const auto act = [](const std::any& choice) { Bar().FailGameHelp(std::any_cast<int>(choice)); };
    GI::UIMgr().Create("Prefabs/Panel/GameFailPanel", {}, PanelMaskMode::ClickDisappear, {Owner::Forever(), act});
    RunSeconds(0.4f);
}

TEST(BottomBar, EachButtonShowsItsPageWithItsMusic) {
    Game game;
    game.Start(MidPlayer);
    EXPECT_EQ(ShownPage(), "FightPage");

    // The game starts on the fight page, so the shop comes first to make the fight button a real
    // change. The anvil and the hero share a page and differ only in the raised button.
    const struct {
        std::string button, page, music;
    } steps[] = {{"shopBtn", "ShopPage", "bgmshop"},
                 {"fightBtn", "FightPage", "bgmfight"},
                 {"anvilBtn", "HeroPage", "bgmshop"},
                 {"heroBtn", "HeroPage", "bgmshop"},
                 {"bossBtn", "BossPage", "bgmshop"}};
    for (const auto& step : steps) {
        TapAndSettle("BottomBar/" + step.button);
        EXPECT_EQ(ShownPage(), step.page);
        EXPECT_EQ(RaisedButtons(), step.button);
        EXPECT_EQ(Music(), step.music) << step.button;
    }

    // Tap doesn't wait for the slide, so the second tap lands while the hero page is still moving
    // in.
    Tap("BottomBar/heroBtn");
    TapAndSettle("BottomBar/shopBtn");
    EXPECT_EQ(ShownPage(), "ShopPage") << "a switch in mid-slide takes over";
}

TEST(BottomBar, ANewPlayerStartsOnTheHeroPage) {
    Game game;
    game.Start();
    EXPECT_EQ(ShownPage(), "HeroPage");
    EXPECT_EQ(RaisedButtons(), "heroBtn");
}

TEST(BottomBar, ALockedButtonOnlySaysWhatOpensIt) {
    Game game;
    game.Start(MidPlayer);
    // The shop is already open for this player, so the lock is put on by hand.
    Visible("BottomBar/shopBtn")->Get<BtnItem>()->SetActive(false);
    TapAndSettle("BottomBar/shopBtn");
    EXPECT_EQ(Toast(), "Clear map 2 to open the shop");
    EXPECT_EQ(ShownPage(), "FightPage");
    game.Shot("locked-button");
}

TEST(BottomBar, LeavingABossFightAsksFirst) {
    Game game;
    game.Start(MidPlayer);
    int exits = 0;
    const auto startFight = [&] {
        TapAndSettle("BottomBar/bossBtn");
        // Setting this callback is what tells the bar that a fight is on. It clears itself when
        // run, as a fight that was left would, so later switches ask nothing.
        Bar().SetBossTipCallback({Owner::Forever(), [&] {
                                      ++exits;
                                      Bar().SetBossTipCallback(nullptr);
                                  }});
    };

    startFight();
    // The boss page alone plays bgmshop, so the change to the fight's music comes from the
    // callback.
    EXPECT_EQ(Music(), "bgmfight");
    TapAndSettle("BottomBar/shopBtn");
    TapAndSettle("BossFightTipPanel/continueBtn");
    EXPECT_EQ(ShownPage(), "BossPage");
    TapAndSettle("BottomBar/shopBtn");
    TapAndSettle("BossFightTipPanel/exitBtn");
    EXPECT_EQ(ShownPage(), "ShopPage");
    EXPECT_EQ(exits, 1);

    startFight();
    TapAndSettle("BottomBar/heroBtn");
    // The fight ends while the question is still open. The exit button must still change the page,
    // but there is no callback left to run, so the count stays at 1.
    Bar().SetBossTipCallback(nullptr);
    TapAndSettle("BossFightTipPanel/exitBtn");
    EXPECT_EQ(ShownPage(), "HeroPage");
    EXPECT_EQ(exits, 1) << "a fight that ended under the question is not left again";
}

TEST(BottomBar, DeveloperKeysDoNothingForAPlayer) {
    Game game;
    game.Start(MidPlayer);
    PressKey("Y");
    EXPECT_EQ(GameModel::Instance().GetMaxRoleLevel(), 40);
}

TEST(DefeatHelp, OffersOnlyWhatThePlayerHasReached) {
    Game game;
    game.Start(MidPlayer);
    // The shop can be used from map 3 and the anvil from map 5. On map 4, for example, the shop is
    // usable without a mask while the anvil is masked and unusable.
    const struct {
        int map;
        bool shop, anvil;
    } cases[] = {{2, false, false}, {3, true, false}, {4, true, false}, {5, true, true}};
    for (const auto& [map, shop, anvil] : cases) {
        game.Player().curChallengeBigLevel = map;
        OpenDefeatHelp();
        EXPECT_EQ(Visible("GameFailPanel/shopBtn")->Get<Button>()->Usable(), shop) << map;
        EXPECT_EQ(!FindVisible("shopMask"), shop) << map;
        EXPECT_EQ(Visible("strengthen_RecastBtn")->Get<Button>()->Usable(), anvil) << map;
        EXPECT_EQ(!FindVisible("strengthenMask"), anvil) << map;
        if (map == 3) game.Shot("defeat-help");
        TapAndSettle("GameFailPanel/closeBtn");
        // Closing the panel without a choice must not move the player to another page.
        EXPECT_EQ(RaisedButtons(), "fightBtn");
    }
}

TEST(DefeatHelp, EachChoiceLeadsToItsPlace) {
    Game game;
    game.Start(MidPlayer);
    // Pairs a choice in the panel with the button it raises in the bar. The skill choice comes
    // last because the panel it opens is checked after the loop.
    const std::pair<std::string, std::string> choices[] = {
        {"shopBtn", "shopBtn"}, {"strengthen_RecastBtn", "anvilBtn"}, {"skillBtn", "heroBtn"}};
    for (const auto& [choice, raised] : choices) {
        OpenDefeatHelp();
        TapAndSettle("GameFailPanel/" + choice);
        EXPECT_EQ(RaisedButtons(), raised);
    }
    EXPECT_TRUE(FindVisible("AddSkillPanel"));
}

TEST(TopBar, TheCountersRollToEachNewBalance) {
    Game game;
    // Close to the largest 32-bit int, 2147483647, and still shown in full.
    game.Start(MidPlayer, [](DataManager& data) { data.playerData.coin = 2'000'000'000; });
    EXPECT_EQ(TextOf("TopBar/coins/label"), "2000000000");

    // The balance goes from 2000 to 5000. After half a second the label should be near 3500, and
    // the check allows 500 either way.
    GameModel::Instance().AddDiamond(3000);
    RunSeconds(0.5f);
    const int halfWay = std::stoi(TextOf("TopBar/diamonds/label"));
    EXPECT_TRUE(halfWay > 3000 && halfWay < 4000) << halfWay;
    // Comes while the first roll is still running. The counter has to turn round and end on 2000 +
    // 3000 - 4999 = 1.
    GameModel::Instance().AddDiamond(-4999);
    RunSeconds(1.2f);
    EXPECT_EQ(TextOf("TopBar/diamonds/label"), "1");
}

TEST(TopBar, AnAdvertButtonGoesWithTheDaysLastAdvert) {
    Game game;
    game.Start(MidPlayer, [](DataManager& data) {
        // The day's limit is 15. The diamond button is therefore gone from the start, while the
        // coin button has one advert left.
        data.localData.freeADCoin = 14;
        data.localData.freeADDiamond = 15;
    });
    EXPECT_FALSE(FindVisible("TopBar/diamonBtn"));

    TapAndSettle("TopBar/coinBtn");
    // Stands in for watching the last advert with the panel open; the button has to be gone once
    // the panel is closed.
    game.Local().freeADCoin = 15;
    TapAndSettle("GetCoinPanel/closeBtn");
    EXPECT_FALSE(FindVisible("TopBar/coinBtn"));
}

TEST(TopBar, TheSignInDotGoesOnceThePlayerHasSignedIn) {
    Game game;
    game.Start(MidPlayer);
    EXPECT_TRUE(FindVisible("TopBar/signBtn/dot"));

    game.Player().signDates.push_back(GameModel::Instance().GetDataTimeToDay());
    // The date was written straight into the data, so the event that announces a sign-in is posted
    // by hand.
    GI::EventCtrl().PostEvent(SignEvent{});
    RunFrames(2);
    EXPECT_TRUE(FindVisible("TopBar/signBtn"));
    EXPECT_FALSE(FindVisible("TopBar/signBtn/dot"));
}

TEST(ClickSounds, EachKindOfButtonHasItsOwn) {
    Game game;
    game.Start(MidPlayer);
    const std::pair<std::string, std::string> sounds[] = {
        {"ClickBtn", "qtdianji"}, {"OpenPanel", "qttanchuang"}, {"ClosePanel", "qtguangbi"}};
    for (const auto& [click, sound] : sounds) {
        const Ref<Node> button = Build("<Button name='probe' style='green' click='" + click + "'/>");
        RunFrames();
        // Called directly, so it doesn't matter where the probe button lies or what covers it. The
        // newest entry of the effect list is then the sound of this click.
        button->Get<Button>()->onClick();
        EXPECT_EQ(SoundOf(MyAudioCtrl::Instance()->showEffectList.back()), sound);
    }
}

}  // namespace
