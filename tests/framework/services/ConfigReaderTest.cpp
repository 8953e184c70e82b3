/*
 * Checks how config tables, JSON and text files are read, and how asset bundles are cached. The
 * CSV tests pass text straight to the reader, while the file tests first write content under a
 * test folder and then read it back through the same singletons that game code uses. Row, Tier and
 * ColumnB are the sample targets that cells are converted into. Where a fault is logged rather
 * than thrown, the test counts log lines, so the message texts are part of what is checked.
 */
#include "framework/services/ConfigReader.h"

#include "engine/platform/AppSettings.h"
#include "engine/resources/Resources.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/services/AssetsManager.h"
#include "framework/services/AudioSoundConfig.h"
#include "framework/services/GlobalData.h"
#include "tests/support/Test.h"

using Corvane::AssetsManager;

namespace {

// Enumerators count from 0, so the cell "2" reads as High, and a cell may also hold the name
// itself.
BOOST_DEFINE_ENUM_CLASS(Tier, Low, Middle, High)

struct Row {
    Tier tier = Tier::Low;
    bool rare = false;
    int letters = 0;

    // Counts bytes, and shows that a column can go through a member function whose result type
    // differs from the cell's.
    int CountLetters(const std::string& cell) const { return static_cast<int>(cell.size()); }
    static std::vector<CsvFieldAttribute<Row>> CsvFields() {
        return {{"tier", &Row::tier}, {"rare", &Row::rare}, {"name", &Row::letters, &Row::CountLetters}};
    }
    bool operator==(const Row&) const = default;
};

struct ColumnB : ICsvParser<std::string> {
    std::string Parse(const ICsvLineContext& line) const override { return line.Get("b"); }
};

IConfigReader& Reader() {
    return ConfigReader::Instance();
}

TEST(ConfigReader, SplitsRowsWithoutQuotingOrTrimming) {
    // In the second text the blank line and the row with an empty first cell are dropped, while
    // the short row "3" is kept with column a alone. Quotes do not protect a comma, spaces stay in
    // the cell, and cells beyond the headings are ignored.
    const std::pair<const char*, std::vector<CsvRow>> cases[] = {
        {"", {}},
        {"a,b\r\n1,2\r\n\r\n,5\r\n3", {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}}}},
        {"a,b\rx, y\r", {{{"a", "x"}, {"b", " y"}}}},
        {"a,b\n\"1,2\"\n", {{{"a", "\"1"}, {"b", "2\""}}}},
        {"a,b\n1,2,3,4", {{{"a", "1"}, {"b", "2"}}}}};
    for (const auto& [text, rows] : cases) EXPECT_EQ(Reader().ParseCsvContent(text), rows) << text;
    EXPECT_EQ(test::Logged("The table format error"), 2);
    EXPECT_THROW(Reader().ParseCsvContent("a,a\n1,2"), std::invalid_argument);
}

TEST(ConfigReader, AParserSeesEveryRowAndItsErrorsAreWrapped) {
    // Unlike the map form above, a row with an empty first cell does reach the parser, which gives
    // the "1". The blank line is still skipped.
    EXPECT_EQ(Reader().ParseCsvContent("a,b\n,1\n\nx,2,3", ColumnB()), (std::vector<std::string>{"1", "2"}));
    // An empty message stands for a bad heading line, which fails before any row is parsed and has
    // no inner exception. The other two fail inside ColumnB, for want of a heading b or of a
    // second cell, and that error is kept as the inner one.
    for (const auto& [text, message] :
         {std::pair{"a,,b\n1,2,3", ""}, {"b,b", ""}, {"a\n1", "配置表解析错误"}, {"a,b\n1", "配置表解析错误"}}) {
        try {
            Reader().ParseCsvContent(text, ColumnB());
            ADD_FAILURE() << text;
        } catch (const QuillonFrameworkException& error) {
            EXPECT_EQ(error.Message(), message);
            EXPECT_EQ(error.InnerException() != nullptr, !error.Message().empty());
        }
    }
}

TEST(ConfigReader, FillsMarkedFields) {
    // Columns are matched by heading, not by the order in CsvFields. "abc" gives 3 letters, and
    // the empty name gives 0 without dropping its row.
    EXPECT_EQ(Reader().ParseCsvContentByAttribute<Row>("name,rare,tier\nabc,TRUE,2\n,false,Middle"),
              (std::vector<Row>{{Tier::High, true, 3}, {Tier::Middle, false, 0}}));
    EXPECT_THROW(Reader().ParseCsvContentByAttribute<Row>("name,rare,tier\na,true,middle"), std::invalid_argument);
    EXPECT_THROW(Reader().ParseCsvContentByAttribute<Row>("name,rare\na,true"), std::out_of_range);
}

TEST(ConfigReader, TheSoundTableStopsAtARepeatedId) {
    test::ExpectError("AudioSound表包含重复key:   a");
    // The second a ends the filling of the key lookup, so the first a stays and c is not found,
    // yet the list still holds the four rows.
    AudioSoundConfig::ReadResult("主键,路径,音量,开始时间\na,a.mp3,1,0\nb,b.mp3,0.5,2\na,x,1,0\nc,c.mp3,1,0");
    EXPECT_EQ(AudioSoundConfig::GetItemByKey("a")->path, "a.mp3");
    EXPECT_EQ(AudioSoundConfig::GetItemByKey("b")->volume, 0.5f);
    EXPECT_EQ(AudioSoundConfig::GetItemByKey("c"), nullptr);
    EXPECT_EQ(AudioSoundConfig::GetList().size(), 4u);
}

TEST(ConfigReader, ReadsBundleTextByPathOrFileNameAndNothingOutside) {
    test::WriteContent("AssetBundles/config/Assets/Config/GlobalData.json", "\xEF\xBB\xBF{\"lives\":\"3\"}");
    test::WriteContent("secret.txt", "secret");
    EXPECT_EQ(Reader().ReadByAssetBundles("config", "GlobalData.json"), R"({"lives":"3"})");
    EXPECT_EQ(GlobalData::Get<int>("lives"), 3);
    // Both paths lead to the existing secret.txt, one by climbing two folders out of the bundle
    // and one as an absolute path. Each must look like a missing file.
    for (const std::string& path : {std::string("../../secret.txt"), test::TempFolder() + "/content/secret.txt"}) {
        EXPECT_EQ(Reader().ReadByAssetBundles("config", path), "");
        EXPECT_EQ(test::Logged("file not exit or empty:" + path), 1);
    }
    EXPECT_THROW(Reader().ReadByAssetBundles("..", "secret.txt"), QuillonFrameworkException);

    test::ExpectError("not found json file");
    EXPECT_EQ(Reader().ReadJsonByResources("Config/absent"), "");
}

TEST(ConfigReader, ReadsStreamingAssetsFromTheFolderOrThePackage) {
    test::WriteContent("notes.txt", "\xEF\xBB\xBFloose");
    std::vector<std::string> texts;
    for (const char* path : {"notes.txt", "absent.txt"}) {
        // The callback runs for the absent file too, with an empty text, so a caller waiting on it
        // is not left hanging.
        const Routine reading = Reader().ReadByStreamingAssets(path, [&](const auto& text) { texts.push_back(text); });
        reading.Start(Owner::Forever());
        ASSERT_TRUE(test::AwaitInRealTime([&] { return !reading.Running(); }));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"loose", ""}));
    EXPECT_EQ(test::Logged("file not exit or empty:" + Resources::ContentFolder() + "/absent.txt"), 1);
    EXPECT_EQ(Reader().ReadByStreamingAssets("notes.txt"), "loose");

    // Once an archive is set, the same name is read from it, although the loose file still exists.
    // Entry names are case-sensitive.
    AppSettings::Current().packageArchive = Resources::FindFile("Archives/package.zip").value();
    EXPECT_EQ(Reader().ReadByStreamingAssets("notes.txt"), "packed");
    EXPECT_EQ(Reader().ReadByStreamingAssets("Notes.txt"), "");
}

TEST(AssetsManager, LoadsEachBundleOnceWithItsDependenciesUntilItIsRemoved) {
    // The two bundles depend on each other, so loading must not follow the circle for ever. Two
    // log lines mean one load apiece.
    test::WriteContent("AssetBundles/AssetBundles/AssetBundleManifest.json", R"({"a":["b"],"b":["a"]})");
    test::WriteContent("AssetBundles/a/x.txt", "x");
    test::WriteContent("AssetBundles/b/y.txt", "y");
    auto& assets = AssetsManager::Instance();
    const auto bundle = assets.LoadAssetBundle("a");
    EXPECT_EQ(test::Logged("Load AssetBundle succeed : "), 2);
    EXPECT_EQ(assets.GetTextAsset("b", "y.txt"), "y");
    EXPECT_EQ(assets.GetAudioClip("b", "y.txt"), nullptr);
    EXPECT_EQ(test::Logged("Load AssetBundle succeed : "), 2);

    assets.RemoveAssetBundle("A");
    EXPECT_EQ(test::Logged("Not find this AssetBundle : A"), 1);
    assets.RemoveAllAssetBundle();
    // Removal empties the bundle even for those who still hold the pointer. Asking by name
    // afterwards loads it afresh.
    EXPECT_FALSE(bundle->LoadText("x.txt"));
    EXPECT_EQ(assets.GetTextAsset("a", "x.txt"), "x");
}

TEST(AssetsManager, ABundleWhoseDependencyFailedIsNotKept) {
    test::WriteContent("AssetBundles/AssetBundles/AssetBundleManifest.json", R"({"a":["b"]})");
    test::WriteContent("AssetBundles/a/x.txt", "x");
    // The second attempt must throw as well: had the first kept the half-loaded a, it would be
    // returned from the cache here.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(AssetsManager::Instance().LoadAssetBundle("a"), QuillonFrameworkException);
    }
    test::WriteContent("AssetBundles/b/y.txt", "y");
    EXPECT_EQ(AssetsManager::Instance().GetTextAsset("a", "x.txt"), "x");
}

}  // namespace
