#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The framework's own generator, apart from the engine's. Upper bounds are excluded.
namespace Corvane::Utility::Random {

void SetSeed(int seed);

int GetRandom();
int GetRandom(int maximum);
// Throws std::invalid_argument when the minimum is above the maximum.
int GetRandom(int minimum, int maximum);
double GetRandomDouble();
void GetRandomBytes(std::span<std::uint8_t> buffer);

// An index drawn by weight; -1, with an error in the log, when there is no weight.
int GetWeight(const std::vector<int>& weights);
bool PassedProbability(int percentage);

// As many swaps of two drawn positions as the list has elements.
template <class T>
void DisorderList(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int round = 0; round < count; ++round) {
        const int first = GetRandom(0, count);
        const int second = GetRandom(0, count);
        if (first != second) std::iter_swap(list.begin() + first, list.begin() + second);
    }
}

// Distinct indexes below `size`, in draw order; empty, with a warning, when there are too few.
std::vector<int> DrawIndexes(int size, int count);

template <class List>
std::vector<int> GetRadoms(const List& list, int count) {
    return DrawIndexes(static_cast<int>(std::size(list)), count);
}

// Distinct elements in draw order; nothing when the list is shorter than the count.
template <class List>
auto SelectRandomList(const List& list, int count) {
    std::optional<std::vector<std::decay_t<decltype(*std::begin(list))>>> selected;
    if (std::ssize(list) < count) return selected;
    selected.emplace();
    for (const int index : GetRadoms(list, count)) selected->push_back(list[index]);
    return selected;
}

// The generator's state, in "randomState.bin". Loading deletes a damaged file.
void Save();
void Load();
void DeleteSaveFile();

}  // namespace Corvane::Utility::Random
