/*
 * Checks the units' animated figures against the numbers that drive the fight. Clip lengths are
 * turned into played seconds and compared with skill wait times, and attack intervals are divided
 * by the highest reachable speed, so that art, skills and monster tables cannot drift apart
 * unnoticed. The remaining tests put monsters, a preview and a hero widget on screen and read back
 * skin, scale, color and visibility. Clip checks instantiate the templates that the arena hero's
 * controller holds; the others go through the arena's units and the shared model.
 */
#include "engine/core/EnumNames.h"
#include "engine/ui/Skeleton.h"
#include "game/battle/unit/BaseRoleSkeleton.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"
#include "game/battle/unit/RoleUseSkillCtrl.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/data/StaticData.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "tests/game/battle/Arena.h"
#include "tests/support/Screen.h"

namespace {

using Figures = test::Arena;

// A blow that comes later than its clip's end, or than the next action, is lost without a word.
constexpr float kShortestAction = 0.6f;

// Played time, not authored time: a clip of 1.2 s at speed 2 lasts 0.6 s. A speed raised in the
// names component therefore shortens the result just as a shorter clip would.
float Seconds(const Node& figure, SkeletonStatu statu) {
    const BaseRoleSkeleton& names = *figure.Get<BaseRoleSkeleton>();
    return figure.Get<Skeleton>()->ClipDuration(names.GetStatuSkeletonName(statu)) / names.GetStatuSkeletonSpeed(statu);
}

// The attack speed with every speed buff of these skills at the highest level.
float TopSpeed(bool ofHeroes) {
    // A generated monster serves as the carrier for both sides. The buffs are piled onto this one
    // local unit, so nothing in the arena's model changes.
    RoleData unit;
    unit.Oninit_Monster(*GameModel::GenMonsterData(1, 1));
    for (const auto& [id, skill] : SkillCtrl::Instance().skillDic) {
        for (const Skill_Base& effect : skill.skills) {
            const auto* buff = std::get_if<Skill_Buff>(&effect.skill);
            // Ids up to 100 count as hero skills and higher ones as monster skills. Effects that
            // hold no Skill_Buff are passed over.
            if (!buff || (id <= 100) != ofHeroes) continue;
            for (const RoleBuffPtr& part : buff->roleBuffs) {
                // Parts that lower a value are left out, since a slowdown would hide the worst
                // case. Hero buffs enter at level skill_3, monster buffs at level 1.
                if (part->addition > 0) unit.AddBuff(part, ofHeroes ? StaticData::skill_3 : 1);
            }
        }
    }
    return unit.curAttackSpeed();
}

TEST_F(Figures, EveryFigureHasItsClipsAndSkinsAndOutlastsItsDamageMoments) {
    const RoleSkeletonCtrl& holder = *Hero()->roleSkeletonCtrl;
    const RoleUseSkillCtrl& actions = *Hero()->roleUseSkill;
    // The owner selects which skills are timed against the figure, and the letter selects its skin
    // names, such as p1 to p6 for heroes and e1 to e6 for monsters.
    const auto check = [&](const Template& figure, RoleType owner, char skinLetter) {
        SCOPED_TRACE(figure.Name());
        const Ref<Node> node = figure.Instantiate();
        // Walking the enum means that a newly added state fails here until every figure has a clip
        // for it.
        for (const auto& [statu, name] : EnumMembers<SkeletonStatu>()) EXPECT_GT(Seconds(*node, statu), 0) << name;
        for (char n = '1'; n <= '6'; ++n) {
            EXPECT_THAT(node->Get<Skeleton>()->SkinNames(), testing::Contains(std::string{skinLetter, n}));
        }
        EXPECT_GT(Seconds(*node, SkeletonStatu::attack), kShortestAction);
        for (const auto& [id, skill] : SkillCtrl::Instance().skillDic) {
            if (OwnerOf(id) != owner) continue;
            // Skills listed in skill_Atk play the attack clip and the others the skill clip, so
            // the wait time has to be measured against the right one.
            const bool quick = RoleUseSkillCtrl::CheckHadItem(id, actions.skill_Atk);
            const float clip = Seconds(*node, quick ? SkeletonStatu::attack : SkeletonStatu::skill);
            EXPECT_GT(actions.GetSkillWaitTime(id), 0) << id;
            // The tenth of a second is slack for frame steps: a wait of 0.5 s needs a clip longer
            // than 0.6 s.
            EXPECT_GT(clip, actions.GetSkillWaitTime(id) + 0.1f) << id;
        }
    };
    for (const RoleType hero : kRoleTypes) check(holder.heroSkeletons.at(ToIndex(hero)), hero, 'p');
    for (const Template& monster : holder.monsterSkeletons) check(monster, RoleType::none, 'e');
}

TEST_F(Figures, NobodyAttacksSoFastThatHeCancelsHisOwnBlow) {
    for (const auto& [type, hero] : model.roleDataDic) {
        // An absurd haste pushes the interval as low as SetAttackSpeed lets it go. The call has to
        // follow the assignment, because the interval is read from the result of that calculation.
        hero->curHaste = 1'000'000;
        hero->SetAttackSpeed();
        // Buffs divide the interval further: 1.5 s at speed 2 leaves 0.75 s and passes, while 1 s
        // leaves 0.5 s and fails.
        EXPECT_GT(hero->attackInterval / TopSpeed(true), kShortestAction) << EnumName(type);
    }
    const float monsterSpeed = TopSpeed(false);
    for (const auto& map : MonsterConfigCtrl::Instance().GetAllMonsterConfig()) {
        for (const MonsterConfig& row : map) {
            EXPECT_GT(row.attackSpeed / monsterSpeed, kShortestAction) << row.name;
            // Comparing the name proves that the lookup returned the row's own figure and not some
            // other template.
            EXPECT_EQ(Hero()->roleSkeletonCtrl->FindMonsterSkeleton(row.skeletonName).Name(), row.skeletonName);
        }
    }
}

TEST_F(Figures, EachKindOfMonsterFacesThePartyUnderItsOwnBar) {
    // Starting from zero makes the first comparison demand a positive scale as well, after which
    // each stage must be larger than the one before.
    float lastScale = 0;
    for (const auto& [stage, bar] : {std::pair{1, "monsterBar"}, {5, "smallBossBar"}, {12, "bigBossBar"}}) {
        const MonsterConfig& row = *GameModel::GenMonsterData(20, stage);
        Field(row);
        test::RunFrames();
        const Skeleton& figure = *Monster()->roleSkeletonCtrl->GetRoleSkeleton();
        EXPECT_EQ(figure.SkinName(), row.spinSkinName);
        // The x axis is negated because a monster is mirrored to look at the party. A figure
        // facing the wrong way gives a negative scale and fails.
        const float scale = -figure.GetNode()->ToCanvas().xAxis.x;
        EXPECT_GT(scale, std::exchange(lastScale, scale));
        EXPECT_THAT(test::TextOf(bar), testing::HasSubstr(row.name));
        EXPECT_EQ(Monster()->roleDi->ActiveSelf(), stage != 12);
    }
}

TEST_F(Figures, APreviewHoldsOneMonsterAndGreysABeatenOne) {
    const auto preview = test::Build(R"(<Include name="p" template="Prefabs/Unit/Figure"/>)")->Get<RoleSkeletonCtrl>();
    // Nothing is shown yet, so this call must cope with a preview that has no figure.
    preview->SetMonsterDie();
    MonsterConfig row = MonsterRow();
    preview->SetShowSkeleton_Monster(row);
    row.skeletonName = "unheard of";
    // An unknown skeleton name must neither fail nor leave a second figure beside the first.
    preview->SetShowSkeleton_Monster(row);
    EXPECT_EQ(preview->GetNode()->ChildCount(), 1);
    preview->SetMonsterDie();
    EXPECT_EQ(preview->roleSkeleton->color, Color::Rgb(0x919191));
    EXPECT_FALSE(preview->roleSkeleton->Current());
}

TEST_F(Figures, TheHeroWidgetFollowsOnlyItsOwnHerosSkin) {
    const Ref<Node> node = test::Build(R"(<Include name="widget" template="Prefabs/Item/RoleSkeleton"/>)");
    SetRoleSkeleton& widget = *node->Get<SetRoleSkeleton>();
    // Saves the skin first and then announces it, as the widget may read either one. Whichever
    // hero changes, the Mage's skin is returned.
    const auto wear = [&](RoleType hero, int skin) {
        model.roleSaveDataDic().at(hero)->curSkinIndex = skin;
        view->PostEvent(SkinEvent(hero, skin));
        test::RunFrames(2);
        return widget.GetSkeleton(RoleType::Mage)->SkinName();
    };
    widget.SetShowRoleSkeletonAndSkin(RoleType::Mage);
    // The saved index counts from zero while skin names count from one: index 1 is p2, and the
    // Archer's change leaves the Mage at p1.
    EXPECT_EQ(wear(RoleType::Archer, 3), "p1");
    EXPECT_EQ(wear(RoleType::Mage, 1), "p2");
    // With needChange off the widget ignores even its own hero, so index 2 does not lead to p3.
    widget.needChange = false;
    EXPECT_EQ(wear(RoleType::Mage, 2), "p2");
    EXPECT_TRUE(test::FindVisible("widget/mage"));
    EXPECT_FALSE(test::FindVisible("widget/soldier"));
}

}  // namespace
