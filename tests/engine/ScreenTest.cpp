#include <fmt/core.h>

#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "tests/support/Screen.h"
#include "tests/support/Test.h"

namespace {

// Shows its cover while the pointer is down, as a dialog does that comes up under a finger.
struct CoverWhilePressed : Component {
    void OnFrame() override {
        if (Pointer::IsDown()) cover->SetActive(true);
    }
    Ref<Node> cover;
};

}  // namespace

TEST(Screen, ATapThatSomethingCoversBeforeTheReleaseIsLostAndSaysSo) {
    const auto root = test::Build(R"(<Node name="root"><Button name="button" size="200 200"/>
        <Image name="cover" size="900 900" takesHits="true" active="false"/></Node>)");
    int clicks = 0;
    root->FindInChildren<Button>()->onClick.Add(root, [&] { ++clicks; });
    test::RunFrames();
    EXPECT_TRUE(test::Tap("button"));
    EXPECT_EQ(clicks, 1);

    root->Add<CoverWhilePressed>()->cover = root->FindChild("cover");
    EXPECT_FALSE(test::Tap("button"));
    EXPECT_EQ(clicks, 1);
}

// A script is written from what DescribeScreen prints, so a bare name must mean the node that it prints bare.
TEST(Screen, ABareNameIsTheLastOfItsNamesakesAndTheDescriptionPrintsThatOneBare) {
    test::Build(R"(<Node name="list">
        <Node name="row" at="0 300" size="400 100"><Button name="startBtn" size="100 100"/></Node>
        <Node name="row" active="false"><Button name="startBtn" size="100 100"/></Node>
        <Node name="row" at="0 0" size="400 100"><Button name="startBtn" size="100 100"/></Node>
        <Node name="row" at="0 -300" size="400 100"><Button name="startBtn" active="false" size="100 100"/></Node>
        <Node name="panel"><Button name="closeBtn" at="0 600" size="100 100"/></Node>
        <Node name="dialog"><Button name="closeBtn" at="0 800" size="100 100"/></Node></Node>)");
    test::RunFrames();
    const std::string screen = test::DescribeScreen();
    struct Case {
        const char* name;
        const char* printed;
        Vec2 at;
    };
    const Case cases[] = {
        {"row", "Canvas/list/row", {0, -300}},
        {"list/row", "Canvas/list/row", {0, -300}},
        {"row[2]", "Canvas/list/row", {0, -300}},
        {"row[0]/startBtn", "Canvas/list/row[0]/startBtn", {0, 300}},
        {"row[1]/startBtn", "Canvas/list/row[1]/startBtn", {0, 0}},
        // Of matches that are no namesakes, the one drawn last.
        {"closeBtn", "Canvas/list/dialog/closeBtn", {0, 800}},
    };
    for (const auto& [name, printed, at] : cases) {
        const Ref<Node> found = test::FindVisible(name);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->CanvasPosition(), at) << name;
        EXPECT_EQ(test::PathOf(*found), printed) << name;
        EXPECT_NE(screen.find(fmt::format("{} at {:.0f} {:.0f} ", printed, at.x, at.y)), std::string::npos) << printed;
    }
    // The last row has no start button to show, so neither the description nor a bare name gives one.
    EXPECT_EQ(screen.find("row/startBtn"), std::string::npos);
    EXPECT_FALSE(test::FindVisible("row/startBtn"));
    EXPECT_EQ(test::AllVisible("row/startBtn").size(), 2u);
}
