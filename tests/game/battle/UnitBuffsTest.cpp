/*
 * Covers what a buff does to a unit from being given to running out: its values in RoleData, its
 * icon and countdown, and its look on the figure. RoleBuffCtrl keeps the icons in use in
 * curUseList and the idle ones in pool, while the effects themselves sit in the unit's roleBuffs.
 * Some tests push the buff clock directly with AddTime, others let frames run so that looks and
 * layout can follow.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Skeleton.h"
#include "game/battle/unit/RoleBuffCtrl.h"
#include "game/battle/unit/RoleBuffItem.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"
#include "game/battle/unit/RoleSkillTime.h"
#include "game/battle/view/UpdateRoleUI.h"
#include "tests/game/battle/Arena.h"

namespace {

using UnitBuffs = test::Arena;

TEST_F(UnitBuffs, ABuffCastAgainStartsAfreshAndDoesNotStack) {
    RoleBuffCtrl& buffs = *Hero()->buffCtrl;
    const Skill_Buff might = Buff("might", {{BuffType::addPhysicalAtk, 5}});
    Give(Hero(), might);
    buffs.AddTime(3);
    EXPECT_EQ(buffs.curUseList.at(0)->showTimeText->text, "2.0");
    Give(Hero(), might);
    // Preparing the unit anew must not take away a running buff, nor wind its clock.
    Hero()->ResetTime();
    ASSERT_EQ(buffs.curUseList.size(), 1u);
    EXPECT_EQ(buffs.curUseList[0]->showTimeText->text, "5.0");
    // One helping lifts 100 to 150. A stacked second one would go beyond that, and after the full
    // five seconds the base must be back.
    EXPECT_EQ(Hero()->roleData->curPhysicalAttack_All(), 150);
    buffs.AddTime(5);
    EXPECT_EQ(Hero()->roleData->curPhysicalAttack_All(), 100);
}

TEST_F(UnitBuffs, PartsEndOneByOneAndIconsAreReused) {
    RoleBuffCtrl& buffs = *Hero()->buffCtrl;
    const RoleData& hero = *Hero()->roleData;
    Give(Hero(), Buff("first", {{BuffType::bleed, 1}}));
    Give(Hero(), Buff("second", {{BuffType::chaos, 1}}));
    Give(Hero(), Buff("both", {{BuffType::weakness, 3}, {BuffType::vulnerability, 5}}));
    buffs.AddTime(3.5f);
    ASSERT_EQ(buffs.curUseList.size(), 1u);
    // The icon counts by its first part: 3 - 3.5 = -0.5. It stays in use because the second part
    // still has 1.5 s to go.
    EXPECT_EQ(buffs.curUseList[0]->showTimeText->text, "-0.5");
    EXPECT_FALSE(hero.HadWeakness());
    EXPECT_TRUE(hero.HadVulnerability());
    buffs.AddTime(1.5f);
    EXPECT_TRUE(hero.roleBuffs.empty());

    Give(Hero(), Buff("again", {{BuffType::bleed, 1}}));
    // Three icons are idle by now. The new buff takes one of them, which leaves two in the pool
    // and still three nodes in total.
    EXPECT_EQ(buffs.pool.size(), 2u);
    EXPECT_EQ(buffs.buffParent->ChildCount(), 3);
}

TEST_F(UnitBuffs, DeathEndsTheEffectsAndRefusesNewOnes) {
    Give(Hero(), Buff("might", {{BuffType::addPhysicalAtk, 5}}));
    Slay(Hero());
    Give(Hero(), Buff("late", {{BuffType::addDodge, 5}}));
    EXPECT_TRUE(Hero()->roleData->roleBuffs.empty());
    // The list keeps one icon although no effect is left in the data, so its size does not tell
    // whether a buff is active.
    EXPECT_EQ(Hero()->buffCtrl->curUseList.size(), 1u);
}

TEST_F(UnitBuffs, EachNamedBuffWearsItsLookForAsLongAsItLasts) {
    StartPassive(Hero());
    for (const std::string_view name : RoleBuffCtrl::buffNames) {
        SCOPED_TRACE(name);
        const Ref<Node> look = Hero()->buffCtrl->buffSkeletonParent->FindChild(name);
        ASSERT_TRUE(look);
        const auto expectLook = [&](bool shown) {
            EXPECT_EQ(look->ActiveSelf(), shown);
            // Two names change more than their own look: one scales the figure's node by 1.5, the
            // other drops its alpha to 0.8. The remaining names must leave both at 1.
            EXPECT_FLOAT_EQ(Hero()->GetNode()->Child(0)->scale.y, shown && name == "Titan's body" ? 1.5f : 1);
            EXPECT_FLOAT_EQ(Hero()->roleSkeletonCtrl->roleSkeleton->color.a, shown && name == "Hayate" ? 0.8f : 1);
        };
        // The same effect type is used under every name, which shows that the look depends on the
        // name alone.
        Give(Hero(), Buff(std::string(name), {{BuffType::bleed, 1}}));
        test::RunSeconds(0.6f);
        expectLook(true);
        test::RunSeconds(1);
        expectLook(false);
    }
}

// The giant's figure grows, but its bar, name, gauges and buff icons keep their size; the bars rise with its head.
TEST_F(UnitBuffs, TheGiantGrowsAloneAndItsBarsRiseWithItsHead) {
    StartPassive(Hero());
    // Puts an icon on the unit so that its size can be measured. It lasts 5 s and so outlives the
    // checks, which end after about 1.6 s.
    Give(Hero(), Buff("might", {{BuffType::addPhysicalAtk, 5}}));
    test::RunFrames();
    const Ref<Node> unit = Hero()->GetNode();
    const Ref<Node> figure = Hero()->roleSkeletonCtrl->roleSkeleton->GetNode();
    const Ref<Node> bar = Hero()->updateRoleUIs.at(0)->GetNode();
    const std::vector<Ref<Node>> read{bar, Hero()->updateRoleUIs[0]->nameText->GetNode(), Hero()->gauges,
                                      Hero()->skillTime->skillParent, Hero()->buffCtrl->curUseList.at(0)->GetNode()};
    // Heights are taken from the unit's feet, the point from which the figure grows. All
    // measurements are made before the giant appears and serve as the baseline.
    const float feet = unit->CanvasPosition().y;
    const float barHeight = bar->CanvasBounds().min.y - feet;
    const float figureScale = figure->ToCanvas().yAxis.y;
    std::vector<Vec2> sizes;
    for (const Ref<Node>& node : read) sizes.push_back(node->CanvasBounds().Size());

    const auto expectGiant = [&](bool giant) {
        const float grown = giant ? 1.5f : 1;
        EXPECT_FLOAT_EQ(figure->ToCanvas().yAxis.y, figureScale * grown);
        // The distance from the feet grows with the figure: a bar 200 above them moves to 300.
        EXPECT_NEAR(bar->CanvasBounds().min.y - feet, barHeight * grown, 0.01f);
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_NEAR(read[i]->CanvasBounds().Size().x, sizes[i].x, 0.01f) << read[i]->name;
            EXPECT_NEAR(read[i]->CanvasBounds().Size().y, sizes[i].y, 0.01f) << read[i]->name;
        }
    };
    Give(Hero(), Buff("Titan's body", {{BuffType::bleed, 1}}));
    test::RunSeconds(0.6f);
    expectGiant(true);
    test::RunSeconds(1);
    expectGiant(false);
}

}  // namespace
