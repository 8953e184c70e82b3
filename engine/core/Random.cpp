/*
 * Implements the generator and the three shared instances behind the Random functions. One of them
 * only hands out seeds, so drawing cosmetic numbers or fresh seeds does not shift the sequence of
 * the shared one.
 */
#include "engine/core/Random.h"

#include <random>

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int RandomGenerator::Range(int low, int high) {
    if (low == high) return low;
    // Taken in 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{high} - low;
    const auto steps = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // With low above high it counts downwards: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? low + steps : low - steps);
}

float RandomGenerator::Range(float low, float high) {
    return low + (high - low) * Value();
}

float RandomGenerator::Value() {
    // A float holds 24-bit integers exactly, and dividing by the largest one makes 1 reachable.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Next() & kSteps) / kSteps;
}

namespace Random {
namespace {

struct Generators {
    explicit Generators(std::uint64_t seed) : seeds(seed), shared(seeds.Next()), cosmetic(seeds.Next()) {}

    // Must stay declared first: members are initialised in this order, and the other two draw
    // their seeds from it.
    RandomGenerator seeds;
    RandomGenerator shared;
    RandomGenerator cosmetic;
};

Generators& All() {
    static Generators all(std::uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    return all;
}

}  // namespace

int Range(int low, int high) {
    return All().shared.Range(low, high);
}

float Range(float low, float high) {
    return All().shared.Range(low, high);
}

float Value() {
    return All().shared.Value();
}

RandomGenerator& Cosmetic() {
    return All().cosmetic;
}

std::uint64_t FreshSeed() {
    return All().seeds.Next();
}

void Seed(std::uint64_t seed) {
    All() = Generators(seed);
}

}  // namespace Random
