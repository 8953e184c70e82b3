/*
 * Checks that what the model reports in a fight reaches the view of the mode being played.
 * ExpectShownOn sends a treatment, a gain of experience and a skill through the model and looks
 * for each on the view it is given, first in the main line and then in a boss fight.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "game/battle/boss/BossFightCtrl.h"
#include "game/battle/effects/FightSkillTween.h"
#include "game/battle/flow/FightCtrl.h"
#include "game/battle/flow/OneFightCtrl.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/view/LogCtrl.h"
#include "tests/journeys/fight/Fights.h"

namespace {

using namespace fights;
using namespace test;

constexpr int kSkillWithAnEffect = 3;

void GainExp(int value) {
    Model().AddPlayerItem(BagItemData{ItemType::exp, FightExpLog{false, value}});
}

void EnterBossFight() {
    GoTo("bossBtn");
    Tap("boss1/clickBtn");
    AwaitFight();
}

void ExpectShownOn(FightCtrl& view, const std::string& viewName) {
    SCOPED_TRACE(viewName);
    Model().ResetAllTime();  // Nobody strikes from here on.
    const Ref<BaseRole> hero = Model().secondRoleList.at(0);
    hero->BeTreat(hero, 7);
    EXPECT_EQ(TextOf(viewName + "/DamageText"), "+7");

    GainExp(3);
    EXPECT_EQ(TextOf(*view.logCtrl->textParent->Children().back()), "Experience gained: 3");

    Model().RoleUseSkill(RoleType::Soldier, kSkillWithAnEffect, SkillTargetType::none);
    EXPECT_EQ(view.fightSkillTween->showItems.size(), 1u);
    // The effect must leave the list when it is killed, not only be hidden.
    Model().KillAllSkillTween();
    EXPECT_TRUE(view.fightSkillTween->showItems.empty());
}

TEST(FightRouting, NumbersLogAndEffectsGoToTheViewOfTheMode) {
    Game game;
    game.Start(MidPlayer, At(12, 1));
    AwaitFight();
    ExpectShownOn(*Model().mainFight->fightCtrl, "mainView");
    EnterBossFight();
    ExpectShownOn(*Model().bossFightCtrl->fightCtrl, "bossView");
}

TEST(FightRouting, ExperienceIsNoLongerLoggedOnceEveryHeroIsAtTheCap) {
    Game game;
    game.Start(MidPlayer, At(12, 1));
    const Node& lines = *Model().mainFight->fightCtrl->logCtrl->textParent;
    for (const RoleType hero : kRoleTypes) {
        // The heroes reach level 70, the cap, one after another. A gain is still logged while one
        // of them is below it, and stops only when the last, the Assassin, is there.
        Model().roleSaveDataDic().at(hero)->level = 70;
        const int before = lines.ChildCount();
        GainExp(1);
        EXPECT_EQ(lines.ChildCount() - before, hero == RoleType::Assassin ? 0 : 1);
    }
}

TEST(FightRouting, HeroesWhoFallTogetherLoseABossFightOnce) {
    Game game;
    game.Start(MidPlayer, At(12, 1));
    EnterBossFight();
    // With a single hero nobody could fall together, and the count below would prove nothing.
    ASSERT_GT(Model().roleItemDic.size(), 1u);
    Lose();
    // Leaves time for a second defeat to be recorded, if there were one.
    RunSeconds(3);
    EXPECT_THAT(game.Records("fight2"), testing::SizeIs(1));
    EXPECT_EQ(Model().gameStatu, GameStatu::onHookGame);
}

}  // namespace
