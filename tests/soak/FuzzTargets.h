#pragma once

#include <span>
#include <string>
#include <vector>

namespace soak {

// A parser of outside input, as the fuzzer sees it.
struct FuzzTarget {
    const char* name;
    // Good inputs, and those that once showed a fault.
    std::vector<std::string> (*samples)();
    // Whether the parser accepts the input. A refusal must come in the documented way; anything else throws.
    bool (*read)(const std::string& input);
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace soak
