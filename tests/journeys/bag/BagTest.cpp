/*
 * Drives the bag page by taps: sorting, upgrade arrows, buying rows, and breaking down gear and
 * gems by hand or by rule. Open starts a player, ends the fight and shows the hero page, so the
 * bag holds what the test packed and slots can be named by position. Tests of what is saved act in
 * an earlier life and read bag, diamonds and records after a restart. Ticks follow bag positions,
 * which is why several tests change the bag while something is ticked.
 */
#include "engine/ui/ScrollView.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "screens/hero/guide/GuideEvents.h"
#include "tests/journeys/bag/BagJourney.h"

namespace test {
namespace {

using enum EquipRarity;

TEST_F(BagJourney, SortingPutsWhatHeCanWearFirstAndIsReportedOnce) {
    // Both helms, the gloves and the sword suit a Soldier of level 40. The staff is for casters
    // and the last helm needs level 50, so these two come last. Of the two equal helms the rare
    // one comes before the epic one.
    const Names sorted{kHelm, kHelm, kGloves, kSword, kStaff, kWardenHelm};
    game.EarlierLife([&] {
        Open(MidPlayer, [](DataManager& data) {
            data.bagEquipData = {Make(kWardenHelm, rare), Make(kStaff),  Make(kSword),
                                 Make(kHelm, epic),       Make(kGloves), Make(kHelm, rare)};
            data.localData.noviceGuide9_1 = 0;
        });
        EXPECT_TRUE(FindVisible("sortTipImage"));
        TapAndSettle("sortBtn");
        // The second sort must add no record: the report belongs to the guide step, which the
        // first sort has ended.
        TapAndSettle("sortBtn");
        EXPECT_FALSE(FindVisible("sortTipImage"));
        EXPECT_EQ(TextOf("slot5"), "Lv.50");
        game.Shot("bag-sorted");
    });
    Open();
    EXPECT_EQ(BagKeys(), sorted);
    EXPECT_EQ(Bag().at(0)->equipRarity, rare);
    EXPECT_EQ(game.Records("new16").size(), 1u);
}

TEST_F(BagJourney, TheArrowMarksOnlyWhatHeCanWearAndIsBetter) {
    Open(MidPlayer, [](DataManager& data) {
        Worn(data, EquipPartType::head) = Make(kHelm, superior);
        Worn(data, EquipPartType::ring) = nullptr;
        data.bagEquipData = {Make(kHelm), Make(kHelm, legendary), Make(kWardenHelm, mythic), Make(kRing)};
    });
    // slot0 is worse than the superior helm he wears, and slot2 needs level 50. The ring in slot3
    // is marked because his ring place is empty.
    EXPECT_EQ(SlotsWith("scoreTween"), (Names{"slot1", "slot3"}));
}

// The arrow rises 15 canvas units in 1.5 s and starts again. It rises a canvas unit at a time, so that a frame in
// which it has not come a unit further changes nothing on the screen, and it keeps its pace.
TEST_F(BagJourney, TheArrowRisesAUnitAtATimeAtItsPace) {
    Open(MidPlayer, [](DataManager& data) {
        Worn(data, EquipPartType::head) = Make(kHelm, superior);
        data.bagEquipData = {Make(kHelm, legendary)};
    });
    const Ref<Node> arrow = Visible("slot0/scoreTween");
    std::vector<int> restarts;
    std::vector<int> moves{0};
    // 90 frames are the 1.5 s of one rise at 60 frames a second, so 360 frames hold at least three
    // restarts wherever in a rise the watching begins.
    for (int frame = 0; frame < 4 * 90; ++frame) {
        const float before = arrow->LocalPosition().y;
        RunFrames();
        const float step = arrow->LocalPosition().y - before;
        if (step == -15) {
            restarts.push_back(frame);
            moves.push_back(0);
        } else {
            ASSERT_TRUE(step == 0 || step == 1) << "frame " << frame << ": " << step;
            moves.back() += step == 1;
        }
    }
    ASSERT_GE(restarts.size(), 3u);
    // The first entry of moves is left out, since the watching may have begun in the middle of a
    // rise. moves[loop] counts the units between restart loop - 1 and restart loop.
    for (std::size_t loop = 1; loop < restarts.size(); ++loop) {
        EXPECT_NEAR(restarts[loop] - restarts[loop - 1], 90, 1);
        EXPECT_EQ(moves[loop], 15);
    }
}

TEST_F(BagJourney, FiveRowsAreSoldAtRisingPrices) {
    game.EarlierLife([&] {
        // Exactly the sum of the five prices, 4,350, so that the last purchase leaves 0.
        Open(MidPlayer, [](DataManager& data) { data.playerData.diamond = 100 + 250 + 500 + 1000 + 2500; });
        // 30 of the 48 slots start locked, and each purchase opens a row of 6.
        for (std::size_t locked = 30; const char* price : {"100", "250", "500", "1000", "2500"}) {
            EXPECT_EQ(SlotsWith("unlockImage").size(), locked);
            // The last slot stays locked until the fifth purchase, so it can open the panel in
            // each round.
            TapAndSettle("slot47");
            EXPECT_EQ(TextOf("GetBagCountPanel/getBtn"), price);
            game.Shot("bag-purchase");
            TapAndSettle("GetBagCountPanel/getBtn");
            locked -= 6;
        }
    });
    Open();
    EXPECT_THAT(SlotsWith("unlockImage"), ::testing::IsEmpty());
    EXPECT_EQ(game.Player().diamond, 0);
    ASSERT_EQ(game.Records("unlock").size(), 5u);
    EXPECT_THAT(game.Records("unlock").back(), ::testing::MatchesRegex(R"(buyCount_5\|coin_[0-9]+\|diamond_0\|)"));

    // No locked slot is left to tap, so the panel is created directly.
    GI::UIMgr().Create("Prefabs/Panel/GetBagCountPanel");
    EXPECT_EQ(TextOf("GetBagCountPanel/getBtn"), "Max");
}

TEST_F(BagJourney, ABoughtRowScrollsIntoViewAsItUnlocks) {
    Open(MidPlayer, [](DataManager& data) { data.playerData.diamond = 100 + 250; });
    const auto list = Visible("equipList")->Get<ScrollView>();
    // From the top the first locked row is cut by the window's foot; from the foot the second lies above it.
    const struct {
        float scrolledTo;
        const char* tapped;
        int firstNew;
    } purchases[] = {{1, "slot18", 18}, {0, "slot47", 24}};
    // Rows open in order whichever locked slot is tapped: slot47 buys the row that begins at slot
    // 24.
    for (const auto& [scrolledTo, tapped, firstNew] : purchases) {
        SCOPED_TRACE(tapped);
        list->SetVerticalPosition(scrolledTo);
        TapAndSettle(tapped);
        Tap("GetBagCountPanel/getBtn");  // a few frames: the locks are still bursting
        const Rect window = list->GetNode()->CanvasBounds();
        for (int slot = firstNew; slot < firstNew + 6; ++slot) {
            const Rect shown = Visible("slot" + std::to_string(slot))->CanvasBounds();
            // The overlap equals the slot itself only if the slot lies wholly inside the window.
            EXPECT_EQ(window.Intersection(shown), shown) << "slot " << slot;
        }
        // Lets the bursting locks finish before the next purchase.
        RunSeconds(1);
    }
}

TEST_F(BagJourney, ARowIsRefusedForOneDiamondTooFew) {
    Open(MidPlayer, [](DataManager& data) { data.playerData.diamond = 99; });
    TapAndSettle("slot18");
    Tap("GetBagCountPanel/getBtn");
    EXPECT_THAT(DescribeScreen(), ::testing::HasSubstr("Not enough"));
    EXPECT_TRUE(FindVisible("GetBagCountPanel"));
    EXPECT_EQ(game.Player().buyBagCount, 0);
    EXPECT_EQ(game.Player().diamond, 99);
}

TEST_F(BagJourney, BreakingDownByHandPaysWhatThePreviewShows) {
    game.EarlierLife([&] {
        OpenWith([] { return std::vector{Make(kHelm, epic), Make(kGloves), Make(kSword, legendary)}; });
        TapAndSettle("decompostionBtn");
        Tap("decompostionAllBtn");
        EXPECT_EQ(Ticked(), (Names{"slot0", "slot1", "slot2"}));
        // With everything ticked, the same button clears the selection.
        Tap("decompostionAllBtn");
        EXPECT_EQ(Ticked(), Names{});
        Tap("slot0");
        Tap("slot2");
        // Of the values 5 and 12, 35% in stones and 65% in diamonds, each rounded up.
        EXPECT_EQ(TextOf("intensifyDecompostion"), "7");
        // The helm gives 1.75 and 3.25, rounded up to 2 and 4; the sword gives 4.2 and 7.8,
        // rounded up to 5 and 8. Rounding the sum of 17 instead would show 6 stones and not 7.
        EXPECT_EQ(TextOf("diamondDecompostion"), "12");
        game.Shot("bag-breakdown");
        TapAndSettle("decompostionTrueBtn");
        EXPECT_FALSE(FindVisible("decompostionMaskImage"));
    });
    Open();
    EXPECT_EQ(BagKeys(), Names{kGloves});
    EXPECT_EQ(game.Player().intensify, 507);
    EXPECT_EQ(game.Player().diamond, 2012);
}

TEST_F(BagJourney, CancellingOrLeavingBreaksNothingDown) {
    OpenWith([] { return std::vector{Make(kHelm)}; });
    for (const char* wayOut : {"decompostionFalseBtn", "gemBtn", "fightBtn"}) {
        SCOPED_TRACE(wayOut);
        TapAndSettle("decompostionBtn");
        // From the second round on, this also shows that the tick from the round before is gone.
        EXPECT_EQ(Ticked(), Names{});
        Tap("slot0");
        TapAndSettle(wayOut);
        EXPECT_FALSE(FindVisible("decompostionTrueBtn"));
        // The ways out end on different pages, so each round goes back to the equipment tab by
        // itself.
        OpenHeroPage();
        TapAndSettle("equipBtn");
    }
    EXPECT_EQ(BagKeys(), Names{kHelm});
}

TEST_F(BagJourney, TheSelectionSurvivesANewFindButNotAnEntryLeaving) {
    OpenWith([] { return std::vector{Make(kSword, legendary), Make(kHelm), Make(kGloves)}; });
    TapAndSettle("decompostionBtn");
    Tap("slot1");
    // The ring joins at the end, so the ticked helm keeps its position and its tick.
    Bag().push_back(Make(kRing));
    GameModel::Instance().UpdateRoleData();
    EXPECT_EQ(Ticked(), Names{"slot1"});

    TapAndSettle("artifactBtn");
    TapAndSettle("slot0");
    game.Shot("bag-to-artifact");
    TapAndSettle("artifactEquip_Add/clickBtn");
    // With the sword gone, the later items move up and position 1 holds the gloves. A tick kept
    // there would break down an item the player did not choose.
    EXPECT_EQ(Ticked(), Names{});
    // Nothing is ticked, so confirming must destroy nothing.
    TapAndSettle("decompostionTrueBtn");
    EXPECT_EQ(BagKeys(), (Names{kHelm, kGloves, kRing}));
    EXPECT_EQ(game.Data().artifactEquips.size(), 1u);
}

TEST_F(BagJourney, FillingTheArtifactClearsTheSelection) {
    OpenWith([] { return std::vector{Make(kSword, legendary), Make(kHelm), Make(kGloves)}; });
    TapAndSettle("decompostionBtn");
    Tap("slot1");
    Tap("artifactBtn");
    Tap("artifactCtrl/addBtn");
    // The add button took the legendary sword out of slot 0, so here too the positions have
    // shifted and the tick must go.
    EXPECT_EQ(Ticked(), Names{});
    EXPECT_EQ(TextOf("diamondDecompostion"), "0");
    Tap("decompostionTrueBtn");
    EXPECT_EQ(BagKeys(), (Names{kHelm, kGloves}));
}

TEST_F(BagJourney, TheRuleIsReportedOnceWhenTheGameQuitsWithItsPanelOpen) {
    game.EarlierLife([&] {
        Open(MidPlayer);
        TapAndSettle("autoDecompostionBtn");
        // The panel is left open: the report that closing it would make has to come from quitting.
        Tap("qualities/rare");
    });
    Open();
    EXPECT_THAT(game.Records("auto"), ::testing::ElementsAre(::testing::StartsWith("equipRarity_rare|")));
}

TEST_F(BagJourney, TheRuleSelectsWhatItWouldTakeAndIsKept) {
    game.EarlierLife([&] {
        OpenWith([] {
            return std::vector{Make(kHelm), Make(kSword, epic), Make(kWardenHelm, rare), Make(kRing, legendary)};
        });
        TapAndSettle("autoDecompostionBtn");
        EXPECT_EQ(Ticked(), Names{});
        TapAndSettle("qualities/epic");
        // The rule takes its own quality and those below it, so the legendary ring stays unticked.
        EXPECT_EQ(Ticked(), (Names{"slot0", "slot1", "slot2"}));
        TapAndSettle("levelDropdown");
        game.Shot("bag-rule-levels");
        TapAndSettle("option2");
        EXPECT_EQ(TextOf("levelDropdown"), "< Level 50  ");
        // Level 50 takes what needs less than that: the helm in slot2 needs exactly 50 and drops
        // out.
        EXPECT_EQ(Ticked(), (Names{"slot0", "slot1"}));
        game.Shot("bag-rule");
        // Rare is already ticked under the epic rule, so this tap unticks it and lowers the rule
        // to ordinary, as the record below confirms.
        TapAndSettle("qualities/rare");
        EXPECT_EQ(Ticked(), Names{"slot0"});
        TapAndSettle("EquipmentBreakdownPanel/closeBtn");
        TapAndSettle("decompostionTrueBtn");
    });
    Open();
    EXPECT_EQ(BagKeys(), (Names{kSword, kWardenHelm, kRing}));
    EXPECT_THAT(game.Records("auto"),
                ::testing::ElementsAre(::testing::StartsWith("equipRarity_ordinary|level_50|coin_")));
    // The one tick and the level show that the rule itself was kept, apart from the items it broke
    // down.
    TapAndSettle("autoDecompostionBtn");
    EXPECT_EQ(TextOf("levelDropdown"), "< Level 50  ");
    EXPECT_EQ(AllVisible("qualities/tick").size(), 1u);
}

TEST_F(BagJourney, OpeningTheRuleUnguidedEndsItsGuideStepOnce) {
    Open(MidPlayer, [](DataManager& data) { data.localData.noviceGuide12 = 0; });
    int ended = 0;
    Visible("HeroPage")->Get<BaseComponent>()->AddEvent<NoviceGuide12OverEvent>([&] { ++ended; });
    for (int visit = 0; visit < 2; ++visit) {
        TapAndSettle("autoDecompostionBtn");
        TapAndSettle("EquipmentBreakdownPanel/closeBtn");
        TapAndSettle("decompostionFalseBtn");
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(game.Local().noviceGuide12, 1);
    // No quality was chosen, which is reported as -1 with level 0. Each visit makes a record, but
    // only the first ends the guide step.
    EXPECT_THAT(game.Records("auto"), ::testing::Each(::testing::StartsWith("equipRarity_-1|level_0|")));
    EXPECT_EQ(game.Records("auto").size(), 2u);
}

TEST_F(BagJourney, GemsAreSortedAndBrokenDownByTheStack) {
    Open(MidPlayer, [](DataManager& data) {
        const auto& topazes = EquipCtrl::Instance().allGems.at(GemType::CriticalStrike);
        // The gems are packed in reverse order, so that sorting has to bring the stack of 3 to the
        // front.
        data.playerData.gemDatas = {topazes.at(1), topazes.at(0)};
        data.playerData.gemDatas[0].hadCount = 1;
        data.playerData.gemDatas[1].hadCount = 3;
    });
    const int coins = game.Player().coin;
    TapAndSettle("gemBtn");
    TapAndSettle("sortBtn");
    EXPECT_EQ(TextOf("gem0"), "x3");
    TapAndSettle("decompostionBtn");
    Tap("gem0");
    game.Shot("bag-gems");
    TapAndSettle("decompostionTrueBtn");
    EXPECT_EQ(TextOf("gem0"), "x1");
    EXPECT_FALSE(FindVisible("autoDecompostionBtn"));
    // One tap takes the whole stack of 3, at 500 coins and 2 diamonds a gem. The coins can be
    // compared exactly because Open has ended the fight.
    EXPECT_EQ(game.Player().coin, coins + 3 * 500);
    EXPECT_EQ(game.Player().diamond, 2000 + 3 * 2);

    // The empty grid says why it is empty.
    EXPECT_FALSE(FindVisible("noGems"));
    // The single gem moved up to gem0, and breaking it down empties the grid.
    TapAndSettle("decompostionBtn");
    Tap("gem0");
    TapAndSettle("decompostionTrueBtn");
    EXPECT_TRUE(FindVisible("noGems"));
}

}  // namespace
}  // namespace test
