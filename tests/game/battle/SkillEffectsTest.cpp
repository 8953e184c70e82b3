/*
 * Follows skill effects and sprite flip-books from start to end and checks that they end once and
 * at the right time. A skill effect sits in showItems while it is shown and then moves to the free
 * list of its skill id, from which the next use takes it. Flip-books stop by loop count or by
 * elapsed time and report through a callback. The tests advance simulated time and read the lists,
 * sprites and clips in between.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Skeleton.h"
#include "game/battle/effects/SkillTweens.h"
#include "game/battle/effects/TheSequenceFrameTween.h"
#include "game/battle/unit/RoleEffect.h"
#include "game/data/skills/SkillCtrl.h"
#include "tests/game/battle/Arena.h"

namespace {

using test::RunSeconds;
using SkillEffects = test::Arena;
using FlipBook = test::Arena;

constexpr SkillTargetType kInPlace = SkillTargetType::none;

TEST_F(SkillEffects, EverySkillsEffectEndsByItselfAndIsPooledUnderItsOwnId) {
    // The effects of these ids are no longer playing when RoleUseSkill returns; the rest must
    // still be running at that point.
    const std::vector immediate{5, 10, 11, 12, 16, 21, 101, 102};
    for (const auto& [id, skill] : SkillCtrl::Instance().skillDic) {
        const auto item = Effects().RoleUseSkill(OwnerOf(id), id, kInPlace);
        EXPECT_EQ(item->IsPlaying(), std::ranges::count(immediate, id) == 0) << id;
    }
    RunSeconds(1.5f);
    EXPECT_TRUE(Effects().showItems.empty());
    EXPECT_EQ(Effects().hidePool->ChildCount(), 47);
    // Each id was used once, so a second entry would mean an item returned twice or filed under a
    // foreign id.
    for (const auto& [id, free] : Effects().skillAnimationDic) EXPECT_EQ(free.size(), 1u) << id;
}

TEST_F(SkillEffects, AnEffectGoesBackOnceHoweverItIsEnded) {
    const auto first = Effects().RoleUseSkill(RoleType::Soldier, 1, kInPlace);
    const auto second = Effects().RoleUseSkill(RoleType::Soldier, 1, kInPlace);
    int notices = 0;
    first->AddRecyleCallBack({view, [&] { ++notices; }});
    RunSeconds(0.6f);
    // The next calls end effects in three different ways. Whichever of them reaches the first
    // effect, its callback may run once, and the list must hold two items without a duplicate.
    Effects().KillTween(1);
    EXPECT_TRUE(second->IsPlaying());
    first->Kill();
    Effects().KillAll();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Effects().skillAnimationDic.at(1).size(), 2u);

    // The timer of its first use must not cut the second short.
    first->skeletonTime = 2;
    EXPECT_EQ(Effects().RoleUseSkill(RoleType::Soldier, 1, kInPlace), first);
    RunSeconds(1.9f);
    EXPECT_TRUE(first->IsPlaying());
    const TrackEntry& clip = *first->GetNode()->Get<Skeleton>()->Current();
    EXPECT_NEAR(clip.time / clip.duration, 0.95f, 0.02f);
}

TEST_F(SkillEffects, AMonstersRowEffectFallsOnTheRowThatItAimsAt) {
    const auto distance = [&](SkillTargetType row, RoleType hero) {
        // The caster is a monster, so the enemy rows mean the heroes: the Soldier stands in front
        // and the Priest at the back. Distance is taken along x alone.
        const Vec2 effect = Effects().RoleUseSkill(RoleType::none, 105, row)->GetNode()->CanvasPosition();
        return std::abs(effect.x - Hero(hero)->GetNode()->CanvasPosition().x);
    };
    EXPECT_LT(distance(SkillTargetType::enemy_FrontRow, RoleType::Soldier), 100);
    EXPECT_LT(distance(SkillTargetType::enemy_BackRow, RoleType::Priest), 100);
}

TEST_F(FlipBook, ItEndsByLoopsOrByTimeWhicheverComesFirst) {
    const struct {
        const char* limits;
        float seconds;
        const char* frames;
    } cases[] = {{R"(tweenCount="2")", 1.2f, "123123"},
                 {R"(tweenTime="0.5")", 0.5f, "123"},
                 {R"(tweenCount="1" tweenTime="5")", 0.6f, "123"}};
    for (const auto& row : cases) {
        const auto node = test::Build(std::string(R"(<Image name="book"><TheSequenceFrameTween )") + row.limits +
                                      R"( sprites="effects/heal/1 effects/heal/2 effects/heal/3"/></Image>)");
        int ends = 0;
        float endedAt = 0;
        std::string frames;
        node->Get<TheSequenceFrameTween>()->ShowFrame({node, [&] { ++ends; }});
        // Runs past the longest limit of 5 s, so a late second notice from the time limit would
        // still be counted.
        for (float time = 0; time < 6; time += test::kFrame) {
            const std::string frame = node->Get<Image>()->sprite.Name();
            // A sprite is noted when it changes, not on every frame. The text thus also shows that
            // the book does not go on turning after its end.
            if (!frames.ends_with(frame)) frames += frame;
            if (ends == 0) endedAt = time;
            test::RunFrames();
        }
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(endedAt, row.seconds, 0.1f);
        EXPECT_EQ(frames, row.frames);
    }
}

TEST_F(FlipBook, AHealStartsAgainButASecondRevivalIsIgnored) {
    RoleEffect& effect = *Hero()->roleEffect;
    std::string revivals;
    effect.ShowTreat();
    effect.ShowResurgenceSkeleton({view, [&] { revivals += "first"; }});
    RunSeconds(0.5f);
    effect.ShowTreat();
    effect.ShowResurgenceSkeleton({view, [&] { revivals += "second"; }});
    // The repeated heal is back at its first sprite after half a second of play, whereas the
    // revival keeps its first run and its first callback.
    EXPECT_EQ(effect.treatEffect->Get<Image>()->sprite.Name(), "1");
    RunSeconds(0.5f);
    EXPECT_TRUE(effect.treatEffect->ActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(effect.treatEffect->ActiveSelf());
    EXPECT_EQ(revivals, "first");
}

}  // namespace
