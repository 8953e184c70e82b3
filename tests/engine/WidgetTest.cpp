/*
 * Drives buttons, scroll views, layouts, text fields and dropdowns through simulated pointer and
 * key input, and checks what the player would see or trigger. Trees come from XML, and the helper
 * hooks all their buttons to one shared string of clicked names. A frame is run after building or
 * changing a layout, since positions are settled by the end of the frame. Canvas coordinates have
 * their origin in the middle, with y going up.
 */
#include "engine/input/Keyboard.h"
#include "engine/platform/Application.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Screen.h"
#include "tests/support/Test.h"

namespace {

// The names of the buttons that were clicked.
std::string clicks;

// Each listener is owned by its own button. The frame at the end lets stacks place their children
// before a test taps at fixed positions.
Ref<Node> BuildAndListen(std::string_view xml) {
    const auto root = test::Build(xml);
    for (const auto& button : root->FindAllInChildren<Button>()) {
        button->onClick.Add(button, [button] { clicks += button->GetNode()->name; });
    }
    test::RunFrames();
    return root;
}

// Ten rows of 100 in a window of 300 leave 700 to scroll. At the top, the window runs from y 150
// to -150 and shows row0 at 100, row1 at 0 and row2 at -100.
constexpr std::string_view kList = R"(<ScrollView name="list" size="400 300" content="@content">
    <Stack name="content" anchor="fill-top" pivot="0.5 1" fit="Height">
      <Repeat count="10"><Button name="row$i" size="400 100"/></Repeat>
    </Stack></ScrollView>)";

}  // namespace

TEST(Pointer, ATapGoesToTheTopmostThingThatTakesHits) {
    const auto root = BuildAndListen(R"(<Node name="root"><Button name="under" size="900 900"/>
        <Button name="over" size="100 100"><Image name="icon" size="50 50" takesHits="true"/></Button>
        <Image name="ghost" size="900 900"/>
        <Image name="cover" at="200 0" size="100 100" takesHits="true"/>
        <Button name="off" at="-200 0" size="100 100" interactable="false"/>
        <CanvasGroup name="passed" at="0 200" blocksHits="false"><Button name="x" size="100 100"/></CanvasGroup>
        <CanvasGroup name="frozen" at="0 -200" interactable="false"><Button name="y" size="100 100"/></CanvasGroup>
        <Canvas name="below" at="0 400" overrideSorting="true" sortingOrder="-1"><Button name="z" size="80 80"/></Canvas>
      </Node>)");
    // A hit on the icon goes up to its button, and the ghost takes none. The cover, the disabled
    // button and the frozen group take the tap without a click, while the group that does not
    // block lets it through to "under". The last canvas comes later in the tree but sorts below
    // the rest, so "under" covers it too.
    const std::pair<Vec2, const char*> cases[] = {{{0, 0}, "over"},   {{300, 300}, "under"}, {{200, 0}, ""},
                                                  {{-200, 0}, ""},    {{0, 200}, "under"},   {{0, -200}, ""},
                                                  {{0, 400}, "under"}};
    for (const auto& [point, clicked] : cases) {
        test::TapAt(point);
        // Taking the names out empties the string, so each case sees just its own click.
        EXPECT_EQ(std::exchange(clicks, ""), clicked) << point.x << ' ' << point.y;
    }
}

TEST(ScrollView, ADragBegunOnAButtonScrollsWithoutClickingAndStopsAtTheEdge) {
    const auto list = BuildAndListen(kList)->Get<ScrollView>();
    // Row3 lies there, but the window ends at -150.
    test::TapAt({0, -200});
    EXPECT_EQ(clicks, "") << "rows outside the window take no taps";

    test::DragBetween({0, -100}, {0, 100});
    EXPECT_EQ(clicks, "");
    // The content has followed the drag by its full 200, two rows, so row2 is now where row0 was.
    test::TapAt({0, 100});
    EXPECT_EQ(clicks, "row2");

    Pointer::Wheel({0, 0}, -50);
    // The vertical position is 1 at the top and 0 at the bottom. So large a turn of the wheel must
    // stop at 0 and not run past it.
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 0);
}

TEST(ScrollView, AFlingGoesOnAndOnlyRealChangesNotify) {
    const auto list = BuildAndListen(kList)->Get<ScrollView>();
    int notices = 0;
    list->onValueChanged.Add(list, [&](Vec2) { ++notices; });
    // The list is at the top already, so this sets the value it has and must not notify.
    list->SetVerticalPosition(1);
    test::RunFrames(3);
    EXPECT_EQ(notices, 0);
    list->SetVerticalPosition(0.5f);
    test::RunFrames(3);
    EXPECT_EQ(notices, 1);

    Pointer::Press({0, 0});
    Pointer::Move({0, 30});
    // The frame between move and release gives the drag a speed, which carries the content on
    // after the release.
    test::RunFrames();
    Pointer::Release({0, 30});
    const float released = list->content->anchoredPosition.y;
    test::RunSeconds(0.3f);
    // The list was set to the middle, so there are hundreds of units left to run before the edge
    // could stop it.
    EXPECT_GT(list->content->anchoredPosition.y, released + 50);
}

TEST(Pointer, ADragSurvivesAMoveToAnotherParentAndGivesNoClick) {
    struct Piece : Button, DragHandler {
        // Changes the parent in the midst of the drag. The pointer has to keep hold of this
        // component, not of its place in the tree.
        void OnBeginDrag(const PointerEvent&) override { GetNode()->SetParent(hand); }
        void OnDrag(const PointerEvent& event) override { GetNode()->SetCanvasPosition(event.position); }
        void OnEndDrag(const PointerEvent&) override { ++drops; }
        Ref<Node> hand;
        int drops = 0;
    };
    const auto root = test::Build(R"(<Node name="root"><Node name="piece" size="100"/><Node name="hand"/></Node>)");
    const auto piece = root->Child(0)->Add<Piece>();
    // Taken before the drag, which moves the piece out of the root and shifts the index of the
    // hand.
    piece->hand = root->Child(1);
    piece->onClick.Add(piece, [] { ADD_FAILURE() << "clicked"; });

    Pointer::Press({0, 0});
    Pointer::Move({100, 0});
    test::RunFrames();
    // The release is at a point that no move has reported, so the piece must still be sent there
    // before the drag ends.
    Pointer::Release({300, 200});
    EXPECT_EQ(piece->GetNode()->Parent(), piece->hand);
    EXPECT_EQ(piece->GetNode()->CanvasPosition(), (Vec2{300, 200}));
    EXPECT_EQ(piece->drops, 1);
}

TEST(Layout, AGridFollowsItsActiveChildrenByTheEndOfTheFrame) {
    const auto grid = test::Build(R"(<Grid name="grid" size="320 0" pivot="0 1" cell="100 50" spacing="10" fit="Height">
        <Repeat count="4"><Node name="cell"/></Repeat></Grid>)");
    test::RunFrames();
    // Three cells of 100 with two gaps of 10 fill the width of 320. The fourth starts a second
    // row: the height is 50 + 10 + 50, and its middle lies at y = -(60 + 25).
    EXPECT_EQ(grid->Size().y, 110);
    EXPECT_EQ(grid->Child(3)->LocalPosition(), (Vec2{50, -85}));

    grid->Child(0)->SetActive(false);
    test::RunFrames();
    EXPECT_EQ(grid->Size().y, 50);
    // Inactive children take no cell, so the last child moves up to the third column, with its
    // middle at 220 + 50.
    EXPECT_EQ(grid->Child(3)->LocalPosition(), (Vec2{270, -25}));
}

TEST(InputField, TypingReplacesTheSelectionAndKeepsKeysFromTheGame) {
    Application::SetDeveloperMode(true);
    const auto field = test::Build(R"(<InputField name="field" size="300 100" text="old" label="@label">
        <Label name="label"/></InputField>)")
                           ->Get<InputField>();
    std::string ended;
    field->onEndEdit.Add(field, [&](const std::string& text) { ended = text; });

    test::Tap("field");
    // The tap has selected "old", so the first letter replaces it. Left then steps over the c, and
    // Backspace removes the whole character before it, though that is several bytes in UTF-8.
    Keyboard::Type("a火c");
    test::PressKey("Left");
    test::PressKey("Backspace");
    Keyboard::Press("P");
    EXPECT_FALSE(Keyboard::DeveloperKeyPressed("P"));
    // A tap elsewhere ends the edit, reports the text and gives the keys back to the game.
    test::TapAt({0, 900});
    EXPECT_EQ(ended, "ac");
    Keyboard::Press("P");
    EXPECT_TRUE(Keyboard::DeveloperKeyPressed("P"));
}

TEST(Dropdown, OpensAListOverEverythingAndReportsTheChoice) {
    // The cover takes hits from 5 below the dropdown downwards and comes later in the tree, so a
    // list opened there must be raised above it. The list and the row are inactive because they
    // serve as templates.
    const auto root = test::Build(R"(<Node name="root">
        <Dropdown name="choice" size="300 100" options="a b c" caption="@caption" listTemplate="@list" rowTemplate="@row">
          <Label name="caption"/></Dropdown>
        <Image name="cover" at="0 -300" size="900 490" takesHits="true"/>
        <ScrollView name="list" active="false" size="0 150" content="@content">
          <Stack name="content" anchor="fill-top" pivot="0.5 1" fit="Height"/></ScrollView>
        <Button name="row" active="false" size="300 100"><Label name="label"/></Button></Node>)");
    int chosen = -1;
    root->FindInChildren<Dropdown>()->onValueChanged.Add(root, [&](int value) { chosen = value; });

    test::Tap("choice");
    test::Tap("option2");
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(test::TextOf("choice"), "c");
    EXPECT_FALSE(test::FindVisible("option0"));
}

TEST(Screenful, APageOffTheCanvasShowsNothingUntilItsEdgeIsBack) {
    const Ref<Node> page = test::Build(R"(<Screenful name="page" size="1080 2340" at="1080 0">
                                            <Button name="overhang" size="200 200" at="-700 0"/>
                                          </Screenful>)");
    test::RunFrames();
    EXPECT_FALSE(test::FindVisible("overhang"));
    // The page is as wide as the canvas and begins exactly at its right edge, x = 540. The button
    // hangs over to x = 380, inside the canvas, yet shows only when the page itself is in by one
    // unit.
    page->anchoredPosition.x -= 1;
    EXPECT_TRUE(test::FindVisible("overhang"));
}
