/*
 * Checks that the guide's pointer sits on its target, hands taps to the callback, and goes away
 * when the guide is switched off and on.
 */
#include "screens/hero/guide/HelpCtrl.h"

#include "tests/framework/StageTest.h"
#include "tests/support/Frames.h"
#include "tests/support/Screen.h"

namespace {

using Help = StageTest;

TEST_F(Help, ThePointerGoesOntoItsTargetAndPassesItsTapOn) {
    const auto canvas = test::Build(R"(
        <Canvas name="canvas" anchor="fill">
          <Node name="page" at="100 200"><Node name="first" at="10 20"/><Node name="second" at="-300 0"/></Node>
          <HelpCtrl name="help" anchor="fill" clickMaskBtn="@pointer" maskImage="@light">
            <Node name="light"/>
            <Button name="pointer" size="100 100" active="false"><Image takesHits="true"/></Button>
          </HelpCtrl>
        </Canvas>)");
    const auto help = canvas->FindChild("help")->Get<HelpCtrl>();
    int taps = 0;
    help->SetClickBtn({help, [&] { ++taps; }});

    help->SetTarget(test::Visible("first"), false);
    // The page at 100 200 plus the node at 10 20.
    test::TapAt({110, 220});
    EXPECT_EQ(taps, 1);

    help->SetTarget(test::Visible("second"), true);
    // With true the light travels: it is still at the first target after 0.1 seconds and at the
    // second by 0.3.
    test::RunSeconds(0.1f);
    EXPECT_EQ(help->maskImage->CanvasPosition(), (Vec2{110, 220}));
    test::RunSeconds(0.2f);
    EXPECT_EQ(help->maskImage->CanvasPosition(), (Vec2{-200, 200}));

    help->GetNode()->SetActive(false);
    help->GetNode()->SetActive(true);
    // A guide switched on again shows no pointer until it gets a new target.
    EXPECT_FALSE(test::FindVisible("pointer"));
}

}  // namespace
