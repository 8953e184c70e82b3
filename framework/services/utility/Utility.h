#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The helpers that belong to none of the groups. Those that draw use the engine's generator.
namespace Corvane::Utility {

// Compares with a number from 1 to 99.
bool IsPassProbability(int percentage);
// Up to `count` distinct numbers from the minimum to below the maximum.
std::vector<int> GetRandomNum(int minimum, int maximum, int count);
// When no more than `count` candidates are left, they come in ascending order.
std::vector<int> GetRandomNum(int minimum, int maximum, int count, const std::vector<int>& excluded);

// "[3|10|-2]"
std::string BuildVector(const std::vector<int>& values);
std::vector<int> ParseVector(std::string_view text);

// The trimmed parts that are not empty; nothing when there is none.
std::optional<std::vector<std::string>> Split_Trim(std::string_view text, char separator);
// The parts between the two characters, or the whole text when there is none.
std::vector<std::string> SplitSubStringsAround(char left, char right, std::string_view text);
// Splits at the commas outside double quotes.
std::vector<std::string> SplitOfCsv(std::string_view line);
// "12.5%" is 0.125.
float ConvertPercent(std::string_view text);

}  // namespace Corvane::Utility
