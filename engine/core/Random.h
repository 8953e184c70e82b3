#pragma once

#include <cstdint>

// A small random generator whose whole state is one number.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    // From `low` up to but not including `high`; `low` when they are equal.
    int Range(int low, int high);
    // Both ends included.
    float Range(float low, float high);
    // From 0 to 1, both included.
    float Value();
    std::uint64_t Next();

    std::uint64_t state;
};

// The game's shared generator. It starts from an unpredictable seed unless Seed is called.
namespace Random {

int Range(int low, int high);
float Range(float low, float high);
float Value();

// For sparkles and scatter: what is only seen must not change what a seeded run draws.
RandomGenerator& Cosmetic();
// A seed for a generator of one's own. It repeats in a seeded run.
std::uint64_t FreshSeed();
void Seed(std::uint64_t seed);

}  // namespace Random
