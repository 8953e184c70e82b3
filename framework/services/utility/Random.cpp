/*
 * Draws random numbers, weighted picks and distinct indexes from one generator, and can store its
 * state in a file. Each draw advances that shared generator, so adding or reordering draws changes
 * what follows for a given seed. Save and Load copy the state as raw bytes, which lets a sequence
 * continue where it was saved.
 */
#include "framework/services/utility/Random.h"

#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "framework/core/Log.h"
#include "framework/services/utility/File.h"

namespace Corvane::Utility::Random {
namespace {

// Its seed is unpredictable in play, and repeats in a seeded run.
RandomGenerator& Generator() {
    // Created at first use. The leading :: is needed because this namespace is itself called
    // Random.
    static RandomGenerator s_Random(::Random::FreshSeed());
    return s_Random;
}

std::string StateFile() {
    return File::RootDictPath("randomState.bin");
}

}  // namespace

void SetSeed(int seed) {
    // Restarts the sequence. A negative seed wraps, so -1 becomes 4294967295.
    Generator() = RandomGenerator(static_cast<std::uint32_t>(seed));
}

int GetRandom() {
    return GetRandom(std::numeric_limits<int>::max());
}

int GetRandom(int maximum) {
    return GetRandom(0, maximum);
}

int GetRandom(int minimum, int maximum) {
    if (minimum > maximum) throw std::invalid_argument("The minimum of a draw is above its maximum");
    return Generator().Range(minimum, maximum);
}

double GetRandomDouble() {
    // The upper 53 bits, which a double holds exactly.
    return static_cast<double>(Generator().Next() >> 11) * 0x1p-53;
}

void GetRandomBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) byte = static_cast<std::uint8_t>(GetRandom(256));
}

// Draws a number below the sum and returns the first index whose running total exceeds it. For {1,
// 3} the sum is 4: a draw of 0 gives index 0, and 1 to 3 give index 1. Weights must not be
// negative; a weight of 0 is never picked.
int GetWeight(const std::vector<int>& weights) {
    // Summed in 64 bits, so that a sum too large for an int is noticed instead of overflowing.
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (!std::in_range<int>(sum)) throw std::overflow_error("The sum of the weights is out of range");
    const int drawn = GetRandom(0, static_cast<int>(sum));
    std::int64_t total = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        total += weights[i];
        if (drawn < total) return i;
    }
    Log::Error("There was an error calculating the weight");
    return -1;
}

bool PassedProbability(int percentage) {
    // The draw is 0 to 99, so 0 never passes and 100 always does.
    return GetRandom(0, 100) < percentage;
}

std::vector<int> DrawIndexes(int size, int count) {
    if (count > size) {
        Log::Warning("get error count > list.Length");
        return {};
    }
    std::vector<int> candidates(size);
    std::iota(candidates.begin(), candidates.end(), 0);
    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        const auto chosen = candidates.begin() + GetRandom(0, static_cast<int>(candidates.size()));
        drawn.push_back(*chosen);
        // Removing the chosen index keeps the results distinct. As count is at most size, a
        // candidate is left for each round.
        candidates.erase(chosen);
    }
    return drawn;
}

void Save() {
    const auto& state = Generator().state;
    Files::Write(StateFile(), {reinterpret_cast<const char*>(&state), sizeof state});
}

void Load() {
    auto& state = Generator().state;
    try {
        const std::string bytes = Files::Read(StateFile()).value_or("");
        if (bytes.empty()) return;
        // Checked before the copy, so a file of the wrong size leaves the generator as it was and
        // is then deleted by the handler.
        if (bytes.size() != sizeof state) throw std::length_error("not the state of a generator");
        std::memcpy(&state, bytes.data(), sizeof state);
    } catch (const std::exception&) {
        DeleteSaveFile();
    }
}

void DeleteSaveFile() {
    Files::Remove(StateFile());
}

}  // namespace Corvane::Utility::Random
