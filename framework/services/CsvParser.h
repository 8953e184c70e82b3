#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Numbers.h"

// One row of a table, as a parser sees it.
class ICsvLineContext {
public:
    virtual ~ICsvLineContext() = default;
    // Throws for a title that the table lacks, and for a row too short to have that column.
    virtual const std::string& Get(std::string_view title) const = 0;
};

class CsvLineContext final : public ICsvLineContext {
public:
    using Titles = std::map<std::string, std::size_t, std::less<>>;

    CsvLineContext(std::vector<std::string> cells, const Titles& titles) : strs(std::move(cells)), titleDic(titles) {}
    const std::string& Get(std::string_view title) const override;

private:
    std::vector<std::string> strs;
    const Titles& titleDic;
};

// Turns rows into records.
template <class T>
class ICsvParser {
public:
    virtual ~ICsvParser() = default;
    virtual T Parse(const ICsvLineContext& line) const = 0;
};

// Marks a field of the record T as filled from a column. A record lists its marks in the order of its fields:
//
//     static std::vector<CsvFieldAttribute<Item>> CsvFields() { return {{"id", &Item::id}, {"tags", &Item::tags,
//     &Item::ReadTags}}; }
template <class T>
struct CsvFieldAttribute {
    template <class Field>
    CsvFieldAttribute(std::string title, Field T::*field)
        : title(std::move(title)),
          fill([field](T& record, const std::string& cell) { record.*field = Numbers::Parse<Field>(cell); }) {}

    // `customProc` is a method of the record that turns the cell into the field's value.
    template <class Field, class Method>
    CsvFieldAttribute(std::string title, Field T::*field, Method customProc)
        : title(std::move(title)), fill([field, customProc](T& record, const std::string& cell) {
              record.*field = std::invoke(customProc, record, cell);
          }) {}

    std::string title;
    std::function<void(T&, const std::string&)> fill;
};
