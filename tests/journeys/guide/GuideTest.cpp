/*
 * Takes a player through the novice guide by tapping where its hand points, and checks the red
 * dots, the save and the uploaded records. A step is pending while its LocalData flag is 0 and
 * shows when the page that asks for it is opened, so most tests clear a flag, walk to that page
 * and follow the hand to the end. Lives that end early show what survives a quit. Fights are
 * mostly held still through fightOver, because a change of stage or a defeat would break into a
 * step.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UIPanelComponent.h"
#include "game/data/GameEvents.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/guide/NoviceGuide10.h"
#include "screens/hero/guide/NoviceGuideCtrl.h"
#include "screens/main/bars/GameFailPanel.h"
#include "screens/main/maps/BaseListView2.h"
#include "screens/main/maps/SelectMapPanel.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"
#include "tests/harness/Gear.h"
#include "tests/harness/Guide.h"
#include "tests/journeys/fight/Fights.h"
#include "tests/support/Frames.h"
#include "tests/support/Screen.h"

namespace test {
namespace {

using Names = std::vector<std::string>;

// The bottom bar's buttons that show a red dot.
Names Dots() {
    Names buttons;
    for (const auto& dot : AllVisible("BottomBar/dot")) buttons.push_back(dot->Parent()->name);
    return buttons;
}

bool HasDot(const std::string& button) {
    return static_cast<bool>(FindVisible(button + "/dot"));
}

void FillBag(DataManager& data) {
    // Counts what the bag already holds, so a bag that is full stays as it is.
    while (std::ssize(data.bagEquipData) < GameModel::Instance().GetMaxBagCount()) {
        data.bagEquipData.push_back(Make("tbk00tou1"));
    }
}

class Guide : public ::testing::Test {
protected:
    // A player in mid-game for whom only this step is pending. The fight is stopped, so that nothing interrupts him.
    void StartBefore(int LocalData::*flag, const SaveEdit& edit = {}) {
        game.Start(MidPlayer, [&](DataManager& data) {
            data.localData.*flag = 0;
            // Runs after the flag is cleared, so an edit can make a second step pending or change
            // the gear that the step will meet.
            if (edit) edit(data);
        });
        StopFighting();
    }

    static void StopFighting() {
        RunSeconds(1);
        // The flag is raised by hand and nobody is struck dead, so the fight halts without a win
        // or a defeat to follow.
        GameModel::Instance().fightOver = true;
    }

    static void Reach(int map) {
        Game::Player().curChallengeBigLevel = map;
        // The map is written straight into the player's data, so the event has to be posted by
        // hand as well. The two frames let the dots catch up.
        ModelAccess::Post(PassLevelEvent{});
        RunFrames(2);
    }

    // Follows the hand to the step's end, with a picture before each tap, and gives the number of taps.
    static int Follow(const std::string& step) {
        // The count rises only after a tap that found the hand. A step of five taps runs the loop
        // six times, and the last pass finds no hand and gives 5.
        for (int taps = 0;; ++taps) {
            RunSeconds(0.5f);
            if (GuideIsShown()) Game::Shot("guide-" + step + "-" + std::to_string(taps));
            if (!FollowGuideHand()) return taps;
        }
    }

    Names GuideRecords() const {
        // Keeps the order of the uploads and leaves out the records of fights and other matters,
        // so a test can compare whole sequences of steps.
        Names names;
        for (const ReqUpload& upload : game.Uploads()) {
            if (upload.contentType.starts_with("new")) names.push_back(upload.contentType);
        }
        return names;
    }

    Game game;
};

TEST_F(Guide, LeadsANewPlayerThroughEveryStepAsItsMapIsReached) {
    game.Start();
    RunSeconds(0.5f);
    EXPECT_EQ(Dots(), Names{"heroBtn"}) << "only for the gear in his bag";
    EXPECT_FALSE(CanTap(Visible("BottomBar/fightBtn")));
    EXPECT_EQ(Follow("first"), 5);
    EXPECT_TRUE(Worn(game.Data(), EquipPartType::weapon) && Worn(game.Data(), EquipPartType::chest));
    EXPECT_EQ(Dots(), Names{});
    bool& fightOver = GameModel::Instance().fightOver;
    // Raised first so that its fall can be seen: the game lowers it when it starts a fight. It is
    // raised again below to hold that fight still while the maps are reached by hand.
    fightOver = true;
    ASSERT_TRUE(RunUntil([&] { return !fightOver; }, 20)) << "the fight starts";
    fightOver = true;
    // Marks where the records of the later steps begin.
    const auto before = GuideRecords().size();

    Reach(2);
    EXPECT_EQ(Dots(), Names{"heroBtn"});
    TapAndSettle("BottomBar/shopBtn");
    EXPECT_EQ(Toast(), "Clear map 2 to open the shop");
    TapAndSettle("heroBtn");
    TapAndSettle("HeroPage/skillBtn");
    EXPECT_EQ(Follow("skill"), 1);
    EXPECT_EQ(game.Data().curRoleDataDic.at(RoleType::Soldier)->curSkillDic.begin()->second, 1);
    TapAndSettle("AddSkillPanel/closeBtn");

    Reach(3);
    EXPECT_TRUE(HasDot("BottomBar/shopBtn") && HasDot("fightBtn"));
    game.Shot("guide-dots");
    TapAndSettle("BottomBar/shopBtn");
    EXPECT_EQ(Follow("shop"), 1);
    EXPECT_FALSE(HasDot("BottomBar/shopBtn"));
    TapAndSettle("heroBtn");
    TapAndSettle("decompostionBtn");
    EXPECT_EQ(Follow("breakdown"), 1);
    TapAndSettle("decompostionFalseBtn");
    EXPECT_FALSE(FindVisible("decompostionTipImage"));

    Reach(5);
    EXPECT_TRUE(HasDot("anvilBtn"));
    game.Player().coin = 100'000;
    TapAndSettle("anvilBtn");
    // The number of taps depends on the weapon's effects: the tests below take 3 without a weapon,
    // 4 with a plain one and 6 with a full one. Only a lower bound is set here.
    EXPECT_GE(Follow("anvil"), 5);
    EXPECT_LT(game.Player().coin, 100'000);
    EXPECT_EQ(game.Records("xilian").size(), 1);
    EXPECT_FALSE(HasDot("anvilBtn"));

    FillBag(game.Data());
    // The hero page is left and entered again, because the step for a full bag is asked for on
    // entering it.
    TapAndSettle("BottomBar/fightBtn");
    TapAndSettle("heroBtn");
    EXPECT_EQ(Follow("full-bag"), 1);
    TapAndSettle("EquipmentBreakdownPanel/closeBtn");

    TapAndSettle("BottomBar/fightBtn");
    EXPECT_TRUE(HasDot("startPlayBtn"));
    TapAndSettle("startPlayBtn");
    EXPECT_EQ(Follow("map"), 1);
    // The list counts from 0, so index 3 is map 4, the one before the player's map 5. Its free
    // challenge has been used up.
    EXPECT_EQ(game.Local().levelFreeCount.at(3), 0) << "the last map that he passed";
    EXPECT_TRUE(FindVisible("changeBtn"));

    Reach(7);
    EXPECT_TRUE(HasDot("bossBtn"));
    TapAndSettle("bossBtn");
    EXPECT_EQ(Follow("boss"), 1);
    EXPECT_EQ(GameModel::Instance().gameStatu, GameStatu::bossGame);
    EXPECT_FALSE(HasDot("bossBtn"));
    Reach(10);
    EXPECT_TRUE(HasDot("bossBtn")) << "for the door to the next group";

    const Names records = GuideRecords();
    // The records are compared in two stretches, the first three and those after the opening fight
    // was stopped. Records between the two are left open.
    EXPECT_EQ(Names(records.begin(), records.begin() + 3), (Names{"new2", "new3", "new4"}));
    EXPECT_EQ(Names(records.begin() + before, records.end()),
              (Names{"new9", "new10", "new11", "new17", "new13", "new14", "new18", "new19", "new15"}));
}

TEST_F(Guide, TheFirstStepBeginsAgainAfterAQuitAtAnyPress) {
    // The quits fall after 0, 1, 2, 3 and 4 presses, which covers every point before the fifth and
    // last. Each life goes on from the save of the one before, so progress kept by mistake would
    // show as a missing press.
    for (int presses = 0; presses < 5; ++presses) {
        game.EarlierLife([&] {
            game.Start();
            for (int press = 0; press < presses; ++press) ASSERT_TRUE(FollowGuideHand());
        });
    }
    game.EarlierLife([&] {
        game.Start();
        // All five presses are needed again, though four were made in the life before.
        EXPECT_EQ(FollowGuide(), 5);
    });
    game.Start();
    RunSeconds(1);
    EXPECT_FALSE(GuideIsShown());
    EXPECT_TRUE(Worn(game.Data(), EquipPartType::weapon) && Worn(game.Data(), EquipPartType::chest));
    // Both pieces were put on once, and none was left behind or doubled by the lives that broke
    // off.
    EXPECT_TRUE(game.Data().bagEquipData.empty());
}

TEST_F(Guide, EveryLaterStepComesBackAfterAQuitInsideItAndNeverAfterItsEnd) {
    struct Step {
        int LocalData::*flag;
        Names way;
        // The anvil step is left after four presses, deep inside it. The other steps are left as
        // soon as they are shown.
        int pressesBeforeQuit = 0;
    };
    const Step steps[] = {
        {&LocalData::noviceGuide4, {"heroBtn", "HeroPage/skillBtn"}},
        {&LocalData::noviceGuide5, {"BottomBar/shopBtn"}},
        {&LocalData::noviceGuide7, {"anvilBtn"}, 4},
        {&LocalData::noviceGuide9_2, {"heroBtn", "decompostionBtn"}},
        {&LocalData::noviceGuide10, {"startPlayBtn"}},
        {&LocalData::noviceGuide12, {"heroBtn"}},
        {&LocalData::noviceGuide8, {"bossBtn"}},
    };
    // The step of noviceGuide12 needs a full bag.
    game.Prepare(MidPlayer, FillBag);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.way.back());
        const auto enter = [&] {
            StopFighting();
            for (const std::string& button : step.way) TapAndSettle(button);
        };
        // Each step is played in three lives: the first quits inside it, the second must be shown
        // it again and finishes it, and the third must walk the same way without meeting it.
        game.EarlierLife([&] {
            game.Start(NewPlayer, [&](DataManager& data) { data.localData.*step.flag = 0; });
            enter();
            for (int press = 0; press < step.pressesBeforeQuit; ++press) FollowGuideHand();
            EXPECT_TRUE(GuideIsShown());
        });
        game.EarlierLife([&] {
            game.Start();
            enter();
            EXPECT_GT(FollowGuide(), 0);
        });
        game.EarlierLife([&] {
            game.Start();
            enter();
            EXPECT_FALSE(GuideIsShown());
        });
    }
}

TEST_F(Guide, TheFightStartsThoughTheBagHoldsNothingToWear) {
    // The bag is empty in one life and holds a single piece that nobody can wear in the other. The
    // hand must still lead through its five taps in both.
    for (const bool empty : {true, false}) {
        game.EarlierLife([&] {
            game.Start(EarlyPlayer, [&](DataManager& data) {
                data.localData.noviceGuide2_3 = 0;
                Worn(data, EquipPartType::weapon) = Worn(data, EquipPartType::chest) = nullptr;
                if (!empty) data.bagEquipData = {Make("tbk05tou4")};
            });
            EXPECT_EQ(FollowGuide(), 5);
            // The piece in the bag must not have been put on for want of a better one.
            EXPECT_FALSE(Worn(game.Data(), EquipPartType::head));
            EXPECT_TRUE(RunUntil([] { return !GameModel::Instance().monsterList.empty(); }, 10));
        });
    }
}

TEST_F(Guide, TheAnvilStepEndsWithoutAWeaponOrWithoutAnEffectToKeep) {
    game.EarlierLife([&] {
        StartBefore(&LocalData::noviceGuide7, [](DataManager& data) { Worn(data, EquipPartType::weapon) = nullptr; });
        TapAndSettle("anvilBtn");
        // Without a weapon the step ends after three taps with a toast. It still counts as done,
        // so that the player is not held at the anvil by a step he cannot finish.
        EXPECT_EQ(FollowGuide(), 3);
        EXPECT_EQ(Toast(), "Please wear equipment before resetting equipment properties");
        EXPECT_EQ(game.Local().noviceGuide7, 1);
    });
    StartBefore(&LocalData::noviceGuide7, [](DataManager& data) {
        Worn(data, EquipPartType::weapon) = Make("tbk00wq1");
        // A weapon is worn this time but has no effect to keep. That makes four taps, and the list
        // must still be empty at the end.
        Worn(data, EquipPartType::weapon)->extraEquipEffects.clear();
    });
    TapAndSettle("anvilBtn");
    EXPECT_EQ(Follow("plain-weapon"), 4);
    EXPECT_EQ(game.Local().noviceGuide7, 1);
    EXPECT_TRUE(Worn(game.Data(), EquipPartType::weapon)->extraEquipEffects.empty());
}

TEST_F(Guide, TheAnvilStepHasAnOldEffectGivenUpWhenNoRowIsFree) {
    StartBefore(&LocalData::noviceGuide7, [](DataManager& data) {
        auto& effects = Worn(data, EquipPartType::weapon)->extraEquipEffects;
        // This has to be a copy, since assign must not be given a reference to an element of the
        // list that it replaces.
        EquipEffect filler = effects.at(0);
        filler.equipEffectType = EquipEffectType::Hp_Percent;
        // Every row is filled with Hp_Percent, up to the number allowed for an epic piece. Another
        // type in the first row afterwards shows that an old effect was given up.
        effects.assign(EquipCtrl::Instance().GetEquipExtraEffectsCount(EquipRarity::epic), filler);
    });
    TapAndSettle("anvilBtn");
    EXPECT_EQ(Follow("full-weapon"), 6);
    EXPECT_NE(Worn(game.Data(), EquipPartType::weapon)->extraEquipEffects.at(0).equipEffectType,
              EquipEffectType::Hp_Percent);
}

TEST_F(Guide, ATapBesideItsPanelIsBlockedAndAStepWhosePanelIsGoneStaysPending) {
    StartBefore(&LocalData::noviceGuide4, [](DataManager& data) { data.localData.noviceGuide10 = 0; });
    // Loses a step and finds it again. The tap beside the panel must leave the panel open, as
    // Visible looks for it next. The panel is then closed from the code, which must take the guide
    // away too, and the same button must bring the step back with its one tap.
    const auto lose = [](const char* button, const char* panel) {
        TapAndSettle(button);
        TapAt({0, -1150});
        RunSeconds(0.6f);
        Visible(panel)->Get<UIPanelComponent>()->Close();
        RunSeconds(0.6f);
        EXPECT_FALSE(GuideIsShown());
        TapAndSettle(button);
        EXPECT_EQ(FollowGuide(), 1);
        RunSeconds(0.6f);
    };
    lose("startPlayBtn", "SelectMapPanel");
    TapAndSettle("heroBtn");
    lose("HeroPage/skillBtn", "AddSkillPanel");
    // Both steps were shown twice, yet each has its two records only once.
    EXPECT_EQ(GuideRecords(), (Names{"new18", "new19", "new9", "new10"}));
}

// A move that brings no row in.
Routine MoveListBeforeStepPoints(Ref<NoviceGuide10> step) {
    // Lets the step begin first, so that the move falls after it was asked for but before it
    // points at a row. The check on guideBtn at the end confirms that this moment was met.
    co_await NextFrame{};
    const auto list = step->selectMapPanel->view2;
    list->GetNode()->Get<ScrollView>()->onValueChanged(Vec2{});
    EXPECT_TRUE(list->CurShowItem().empty());
    EXPECT_FALSE(step->guideBtn->Running());
}

TEST_F(Guide, TheMapStepFindsARowThoughTheListNamesNone) {
    StartBefore(&LocalData::noviceGuide10);
    const auto guide = NoviceGuideCtrl::Find();
    // Has to be started ahead of ShowGuide10, or the step could be pointing already when the list
    // moves.
    MoveListBeforeStepPoints(guide->noviceGuide10).Start(guide);
    guide->ShowGuide10({});
    RunFrames(2);
    EXPECT_EQ(FollowGuide(), 1);
    EXPECT_EQ(game.Local().levelFreeCount.at(10), 0) << "the last map that he passed";
}

TEST_F(Guide, AHeroIsMarkedFromHisLevelUntilHeHasJoined) {
    game.Start(EarlyPlayer);
    StopFighting();
    // Puts the Soldier at a level, posts the event that a real rise would post, and gives the four
    // marks as they stand afterwards.
    const auto marksAt = [&](int level) {
        game.Data().curRoleDataDic.at(RoleType::Soldier)->level = level;
        ModelAccess::Post(RoleLevelUpEvent{});
        RunFrames(2);
        const auto guide = NoviceGuideCtrl::Find();
        return std::vector<int>{guide->noviceGuide6_2, guide->noviceGuide6_3, guide->noviceGuide6_4,
                                guide->noviceGuide6_5};
    };
    EXPECT_EQ(marksAt(9), (std::vector{0, 0, 0, 0}));
    EXPECT_FALSE(HasDot("heroBtn"));
    // The first mark comes exactly at level 10, as 9 still gives none.
    EXPECT_EQ(marksAt(10), (std::vector{1, 0, 0, 0}));
    EXPECT_TRUE(HasDot("heroBtn"));
    EXPECT_EQ(marksAt(49), (std::vector{1, 1, 1, 0}));
    game.Player().hadNewRoleTween.at(ToIndex(RoleType::Archer)) = 1;
    // The fourth mark comes exactly at level 50. The second goes out at the same call because the
    // Archer has joined, so a mark follows both the level and the joining.
    EXPECT_EQ(marksAt(50), (std::vector{1, 0, 1, 1}));
}

TEST_F(Guide, AStepGivesWayWhenTheHelpAfterADefeatLeavesItsPage) {
    StartBefore(&LocalData::noviceGuide8);
    TapAndSettle("bossBtn");
    ASSERT_TRUE(GuideIsShown());
    // The help is called directly, without a lost fight. The boss step has to give way and be
    // there again on the way back.
    GameModel::Instance().bottomUICtrl->FailGameHelp(GameFailPanel::kShop);
    RunSeconds(0.6f);
    TapAndSettle("bossBtn");
    EXPECT_EQ(FollowGuide(), 1);
}

// A step blocks the whole screen. Whatever takes the player away from it, it must either stay where he can tap it or
// give way, and then come back when he returns to it.
using Flags = std::vector<int LocalData::*>;

void ExpectNoStrand(const std::string& when) {
    // The helper answers in words, so a failure prints how the player is stuck. An empty answer
    // means that he is not.
    EXPECT_EQ(HowTheGuideStrands(), "") << when;
}

TEST_F(Guide, AStepGivesWayWhenTheHelpAfterALostFightTakesThePlayerElsewhere) {
    struct Case {
        // The first flag is the step met on the way. A second one is the step that the help leads
        // to.
        Flags pending;
        Names way;
        std::string help;
        // The presses of the step shown once the help has been taken, and of the one shown on the way back.
        int tapsAfterHelp;
        int tapsBack;
        Names wayBack;
    };
    const Names breakdown{"heroBtn", "decompostionBtn"};
    // The lost fight's panel opens over the step, and its help slides the pages under it.
    const Case cases[] = {
        {{&LocalData::noviceGuide9_2}, breakdown, "shopBtn", 0, 1, breakdown},
        {{&LocalData::noviceGuide5}, {"BottomBar/shopBtn"}, "strengthen_RecastBtn", 0, 1, {"BottomBar/shopBtn"}},
        {{&LocalData::noviceGuide12}, {"heroBtn"}, "shopBtn", 0, 1, {"heroBtn"}},
        // The skill step is asked for on top of another step, on its page or on another.
        {{&LocalData::noviceGuide5, &LocalData::noviceGuide4},
         {"BottomBar/shopBtn"},
         "skillBtn",
         1,
         1,
         {"AddSkillPanel/closeBtn", "BottomBar/shopBtn"}},
        {{&LocalData::noviceGuide12, &LocalData::noviceGuide4},
         {"heroBtn"},
         "skillBtn",
         1,
         1,
         {"AddSkillPanel/closeBtn", "BottomBar/fightBtn", "heroBtn"}},
        // The shop step is asked for on top of the map step, which takes its panel with it.
        {{&LocalData::noviceGuide10, &LocalData::noviceGuide5},
         {"startPlayBtn"},
         "shopBtn",
         1,
         1,
         {"BottomBar/fightBtn", "startPlayBtn"}},
        // Help declined: the step waits under the panel, and is there when it closes.
        {{&LocalData::noviceGuide9_2}, breakdown, "closeBtn", 1, 0, {}},
    };
    for (const Case& step : cases) {
        const std::string name = step.way.back() + " then " + step.help;
        SCOPED_TRACE(name);
        game.EarlierLife([&] {
            game.Start(MidPlayer, [&](DataManager& data) {
                for (const auto flag : step.pending) data.localData.*flag = 0;
                // The step for a full bag is not asked for otherwise. The other cases keep the bag
                // they have.
                if (data.localData.noviceGuide12 == 0) FillBag(data);
            });
            for (const std::string& button : step.way) TapAndSettle(button);
            ASSERT_TRUE(GuideIsShown());
            // A real defeat is needed here, since GameFailPanel has to open by itself over the
            // step.
            fights::Lose();
            WaitFor("GameFailPanel");
            RunSeconds(1);
            TapAndSettle("GameFailPanel/" + step.help);
            game.Shot("guide-after-help-" + step.help);
            ExpectNoStrand(name);
            EXPECT_EQ(FollowGuide(), step.tapsAfterHelp);
            // The fights go on after the defeat, and another one lost on the way back would open
            // the panel again.
            StopFighting();
            for (const std::string& button : step.wayBack) TapAndSettle(button);
            EXPECT_EQ(FollowGuide(), step.tapsBack) << "a step that gave way is still pending";
            ExpectNoStrand(name + ", at the end");
        });
    }
}

// Taps a control of the page that slides away, as the slide to a page further right begins. The press and the release
// land where the control is before and after one frame of the slide, as a quick finger's do.
void TapDuringTheSlide(const std::string& barButton, const std::string& control) {
    constexpr float kInsideItsLeftEdge = 10;
    Tap(barButton);
    // Read after the tap on the bar, so it is the place of the control as the slide begins.
    const Rect place = Visible(control)->CanvasBounds();
    // On the way to a page further right the control moves left. A point just inside its left edge
    // therefore stays on it the longest, and the release still lands on the control one frame
    // later.
    const Vec2 point{place.min.x + kInsideItsLeftEdge, place.Center().y};
    EXPECT_TRUE(TapAt(point)) << control << " was missed";
    RunSeconds(0.5f);
}

TEST_F(Guide, AStepAskedForOnAPageThatSlidesAwayGivesWay) {
    struct Case {
        Flags pending;
        Names way;
        std::string barButton, control;
        // The presses of the step of the page that the slide reaches, if any.
        int taps;
    };
    const Case cases[] = {
        {{&LocalData::noviceGuide9_2}, {"heroBtn"}, "BottomBar/fightBtn", "decompostionBtn", 0},
        // Two steps are asked for, the second at the end of the slide.
        {{&LocalData::noviceGuide9_2, &LocalData::noviceGuide5},
         {"heroBtn"},
         "BottomBar/shopBtn",
         "decompostionBtn",
         1},
        {{&LocalData::noviceGuide10, &LocalData::noviceGuide5}, {}, "BottomBar/shopBtn", "startPlayBtn", 1},
    };
    for (const Case& step : cases) {
        const std::string name = step.control + " during the slide to " + step.barButton;
        SCOPED_TRACE(name);
        game.EarlierLife([&] {
            // StartBefore clears the first flag, and the loop in the edit adds the second where a
            // case has one.
            StartBefore(step.pending.front(), [&](DataManager& data) {
                for (const auto flag : step.pending) data.localData.*flag = 0;
            });
            // With an empty way the control is already on the page shown at the start.
            for (const std::string& button : step.way) TapAndSettle(button);
            TapDuringTheSlide(step.barButton, step.control);
            game.Shot("guide-tapped-in-the-slide");
            ExpectNoStrand(name);
            // The step that was tapped for in the slide must have given way, so the presses
            // counted here belong to the shop's step alone, or there are none.
            EXPECT_EQ(FollowGuide(), step.taps);
            ExpectNoStrand(name + ", after the step");
        });
    }
}

TEST_F(Guide, TheDotsForANewFindAndAFullBagGoOutWhenTheyAreSeenTo) {
    game.Start(EarlyPlayer);
    StopFighting();
    // Nobody can wear it, so the hero buttons stay without a dot.
    const BagItemData find{ItemType::equip, Make("tbk05tou4")};
    GameModel::Instance().AddPlayerItem(find);
    EXPECT_TRUE(HasDot("heroBtn"));
    // Opening the hero page is enough to count the find as seen.
    TapAndSettle("heroBtn");
    EXPECT_FALSE(HasDot("heroBtn"));

    // The same piece is repeated until the bag is full, since only the number matters for this
    // dot. The bag is changed directly, so the event below has to announce it.
    game.Data().bagEquipData.resize(GameModel::Instance().GetMaxBagCount(), find.Equip());
    ModelAccess::Post(BagHadCountEvent{});
    RunFrames(2);
    EXPECT_TRUE(HasDot("heroBtn"));
    TapAndSettle("autoDecompostionBtn");
    EXPECT_FALSE(HasDot("heroBtn")) << "though he found the button without the guide";
}

}  // namespace
}  // namespace test
