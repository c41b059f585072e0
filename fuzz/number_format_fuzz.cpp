// The report's and the summary's number formatters against reference computations from the
// exact decimal expansion that printf gives: formatFixedLegacy rounds it twice, half away from
// zero, and AppendUtilisation prints what printf "%.4f" prints, as do its ten-thousandths.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "number_format.h"
#include "summary.h"

namespace {

// The digits from index `keep` on become '0'; a first dropped digit of 5 to 9 raises the kept
// part by one in its last place. digits[0] is a '0' that takes a carry out of the first digit.
void RoundHalfAway(std::string& digits, std::size_t keep) {
    if (keep >= digits.size()) return;
    const bool bUp = digits[keep] >= '5';
    for (std::size_t i = keep; i < digits.size(); ++i) digits[i] = '0';
    for (std::size_t i = keep; bUp && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
    }
}

// The rule of number_format.h worked on all the digits: 1074 decimals hold the exact expansion
// of every double, down to the smallest subnormal.
std::string ReferenceFixed(double dVal, int decimals) {
    if (std::isnan(dVal)) return "nan";
    if (std::isinf(dVal)) return dVal < 0 ? "-inf" : "inf";
    static char szExact[1500];
    std::snprintf(szExact, sizeof szExact, "%.1074f", std::fabs(dVal));
    const std::string exact(szExact);
    const std::size_t nDot = exact.find('.');
    std::string digits = "0" + exact.substr(0, nDot) + exact.substr(nDot + 1);
    const std::size_t nPoint = nDot + 1;

    const std::size_t nFirst = digits.find_first_not_of('0');
    if (nFirst != std::string::npos) RoundHalfAway(digits, nFirst + 17);
    const std::size_t nKeep = nPoint + static_cast<std::size_t>(decimals);
    if (digits.size() < nKeep) digits.resize(nKeep, '0');
    RoundHalfAway(digits, nKeep);

    std::size_t nIntegerStart = 0;
    while (nIntegerStart + 1 < nPoint && digits[nIntegerStart] == '0') ++nIntegerStart;
    std::string out = std::signbit(dVal) ? "-" : "";
    out += digits.substr(nIntegerStart, nPoint - nIntegerStart);
    if (decimals > 0) out += "." + digits.substr(nPoint, static_cast<std::size_t>(decimals));
    return out;
}

bool IsAscii(const std::string& text) {
    for (const char ch : text) {
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes of decimals, then the eight bytes of the double; missing bytes are zero. The
    // report prints one or two decimals, but nothing bounds them: up to 2047, far past the 1074
    // that the smallest subnormal needs.
    std::uint8_t bytes[10] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const int decimals = (bytes[0] | bytes[1] << 8) % 2048;
    double dVal = 0;
    std::memcpy(&dVal, bytes + 2, sizeof dVal);

    const std::string strFixed = formatFixedLegacy(dVal, decimals);
    Require(IsAscii(strFixed), "a formatted number is ASCII");
    Require(strFixed == ReferenceFixed(dVal, decimals),
            "formatFixedLegacy rounds the exact value to 17 digits, then to its decimals");

    std::string strUtil;
    AppendUtilisation(strUtil, dVal);
    if (std::isnan(dVal)) {
        Require(strUtil == "nan", "a NaN utilisation is nan");
    } else {
        char szRef[400];
        std::snprintf(szRef, sizeof szRef, "%.4f", dVal);
        Require(strUtil == szRef, "a utilisation is printed as printf \"%.4f\" prints it");
    }
    // The page keeps most utilisations as ten-thousandths; they must print the same bytes.
    if (const auto nTenThousandths = UtilisationTenThousandths(dVal)) {
        std::string strKept;
        AppendTenThousandths(strKept, *nTenThousandths);
        Require(strKept == strUtil, "a utilisation kept as ten-thousandths prints the same");
    } else {
        Require(std::isnan(dVal) || std::signbit(dVal) || dVal >= 1e5,
                "only nan, negative and large utilisations are kept as they are");
    }
    return 0;
}
