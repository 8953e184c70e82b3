/*
 * Checks that a TableView makes cells for the rows in view and reuses them as its content scrolls.
 * Fill hands over the numbers from 0 and runs frames; ShownAt then moves the content and reads the
 * numbers of the running cells. The expected values follow from a view 500 high and cells of 100
 * with a gap of 10 before, between and after them.
 */
#include "framework/ui/TableView.h"

#include <numeric>

#include "engine/scene/Registration.h"
#include "framework/core/QuillonFrameworkException.h"
#include "tests/framework/StageTest.h"
#include "tests/support/Screen.h"

class NumberCell : public TableViewCell {
public:
    void SetData(const std::any& item) override {
        number = std::any_cast<int>(item);
        ++updates;
    }

    int number = -1;
    // Shared by all cells and kept from one test to the next, so it is set to 0 just before
    // counting.
    static inline int updates = 0;
};
REGISTER_COMPONENT(NumberCell, TableViewCell)

namespace {

using testing::ElementsAre;

class TableViewTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        const auto node = test::Build(R"(
            <ScrollView name="list" size="400 500" content="@content">
              <TableView cellTemplate="@cell"/>
              <NumberCell name="cell" size="90 100" active="false"/>
              <Node name="content" size="400 0"/>
            </ScrollView>)");
        table = node->Get<TableView>();
        content = node->FindChild("content");
    }
    void Fill(int count) const {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        table->SetData(numbers);
        test::RunFrames();
    }
    // In drawing order.
    std::vector<int> ShownAt(float scrolled) const {
        content->anchoredPosition.y = scrolled;
        test::RunFrames();
        std::vector<int> numbers;
        for (const auto& cell : content->FindAllInChildren<NumberCell>()) {
            if (cell->Running()) numbers.push_back(cell->number);
        }
        return numbers;
    }

    Ref<TableView> table;
    Ref<Node> content;
};

TEST_F(TableViewTest, KeepsCellsOnlyForTheRowsInSight) {
    Fill(20);
    // 10 + 20 * 110 = 2210, with row i covering 10 + 110 * i to 110 + 110 * i. Scrolled to 120,
    // row 0 has ended at 110 and row 5, from 560, has come in; at 100 both are in sight, which
    // takes six cells.
    EXPECT_EQ(content->Size().y, 2210);
    EXPECT_THAT(ShownAt(0), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(ShownAt(120), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(content->ChildCount(), 5);
    EXPECT_THAT(ShownAt(100), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(ShownAt(1710), ElementsAre(15, 16, 17, 18, 19));

    NumberCell::updates = 0;
    table->Refresh();
    EXPECT_EQ(NumberCell::updates, 5);
}

TEST_F(TableViewTest, CentresItsRows) {
    table->lineCount = 3;
    Fill(7);
    EXPECT_EQ(content->Child(2)->anchoredPosition, (Vec2{100, -60}));
    // The seventh item starts the third row, centred at 10 + 2 * 110 + 50 = 280 down. It keeps to
    // the left column instead of the middle.
    EXPECT_EQ(content->Child(6)->anchoredPosition, (Vec2{-100, -280}));
    Fill(0);
    EXPECT_EQ(content->ChildCount(), 0);
    EXPECT_EQ(content->Size().y, 10);
    table->lineCount = 0;
    EXPECT_THROW(Fill(1), QuillonFrameworkException);
}

TEST_F(TableViewTest, NewDataAbandonsNoCells) {
    for (int round = 0; round < 5; ++round) {
        Fill(20);
        ShownAt(100);
        ShownAt(0);
    }
    // Six cells were needed at 100, and the spare one stays a child while five are shown at 0.
    EXPECT_EQ(content->ChildCount(), 6);
}

TEST_F(TableViewTest, ACellCanLockTheScrolling) {
    Fill(20);
    const auto cell = content->FindInChildren<NumberCell>();
    cell->SetListViewStatus(false);
    test::DragBetween({0, -200}, {0, 200});
    EXPECT_EQ(content->anchoredPosition.y, 0);
    cell->SetListViewStatus(true);
    test::DragBetween({0, -200}, {0, 200});
    EXPECT_GT(content->anchoredPosition.y, 300);
}

}  // namespace
