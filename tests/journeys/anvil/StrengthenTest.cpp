/*
 * Raises the strengthening level of a hero's body parts and checks chance, price, stats, toasts
 * and records. The level belongs to the part and not to the item, which is why the Soldier's head
 * can stay bare. Start sets the level and opens the anvil; a press then pays, draws and reports
 * its result in one record. Where luck matters, the generator is seeded for a known draw, and the
 * press has to follow before anything else draws from it.
 */
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "screens/hero/anvil/IntensifyTip.h"
#include "screens/hero/anvil/StrengthenItem.h"
#include "tests/harness/HeroPage.h"

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Strengthening : public testing::Test {
protected:
    // At the anvil with the Soldier's head, which is bare and at that level.
    void Start(int level) {
        game.Start(MidPlayer, [level](DataManager& data) {
            SavedHero(data).curRoleEquips_StrengthenLevel[EquipPartType::head] = level;
            Worn(data, EquipPartType::head) = nullptr;
        });
        TapAndSettle("anvilBtn");
    }

    // The party goes on earning coins, so a test that counts them presses between two frames.
    void PressWith(int coins, std::string_view button) {
        game.Player().coin = coins;
        Visible(button)->Get<Button>()->onClick();
    }

    int& Level() { return SavedHero(game.Data()).curRoleEquips_StrengthenLevel.at(EquipPartType::head); }

    std::vector<std::string> Records() {
        RunSeconds(0.5f);
        return game.Records("growup");
    }

    Game game;
};

// A seed whose first draw is one that `wanted` accepts.
void SeedForDraw(bool (*wanted)(float)) {
    std::uint64_t seed = 0;
    do Random::Seed(++seed);
    while (!wanted(Random::Value()));
    // Trying the seed used up its first draw, so it is set again for the code under test.
    Random::Seed(seed);
}

}  // namespace

TEST_F(Strengthening, OnceAndTenTimesRaiseABarePartAndTheLevelOutlivesARestart) {
    game.EarlierLife([&] {
        Start(0);
        const int hitPoints = HeroStats().GetBaseCurHP();
        game.Shot("strengthen");
        Tap("strengthenItem/strengthenBtn");
        EXPECT_EQ(Toast(), "Strengthen Succeed");
        EXPECT_EQ(TextOf("strengthenItem/partLevelText"), "+1");
        EXPECT_EQ(TextOf("slots/head/partLevelText"), "+1");
        EXPECT_EQ(HeroStats().GetBaseCurHP(), hitPoints + 25);

        Tap("strengthen_10Btn");
        // An attempt may fail, so the count is taken from the level: it stood at 1 before, and
        // what it has gained since are the successes.
        EXPECT_EQ(Toast(), Format("Strengthen Succeedx{0}", Level() - 1));
        game.Shot("strengthened");
    });
    game.Start();
    TapAndSettle("anvilBtn");
    EXPECT_GT(Level(), 1);
    EXPECT_EQ(TextOf("strengthenItem/partLevelText"), Format("+{0}", Level()));
    EXPECT_THAT(Records(), ElementsAre(HasSubstr("costCoin_100|isOne_True|levelUpCount_1|succCount_1|partLevel_1|"),
                                       HasSubstr(Format("isOne_False|levelUpCount_10|succCount_{0}|partLevel_{1}|",
                                                        Level() - 1, Level()))));
}

TEST_F(Strengthening, ShowsTheChanceThePriceAndTheBonusOfEachLevelAndPart) {
    // These rows fit a chance that falls by 10% a level and starts again at 100% on each ten: 10%
    // at 9, 100% at 10, 70% at 13. The price is 500 a level at 9 and 1,000 a level from 10 on. The
    // bonus is shown for the level and for the next, such as 9 and 10 times 0.025% for the chest.
    const struct {
        const char *hero, *slot;
        EquipPartType part;
        int level;
        const char *chance, *price, *bonus;
    } cases[] = {
        {"Soldier", "head", EquipPartType::head, 0, "100%", "100", "Hp 0 25"},
        {"Soldier", "chest", EquipPartType::chest, 9, "10%", "4500", "Physical Resistance 0.225% 0.250%"},
        {"Soldier", "weapon", EquipPartType::weapon, 10, "100%", "10000", "Physical Attack 10 11"},
        {"Priest", "deputy", EquipPartType::deputy, 13, "70%", "13000", "Spell Attack 13 14"},
        {"Priest", "ring", EquipPartType::ring, 199, "10%", "199000", "Spells Resistance 4.975% 5.000%"},
    };
    Start(15);
    EXPECT_THAT(TextOf("strengthenDescText"), testing::MatchesRegex(".* by 20,.* at 1.0%"));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.slot);
        const RoleType hero = ParseEnum<RoleType>(each.hero).value();
        // The level is written straight into the data; the taps on hero and slot then make the
        // page show it.
        game.Data().curRoleDataDic.at(hero)->curRoleEquips_StrengthenLevel[each.part] = each.level;
        Tap(Format("roleBtnParent/{0}", each.hero));
        Tap(Format("slots/{0}", each.slot));
        EXPECT_EQ(TextOf("successRateValueText"), each.chance);
        EXPECT_EQ(TextOf("strengthenCoinText"), each.price);
        EXPECT_EQ(TextOf("strengthenItem/effect"), each.bonus);
    }
    game.Shot("strengthen-199");
}

TEST_F(Strengthening, AFailureIsPaidForAndTooFewCoinsChangeNothing) {
    Start(9);
    // At level 9 the chance is 10%, so a draw above 0.1 fails.
    SeedForDraw([](float draw) { return draw > 0.1f; });
    PressWith(4500, "strengthenItem/strengthenBtn");
    EXPECT_EQ(Toast(), "Strengthen Failed");
    PressWith(4499, "strengthenItem/strengthenBtn");
    EXPECT_EQ(Toast(), "Not enough");
    PressWith(4499, "strengthen_10Btn");
    EXPECT_EQ(Toast(), "Strengthen Failedx0");
    EXPECT_EQ(Level(), 9);
    // Both refused presses are still reported. The single one names the price it asked, 4500, and
    // the tenfold one 0 attempts at no cost; coin_4499 shows that neither took anything.
    EXPECT_THAT(
        Records(),
        ElementsAre(testing::MatchesRegex("curLevel_12-[0-9]+.role_Soldier.partType_head.costCoin_4500.isOne_True."
                                          "levelUpCount_1.succCount_0.partLevel_9.coin_0.diamond_[0-9]+."),
                    HasSubstr("costCoin_4500|isOne_True|levelUpCount_1|succCount_0|partLevel_9|coin_4499|"),
                    HasSubstr("costCoin_0|isOne_False|levelUpCount_0|succCount_0|partLevel_9|coin_4499|")));
}

TEST_F(Strengthening, TenAttemptsPayEachLevelsOwnPriceWhileTheCoinsLast) {
    Start(10);
    // The first attempt is certain and the second costs 11,000. The third would cost 11,000 or
    // 12,000, depending on the second's luck, and the 10,500 left are too few for either.
    PressWith(10'000 + 11'000 + 10'500, "strengthen_10Btn");
    EXPECT_EQ(game.Player().coin, 10'500);
    EXPECT_THAT(Records(), ElementsAre(HasSubstr("costCoin_21000|isOne_False|levelUpCount_2|")));
}

TEST_F(Strengthening, ACertainAttemptSurvivesTheHighestDraw) {
    Start(10);
    // The chance at level 10 is 100%, and a draw of exactly 1 must still count as a success.
    SeedForDraw([](float draw) { return draw == 1; });
    PressWith(10'000, "strengthenItem/strengthenBtn");
    EXPECT_EQ(Level(), 11);
}

TEST_F(Strengthening, EndsAtTheHighestLevel) {
    game.Start(LatePlayer, [](DataManager& data) {
        for (auto& [part, level] : SavedHero(data).curRoleEquips_StrengthenLevel) level = 200;
    });
    TapAndSettle("anvilBtn");
    game.Shot("strengthen-200");
    EXPECT_EQ(TextOf("strengthenItem/strengthenBtn"), "Strengthen MAX");
    EXPECT_FALSE(Visible("strengthenItem/strengthenBtn")->Get<Button>()->interactable);
    EXPECT_EQ(TextOf("increaseRate"), "Increase Rate 10%");
    EXPECT_EQ(TextOf("strengthenDescText"), "");
    Tap("strengthen_10Btn");
    EXPECT_EQ(Toast(), "Strengthen Failedx0");
    EXPECT_EQ(Level(), 200);
    // Unlike a press with too few coins, a press at the highest level sends no record.
    EXPECT_THAT(Records(), testing::IsEmpty());
}

TEST_F(Strengthening, ResultMarksFloatAwayAndAreReused) {
    Start(0);
    const Ref<IntensifyTip> tip = Visible("intensifyTip")->Get<IntensifyTip>();
    tip->SetShowTip(true);
    // The reference outlasts the mark's time on the tip, so that the test can see whether the same
    // node comes back.
    const Ref<Node> mark = tip->showParent->Child(0);
    RunSeconds(1);
    EXPECT_EQ(mark->pitch, 0);
    EXPECT_GT(mark->LocalPosition().y, 100);
    RunSeconds(0.6f);
    EXPECT_EQ(tip->showParent->ChildCount(), 0);

    tip->SetShowTip(false);
    EXPECT_EQ(tip->showParent->Child(0), mark);
    // Leaving the tab takes the mark away at once, long before its flight would have ended.
    Tap("recastTab");
    EXPECT_EQ(tip->showParent->ChildCount(), 0);
}
