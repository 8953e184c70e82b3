#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "engine/motion/Routine.h"
#include "framework/services/CsvParser.h"

// A row of a table: the cells by their column's title.
using CsvRow = OrderedMap<std::string, std::string>;

// Fetches configuration text and splits comma-separated tables. The first line of a table holds the titles; there is no
// quoting and no trimming. The readers give the empty text for a missing file.
class IConfigReader {
public:
    virtual ~IConfigReader() = default;

    virtual Routine ReadByStreamingAssets(std::string path, std::function<void(const std::string&)> callback) = 0;
    virtual std::string ReadByStreamingAssets(const std::string& path) = 0;
    virtual std::string ReadByAssetBundles(const std::string& bundleName, const std::string& assetPath) = 0;
    virtual std::string ReadJsonByResources(const std::string& path) = 0;

    // Rows whose first cell is empty are skipped.
    virtual std::vector<CsvRow> ParseCsvContent(std::string_view content) = 0;

    template <class T>
    std::vector<T> ParseCsvContent(std::string_view content, const ICsvParser<T>& parser) {
        std::vector<T> records;
        ForEachRow(content, [&](const ICsvLineContext& line) {
            try {
                records.push_back(parser.Parse(line));
            } catch (const std::exception&) {
                ThrowRowError();
            }
        });
        return records;
    }

    // By the marks that T::CsvFields() lists.
    template <class T>
    std::vector<T> ParseCsvContentByAttribute(std::string_view content) {
        const std::vector<CsvFieldAttribute<T>> fields = T::CsvFields();
        std::vector<T> records;
        ForEachRow(content, [&](const ICsvLineContext& line) {
            T& record = records.emplace_back();
            for (const auto& field : fields) field.fill(record, line.Get(field.title));
        });
        return records;
    }

private:
    static void ForEachRow(std::string_view content, const std::function<void(const ICsvLineContext&)>& visit);
    // Wraps the exception that is being handled.
    [[noreturn]] static void ThrowRowError();
};

class ConfigReader final : public IConfigReader {
public:
    static IConfigReader& Instance();

    Routine ReadByStreamingAssets(std::string path, std::function<void(const std::string&)> callback) override;
    std::string ReadByStreamingAssets(const std::string& path) override;
    std::string ReadByAssetBundles(const std::string& bundleName, const std::string& assetPath) override;
    std::string ReadJsonByResources(const std::string& path) override;
    using IConfigReader::ParseCsvContent;
    std::vector<CsvRow> ParseCsvContent(std::string_view content) override;
};

// Reading from a phone's application package, which is a zip archive.
namespace FrameworkUtility::Android {

// Nothing when no entry has exactly that name.
std::optional<std::string> ReadFileContent(const std::string& archivePath, const std::string& entryName);
// A path alone names no archive, so this form finds nothing.
std::optional<std::string> ReadFileContent(const std::string& filePath);

}  // namespace FrameworkUtility::Android
