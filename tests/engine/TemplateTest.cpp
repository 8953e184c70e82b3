/*
 * Builds node trees from XML and checks what comes out: attributes filled in, references bound and
 * mistakes reported. A small component with a reference, a list of nodes and a list of numbers
 * serves as the target for binding. Further tests copy a tree that is already live and move a node
 * between parents, where references and the place on screen have to survive.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "tests/support/Test.h"

class Wiring : public Component {
public:
    // A single reference must be given in the XML, or the build fails with "unbound". A list may
    // be declared empty with "none".
    Ref<Label> caption;
    std::vector<Ref<Node>> cells;
    std::vector<int> numbers;
};
REGISTER_COMPONENT(Wiring, Component, caption, cells, numbers)

TEST(Template, StylesNestedTemplatesAndRepeatsAreWorkedIn) {
    test::WriteContent("Resources/Card.xml", R"(<Node name="Card" size="100 50" word="plain">
        <Label name="text" text="$word!" fontSize="20"/></Node>)");
    const auto root = test::Build(R"(<Box name="root" size="400 200" title="Hello">
        <Style name="Box" tag="Node" size="1 1" title=""><Label name="title" text="$title" fontSize="50"/></Style>
        <Label name="title" fontSize="60"/>
        <Node name="row" inset="10 20 30 40">
          <Repeat values="a b"><Include name="card$n" template="Card" word="$value" at="${i}0 0"/></Repeat>
        </Node>
        <Wiring caption="@card2/text" cells="@row/*" numbers="3 4"/></Box>)");

    const auto title = root->FindChild("title")->Get<Label>();
    // The style's label and the one written in the box share the name "title" and become one node,
    // which with the row makes two. Its text comes from the style, its font size from the box.
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(title->text, "Hello");
    EXPECT_EQ(title->fontSize, 60);
    // The insets go left, top, right, bottom. In a box of 400 x 200 around the origin that gives x
    // from -200 + 10 to 200 - 30 and y from -100 + 40 to 100 - 20.
    EXPECT_EQ(root->FindChild("row")->CanvasBounds(), (Rect{{-190, -60}, {170, 80}}));

    const auto wiring = root->Get<Wiring>();
    // In a repeat, $n counts from 1 and $i from 0, so card2 is made from the second value, "b",
    // which replaces the card's default word "plain".
    EXPECT_EQ(wiring->caption->text, "b!");
    ASSERT_EQ(wiring->cells.size(), 2u);
    // Here $i is 1, and "${i}0 0" reads as "10 0". The braces keep the digit that follows out of
    // the name.
    EXPECT_EQ(wiring->cells[1]->anchoredPosition, (Vec2{10, 0}));
    EXPECT_EQ(wiring->numbers, (std::vector{3, 4}));
}

TEST(Template, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    const auto canvas = test::Build(R"(<Node name="only"/>)")->Parent();
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Label name="a" txet="x"/>)", "Label has no member txet"},
        {R"(<Lable name="a"/>)", "no component Lable"},
        {R"(<Wiring cells="none"/>)", "member caption unbound"},
        {R"(<Wiring cells="none" caption="@nobody"/>)", "is not a node of this template"},
        {R"(<Wiring cells="none" caption="@."/>)", "is not a node with a Label"},
        {R"(<Node name="a" size="1 x"/>)", "size"},
        {R"(<Image name="a" sprite="no/such"/>)", "is not a sprite"},
        {R"(<Node name="a" style="unheard-of"/>)", "no style unheard-of"},
        {R"(<Style name="loop" style="loop"/><Node name="a" style="loop"/>)", "contains itself"},
        {R"(<Node name=a/>)", "attribute"},
    };
    for (const auto& [line, complaint] : cases) {
        const auto build = [xml = std::string("<Node name=\"root\">\n") + line + "\n</Node>"] { test::Build(xml); };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(
                               testing::AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(complaint))));
    }
    // Only the node built at the start is left, so a build that throws must take its half-made
    // root off the canvas.
    EXPECT_EQ(canvas->ChildCount(), 1);
}

TEST(Template, ACopyOfALiveTreePointsAtItsOwnNodesAndStillAtOutsiders) {
    const auto root = test::Build(R"(<Node name="root"><Node name="outside"/>
        <Wiring name="original" active="false" caption="@text" cells="@outside"><Label name="text"/></Wiring></Node>)");
    const auto original = root->FindChild("original");
    // Changed after the build, to show that the copy is taken from the live tree and not from its
    // XML.
    original->Get<Wiring>()->caption->text = "changed";

    const auto copy = Template(original).Instantiate<Wiring>(root);
    // A reference to a node inside the copied tree moves to the matching node of the copy. One
    // that leads out of it, as the cells do, keeps its target.
    EXPECT_TRUE(copy->caption->GetNode()->Parent() == copy->GetNode());
    EXPECT_EQ(copy->caption->text, "changed");
    EXPECT_TRUE(copy->cells.at(0) == root->FindChild("outside"));
}

TEST(Node, MovingToAnotherParentCanKeepThePlaceOnScreen) {
    const auto root = test::Build(R"(<Node name="root"><Node name="a" at="100 50" size="10 10"/>
        <Node name="far" at="-200 0" scale="2" size="50 50" pivot="0 1"/></Node>)");
    const auto moved = root->FindChild("a");
    const Rect before = moved->CanvasBounds();
    // The new parent doubles whatever is under it and has its origin elsewhere, so the node's
    // local values must change for its bounds to stay equal.
    moved->SetParent(root->FindChild("far"), Node::Keep::World);
    EXPECT_EQ(moved->CanvasBounds(), before);
    EXPECT_EQ(moved->Position(), (Vec2{1, 0.5f}));
}
