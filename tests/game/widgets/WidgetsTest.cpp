/*
 * Exercises small UI widgets in a bare scene that holds only a loader and a canvas. The fixture
 * writes that scene and a dialog prefab as content, then launches the game on them. The tests
 * build a widget from XML or open the dialog, let time pass where something moves, and read
 * scales, positions, active children or the node under a tap. The expected numbers belong to the
 * waits before them, so a changed wait needs new numbers.
 */
#include <algorithm>

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/widgets/MaskCtrl.h"
#include "game/widgets/ShowImageStatu.h"
#include "game/widgets/decorations/Sparkles.h"
#include "tests/harness/Game.h"

namespace {

using namespace test;

// A scene with the framework and nothing of the game.
class Widgets : public testing::Test {
protected:
    void SetUp() override {
        WriteContent("Resources/Scenes/Bare.xml", "<Scene><GameLoader name='loader'/><Canvas name='Canvas'/></Scene>");
        // The scale of 0.5 tells a pop-in that ends at the dialog's own scale from one that ends
        // at 1.
        WriteContent("Resources/Prefabs/Popping.xml",
                     "<Dialog name='Popping' scale='0.5'><UIPanelComponent/><MaskCtrl/></Dialog>");
        // Launch loads the scene that the options name, so this has to be set first.
        game.options.scene = "Bare";
        game.Launch();
    }

    // Counts only active children. A star that has finished stays as an inactive child, so this
    // can fall to 0 while ChildCount stays the same.
    static int Flying(const Ref<Node>& emitter) {
        return static_cast<int>(std::ranges::count_if(emitter->OwnedChildren(), &Node::ActiveSelf));
    }

    Game game;
};

TEST_F(Widgets, ADialogTakesTapsOnlyBetweenItsPopInAndItsPopOut) {
    const Ref<Node> dialog = GI::UIMgr().Create("Prefabs/Popping", {}, PanelMaskMode::Block)->GetNode();
    RunSeconds(0.1f);
    // At 0.1 s the dialog is still popping in, and the mask on top takes the tap. By 0.4 s in all,
    // the same point reaches the dialog.
    EXPECT_EQ(Pointer::HitTest({})->name, "maskPanel");
    RunSeconds(0.3f);
    EXPECT_EQ(Pointer::HitTest({}), dialog);
    EXPECT_EQ(dialog->scale, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(dialog->Get<CanvasGroup>()->alpha, 1);

    bool over = false;
    dialog->Get<MaskCtrl>()->WillClose({Owner::Forever(), [&] { over = true; }});
    EXPECT_EQ(Pointer::HitTest({})->name, "maskPanel");
    RunSeconds(0.3f);
    EXPECT_TRUE(over);
    // Closing shrinks the dialog to 0.3 of its own scale: 0.5 * 0.3 = 0.15.
    EXPECT_FLOAT_EQ(dialog->scale.x, 0.15f);
    EXPECT_FALSE(FindVisible("maskPanel"));
}

TEST_F(Widgets, ADialogThatClosesDuringItsPopInTakesItsBlockerAlong) {
    const auto panel = GI::UIMgr().Create("Prefabs/Popping");
    RunSeconds(0.1f);
    panel->Close();
    RunFrames(2);
    // An empty hit means that neither the dialog nor a mask left behind still takes taps.
    EXPECT_FALSE(Pointer::HitTest({}));
    EXPECT_EQ(GI::UIMgr().GetPanelCount(), 0);
}

TEST_F(Widgets, ATwoStateImageTakesEachSpriteWithItsSize) {
    const Ref<Node> node = Build(
        "<Image name='n' size='1 1'><ShowImageStatu onImage='ui/glow' offImage='ui/disc' isNative='true'/></Image>");
    // The declared size of 1 by 1 gives way to that of the sprite: 160 wide for the off image, 256
    // once the on image is set.
    EXPECT_EQ(node->Size().x, 160);
    node->Get<ShowImageStatu>()->UpdateStatu(true);
    EXPECT_EQ(node->Get<Image>()->sprite.Name(), "glow");
    EXPECT_EQ(node->Size().x, 256);
}

TEST_F(Widgets, ABurstIsTwentyStarsWhichAreUsedAgain) {
    const Ref<Node> burst = Build("<StarBurst name='n'/>");
    EXPECT_EQ(Flying(burst), 20);
    RunSeconds(1);
    EXPECT_EQ(Flying(burst), 0);
    burst->Get<Guang4>()->StartGenFpx(9, 100, 1, 9);
    EXPECT_EQ(Flying(burst), 20);
    // Two bursts of 20 leave 20 children and not 40, so the second one took the stars of the
    // first.
    EXPECT_EQ(burst->ChildCount(), 20);
}

TEST_F(Widgets, ASecondStartDoublesOneEmitterAndRestartsTheOthers) {
    const auto adding = Build("<Guang3 name='a' starTemplate='Prefabs/Item/Star'/>")->Get<Guang3>();
    const auto halo = Build("<Guang5 name='b' starTemplate='Prefabs/Item/Star'/>")->Get<Guang5>();
    const auto rising = Build("<Guang6 name='c' starTemplate='Prefabs/Item/Star'/>")->Get<Guang6>();
    // Each start asks for 5 stars. The first emitter adds them up to 10, while the other two end
    // with 5 after two starts.
    for (int start = 0; start < 2; ++start) {
        adding->StartGenFpx(0.55f, 100, 5, 0.1f);
        halo->StartGenFpx(100, 5, 0.1f, 0.55f);
        rising->StartGenFpx(100, 5, 0.1f, 0.55f);
    }
    RunSeconds(2);
    EXPECT_EQ(Flying(adding->GetNode()), 10);
    EXPECT_EQ(Flying(halo->GetNode()), 5);
    EXPECT_EQ(Flying(rising->GetNode()), 5);
    for (const Ref<Node>& star : rising->GetNode()->Children()) EXPECT_GT(star->LocalPosition().y, 0);
}

TEST_F(Widgets, FrameLightsRunAlongTheEdgeAtTenWorldUnitsASecond) {
    Build("<Node name='n' size='1020 1020'><FrameRunner name='runner'/></Node>");
    RunSeconds(1.5f);
    const Vec2 leader = Visible("light0")->CanvasPosition();
    EXPECT_NEAR(leader.x, 500, 0.1f);
    // The light travels along y on this edge, so y gets a wide tolerance and x, which the edge
    // fixes, a narrow one.
    EXPECT_NEAR(leader.y, 0, 60);
    EXPECT_NEAR(Visible("light4")->CanvasPosition().y - leader.y, 400, 40);
    EXPECT_FLOAT_EQ(Visible("light4")->scale.x, 0.6f);
}

TEST_F(Widgets, APulseAndAGleamStartAfreshWhenShownAgain) {
    const Ref<Node> node = Build("<Node name='n' size='400 100'><ScaleTween/><Gleam name='gleam'/></Node>");
    const Ref<Node> streak = node->FindDescendant("streak");
    RunSeconds(0.5f);
    EXPECT_NEAR(node->scale.x, 1.5f, 0.02f);
    EXPECT_GT(streak->LocalPosition().x, 0);

    node->SetActive(false);
    node->SetActive(true);
    // No frame runs between the activation and these checks, so the reset has to happen in the
    // activation itself.
    EXPECT_EQ(node->scale.x, 1.25f);
    EXPECT_EQ(streak->LocalPosition().x, -300);
}

}  // namespace
