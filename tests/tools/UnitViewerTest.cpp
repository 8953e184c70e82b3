/*
 * Checks the unit viewer by counting, over all its units, which clip and which skin each one has.
 * A whole map is compared at a time, so a single unit that lags behind shows up as an extra entry.
 * The first test goes through the scene's buttons; the second builds a small viewer with gaps in
 * it and calls its methods directly.
 */
#include <map>

#include "tests/harness/Game.h"
#include "tools/viewer/ViewScene.h"

using namespace test;

namespace {

// How many units there are of each state.
using Counts = std::map<std::string, int>;

Counts Clips() {
    Counts counts;
    // A name's count starts at 0 when first met. Each listed unit must have a Skeleton with a
    // current clip.
    for (const auto& unit : ViewScene::Instance()->m_unitList)
        ++counts[unit->GetNode()->Get<Skeleton>()->Current()->clipName];
    return counts;
}

Counts Skins() {
    Counts counts;
    for (const auto& unit : ViewScene::Instance()->m_unitList) ++counts[unit->GetNode()->Get<Skeleton>()->SkinName()];
    return counts;
}

TEST(UnitViewer, PlaysEveryClipAndSkin) {
    constexpr int kHeroes = 5, kMonsters = 13, kAll = kHeroes + kMonsters;
    Game game;
    game.options.scene = "UnitViewer";
    game.Launch();
    RunFrames();
    game.Shot("viewer");

    for (const auto& [button, clip] :
         {std::pair{"attackBtn", "attack"}, {"skillBtn", "skill"}, {"walkBtn", "walking"}}) {
        Tap(button);
        RunSeconds(0.3f);
        EXPECT_EQ(Clips(), (Counts{{clip, kAll}}));
        // By 2.3 s after the tap the clip has to be over, walking included, and every unit idle
        // again.
        RunSeconds(2);
        EXPECT_EQ(Clips(), (Counts{{"idle", kAll}}));
    }

    for (const std::string number : {"1", "2", "3", "4", "5", "6"}) {
        // Starts a clip first, so that changing the skins is seen to put the units back to idle.
        Tap("skillBtn");
        Tap("p" + number);
        Tap("e" + number);
        // The p buttons dress the 5 heroes and the e buttons the 13 monsters, neither touching the
        // other group.
        EXPECT_EQ(Skins(), (Counts{{"p" + number, kHeroes}, {"e" + number, kMonsters}}));
        EXPECT_EQ(Clips(), (Counts{{"idle", kAll}}));
    }
    game.Shot("viewer-last-skins");
}

TEST(UnitViewer, GoesOnPastAnEmptySlotAndAUnitWithoutTheClip) {
    // Three slots but two units: the chest, which stays in its starting clip, then an empty slot,
    // then a soldier.
    Build(R"(<ViewScene name="viewer" m_list="@chest none Prefabs/Figures/soldier" m_grid="@grid" buttons="">
               <Node name="figures" active="false"><Skeleton name="chest" skeleton="chest" startingClip="daiji"/></Node>
               <FFGrid name="grid"/>
             </ViewScene>)");
    RunFrames();
    ExpectError("has no clip");
    ViewScene::Instance()->SkillAnimation();
    RunSeconds(0.7f);
    ViewScene::Instance()->AttackAnimation();
    RunSeconds(0.7f);
    EXPECT_EQ(Clips(), (Counts{{"daiji", 1}, {"attack", 1}}));
    // The attack is still playing 0.7 s after its start, in spite of the skill begun before it,
    // and has ended by 0.85 s.
    RunSeconds(0.15f);
    EXPECT_EQ(Clips(), (Counts{{"daiji", 1}, {"idle", 1}}));
}

}  // namespace
