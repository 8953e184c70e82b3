#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace soak {

// Makes inputs for a parser by damaging good ones: bytes, stretches, numbers and whole values. An input that the parser
// still accepts can be kept to be damaged further, which is how it gets deep without knowing the format.
class Mutator {
public:
    Mutator(std::vector<std::string> samples, std::uint64_t seed);

    std::string Next();
    void Keep(std::string input);

private:
    void Damage(std::string& text);
    // Up to the next separator of JSON or of a table.
    void ReplaceValue(std::string& text, std::size_t from, std::string_view with);
    std::string Stretch();
    std::size_t Below(std::size_t count);

    // The samples come first, and stay.
    std::vector<std::string> pool;
    std::size_t sampleCount;
    RandomGenerator random;
};

}  // namespace soak
