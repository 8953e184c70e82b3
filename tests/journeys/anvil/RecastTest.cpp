/*
 * Rolls new effects for a worn sword on the anvil's recast tab and checks what is kept, paid and
 * reported. A roll is paid for at once and then waits in the tab; the player chooses a rolled row,
 * and also a current row if none is free, before he can keep it. A paid roll makes one record,
 * either when it is kept or when it is left behind. Rolls are random, so the tests read the rolled
 * effect first and then plant known effects on the sword to make the case.
 */
#include "engine/ui/Button.h"
#include "framework/core/GI.h"
#include "screens/hero/anvil/RecastItem.h"
#include "screens/hero/guide/GuideEvents.h"
#include "tests/harness/HeroPage.h"
#include "tests/support/ChildProcess.h"

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Recasting : public testing::Test {
protected:
    // At the anvil's first tab, with a sword of that rarity.
    void Start(EquipRarity rarity) {
        game.Start(MidPlayer,
                   [rarity](DataManager& data) { Worn(data, EquipPartType::weapon) = Make(kSword, rarity); });
        TapAndSettle("anvilBtn");
        Tap("slots/weapon");
    }

    void StartWithRoll(EquipRarity rarity) {
        Start(rarity);
        Tap("recastTab");
        Tap("refineBtn");
    }

    // The roll is left to chance, so the sword is given the effects that make the case.
    void GiveEffects(const std::vector<EquipEffectType>& types) {
        Effects().clear();
        // The count of -1 tells a planted effect from a rolled one, even if both are of the same
        // type.
        for (const EquipEffectType type : types) Effects().push_back({.equipEffectType = type, .addCount = -1});
    }

    EquipData& Weapon() { return *Worn(game.Data(), EquipPartType::weapon); }
    std::vector<EquipEffect>& Effects() { return Weapon().extraEquipEffects; }
    static RecastItem& Tab() { return *Visible("recastItem")->Get<RecastItem>(); }
    static bool CanKeep() { return Tab().keepNewBtn->interactable; }

    std::vector<std::string> Records() {
        RunSeconds(0.5f);
        return game.Records("xilian");
    }

    Game game;
};

// No sword rolls it.
constexpr EquipEffectType kForeign = EquipEffectType::Dodge;

}  // namespace

TEST_F(Recasting, AKeptEffectOutlivesARestartAndADroppedOneDoesNot) {
    SharedCounter keptValue;
    game.EarlierLife([&] {
        StartWithRoll(EquipRarity::rare);
        const int hit = HeroStats().curHit;
        const float before = Effects().at(0).addCount;
        // Rolls until row 0 is Hit with a count unlike that of the sword's first effect, so that
        // keeping it shows in the hero's stats. The limit of 50 stops an endless search.
        for (int tries = 0; Tab().targetEffects.at(0).equipEffectType != EquipEffectType::Hit ||
                            Tab().targetEffects.at(0).addCount == before;
             ++tries) {
            ASSERT_LT(tries, 50);
            Tap("refineBtn");
        }
        *keptValue = static_cast<int>(Tab().targetEffects.at(0).addCount);
        Tap("rolled/row0");
        Tap("keepNewBtn");
        EXPECT_FALSE(FindVisible("rolled/row0"));
        EXPECT_NE(HeroStats().curHit, hit);
        // This roll is chosen but not kept, so the end of the life has to drop it and report it.
        Tap("refineBtn");
        Tap("rolled/row0");
    });
    game.Start();
    TapAndSettle("anvilBtn");
    Tap("slots/weapon");
    Tap("recastTab");
    EXPECT_EQ(TextOf("current/row0/effectValueText"), std::to_string(*keptValue));
    const std::vector<std::string> records = Records();
    ASSERT_GE(records.size(), 2u);
    // A roll on a rare sword costs 3 of the 500 stones and makes one record. With 4 records, the
    // dropped roll shows 488 and the kept one before it 491.
    const int stones = 500 - 3 * static_cast<int>(records.size());
    EXPECT_THAT(
        records[records.size() - 2],
        HasSubstr(Format("|equipName_tbk00wq1|equipLevel_1|equipRarity_rare|equipPartType_weapon|costIntensify_3|"
                         "useNew_True|intensify_{0}|coin_",
                         stones + 3)));
    EXPECT_THAT(records.back(), HasSubstr(Format("useNew_False|intensify_{0}|", stones)));
}

TEST_F(Recasting, TheKeptEffectTakesItsOwnTypesRowOrElseAFreeOne) {
    StartWithRoll(EquipRarity::epic);
    EquipEffect chosen = Tab().targetEffects.at(1);
    GiveEffects({kForeign, chosen.equipEffectType});
    Tap("rolled/row1");
    // Row 0 is picked, yet the sword already has the chosen type in row 1, and that row is the one
    // replaced. Two effects of one type would otherwise stand side by side.
    Tap("current/row0");
    Tap("keepNewBtn");
    EXPECT_THAT(Effects(), ElementsAre(testing::Field(&EquipEffect::equipEffectType, kForeign), chosen));
    EXPECT_TRUE(FindVisible("current/row2/noneEffectText"));
    EXPECT_FALSE(FindVisible("current/row3/noneEffectText"));
    EXPECT_TRUE(FindVisible("current/row3/closedImage"));

    Tap("refineBtn");
    chosen = Tab().targetEffects.at(0);
    // One row is filled, and not with the chosen type, so the effect goes into the next free row
    // without a pick.
    GiveEffects({kForeign});
    Tap("rolled/row0");
    Tap("keepNewBtn");
    EXPECT_THAT(Effects(), ElementsAre(testing::Field(&EquipEffect::equipEffectType, kForeign), chosen));
}

TEST_F(Recasting, WithEveryRowTakenThePlayerGivesOneUp) {
    StartWithRoll(EquipRarity::superior);
    const EquipEffect chosen = Tab().targetEffects.at(0);
    GiveEffects({kForeign, kForeign});
    Tap("rolled/row0");
    // 0 says that the rolled row 0 still needs a place; -1, further down, says that nothing does.
    EXPECT_EQ(Tab().GetFirstNeedEffectIndex(), 0);
    Tap("current/row2");
    EXPECT_FALSE(CanKeep()) << "a superior sword has two rows";
    Tap("current/row0");
    EXPECT_EQ(Tab().GetFirstNeedEffectIndex(), -1);
    // A second tap on the same row takes the choice back, and keeping is barred again.
    Tap("current/row0");
    EXPECT_FALSE(CanKeep());
    Tap("current/row1");
    Tap("keepNewBtn");
    EXPECT_THAT(Effects(), ElementsAre(testing::Field(&EquipEffect::equipEffectType, kForeign), chosen));
}

TEST_F(Recasting, EveryWayOfLeavingARollReportsItOnce) {
    StartWithRoll(EquipRarity::epic);
    const std::vector<EquipEffect> before = Effects();
    Tap("rolled/row0");
    game.Shot("recast");
    std::size_t dropped = 0;
    for (const char* way : {"refineBtn", "slots/chest", "roleBtnParent/Priest", "strengthenTab", "fightBtn"}) {
        SCOPED_TRACE(way);
        // The refine button leaves a new roll waiting, while the other ways leave none. Rolling
        // only when none is waiting gives each way exactly one roll to drop.
        if (!Tab().clickNewEffect) Tap("refineBtn");
        TapAndSettle(way);
        EXPECT_THAT(Records(), testing::AllOf(testing::SizeIs(++dropped), testing::Each(HasSubstr("useNew_False"))));
        // Some ways lead off the tab or the page, and the next round needs the recast tab again.
        if (!FindVisible("recastTab")) TapAndSettle("anvilBtn");
        if (!FindVisible("recastItem")) Tap("recastTab");
        EXPECT_FALSE(CanKeep());
    }
    EXPECT_EQ(Records().size(), dropped);
    EXPECT_EQ(Effects(), before);
}

TEST_F(Recasting, NeedsStonesAndSomethingWorn) {
    StartWithRoll(EquipRarity::mythic);
    const std::vector<EquipEffect> roll = Tab().targetEffects;
    game.Player().intensify = 0;
    Tap("refineBtn");
    EXPECT_EQ(Toast(), "Not enough");
    EXPECT_EQ(Tab().targetEffects, roll);
    // The refused press leaves the earlier roll waiting, so there is nothing to report yet.
    EXPECT_THAT(Records(), testing::IsEmpty());

    Worn(game.Data(), EquipPartType::ring) = nullptr;
    Tap("slots/ring");
    EXPECT_EQ(TextOf("refineCostText"), "0");
    EXPECT_FALSE(Tab().refineBtn->interactable);
    EXPECT_FALSE(FindVisible("recastItem/row0"));
    game.Shot("recast-empty");
}

TEST_F(Recasting, IsFreeUntilTheGuideEndsWhoseRollBeginsWithAnS) {
    Start(EquipRarity::superior);
    game.Local().noviceGuide7 = 0;
    Tap("recastTab");
    EXPECT_EQ(TextOf("refineCostText"), "0");
    Tab().ClickFirstRefineBtn();
    EXPECT_EQ(TextOf("rolled/row0/scoreText"), "(S)");

    // The flag is set before the event goes out, so that a listener who reads it finds the guide
    // done.
    game.Local().noviceGuide7 = 1;
    GI::EventCtrl().PostEvent(NoviceGuide7OverEvent{});
    // The free roll makes no record, and from here on a superior sword costs 5 stones.
    EXPECT_THAT(Records(), testing::IsEmpty());
    EXPECT_EQ(TextOf("refineCostText"), "5");
}

TEST_F(Recasting, NothingIsKeptOfAnEmptyRoll) {
    // An ordinary sword rolls no effects, so choosing a rolled row and keeping it must both do
    // nothing.
    Start(EquipRarity::ordinary);
    Tap("recastTab");
    Tab().ClickFirstRefineBtn();
    Tab().targetRecastItems.at(0)->ClickBtn();
    EXPECT_EQ(Tab().GetFirstNeedEffectIndex(), -1);
    Tab().ClickKeepNewBtn();
    EXPECT_THAT(Effects(), testing::IsEmpty());
    EXPECT_THAT(Records(), testing::IsEmpty());
}
