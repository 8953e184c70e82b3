/*
 * Fetches configuration text from streaming assets, asset bundles or resources, and turns
 * comma-separated tables into rows. The table parsers share SplitTable(): ParseCsvContent() builds
 * maps from title to cell, while ForEachRow() serves the typed parsers of the header with a
 * context for each row. A missing file reads as empty text, which parses to no rows.
 */
#include "framework/services/ConfigReader.h"

#include "engine/core/Console.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/data/Zip.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/WebRequest.h"
#include "engine/resources/Resources.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/services/AssetsManager.h"
#include "framework/services/utility/File.h"

using Corvane::Utility::File::ReadTextRegular;

namespace {

using Cells = std::vector<std::string>;

// The title line, then every line that is not empty.
std::vector<Cells> SplitTable(std::string_view content) {
    std::vector<Cells> lines;
    while (!content.empty()) {
        // Each line break character ends a line, so "a,b\r\n1,2" splits into "a,b", an empty line
        // and "1,2", and the empty one is dropped. Only the first line is kept when empty, because
        // it holds the place of the titles.
        const std::string_view line = content.substr(0, content.find_first_of("\r\n"));
        if (lines.empty() || !line.empty()) lines.push_back(Text::Split(line, ','));
        content.remove_prefix(std::min(line.size() + 1, content.size()));
    }
    return lines;
}

// Moves the cells out of the line, so a line can be converted only once. Surplus cells are dropped
// with a warning, and a short row simply lacks the later titles.
CsvRow ToRow(const Cells& titles, Cells& cells) {
    CsvRow row;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column >= titles.size()) {
            Console::Warning("The table format error");
        } else if (!row.emplace(titles[column], std::move(cells[column])).second) {
            throw std::invalid_argument("The title '" + titles[column] + "' is a duplicate key");
        }
    }
    return row;
}

std::string DecodeOrWarn(std::string_view bytes, const std::string& location) {
    std::string text = ReadTextRegular(bytes);
    if (text.empty()) Console::Warning("file not exit or empty:" + location);
    return text;
}

std::string StreamingAssetPath(const std::string& path) {
    return Resources::ContentFolder() + "/" + path;
}

}  // namespace

const std::string& CsvLineContext::Get(std::string_view title) const {
    const auto column = titleDic.find(title);
    if (column == titleDic.end()) throw std::out_of_range("The table has no column '" + std::string(title) + "'");
    if (column->second >= strs.size()) throw std::out_of_range("A row has no cell for '" + column->first + "'");
    return strs[column->second];
}

void IConfigReader::ForEachRow(std::string_view content, const std::function<void(const ICsvLineContext&)>& visit) {
    std::vector<Cells> lines = SplitTable(content);
    if (lines.empty()) return;
    CsvLineContext::Titles titles;
    for (const std::string& title : lines.front()) {
        // The size before the insertion is the column number: "ID,path" gives ID 0 and path 1.
        // That holds because an empty or repeated title throws instead of being skipped.
        if (title.empty() || !titles.emplace(title, titles.size()).second) throw QuillonFrameworkException();
    }
    // The context refers to the local titles and is destroyed after the visit, so a visitor must
    // copy what it keeps.
    for (std::size_t i = 1; i < lines.size(); ++i) visit(CsvLineContext(std::move(lines[i]), titles));
}

void IConfigReader::ThrowRowError() {
    // std::current_exception() is null outside a handler, so call this only from a catch block.
    throw QuillonFrameworkException("配置表解析错误", std::current_exception());
}

IConfigReader& ConfigReader::Instance() {
    static ConfigReader instance;
    return instance;
}

// The arguments are taken by value: the coroutine uses the callback after suspending, when the
// caller's own objects may be gone.
Routine ConfigReader::ReadByStreamingAssets(std::string path, std::function<void(const std::string&)> callback) {
    const std::string location = StreamingAssetPath(path);
    WebRequest request = WebRequest::Get(WebRequest::FileUrl(location));
    co_await request.Send();
    const std::string text = DecodeOrWarn(request.Body(), location);
    if (callback) callback(text);
}

std::string ConfigReader::ReadByStreamingAssets(const std::string& path) {
    const std::string& package = AppSettings::Current().packageArchive;
    // With a package archive set, "a.json" is read from its zip entry "assets/a.json"; otherwise
    // it is a plain file in the content folder.
    const auto bytes = package.empty() ? Files::Read(StreamingAssetPath(path))
                                       : FrameworkUtility::Android::ReadFileContent(package, "assets/" + path);
    return ReadTextRegular(bytes.value_or(""));
}

std::string ConfigReader::ReadByAssetBundles(const std::string& bundleName, const std::string& assetPath) {
    return DecodeOrWarn(Corvane::AssetsManager::Instance().GetTextAsset(bundleName, assetPath).value_or(""), assetPath);
}

std::string ConfigReader::ReadJsonByResources(const std::string& path) {
    const auto bytes = Resources::LoadText(path);
    if (!bytes) Console::Error("not found json file");
    std::string text = ReadTextRegular(bytes.value_or(""));
    if (text.empty()) Console::Warning("file not exit or empty");
    return text;
}

std::vector<CsvRow> ConfigReader::ParseCsvContent(std::string_view content) {
    std::vector<Cells> lines = SplitTable(content);
    std::vector<CsvRow> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].front().empty()) rows.push_back(ToRow(lines.front(), lines[i]));
    }
    return rows;
}

std::optional<std::string> FrameworkUtility::Android::ReadFileContent(const std::string& archivePath,
                                                                      const std::string& entryName) {
    return Zip::ReadEntry(archivePath, entryName);
}

std::optional<std::string> FrameworkUtility::Android::ReadFileContent(const std::string&) {
    return std::nullopt;
}
