/*
 * Plays single units through attacks, skills and cooldowns in simulated time. An action starts a
 * clip, deals its damage at a set moment within it and then gives way to the attack timer; stuns
 * and chaos may cut it short. RoleSkillTime picks the next ready skill from its items, each of
 * which keeps its own cooldown and dial. Skills have to be learned before Field sets up the units,
 * except where a test is about learning in mid-fight. The last test measures where the dials lie
 * on screen.
 */
#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "game/battle/unit/BaseRoleSkeleton.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"
#include "game/battle/unit/RoleSkillTime.h"
#include "game/battle/unit/SkillItem.h"
#include "game/battle/view/UpdateRoleUI.h"
#include "game/data/StaticData.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "tests/game/battle/Arena.h"

namespace {

using test::RunFrames;
using test::RunSeconds;
using UnitActions = test::Arena;
using Cooldowns = test::Arena;

constexpr int kNone = RoleSkillTime::kNoSkill;

std::size_t SoundsPlaying() {
    return MyAudioCtrl::Instance()->showEffectList.size();
}

TEST_F(UnitActions, AnAttackStartsAtOnceLandsAfterHalfASecondAndRepeatsAtTheInterval) {
    Hero()->roleData->attackInterval = 2;
    RunSeconds(1);
    // A second without SetStartFight leaves the hero idle, so the attack timer does not run ahead
    // of the fight.
    EXPECT_EQ(ClipOf(Hero()), "idle");

    Hero()->SetStartFight();
    RunSeconds(0.45f);
    EXPECT_EQ(ClipOf(Hero()), "attack");
    EXPECT_EQ(MonsterLoss(), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(MonsterLoss(), kAttack);
    EXPECT_EQ(SoundsPlaying(), 1u);
    RunSeconds(0.45f);
    EXPECT_EQ(ClipOf(Hero()), "idle");
    // One of the interval's two seconds has passed since the fight began, hence half a dial.
    EXPECT_NEAR(Hero()->normalAtkImageValue->fillAmount, 0.5f, 0.02f);

    // The remaining second of the interval passes in two thirds of one.
    Give(Hero(), Buff("haste", {{BuffType::addAtkSpeed, 9}}));
    // The next attack starts after 0.67 s and lands half a second later, at about 1.17 s. Haste
    // shortens the wait between attacks but not the way to the damage moment, so 1.1 s is too
    // early and 1.25 s is enough.
    RunSeconds(1.1f);
    EXPECT_EQ(MonsterLoss(), kAttack);
    RunSeconds(0.15f);
    EXPECT_EQ(MonsterLoss(), 2 * kAttack);
}

TEST_F(UnitActions, AClipThatEndsBeforeItsDamageMomentNeverHits) {
    // Doubling the clip speed makes the attack end before its damage moment at half a second. The
    // blow is then dropped, and the hero still has to return to the normal state.
    Hero()->roleSkeletonCtrl->GetRoleSkeletonNames()->atkSpeed = 2;
    Hero()->SetStartFight();
    RunSeconds(1);
    EXPECT_EQ(MonsterLoss(), 0);
    EXPECT_EQ(Hero()->showCharacterStatu(), CharacterStatu::normal);
}

TEST_F(UnitActions, AStunBreaksOffAnyActionAndChaosOnlyASkill) {
    const struct {
        BuffType buff;
        bool skill, brokenOff;
    } cases[] = {{BuffType::giddy, false, true}, {BuffType::frozen, false, true}, {BuffType::chaos, false, false},
                 {BuffType::giddy, true, true},  {BuffType::chaos, true, true},   {BuffType::bleed, true, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(EnumName(row.buff) + (row.skill ? " in a skill" : " in an attack"));
        // At level 0 the hero does not have the skill and opens with a plain attack instead.
        Learn(2, row.skill ? 1 : 0);
        Field();
        Hero()->SetStartFight();
        RunSeconds(0.2f);
        EXPECT_EQ(Effects().showItems.size(), row.skill ? 1u : 0u);
        // The buff arrives at 0.2 s, before the damage moment, and the check at 0.6 s comes after
        // it. Any loss therefore shows that the action went on.
        Give(Hero(), Buff("test", {{row.buff, 5}}));
        RunSeconds(0.4f);
        EXPECT_EQ(MonsterLoss() == 0, row.brokenOff);
        EXPECT_EQ(Effects().showItems.size(), row.skill && !row.brokenOff ? 1u : 0u);
        // A skill that is broken off before its damage does not spend its cooldown and is offered
        // again. One that went through is cooling down.
        EXPECT_EQ(Hero()->skillTime->GetReadySkill(), row.skill && row.brokenOff ? 2 : kNone);
        RunSeconds(1);
    }
}

TEST_F(UnitActions, TheTimerStandsStillThroughAStunAndASkill) {
    Learn(2);
    Field();
    Hero()->SetStartFight();
    RunSeconds(0.75f);
    // The skill is still in progress, and the attack timer does not count beneath it.
    EXPECT_EQ(Hero()->noramlAtkTimer, 0);
    RunSeconds(0.5f);
    const float before = Hero()->noramlAtkTimer;
    EXPECT_GT(before, 0);
    Give(Hero(), Buff("Dizziness", {{BuffType::giddy, 1}}));
    RunSeconds(0.9f);
    // Exact equality is meant: during the stun not even one frame may be added. The stun lasts 1
    // s, so the timer moves again by 1.1 s.
    EXPECT_EQ(Hero()->noramlAtkTimer, before);
    RunSeconds(0.2f);
    EXPECT_GT(Hero()->noramlAtkTimer, before);
}

TEST_F(UnitActions, AfterTheDamageMomentABreakStopsTheSoundButNotTheEffect) {
    Learn(3);
    Field();
    Hero()->SetStartFight();
    // Just past the damage moment, when the effect no longer belongs to an action that can be
    // called back.
    RunSeconds(0.55f);
    EXPECT_EQ(SoundsPlaying(), 1u);
    Give(Hero(), Buff("Frozen", {{BuffType::frozen, 5}}));
    EXPECT_EQ(SoundsPlaying(), 0u);
    EXPECT_EQ(Effects().showItems.size(), 1u);
}

TEST_F(UnitActions, ABrokenOffActionSparesAnEffectThatHasGoneOnToAnotherUse) {
    Learn(3);
    Field();
    Hero()->SetStartFight();
    RunSeconds(0.2f);
    // Sends the effect back to the pool while the hero's action is still running. The next use of
    // the same skill can take up the same item, which the freeze must then leave alone.
    Effects().KillAll();
    Effects().RoleUseSkill(RoleType::Soldier, 3, SkillTargetType::none);
    Give(Hero(), Buff("Frozen", {{BuffType::frozen, 5}}));
    EXPECT_EQ(Effects().showItems.size(), 1u);
}

TEST_F(Cooldowns, AHeroFollowsHisCastOrderAndSavesARevivalForTheDead) {
    for (const int skill : {21, 23, 25}) Learn(skill);
    Field();
    RoleSkillTime& skills = *Hero(RoleType::Priest)->skillTime;
    // The saved lists are replaced whole, under a hero who is already on the field.
    auto orders = local.skillPrioritys;
    orders.at(ToIndex(RoleType::Priest)) = {7, 4, 1, 2, 0};
    std::swap(local.skillPrioritys, orders);
    // The revival, 25, is passed over while nobody is dead. Once 23 is reset, 21 follows, and the
    // first death brings 25 forward.
    EXPECT_EQ(skills.GetReadySkill(), 23);
    skills.ResetTargetSkill(23);
    EXPECT_EQ(skills.GetReadySkill(), 21);
    Slay(Hero());
    EXPECT_EQ(skills.GetReadySkill(), 25);

    // In test mode the chosen skill is returned even straight after a reset, so its cooldown is
    // not consulted.
    BaseGameCtrl::Instance()->isTestSkill = true;
    BaseGameCtrl::Instance()->testSkillID = 21;
    skills.ResetTargetSkill(21);
    EXPECT_EQ(skills.GetReadySkill(), 21);
    // The game saves as it quits, and would refuse that order.
    std::swap(local.skillPrioritys, orders);
}

TEST_F(Cooldowns, AMonsterWaitsForItsSkillsAndPrefersTheLast) {
    Field(MonsterRow({101, 118, 102}));
    RoleSkillTime& skills = *Monster()->skillTime;
    // Unlike a freshly learned hero skill, a monster's skills begin on cooldown.
    EXPECT_EQ(skills.GetReadySkill(), kNone);
    skills.AddItemTime(SkillCtrl::Instance().GetTargetSkill(102).coolDown);
    EXPECT_EQ(skills.GetReadySkill(), 102);
}

TEST_F(Cooldowns, TheyCarryOverAResetAndShortenWithLevelAndSuit) {
    const BaseSkill& skill = SkillCtrl::Instance().GetTargetSkill(1);
    Learn(1, 29);
    Field();
    SkillItem& item = *Hero()->skillTime->skillItems.at(0);
    // Starts the full cooldown. A quarter of it then leaves a mask of 0.75, and the unit's own
    // ResetTime must not alter that.
    item.ResetTime(true);
    item.AddTime(skill.coolDown / 4);
    Hero()->ResetTime();
    EXPECT_FALSE(item.CheckIsReady());
    EXPECT_FLOAT_EQ(item.skillMask->fillAmount, 0.75f);

    Learn(1, 30);
    std::vector<SuitBase_One>& suit = Hero()->roleData->curSuitEffect;
    suit = {{.effectType = SuitEffectType::skillEffect, .suit_Skill = {Suit_SkillType::lessSkillCD, 1, 1}}};
    item.ResetTime(true);
    // The cut of level 30 and the suit's one second are both subtracted. At level 29 the first of
    // them did not apply yet.
    EXPECT_FLOAT_EQ(item.cd, skill.coolDown - skill.level30LessCD - 1);

    // A suit as large as the cooldown leaves nothing to wait for, or less. The skill must then be
    // ready after a step of zero, with an empty mask.
    suit[0].suit_Skill.value = skill.coolDown;
    item.ResetTime(true);
    item.AddTime(0);
    EXPECT_TRUE(item.CheckIsReady());
    EXPECT_EQ(item.skillMask->fillAmount, 0);
}

TEST_F(Cooldowns, ASkillLearnedInAFightIsReadyAtOnceButARaisedOneIsNot) {
    SkillItem& item = *Hero()->skillTime->skillItems.at(1);
    EXPECT_FALSE(item.GetNode()->ActiveSelf());
    for (const int level : {1, 2}) {
        // Level 1 is the learning itself and makes the skill ready at once. The reset at the end
        // of the first pass puts it on cooldown, and going to level 2 must not lift that.
        Learn(2, level);
        view->PostEvent(SkillActiveEvent(2));
        RunFrames(2);
        EXPECT_TRUE(item.GetNode()->ActiveSelf());
        EXPECT_EQ(item.CheckIsReady(), level == 1);
        item.ResetTime(true);
    }
}

// The narrowest window that must read is 450 px wide, where a dial of 12 px still shows how far it has swept.
constexpr float kSmallestDial = 12.0f * kCanvasSize.x / 450;

// Under the bar and its attack timer, inside the bar's width, side by side.
void ExpectDialsUnderTheBar(const BaseRole& unit, std::size_t dials) {
    // A unit owns several bars, of which the active one is measured. The assertion below keeps the
    // end iterator from being dereferenced.
    const auto bar =
        std::ranges::find_if(unit.updateRoleUIs, [](const auto& ui) { return ui->GetNode()->ActiveSelf(); });
    ASSERT_NE(bar, unit.updateRoleUIs.end());
    const Rect barRect = (*bar)->GetNode()->CanvasBounds();
    const Rect timer = unit.normalAtkImageValue->GetNode()->Parent()->CanvasBounds();
    std::vector<Rect> shown;
    for (const Ref<SkillItem>& item : unit.skillTime->skillItems) {
        // Dials that are hidden, themselves or through a parent, take up no room and are left out
        // of the count.
        if (item->GetNode()->ActiveInTree()) shown.push_back(item->GetNode()->CanvasBounds());
    }
    ASSERT_EQ(shown.size(), dials);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Rect& dial = shown[i];
        // The first dial is held against the bar's left edge and the later ones against the right
        // edge of the dial before. If one ends at x = 60, the next may not begin at 59.
        const float leftNeighbour = i > 0 ? shown[i - 1].max.x : barRect.min.x;
        EXPECT_GE(dial.Size().x, kSmallestDial) << i;
        EXPECT_GE(dial.Size().y, kSmallestDial) << i;
        EXPECT_GE(dial.min.x, leftNeighbour) << i;
        EXPECT_LE(dial.max.x, barRect.max.x) << i;
        // Canvas y grows upwards, so the top of a dial has to lie at or below the bottom of the
        // timer.
        EXPECT_LE(dial.max.y, timer.min.y) << i;
    }
}

TEST_F(Cooldowns, EveryDialReadsInTheNarrowestWindowAndHangsUnderItsBar) {
    for (const int skill : StaticData::SkillsOf(RoleType::Soldier)) Learn(skill);
    const std::vector<int> skills{101, 118, 102};
    for (const int stage : {1, 5, 12}) {
        SCOPED_TRACE(stage);
        MonsterConfig row = *GameModel::GenMonsterData(20, stage);
        // The same three skills at every stage keep the number of dials equal while the kind of
        // bar changes.
        row.skills = skills;
        Field(row);
        RunFrames();
        ExpectDialsUnderTheBar(*Hero(), StaticData::SkillsOf(RoleType::Soldier).size());
        ExpectDialsUnderTheBar(*Monster(), skills.size());
    }
}

}  // namespace
