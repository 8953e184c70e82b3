#include "framework/core/BaseComponent.h"
#include "screens/hero/guide/GuideEvents.h"
#include "tests/journeys/bag/BagJourney.h"

namespace test {
namespace {

using enum EquipRarity;

TEST_F(BagJourney, SortingPutsWhatHeCanWearFirstAndIsReportedOnce) {
    const Names sorted{kHelm, kHelm, kGloves, kSword, kStaff, kWardenHelm};
    game.EarlierLife([&] {
        Open(MidPlayer, [](DataManager& data) {
            data.bagEquipData = {Make(kWardenHelm, rare), Make(kStaff),  Make(kSword),
                                 Make(kHelm, epic),       Make(kGloves), Make(kHelm, rare)};
            data.localData.noviceGuide9_1 = 0;
        });
        EXPECT_TRUE(FindVisible("sortTipImage"));
        Press("sortBtn");
        Press("sortBtn");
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
    EXPECT_EQ(SlotsWith("scoreTween"), (Names{"slot1", "slot3"}));
}

TEST_F(BagJourney, FiveRowsAreSoldAtRisingPrices) {
    game.EarlierLife([&] {
        Open(MidPlayer, [](DataManager& data) { data.playerData.diamond = 100 + 250 + 500 + 1000 + 2500; });
        for (std::size_t locked = 30; const char* price : {"100", "250", "500", "1000", "2500"}) {
            EXPECT_EQ(SlotsWith("unlockImage").size(), locked);
            Press("slot47");
            EXPECT_EQ(TextOf("GetBagCountPanel/getBtn"), price);
            game.Shot("bag-purchase");
            Press("GetBagCountPanel/getBtn");
            locked -= 6;
        }
    });
    Open();
    EXPECT_THAT(SlotsWith("unlockImage"), ::testing::IsEmpty());
    EXPECT_EQ(game.Player().diamond, 0);
    ASSERT_EQ(game.Records("unlock").size(), 5u);
    EXPECT_THAT(game.Records("unlock").back(), ::testing::MatchesRegex(R"(buyCount_5\|coin_[0-9]+\|diamond_0\|)"));
}

TEST_F(BagJourney, ARowIsRefusedForOneDiamondTooFew) {
    Open(MidPlayer, [](DataManager& data) { data.playerData.diamond = 99; });
    Press("slot18");
    Tap("GetBagCountPanel/getBtn");
    EXPECT_THAT(DescribeScreen(), ::testing::HasSubstr("Not enough"));
    EXPECT_TRUE(FindVisible("GetBagCountPanel"));
    EXPECT_EQ(game.Player().buyBagCount, 0);
    EXPECT_EQ(game.Player().diamond, 99);
}

TEST_F(BagJourney, BreakingDownByHandPaysWhatThePreviewShows) {
    game.EarlierLife([&] {
        OpenWith([] { return std::vector{Make(kHelm, epic), Make(kGloves), Make(kSword, legendary)}; });
        Press("decompostionBtn");
        Tap("decompostionAllBtn");
        EXPECT_EQ(Ticked(), (Names{"slot0", "slot1", "slot2"}));
        Tap("decompostionAllBtn");
        EXPECT_EQ(Ticked(), Names{});
        Tap("slot0");
        Tap("slot2");
        // Of the values 5 and 12, 35% in stones and 65% in diamonds, each rounded up.
        EXPECT_EQ(TextOf("intensifyDecompostion"), "7");
        EXPECT_EQ(TextOf("diamondDecompostion"), "12");
        game.Shot("bag-breakdown");
        Press("decompostionTrueBtn");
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
        Press("decompostionBtn");
        EXPECT_EQ(Ticked(), Names{});
        Tap("slot0");
        Press(wayOut);
        EXPECT_FALSE(FindVisible("decompostionTrueBtn"));
        Press("heroBtn");
        Press("equipBtn");
    }
    EXPECT_EQ(BagKeys(), Names{kHelm});
}

TEST_F(BagJourney, TheSelectionSurvivesANewFindButNotAnEntryLeaving) {
    OpenWith([] { return std::vector{Make(kSword, legendary), Make(kHelm), Make(kGloves)}; });
    Press("decompostionBtn");
    Tap("slot1");
    Bag().push_back(Make(kRing));
    GameModel::Instance().UpdateRoleData();
    EXPECT_EQ(Ticked(), Names{"slot1"});

    Press("artifactBtn");
    Press("slot0");
    game.Shot("bag-to-artifact");
    Press("artifactEquip_Add/clickBtn");
    EXPECT_EQ(Ticked(), Names{});
    Press("decompostionTrueBtn");
    EXPECT_EQ(BagKeys(), (Names{kHelm, kGloves, kRing}));
    EXPECT_EQ(game.Data().artifactEquips.size(), 1u);
}

TEST_F(BagJourney, TheRuleSelectsWhatItWouldTakeAndIsKept) {
    game.EarlierLife([&] {
        OpenWith([] {
            return std::vector{Make(kHelm), Make(kSword, epic), Make(kWardenHelm, rare), Make(kRing, legendary)};
        });
        Press("autoDecompostionBtn");
        EXPECT_EQ(Ticked(), Names{});
        Press("qualities/epic");
        EXPECT_EQ(Ticked(), (Names{"slot0", "slot1", "slot2"}));
        Press("levelDropdown");
        game.Shot("bag-rule-levels");
        Press("option2");
        EXPECT_EQ(TextOf("levelDropdown"), "< Level 50  ");
        EXPECT_EQ(Ticked(), (Names{"slot0", "slot1"}));
        game.Shot("bag-rule");
        Press("qualities/rare");
        EXPECT_EQ(Ticked(), Names{"slot0"});
        Press("EquipmentBreakdownPanel/closeBtn");
        Press("decompostionTrueBtn");
    });
    Open();
    EXPECT_EQ(BagKeys(), (Names{kSword, kWardenHelm, kRing}));
    EXPECT_THAT(game.Records("auto"),
                ::testing::ElementsAre(::testing::StartsWith("equipRarity_ordinary|level_50|coin_")));
    Press("autoDecompostionBtn");
    EXPECT_EQ(TextOf("levelDropdown"), "< Level 50  ");
    EXPECT_EQ(AllVisible("qualities/tick").size(), 1u);
}

TEST_F(BagJourney, OpeningTheRuleUnguidedEndsItsGuideStepOnce) {
    Open(MidPlayer, [](DataManager& data) { data.localData.noviceGuide12 = 0; });
    int ended = 0;
    Visible("HeroPage")->Get<BaseComponent>()->AddEvent<NoviceGuide12OverEvent>([&] { ++ended; });
    for (int visit = 0; visit < 2; ++visit) {
        Press("autoDecompostionBtn");
        Press("EquipmentBreakdownPanel/closeBtn");
        Press("decompostionFalseBtn");
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(game.Local().noviceGuide12, 1);
    EXPECT_THAT(game.Records("auto"), ::testing::Each(::testing::StartsWith("equipRarity_-1|level_0|")));
    EXPECT_EQ(game.Records("auto").size(), 2u);
}

TEST_F(BagJourney, GemsAreSortedAndBrokenDownByTheStack) {
    Open(MidPlayer, [](DataManager& data) {
        const auto& topazes = EquipCtrl::Instance().allGems.at(GemType::CriticalStrike);
        data.playerData.gemDatas = {topazes.at(1), topazes.at(0)};
        data.playerData.gemDatas[0].hadCount = 1;
        data.playerData.gemDatas[1].hadCount = 3;
    });
    const int coins = game.Player().coin;
    Press("gemBtn");
    Press("sortBtn");
    EXPECT_EQ(TextOf("gem0"), "x3");
    Press("decompostionBtn");
    Tap("gem0");
    game.Shot("bag-gems");
    Press("decompostionTrueBtn");
    EXPECT_EQ(TextOf("gem0"), "x1");
    EXPECT_FALSE(FindVisible("autoDecompostionBtn"));
    EXPECT_EQ(game.Player().coin, coins + 3 * 500);
    EXPECT_EQ(game.Player().diamond, 2000 + 3 * 2);
}

}  // namespace
}  // namespace test
