#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Balances and statistics are 32-bit. These stop at the ends of that range instead of wrapping round.

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingSum(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr void AddSaturating(int& total, int value) {
    total = SaturatingSum(total, value);
}

// Truncates toward zero; what is not a number gives 0.
constexpr int WholePart(float value) {
    constexpr float kBeyondRange = 1e10f;
    if (value != value) return 0;
    return Saturate(static_cast<std::int64_t>(std::clamp(value, -kBeyondRange, kBeyondRange)));
}
