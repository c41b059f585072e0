#include "units.h"

#include <charconv>

static_assert(kMmPerMetre * kMetresPerMm == 1.0);

std::string LeverArmDivisorText(LoadUnit unit) {
    // The shortest text that reads back as the divisor: "304.8", "1000".
    char szBuff[32];
    const double dDivisor = UsesFootPoundMoments(unit) ? kMmPerFoot : kMmPerMetre;
    const auto [end, ec] = std::to_chars(szBuff, szBuff + sizeof szBuff, dDivisor);
    return std::string(szBuff, end);
}
