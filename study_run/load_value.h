#pragma once
// A force or moment as a stress program's table writes it, made the whole number the report
// prints.

#include <optional>
#include <string_view>

// The decimal text (an optional sign, digits with at most one point, an optional exponent "e-3";
// blanks around it allowed) times 10^nScalePower, rounded half away from zero to a whole number,
// exactly on the digits as written: 1.0005 with nScalePower 3 (kN to N) is 1000.5 and becomes
// 1001, -2.5 becomes -3 (a double would get such ties wrong). None for an empty cell, text,
// thousands separators, a decimal comma, and a value beyond the signed 32-bit range.
std::optional<int> RoundedLoad(std::string_view text, int nScalePower);
