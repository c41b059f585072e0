#include "load_value.h"

#include <limits>
#include <string>

namespace {
constexpr long long kLimit = 2147483648LL;  // one past INT_MAX; INT_MIN's magnitude
}  // namespace

std::optional<int> RoundedLoad(std::string_view text, int nScalePower) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool bNegative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        bNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The significant digits and where the point stands among them.
    std::string strDigits;
    long long nPointAt = -1;  // digits before the point; -1 while no point was read
    bool bDigit = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            bDigit = true;
            if (ch == '0' && strDigits.empty() && nPointAt < 0) continue;  // a leading zero
            if (strDigits.size() > 64 && nPointAt >= 0) continue;          // far below a unit
            if (strDigits.size() > 64) return std::nullopt;                // far beyond 32 bits
            strDigits += ch;
        } else if (ch == '.' && nPointAt < 0) {
            nPointAt = static_cast<long long>(strDigits.size());
        } else {
            break;
        }
    }
    if (!bDigit) return std::nullopt;
    if (nPointAt < 0) nPointAt = static_cast<long long>(strDigits.size());
    long long nExponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
        ++i;
        bool bExpNegative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) bExpNegative = text[i++] == '-';
        if (i == text.size()) return std::nullopt;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            nExponent = std::min(nExponent * 10 + (text[i] - '0'), 1000LL);
        }
        if (bExpNegative) nExponent = -nExponent;
    }
    // The point moves by the exponent and the scale; the digits before it are the whole number,
    // the first one after it decides the rounding.
    const long long nWhole = nPointAt + nExponent + nScalePower;
    long long nValue = 0;
    for (long long k = 0; k < nWhole; ++k) {
        const int nDigit = k < static_cast<long long>(strDigits.size())
                               ? strDigits[static_cast<std::size_t>(k)] - '0'
                               : 0;
        nValue = nValue * 10 + nDigit;
        if (nValue > kLimit) return std::nullopt;
    }
    if (nWhole >= 0 && nWhole < static_cast<long long>(strDigits.size()) &&
        strDigits[static_cast<std::size_t>(nWhole)] >= '5') {
        ++nValue;  // half away from zero: the magnitude rounds up
    }
    if (bNegative) nValue = -nValue;
    if (nValue < std::numeric_limits<int>::min() || nValue > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(nValue);
}
