/*
 * Plays a small two-bone puppet and checks its clip events, its pose on the canvas and the loading
 * of its XML. Setup writes the skeleton as content and builds a component for it, so each test
 * begins with no clip set. Play() hooks a clip's events to a shared list, which the timing tests
 * compare in order, while ExpectHand() draws the canvases and looks at the one quad that the
 * puppet gives. The last two tests go to the skeleton data directly, without a component.
 */
#include "engine/ui/Skeleton.h"

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/SkeletonData.h"
#include "tests/support/Test.h"

namespace {

using testing::ElementsAre;

// Bones add up: the arm sits at x 100 and the hand 50 further, so at rest the hand is drawn at
// (150, 0). A part's own "at" takes the place of the slot's, which puts the crown at 100 + 70 =
// 170. The expected numbers below all come from these keys.
constexpr std::string_view kPuppet = R"(<Skeleton pictures="ui/icon">
  <Bone name="root"/>
  <Bone name="arm" parent="root" at="100 0"/>
  <Slot name="hand" bone="arm" at="50 0" alpha="0.5"/>
  <Skin name="poor"><Part slot="hand" picture="coin"/></Skin>
  <Skin name="rich"><Part slot="hand" picture="/ui/icon/crown" at="70 0"/></Skin>
  <Clip name="idle" length="0.5"/>
  <Clip name="wave" length="1">
    <Move bone="root" keys="0.5: 0 0; 1: 0 40 InQuad"/>
    <Turn bone="arm" keys="0: 0; 0.5: 90 Linear"/>
    <Fade slot="hand" keys="0: 1; 1: 0.2 Linear"/>
    <Swap slot="hand" keys="0.6: gem; 0.9: none"/>
  </Clip>
</Skeleton>)";

class SkeletonTest : public testing::Test {
protected:
    void SetUp() override {
        test::WriteContent("Resources/Skeletons/puppet.xml", kPuppet);
        puppet = test::Build("<Skeleton name='puppet' skeleton='puppet'/>")->Get<Skeleton>();
    }

    // The listeners hold the clip name by value, since they fire long after this call has
    // returned. They are added before a test can add its own, so "complete" is noted before a
    // further handler acts on it.
    std::shared_ptr<TrackEntry> Play(const std::string& clip, bool loop) {
        const auto entry = puppet->SetAnimation(clip, loop);
        entry->onComplete.Add(puppet, [this, clip] { events.push_back(clip + " complete"); });
        entry->onEnd.Add(puppet, [this, clip] { events.push_back(clip + " end"); });
        return entry;
    }

    // Drawing works out the pose from the entry's current time, so a test can set that time and
    // look at once, without running a frame.
    static std::vector<Quad> Drawn() {
        DrawList list;
        DrawCanvases(list);
        return list.Quads();
    }

    // The count is asserted first because the lines after it read the first quad. A failed
    // assertion leaves just this helper, not the test that called it.
    static void ExpectHand(const std::string& picture, Vec2 at, float alpha) {
        const std::vector<Quad> quads = Drawn();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].sprite.Name(), picture);
        EXPECT_LT((quads[0].toCanvas.origin - at).Length(), 0.01f) << picture;
        EXPECT_NEAR(quads[0].color.a, alpha, 0.001f);
    }

    Ref<Skeleton> puppet;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SkeletonTest, AClipCompletesOnceAndEndsWhenItIsReplaced) {
    Play("wave", false);
    test::RunSeconds(0.9f);
    EXPECT_THAT(events, ElementsAre());
    test::RunSeconds(3);
    EXPECT_THAT(events, ElementsAre("wave complete"));
    Play("idle", false);
    // Setting the next clip reports the end of the old one within the call, before another frame
    // runs.
    EXPECT_THAT(events, ElementsAre("wave complete", "wave end"));
    puppet->ClearAnimation();
    test::RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("wave complete", "wave end", "idle end"));
}

TEST_F(SkeletonTest, ALoopCompletesAtEachTurnOfTheScaledClock) {
    Play("idle", true);
    Clock::SetTimeScale(2);
    // Both scales multiply: a frame of 1/60 s moves the clip by 2 * 47 / 60 = 1.57 s, which passes
    // the end of the 0.5 s loop three times. Each turn must be reported, even when several fall in
    // one frame.
    puppet->timeScale = 47;
    test::RunFrames(1);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(SkeletonTest, ACompletionHandlerMaySetTheNextClip) {
    // Replacing the clip from its own completion handler ends the loop there, so "idle complete"
    // comes once although two seconds would hold four turns.
    Play("idle", true)->onComplete.Add(puppet, [this] { Play("wave", false); });
    test::RunSeconds(2);
    EXPECT_THAT(events, ElementsAre("idle complete", "idle end", "wave complete"));
}

TEST_F(SkeletonTest, AClipKeepsItsPaceWhileHiddenAndWhenShownAgain) {
    Play("idle", false)->onComplete.Add(puppet, [this] { Play("wave", false); });
    puppet->GetNode()->SetActive(false);
    // Hidden, idle ends at 0.5 s and wave has run 0.2 s. The next 0.7 s bring wave to 0.9, short
    // of its length of 1, and the last 0.2 s complete it.
    test::RunSeconds(0.7f);
    EXPECT_THAT(events, ElementsAre("idle complete", "idle end"));
    puppet->GetNode()->SetActive(true);
    test::RunSeconds(0.7f);
    EXPECT_EQ(events.size(), 2u);
    test::RunSeconds(0.2f);
    EXPECT_EQ(events.back(), "wave complete");
}

TEST_F(SkeletonTest, AnUnknownClipOrSkinIsLoggedAndChangesNothing) {
    const auto playing = Play("idle", true);
    test::ExpectError("no clip \"dance\"");
    test::ExpectError("no skin \"royal\"");
    EXPECT_EQ(puppet->SetAnimation("dance", false), nullptr);
    puppet->SetSkin("royal");
    EXPECT_EQ(puppet->Current(), playing);
    // No skin was asked for, so the one in use is the first declared.
    EXPECT_EQ(puppet->SkinName(), "poor");
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(SkeletonTest, PosesFollowTheKeysAndTheSkin) {
    ExpectHand("coin", {150, 0}, 0.5f);
    const auto entry = Play("wave", false);
    entry->time = 1.0f / 6;
    // At 1/6 s the arm has turned 30 of its 90 degrees: x = 100 + 50 cos 30 = 143.3 and y = 50 sin
    // 30 = 25. The fade replaces the slot's alpha of 0.5 and gives 1 - 0.8 / 6 = 0.8667.
    ExpectHand("coin", {143.3f, 25}, 0.8667f);
    entry->time = 0.75f;
    // The turn stays at 90 degrees after its last key, so the hand is 50 above the arm. The root
    // is halfway between its keys, where InQuad gives 0.25 * 40 = 10 more.
    ExpectHand("gem", {100, 60}, 0.4f);
    entry->time = 0.95f;
    EXPECT_TRUE(Drawn().empty());

    puppet->initialSkin = "rich";
    // The new skin is taken up here, which also ends the clip and returns the pose to rest.
    puppet->Initialize();
    EXPECT_THAT(events, ElementsAre("wave end"));
    ExpectHand("crown", {170, 0}, 0.5f);
}

TEST_F(SkeletonTest, InitializeTakesUpAnotherSkeleton) {
    Play("wave", true);
    puppet->skeleton = "soldier";
    puppet->startingClip = "walking";
    puppet->Initialize();
    EXPECT_FALSE(puppet->HasClip("wave"));
    EXPECT_EQ(puppet->Current()->clipName, "walking");
    EXPECT_GT(Drawn().size(), 5u);
}

TEST(SkeletonData, FaultsAreReportedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Bone name='b' parent='later'/>", "unknown parent \"later\""},
        {"<Bone name='root'/>", "declared twice"},
        {"<Bone name='b' at='1'/>", "is not 2 numbers"},
        {"<Slot name='s' bone='root' picture='/nowhere'/>", "unknown picture \"nowhere\""},
        {"<Clip name='c'/>", "needs \"length\""},
        {"<Clip name='c' length='1'><Turn bone='root' keys='0: 1 Wobbly'/></Clip>", "unknown ease \"Wobbly\""},
        {"<Clip name='c' length='1'><Turn bone='root' keys='1: 0; 0: 1'/></Clip>", "back in time"},
    };
    for (const auto& [element, problem] : cases) {
        // The element under test lands on the third line, which the message has to name. Every
        // case reuses the file name, so a failed load must not be remembered for the next one.
        test::WriteContent("Resources/Skeletons/bad.xml",
                           "<Skeleton>\n<Bone name='root'/>\n" + element + "</Skeleton>");
        EXPECT_THAT([] { SkeletonData::Named("bad"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("bad.xml:3: "), testing::HasSubstr(problem))));
    }
}

TEST(SkeletonData, EverySkeletonOfTheGameLoads) {
    const std::vector<std::string> paths = Resources::List("Skeletons");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Cuts the path after its first slash, as Named() wants the name below the Skeletons
        // folder.
        EXPECT_FALSE(SkeletonData::Named(path.substr(path.find('/') + 1)).clips.empty()) << path;
    }
}
