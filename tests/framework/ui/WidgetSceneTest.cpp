/*
 * Plays through a whole scene with toggles, a selection bar and a table of 1000 numbers, using
 * taps and a drag as a user would. The data is set and given a second to settle before any input,
 * and the results are read three seconds after the drag, when the movement has come to rest.
 */
#include <cstdlib>
#include <numeric>

#include "engine/graphics/Screenshot.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/SelectionBar.h"
#include "framework/ui/TableView.h"
#include "tests/support/Screen.h"
#include "tests/support/Test.h"

// Finds its label anew on each call, so it needs a Label somewhere below its node and an int as
// the item.
class LabelCell : public TableViewCell {
    void SetData(const std::any& item) override {
        GetNode()->FindInChildren<Label>()->text = std::to_string(std::any_cast<int>(item));
    }
};
REGISTER_COMPONENT(LabelCell, TableViewCell)

namespace {

// Set BRASKLET_SHOTS to a folder to see the result.
TEST(WidgetScene, TogglesATableAndABarAnswerToThePointer) {
    test::LoadScene("Widgets");
    const auto bar = test::Visible("bar")->Get<SelectionBarComponent>();
    bar->Init();
    bar->SetSelect(0);
    std::vector<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 1);
    test::Visible("table")->Get<TableView>()->SetData(numbers);
    test::RunSeconds(1);

    // Weapons is tapped twice and ends as normal, while Armour, tapped once, ends as chosen.
    for (const char* target : {"Weapons", "Armour", "Weapons", "bar/shop"}) test::Tap(target);
    test::DragBetween({0, -600}, {0, 600});
    test::RunSeconds(3);
    if (const char* folder = std::getenv("BRASKLET_SHOTS")) SaveScreenshot(std::string(folder) + "/widgets.png", 450);

    EXPECT_TRUE(test::FindVisible("Weapons/normal"));
    EXPECT_TRUE(test::FindVisible("Armour/chosen"));
    EXPECT_NEAR(test::Visible("Cursor")->CanvasBounds().min.x, test::Visible("shop")->CanvasBounds().min.x, 0.01);

    // Four columns of at most nine rows, whose numbers run on from a later row than the first.
    const Ref<Node> content = test::Visible("content");
    EXPECT_LE(content->ChildCount(), 36);
    const auto cells = test::AllVisible("content/cell");
    ASSERT_GE(cells.size(), 28u);
    const int first = std::stoi(test::TextOf(*cells.front()));
    // The numbers start at 1 with four to a row, so 16 ends the fourth row and a larger first
    // number means that at least four rows have gone.
    EXPECT_GT(first, 16);
    for (int i = 0; i < std::ssize(cells); ++i) EXPECT_EQ(test::TextOf(*cells[i]), std::to_string(first + i));
}

}  // namespace
