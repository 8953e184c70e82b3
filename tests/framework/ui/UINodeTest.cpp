/*
 * Exercises the wrapper objects that are bound to scene nodes: their life cycle, the widgets they
 * find below their node, the pooling of container items, and the selection bar. Bound builds a
 * scene from XML and binds a fresh wrapper to its root, from which the tests get wrappers for
 * descendants by path. The selection bar exists as a bound node and as a component, with items in
 * place or recycled, and all four variants must pass the same layout check.
 */
#include "framework/ui/SelectionBar.h"
#include "framework/ui/UIWidgets.h"
#include "tests/framework/StageTest.h"
#include "tests/support/Screen.h"

namespace {

using testing::ElementsAre;

// Writes down its callbacks in order, so that one string shows both which came and how often.
struct Probe : UINode {
    void Init(const std::any&) override { steps += "init "; }
    void OnShow() override { steps += "show "; }
    void OnHide() override { steps += "hide "; }

    std::string steps;
};

template <class T = UINode>
ObjectPtr<T> Bound(std::string_view xml) {
    const auto node = BaseObject::Make<T>();
    node->Bind(test::Build(xml));
    return node;
}

using UINodeTest = StageTest;

TEST_F(UINodeTest, BindsADescendantOnceAndEndsWithIt) {
    const auto root = Bound(R"(<Node name="root"><Node name="a"><Node name="b"/></Node>
                               <Node name="hidden" active="false"/></Node>)");
    const auto probe = root->Get<Probe>("a/b");
    EXPECT_TRUE(root->Get("a/b") == probe);
    EXPECT_FALSE(root->Get("a/c"));
    EXPECT_THAT([&] { root->Get<UIButton>("a/b"); },
                testing::ThrowsMessage<QuillonFrameworkException>("对同一UI节点Get绑定不同类型"));
    // The second false in a row must not add another "hide", hence three entries after "init" for
    // four calls.
    for (const bool active : {true, false, false, true}) probe->SetActive(active);
    EXPECT_EQ(probe->steps, "init show hide show ");

    const auto neverShown = root->Get<Probe>("hidden");
    // Closing the root ends the wrappers got from it. The pointers then test false, yet the steps
    // can still be read, and they show that a node that was never shown gets no "hide".
    root->Close();
    test::RunFrames();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(neverShown);
    EXPECT_EQ(neverShown->steps, "init ");
}

TEST_F(UINodeTest, WrappersPickUpTheirWidgets) {
    const auto root = Bound(R"(
        <Node name="root">
          <Button name="buy" size="200 100"><Label name="Text" text="Buy"/></Button>
          <ScrollView name="list" at="0 600" size="300 300" content="@Content"><Node name="Content"/></ScrollView>
        </Node>)");
    const auto button = root->Get<UIImageButton>("buy");
    EXPECT_EQ(button->srcText->text, "Buy");
    // The button has a child named Text but none for an icon, so this reference stays empty
    // instead of failing.
    EXPECT_FALSE(button->srcIcon);
    button->AddListener({root.Get(), [this] { trace.emplace_back("tap"); }});
    test::Tap("buy");
    EXPECT_THAT(trace, ElementsAre("tap"));

    const auto list = root->Get<UIScrollRect>("list");
    list->Add(button);
    // Clear ends the wrapper but not its node: Add had moved the node under the content, where it
    // is still found.
    list->Clear();
    test::RunFrames();
    EXPECT_FALSE(button);
    EXPECT_TRUE(list->content->FindChild("buy"));
}

TEST_F(UINodeTest, AContainerReusesTheItemReleasedLastAndPoolsEachOnce) {
    const auto container = Bound<UIContainer>(R"(<Node name="list"><Node name="Template"/></Node>)");
    const auto nodeAt = [&](int index) { return container->GetItemByIndex<UINode>(index)->transform; };
    container->CreatSizeTemplate<Probe>(3);
    // The nodes are remembered by identity, because the items share the template's name and could
    // not be told apart by it.
    const Ref<Node> first[] = {nodeAt(0), nodeAt(1), nodeAt(2)};
    EXPECT_EQ(test::AllVisible("list/Template").size(), 3u);
    EXPECT_FALSE(container->GetItemByIndex<UIButton>(0));

    // Resizing releases the items in order and takes back the last released first: 0, 1, 2 go in,
    // then 2 and 1 come out, and 0 stays in the pool under the hidden root.
    container->CreatSizeTemplate<Probe>(2);
    EXPECT_EQ(nodeAt(0), first[2]);
    EXPECT_EQ(nodeAt(1), first[1]);
    EXPECT_EQ(first[0]->Parent()->name, "HideRootObj");

    const auto item = container->GetItemByIndex<Probe>(0);
    container->Release(item);
    // The second release must change nothing. If the node were pooled twice, the two additions
    // below would both get first[2] instead of first[2] and then first[0].
    container->Release(item);
    EXPECT_EQ(container->Count(), 1);
    EXPECT_EQ(container->AddOneTemplate<Probe>()->transform, first[2]);
    EXPECT_EQ(container->AddOneTemplate<Probe>()->transform, first[0]);
    // One item was left and two were added, so 3 is the first index past the end.
    EXPECT_THROW(container->ReleaseByIndex(3), std::out_of_range);
}

class SelectionBarTest : public StageTest {
protected:
    // With asComponent the item carries its own component, whose attributes point at the icon and
    // at the button itself; otherwise it is a plain button.
    static std::string Item(const std::string& name, bool asComponent) {
        return "<Button name='" + name + "' size='100 80'><Image name='Icon' size='40 40'/>" +
               (asComponent ? "<SelectionBarTemplateComponent iconRect='@Icon' btn_change='@.'/>" : "") + "</Button>";
    }
    static std::string Bar(const std::string& items) {
        return "<Node name='bar'><Node name='Cursor'/><Node name='Btns' size='400 80'>" + items + "</Node></Node>";
    }
    static std::string ThreeItems(bool asComponents) {
        return Item("Template", asComponents) + Item("Template (1)", asComponents) + Item("Template (2)", asComponents);
    }

    // Selects the first of the bar's three items, taps the second, and checks where everything comes to rest.
    void ExpectTapSelectsTheMiddle(ISelectionBar& bar) {
        bar.baseSize = {100, 80};
        bar.spacing = 10;
        bar.SetNeedCursor(true);
        bar.SetSelect(0);
        test::RunSeconds(0.6f);
        // Subscribed after the first selection has settled, so the trace holds the tap alone.
        bar.selectEvent.Add(Owner::Forever(), [this](int index) { trace.push_back(std::to_string(index)); });
        // With the first item selected and 120 wide, the items cover -200 to -80, -70 to 30 and 40
        // to 140, so -20 hits the second.
        test::TapAt({-20, 0});
        test::RunSeconds(0.6f);
        EXPECT_THAT(trace, ElementsAre("1"));

        // x, width, and the icon's height and scale.
        std::vector<float> layout;
        for (const auto& icon : test::AllVisible("Icon")) {
            const auto item = icon->Parent();
            layout.insert(layout.end(),
                          {item->LocalPosition().x, item->Size().x, icon->LocalPosition().y, icon->scale.x});
        }
        // Positions are centres, laid out from the left edge of the 400-wide parent at -200: -200
        // + 50 = -150, then -100 + 10 + 60 = -30, then 30 + 10 + 50 = 90. The cursor's left edge
        // is that of the selected item, -30 - 60 = -90.
        const std::vector<float> expected{-150, 100, 0, 1, -30, 120, 10, 1.2f, 90, 100, 0, 1};
        EXPECT_THAT(layout, testing::Pointwise(testing::FloatNear(0.01f), expected));
        EXPECT_NEAR(test::Visible("Cursor")->CanvasBounds().min.x, -90, 0.01);
        EXPECT_THROW(bar.SetSelect(3), std::out_of_range);
    }
};

TEST_F(SelectionBarTest, AsANodeWithItsItemsInPlace) {
    const auto bar = Bound<SelectionBar>(Bar(ThreeItems(false)));
    // A bar whose items are in place cannot be resized.
    EXPECT_ANY_THROW(bar->EnsureSize(2));
    ExpectTapSelectsTheMiddle(*bar);
}

TEST_F(SelectionBarTest, AsANodeWithRecycledItems) {
    const auto bar = Bound<SelectionBar>(Bar(Item("Template", false)));
    bar->EnsureSize(5);
    bar->SetSelect(4);
    test::RunSeconds(0.2f);
    // Shrinks the bar while the selected index 4 lies beyond the new size; nothing of that
    // selection may remain in the final layout.
    bar->EnsureSize(3);
    ExpectTapSelectsTheMiddle(*bar);
}

TEST_F(SelectionBarTest, AsAComponentWithItsItemsInPlace) {
    const auto bar = test::Build(Bar(ThreeItems(true)))->Add<SelectionBarComponent>();
    bar->Init();
    ExpectTapSelectsTheMiddle(*bar);
}

TEST_F(SelectionBarTest, AsAComponentWithRecycledItems) {
    const auto bar = test::Build(Bar("<UIContainerComponent/>" + Item("Template", true)))->Add<SelectionBarComponent>();
    // Set before Init, as the items are to come from the container.
    bar->UseContainer = true;
    bar->Init();
    bar->EnsureSize(2);
    bar->SetSelect(1);
    test::RunSeconds(0.2f);
    // Grows the bar with index 1 selected, the very item that the check later taps after selecting
    // 0, so the tap must still count as a new selection.
    bar->EnsureSize(3);
    ExpectTapSelectsTheMiddle(*bar);
}

}  // namespace
