#pragma once
// The resultant of three load components as the report prints it.

#include <climits>
#include <cmath>
#include <cstdint>

// The root-sum-square of three components, rounded half up to an integer, as the report has
// always printed Fr and Mr; clamped to the 32-bit range for components whose squares leave it.
// Inline: every check takes eight of them.
inline int RoundedResultant(int a, int b, int c) {
    const auto square = [](int v) {
        const auto m = static_cast<std::uint64_t>(v < 0 ? -static_cast<std::int64_t>(v) : v);
        return m * m;
    };
    const std::uint64_t nSumSq = square(a) + square(b) + square(c);  // < 3 * 2^62: no overflow
    const double dRoot = std::sqrt(static_cast<double>(nSumSq)) + 0.5;
    return dRoot >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(dRoot);
}
