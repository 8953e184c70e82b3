/*
 * Checks that the scrolling list builds only the cells its window needs and uses them again. Each
 * cell carries its item's number, so a test can read from the cells which items are shown. Fill
 * builds the view once and gives it new data on later calls; ScrollTo moves the content and lets
 * frames run so the list can react.
 */
#include <numeric>

#include "engine/scene/Registration.h"
#include "screens/main/maps/BaseListView2.h"
#include "screens/main/maps/BaseListViewItem.h"
#include "tests/framework/StageTest.h"

class CountingListItem : public BaseListViewItem {
public:
    // Throws unless the item is an int, which is what Fill supplies.
    void SetData(const std::any& data) override { number = std::any_cast<int>(data); }
    void ResetStatus() override { ++resets; }

    int number = -1;
    static inline int resets = 0;
};
REGISTER_COMPONENT(CountingListItem, BaseListViewItem)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lines of 100 with gaps of 10, in a window of 250.
class ListView : public StageTest {
protected:
    void Fill(int count, int cellsInLine = 1) {
        if (!list) {
            const auto node = test::Build(R"(
                <ScrollView name="list" size="400 250" content="@content">
                  <MyListView2 cellTemplateRT="@cell"/>
                  <CountingListItem name="cell" size="90 100" active="false"/>
                  <Node name="content" anchor="top" size="400 0"/>
                </ScrollView>)");
            list = node->Get<MyListView2>();
            content = node->FindChild("content");
        }
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        list->lineCount = cellsInLine;
        list->SetItemData(numbers);
        test::RunFrames();
    }
    void ScrollTo(float y) const {
        content->anchoredPosition.y = y;
        test::RunFrames();
    }
    static std::vector<int> Numbers(const std::vector<Ref<Node>>& cells) {
        std::vector<int> numbers;
        for (const auto& cell : cells) {
            // Parked cells stay children of the content but are inactive, so they are passed over
            // here.
            if (cell->ActiveSelf()) numbers.push_back(cell->Get<CountingListItem>()->number);
        }
        return numbers;
    }

    Ref<MyListView2> list;
    Ref<Node> content;
};

TEST_F(ListView, ScrollingReusesTheCellsThatLeave) {
    Fill(30);
    EXPECT_EQ(content->Size().y, 10 + 30 * 100 + 29 * 10 + 10);
    EXPECT_THAT(Numbers(list->CurShowItem()), ElementsAre(0, 1, 2));

    ScrollTo(40);
    // CurShowItem gives only cells that newly came into view. From 40 to 290 the window still
    // shows the same three.
    EXPECT_THAT(list->CurShowItem(), IsEmpty());
    ScrollTo(110);
    // Item 0 ends at 110 and item 3 starts at 340, inside a window that now reaches 360.
    EXPECT_THAT(Numbers(list->CurShowItem()), ElementsAre(3));
    EXPECT_THAT(Numbers(content->Children()), ElementsAre(1, 2, 3));
    ScrollTo(0);
    EXPECT_THAT(Numbers(content->Children()), ElementsAre(0, 1, 2));
    EXPECT_EQ(content->ChildCount(), 3);
    // One reset for each reuse: item 0's cell became 3, then 3's became 0.
    EXPECT_EQ(CountingListItem::resets, 2);
}

TEST_F(ListView, TheCellsOfALineAreCentred) {
    Fill(4, 3);
    std::vector<Vec2> places;
    for (const auto& cell : content->Children()) places.push_back(cell->anchoredPosition);
    EXPECT_THAT(places, ElementsAre(Vec2{-100, -60}, Vec2{0, -60}, Vec2{100, -60}, Vec2{-100, -170}));
}

TEST_F(ListView, ANewListStartsAtTheTopAndLeavesNoParkedCellBehind) {
    Fill(30);
    // The window ends at 340, just where item 3 starts, so a fourth cell is made. At 120 item 0
    // has left and nothing new comes in, which leaves its cell parked.
    ScrollTo(90);
    ScrollTo(120);
    ASSERT_EQ(content->ChildCount(), 4);
    ASSERT_EQ(Numbers(content->Children()).size(), 3u);

    Fill(30);
    EXPECT_THAT(Numbers(content->Children()), ElementsAre(0, 1, 2));
    Fill(0);
    EXPECT_EQ(content->ChildCount(), 0);
    // Without lines only a margin of 10 is left.
    EXPECT_EQ(content->Size().y, 10);
}

TEST_F(ListView, CellsThatWereOnlyHiddenAreUsedAgain) {
    Fill(30);
    list->Clear(false);
    EXPECT_THAT(Numbers(content->Children()), IsEmpty());
    // Scrolling brings the hidden cells back, with no fourth one made.
    ScrollTo(110);
    EXPECT_THAT(Numbers(content->Children()), ElementsAre(1, 2, 3));
    EXPECT_EQ(content->ChildCount(), 3);
}

}  // namespace
