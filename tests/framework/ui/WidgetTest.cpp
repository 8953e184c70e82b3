/*
 * Tests small widgets by building each from XML, running an exact number of frames and reading the
 * resulting node state. The rolling number is stepped frame by frame against worked cases; the
 * buttons and toggles are tapped, with their callbacks writing to the shared trace so that order
 * and count can be compared.
 */
#include <cmath>

#include "engine/ui/Label.h"
#include "framework/ui/GrayButton.h"
#include "framework/ui/QuillonSelectBar.h"
#include "framework/ui/ScrolNumberText.h"
#include "tests/framework/StageTest.h"
#include "tests/support/Screen.h"

namespace {

using testing::ElementsAre;

class ScrolNumberTextTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // No duration: one step a frame.
        roll = test::Build(R"(<Label name="count"><ScrolNumberText ShowTime="0"/></Label>)")->Get<ScrolNumberText>();
        roll->OnComplete({roll, [this] { ++completions; }});
    }
    std::string Shown() const { return roll->GetNode()->Get<Label>()->text; }

    Ref<ScrolNumberText> roll;
    int completions = 0;
};

TEST_F(ScrolNumberTextTest, RollsInWholeStepsAndEndsExactlyOnTheTarget) {
    // The roll completes on the step that would pass the target, and then shows the target itself.
    // From 0 in steps of 4, frame 25 lands on 100 and frame 26 completes; from 100 in steps of 3,
    // frame 33 shows 1 and frame 34 would give -2, so it ends on 0.
    const struct {
        double from, to;
        std::string firstText, lastText;
        int steps;
    } cases[] = {
        {0, 100, "$4", "$100", 26},
        {100, 0, "$97", "$0", 34},
        {5, 3, "$4", "$3", 3},
        {2'000'000'001, 2'000'000'004, "$2000000002", "$2000000004", 4},
    };
    for (const auto& c : cases) {
        completions = 0;
        roll->ScrolToNumber(c.from, c.to, "$", "f0");
        test::RunFrames();
        EXPECT_EQ(Shown(), c.firstText);
        // One frame has run and one is kept for the completion, which must not come early.
        test::RunFrames(c.steps - 2);
        EXPECT_EQ(completions, 0);
        test::RunFrames();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Shown(), c.lastText);
    }
}

TEST_F(ScrolNumberTextTest, ATargetThatIsShownAlreadyStopsTheRollUnderWay) {
    roll->ScrolToNumber(100, "", "f0");
    test::RunFrames(2);
    // Two steps of 4 have brought the display to 8, so this target is reached already. The first
    // roll would need 26 frames in all; after 40 more the text still stands and no completion was
    // reported.
    roll->ScrolToNumber(8, "", "f0");
    test::RunFrames(40);
    EXPECT_EQ(Shown(), "8");
    EXPECT_EQ(completions, 0);
}

using WidgetTest = StageTest;

TEST_F(WidgetTest, AGrayButtonGreysItsOwnAndItsChildrensImagesWhileItIsOff) {
    const auto node = test::Build(R"(
        <Button name="buy" size="200 200" interactable="false">
          <Image color="#ff0000"/>
          <GrayButton/>
          <Image name="icon"><Image name="badge"/></Image>
        </Button>)");
    // In tree order: the button's own image, the icon, then the badge. The badge is a grandchild
    // and keeps its colours even while the button is off.
    const auto greys = [&] {
        std::vector<bool> all;
        for (const auto& image : node->FindAllInChildren<Image>()) all.push_back(image->greyscale);
        return all;
    };
    const auto button = node->Get<GrayButton>();
    button->AddClickListener({button, [this] { trace.emplace_back("tap"); }});
    test::TapAt({0, 0});
    EXPECT_THAT(greys(), ElementsAre(true, true, false));
    // The red tint gives way to the default colour while the button is grey.
    EXPECT_EQ(node->Get<Image>()->color, Color{});

    button->SetInteractable(true);
    test::TapAt({0, 0});
    EXPECT_THAT(greys(), ElementsAre(false, false, false));
    EXPECT_THAT(trace, ElementsAre("tap"));
}

TEST_F(WidgetTest, WithoutItsMaterialAGrayButtonWarnsAndStillSwitchesOff) {
    // Emptied before the button is built, so that it finds no material.
    test::WriteContent("Resources/GrayTexture.json", "");
    const auto node =
        test::Build(R"(<Button name="buy" size="200 200"><Image/><GrayButton/><ClickAudio type="Close"/></Button>)");
    node->Get<GrayButton>()->SetInteractable(false);
    EXPECT_FALSE(node->Get<Button>()->interactable);
    EXPECT_FALSE(node->Get<Image>()->greyscale);
    EXPECT_EQ(test::Logged("garyMaterial is null"), 1);
}

TEST_F(WidgetTest, RotationFloatTurnsByTimeAndBobsByFrame) {
    const auto node = test::Build(R"(<Node name="gem" at="0 50"><RotationFloat isFloat="true"/></Node>)");
    test::RunFrames(60);
    EXPECT_NEAR(node->yaw, 50, 0.01);
    // The bob advances by 0.03 a frame: 60 * 0.03 = 1.8, whose cosine is about -0.227, so the node
    // is about 0.045 below its start at 50.
    EXPECT_NEAR(node->LocalPosition().y, 50 + std::cos(1.8) * 0.2, 1e-3);
}

TEST_F(WidgetTest, AToggleDecidesWhatATapDoes) {
    const auto node = test::Build(R"(
        <Node name="bar" active="false">
          <QuillonSelectBar toggles="@tab"/>
          <Image name="tab" size="200 200" takesHits="true">
            <QuillonToggle toggle="@state" normalRoot="@normal" selectRoot="@chosen"/>
            <Toggle name="state"/><Node name="normal"/><Node name="chosen" active="false"/>
          </Image>
        </Node>)");
    const auto bar = node->Get<QuillonSelectBar>();
    // The bar is still inactive here, so the listener is in place before the toggle is set up. Inf
    // holds an int, 0 for the bar's one toggle.
    bar->OnClickEvent.Add(bar, [this](QuillonToggle& tapped) {
        trace.push_back("on " + std::to_string(std::any_cast<int>(tapped.Inf)));
    });
    node->SetActive(true);
    const auto toggle = bar->toggles.front();
    // Taps, checks that exactly one of the two roots is active and that it fits the state, and
    // returns that state.
    const auto onAfterTap = [&] {
        test::Tap("tab");
        EXPECT_EQ(toggle->selectRoot->ActiveSelf(), toggle->GetCurSelect());
        EXPECT_NE(toggle->normalRoot->ActiveSelf(), toggle->GetCurSelect());
        return toggle->GetCurSelect();
    };

    EXPECT_TRUE(onAfterTap());
    // A tap on a toggle that is on leaves it on unless CanSwitchOff is set.
    EXPECT_TRUE(onAfterTap());
    toggle->CanSwitchOff = true;
    EXPECT_FALSE(onAfterTap());
    toggle->OnClickWhileIsOnEvent.Add(bar, [this](QuillonToggle&) { trace.emplace_back("again"); });
    EXPECT_TRUE(onAfterTap());
    // CanSwitchOff is still set, yet the toggle stays on: with a listener for this event, a tap
    // while on is reported instead of switching off.
    EXPECT_TRUE(onAfterTap());
    // The first and fourth taps turned it on, which also accounts for the two log lines; the fifth
    // gave "again".
    EXPECT_THAT(trace, ElementsAre("on 0", "on 0", "again"));
    EXPECT_EQ(test::Logged("onvaluechange:True"), 2);
}

}  // namespace
