/*
 * Exercises the utility functions for files, JSON, paths, random draws, text, numbers, dates,
 * hexagonal cells and filters, and then the grid layout and the vibrator. Most tests are a list of
 * inputs with exact results, chosen at the edges: empty text, too large a count, a repeated or
 * missing item. Random draws are checked by frequency or by replaying a saved state, and those
 * that touch the screen build a small node tree first.
 */
#include "framework/services/utility/Utility.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/data/Files.h"
#include "framework/core/Log.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/services/TransformGrid.h"
#include "framework/services/Visrator.h"
#include "framework/services/utility/Date.h"
#include "framework/services/utility/Decimal.h"
#include "framework/services/utility/Exception.h"
#include "framework/services/utility/File.h"
#include "framework/services/utility/GroupFilter.h"
#include "framework/services/utility/HexCoordinate.h"
#include "framework/services/utility/Parse.h"
#include "framework/services/utility/Path.h"
#include "framework/services/utility/Random.h"
#include "framework/services/utility/Serialization.h"
#include "framework/services/utility/UiLayout.h"
#include "tests/support/Screen.h"
#include "tests/support/Test.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace Corvane::Utility {
namespace {

using Texts = std::vector<std::string>;

struct Bag {
    // Starts with one element so that a reader which appended to the vector, instead of replacing
    // it, would show a stray 0.
    std::vector<int> slots{0};
};
// Describes the member to Boost.Describe, which lets generic code list the fields of Bag.
BOOST_DESCRIBE_STRUCT(Bag, (), (slots))

class Utility : public testing::Test {
protected:
    Utility() { Log::SetLogHelper(std::make_shared<DefaultLogHelper>()); }
};

TEST_F(Utility, TextFilesCarryAByteOrderMarkAndAFolderCanBeEmptied) {
    const std::string folder = test::TempFolder() + "/files";
    Files::CreateFolder(folder + "/inner");
    File::WriteFileAllText(folder + "/inner/a", "");
    File::WriteFileAllText(folder + "/b", "勇\r\n");
    // Even an empty text writes the three-byte mark. Reading as text takes it off again and leaves
    // the line ending as it was.
    EXPECT_EQ(File::ReadFileAllBytes(folder + "/inner/a"), "\xEF\xBB\xBF");
    EXPECT_EQ(File::ReadFileAllText(folder + "/b"), "勇\r\n");

    // Removes what is inside, subfolders included, but keeps the folder. A folder that does not
    // exist is accepted.
    File::DeleteFromDirectory(folder);
    File::DeleteFromDirectory(folder + "/absent");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // A missing file reads as empty text but throws when read as bytes. Writing does not create
    // the missing inner folder.
    EXPECT_EQ(File::ReadFileAllText(folder + "/b"), "");
    EXPECT_THROW(File::ReadFileAllBytes(folder + "/b"), QuillonFrameworkException);
    EXPECT_THROW(File::WriteFileAllText(folder + "/inner/a", "x"), std::system_error);
}

TEST_F(Utility, ObjectsReadAsNestedMapsAndRecordsSurviveTheByteForm) {
    // Objects become nested maps, while an array is kept as its JSON text. Null is a value of its
    // own, so the key c is still present.
    const NestedMap map = Serialization::DeserializeToDictionary(R"({"a":{"n":1},"b":[{"n":2}],"c":null,"d":0.1})");
    EXPECT_EQ(*map.at("a").As<NestedMap>()->at("n").As<std::int64_t>(), 1);
    EXPECT_EQ(map.at("b").As<JsonArray>()->text, R"([{"n":2}])");
    EXPECT_TRUE(map.at("c").As<std::monostate>());
    EXPECT_EQ(*map.at("d").As<double>(), 0.1);
    for (const char* text : {"", "null", "[]", "1"})
        EXPECT_THROW(Serialization::DeserializeToDictionary(text), Json::Error);

    EXPECT_THAT(Serialization::Deserialize_Binary<Bag>(Serialization::Serialize_Binary(Bag{{4, 5}})).slots,
                ElementsAre(4, 5));
}

TEST_F(Utility, PathsAreMadeOfUnits) {
    EXPECT_EQ(Path::Combine("/Assets/", "/Config\\x.csv"), "Assets/Config/x.csv");
    EXPECT_EQ(Path::Last("a/b/"), "b");
    EXPECT_EQ(Path::Last("//"), "");
    // The path has the units a, b and c, whichever slashes part them. Going back 2 leaves a, going
    // back 4 leaves nothing, and a negative count removes none.
    for (const auto& [count, path] : {std::pair{-1, "a/b/c"}, {2, "a"}, {4, ""}})
        EXPECT_EQ(Path::Back("a\\b//c/", count), path);
}

TEST_F(Utility, DrawsFollowTheirWeightsAndNeverRepeat) {
    int hits[3] = {};
    for (int i = 0; i < 4000; ++i) ++hits[Random::GetWeight({1, 0, 3})];
    // The weights add up to 4, so index 0 is due a quarter of 4000 draws. The standard deviation
    // is about 27, which puts the limit of 150 beyond five of them.
    EXPECT_NEAR(hits[0], 1000, 150);
    EXPECT_EQ(hits[1], 0);
    test::ExpectError("There was an error calculating the weight");
    EXPECT_EQ(Random::GetWeight({0, 0}), -1);
    EXPECT_THROW(Random::GetRandom(2, 1), std::invalid_argument);

    const int values[] = {7, 8, 9};
    // Taking three out of three must give each value once, which fails if a draw can repeat.
    EXPECT_THAT(*Random::SelectRandomList(values, 3), UnorderedElementsAre(7, 8, 9));
    EXPECT_FALSE(Random::SelectRandomList(values, 4));
    EXPECT_TRUE(Random::GetRadoms(values, 4).empty());
    EXPECT_EQ(test::Logged("get error count > list.Length"), 1);
    // The upper bound is excluded, so ten wanted numbers shrink to the five that exist. Below, 1
    // and 3 are barred and the 99 outside the range has no effect.
    EXPECT_THAT(GetRandomNum(0, 5, 10), UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(GetRandomNum(0, 5, 5, {1, 3, 99}), ElementsAre(0, 2, 4));
}

TEST_F(Utility, TheGeneratorRepeatsFromASeedOrItsStateFile) {
    const auto shuffled = [] {
        std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
        Random::DisorderList(list);
        return list;
    };
    Random::SetSeed(5);
    Random::Save();
    const auto first = shuffled();
    // The first shuffle moved the generator on, so the second differs. Loading the state saved
    // before both brings the first order back.
    EXPECT_NE(shuffled(), first);
    Random::Load();
    EXPECT_EQ(shuffled(), first);

    const std::string path = File::RootDictPath("randomState.bin");
    for (const std::string bytes : {"", "bad"}) {
        Files::Write(path, bytes);
        // Seeding before the load shows that an unusable file leaves the generator alone. The
        // empty file stays on disk and the bad one is deleted.
        Random::SetSeed(5);
        Random::Load();
        EXPECT_EQ(shuffled(), first);
        EXPECT_EQ(Files::Exists(path), bytes.empty());
    }
}

TEST_F(Utility, SplitsTexts) {
    EXPECT_EQ(BuildVector({3, 10, -2}), "[3|10|-2]");
    EXPECT_THAT(ParseVector(" [3|10|-2] "), ElementsAre(3, 10, -2));
    EXPECT_THROW(ParseVector("[]"), std::runtime_error);
    // An empty number between two bars is an error, whereas Split_Trim drops blank pieces and
    // returns no value when none are left.
    EXPECT_THROW(ParseVector("[1||2]"), std::invalid_argument);
    EXPECT_EQ(Split_Trim(" a , , b", ','), (Texts{"a", "b"}));
    EXPECT_FALSE(Split_Trim(" , ", ','));
    // A closing mark with no opening one is ignored, a second opening mark inside a pair is
    // content, and the unclosed one at the end yields nothing.
    EXPECT_EQ(SplitSubStringsAround('[', ']', "]x[a[b]y[]z["), (Texts{"a[b", ""}));
    EXPECT_EQ(SplitSubStringsAround('[', ']', "xyz"), Texts{"xyz"});
    // The outer quotes go and protect the comma, but doubled quotes inside stay doubled. The
    // trailing comma makes a last empty cell.
    EXPECT_EQ(SplitOfCsv(R"(a,"b,""c""d",,e,)"), (Texts{"a", R"(b,""c""d)", "", "e", ""}));
    EXPECT_EQ(ConvertPercent(" 12.5% "), 0.125f);
}

TEST_F(Utility, ParsesGroupedNumbersAndReportsBadText) {
    EXPECT_EQ(Float::Parse(" 1,000.5 "), 1000.5f);
    EXPECT_EQ(Double::Parse("-1e3"), -1000);
    EXPECT_EQ(Double::Parse(""), 0);
    EXPECT_EQ(Decimal::Parse("1,234.5-"), Decimal::Value("-1234.5"));
    // Binary floating point would miss 0.3 here; the decimal type adds exactly.
    EXPECT_EQ(Decimal::Parse("+.1") + Decimal::Parse("0.2"), Decimal::Parse("0.3"));
    EXPECT_EQ(Decimal::Parse("1.00000000000000000000000000001"), 1);

    for (const char* line : {"is not", "Float.Parse异常, FloatText:1.0,5", "Decimal.Parse异常, DecimalText:1e3"})
        test::ExpectError(line);
    // A group separator after the decimal point is refused. Decimal also refuses the exponent that
    // Double accepts above.
    EXPECT_THROW(Float::Parse("1.0,5"), QuillonFrameworkException);
    EXPECT_THROW(Decimal::Parse("1e3"), QuillonFrameworkException);
}

TEST_F(Utility, PrintsTheInnermostException) {
    test::ExpectError("cause");
    const QuillonFrameworkException middle("middle", std::make_exception_ptr(std::runtime_error("cause")));
    // Follows the inner exceptions down two levels, from outer through middle to cause, and prints
    // the last one's message.
    Exception::Print(QuillonFrameworkException("outer", std::make_exception_ptr(middle)));
    EXPECT_EQ(test::LogLines().back(), "cause");
}

TEST_F(Utility, DatesCountLocalDays) {
    // POSIX zone strings reverse the sign, so EAST-8 is eight hours ahead of UTC.
    setenv("TZ", "EAST-8", 1);
    tzset();
    const Date::DateTime day = std::chrono::local_days(1970y / 1 / 2);
    // 86400500 ms is one day and half a second after the epoch, which is 08:00:00.5 on 2 January
    // in this zone.
    EXPECT_EQ(Date::GetDateTimeByTimestamp("86400500"), day + 8h + 500ms);
    EXPECT_EQ(Date::GetTimeStamp(day + 600us), "86400001");
    // Two minutes across midnight count as one day, since calendar dates are compared and not
    // hours. The next line goes from 2 January back to 31 December, which is -2.
    EXPECT_EQ(Date::DateDiff(day - 1min, day + 1min), 1);
    EXPECT_EQ(Date::DateDiff(day + 23h, day - 25h), -2);
    // The first question about a key records the day, so the answer turns true on the second.
    EXPECT_FALSE(Date::IsToday("gift"));
    EXPECT_TRUE(Date::IsToday("gift"));
}

TEST_F(Utility, WalksHexagonalRings) {
    using namespace HexCoordinate;
    // Lists the ring alone, without the cells inside it: radius 2 has 6 * 2 = 12 cells, in a fixed
    // order starting at {1, 1}.
    EXPECT_EQ(
        GetLogicAround(0, 0, 2),
        (Cells{
            {1, 1}, {0, 2}, {-1, 2}, {-2, 2}, {-2, 1}, {-2, 0}, {-1, -1}, {0, -2}, {1, -2}, {2, -2}, {2, -1}, {2, 0}}));
    EXPECT_EQ(GetArrayAround(3, 4, 0), (Cells{{3, 4}}));
    EXPECT_FALSE(GetLogicAround(0, 0, -1));
    EXPECT_EQ(GetArrayAroundReal(0, 0, {5, 5}), (Cells{{1, 0}, {0, 1}}));
    // Three of the six neighbours have 5 as first coordinate, outside the range 0 to 4, and are
    // left out.
    EXPECT_EQ(GetArrayAroundReal(4, 3, {5, 5}), (Cells{{3, 3}, {4, 2}, {4, 4}}));
}

struct Odd : IFilter<int> {
    // Comparing with 0 instead of 1 also accepts negative odd numbers, whose remainder is -1 in
    // C++.
    bool Accept(const int& item) const override { return item % 2 != 0; }
};

struct Last : ICollectionFilter<std::vector<int>> {
    // On an empty list size() - 1 wraps round to a huge index and at() throws, so this filter must
    // not be handed one.
    std::vector<int> Get(const std::vector<int>& items) const override { return {items.at(items.size() - 1)}; }
};

TEST_F(Utility, ItemFiltersComeFirstAndAnEmptyListEndsTheChain) {
    GroupFilter<int> group;
    // Added in the reverse of the order they run. The item filter turns 1, 3, 4 into 1, 3 and Last
    // then picks 3; the other way round, 4 would be picked and rejected.
    group.AddColletionFilter(std::make_shared<Last>());
    group.AddFilter(std::make_shared<Odd>());
    EXPECT_THAT(group.Get({1, 3, 4}), ElementsAre(3));
    EXPECT_TRUE(group.Get({2}).empty());
}

TEST_F(Utility, APressSelectsAWidgetUntilThePointerGoesElsewhere) {
    test::Build(R"(<Button name="button" size="200 200"/>)");
    test::Tap("button");
    EXPECT_TRUE(UiLayout::IsTouchOnUI());
    test::TapAt({400, 400});
    EXPECT_TRUE(UiLayout::IsTouchNotOnUI());
}

TEST(TransformGrid, FillsLinesAndClosesGaps) {
    const auto grid =
        test::Build(R"(<TransformGrid name="grid" at="100 0" spacing="2 -1" lineNum="3"/>)")->Get<TransformGrid>();
    std::vector<Ref<Node>> items;
    for (int i = 0; i < 4; ++i) grid->AddItem(items.emplace_back(Node::Create("item")));
    // With three to a line, index 2 lies two steps of 2 from the first slot at x 1, which gives 5.
    // Index 3 starts the next line, one step of -1 down.
    EXPECT_EQ(items[2]->Position(), (Vec2{5, 0}));
    EXPECT_EQ(items[3]->Position(), (Vec2{1, -1}));

    grid->direction = TransformGrid::Direction::Vertical;
    grid->RemoveItemByRef(items[1]);
    // Three items remain, so index 3 is out of range and removes nothing. The last item now has
    // index 2 and, running vertically, sits at y = 2 * -1.
    grid->RemoveItemByIndex(3);
    EXPECT_TRUE(items[1]->Doomed());
    EXPECT_EQ(items[3]->Position(), (Vec2{1, -2}));

    // Zero acts like a line length of 1, so index 2 moves to the third column, x = 1 + 2 * 2.
    grid->lineNum = 0;
    grid->Reposition();
    EXPECT_EQ(items[3]->Position(), (Vec2{5, 0}));
}

TEST(Visrator, VibratesOnlyWhileOn) {
    Visrator::Instance().SetVibrator(0.5f);
    Visrator::Instance().SetOninit(false);
    Visrator::Instance().SetVibrator(1);
    Visrator::Instance().EngineVibrator();
    // The single line comes from the first call; the two requests made after switching off leave
    // no trace.
    EXPECT_THAT(test::LogLines(), ElementsAre("vibration requested: 30 ms"));
}

}  // namespace
}  // namespace Corvane::Utility
