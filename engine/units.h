#pragma once
// The conversions between the unit systems of a check, each named once.

#include <limits>
#include <string>

#include "nozzle_check_input.h"

// kg and kg-m are derived from Table 4's lb and ft-lb values at each look-up.
inline constexpr double kKgPerLb = 0.45359;
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kMetresPerInch = 0.0254;

// Lever arms are mm x force. With ft-lb moments they are divided by kMmPerFoot; with kg-m and
// N-m they are multiplied by kMetresPerMm, as the reports have always computed them (a division
// by 1000 differs in the last bit for some values, and with it a printed digit).
inline constexpr double kMmPerFoot = 304.8;
inline constexpr double kMmPerMetre = 1000.0;
inline constexpr double kMetresPerMm = 0.001;

// True for lb and ft-lb moments.
inline bool UsesFootPoundMoments(LoadUnit unit) {
    switch (unit) {
        case UnitKg:
        case UnitSI:
            return false;
        case UnitUS:
            return true;
    }
    return false;  // not reached: the check run refuses a unit outside the three
}

// A lever-arm term in the moment unit of `unit`. Inline: every check takes three of them.
inline double LeverArmToMoment(double dLeverMmForce, LoadUnit unit) {
    switch (unit) {
        case UnitKg:
        case UnitSI:
            return dLeverMmForce * kMetresPerMm;
        case UnitUS:
            return dLeverMmForce / kMmPerFoot;
    }
    return dLeverMmForce * std::numeric_limits<double>::quiet_NaN();  // a unit refused anyway
}

// The divisor the report prints after a lever-arm sum: "304.8" or "1000", written from the same
// constants that LeverArmToMoment uses.
std::string LeverArmDivisorText(LoadUnit unit);
