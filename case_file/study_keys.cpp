/*
 * Reads the pump-study keys from text (axis names, loads_on and a decimal factor) and checks, once
 * the whole case is read, that they fit the rest of it. The parsers trim spaces and return nullopt
 * for anything else, and UnknownAxis and UnknownLoadsOn build the error text that echoes the
 * input. CheckStudyKeys runs the same axis mapping and negation that ToNozzleCheckInput applies
 * later, but on copies, so a value that cannot be carried over is refused before any record is
 * built.
 */
#include "study_keys.h"

#include <charconv>
#include <cmath>

namespace {
// Only the space character is trimmed, so a tab stays in place and makes the name unknown.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool hasOverride(const NozzleCase& nozzle) {
    for (const auto& strAllow : nozzle.strAllowable) {
        if (strAllow) return true;
    }
    return false;
}

// The nozzle as the check will see it; false when a value cannot be carried over.
bool mapsOnto(const CheckCase& checkCase, const NozzleCase& nozzle, bool& bNegatable) {
    // Works on copies. bNegatable is left as the caller set it when the mapping fails, and it is
    // true whenever the loads are not on the pipe.
    auto nPosition = nozzle.nPosition;
    auto nApplied = nozzle.nApplied;
    if (checkCase.axes && !MapNozzleToPumpAxes(*checkCase.axes, nPosition, nApplied)) {
        return false;
    }
    bNegatable = !checkCase.bLoadsOnPipe || NegateLoads(nApplied);
    return true;
}
}  // namespace

std::optional<SignedAxis> SignedAxisFromName(std::string_view name) {
    name = trimmed(name);
    int nSign = 1;
    // A sign counts only when exactly one character follows it. "+X" gives {0, 1} and "-y" gives
    // {1, -1}, while "+" alone and "++X" fail the size test below.
    if (name.size() == 2 && (name[0] == '+' || name[0] == '-')) {
        nSign = name[0] == '-' ? -1 : 1;
        name.remove_prefix(1);
    }
    if (name.size() != 1) return std::nullopt;
    switch (name[0]) {
        case 'X':
        case 'x':
            return SignedAxis{0, nSign};
        case 'Y':
        case 'y':
            return SignedAxis{1, nSign};
        case 'Z':
        case 'z':
            return SignedAxis{2, nSign};
        default:
            return std::nullopt;
    }
}

std::string UnknownAxis(const std::string& echo) {
    return "unknown axis " + echo + " (+X, -X, +Y, -Y, +Z or -Z)";
}

std::optional<bool> LoadsOnPipeFromName(std::string_view name) {
    name = trimmed(name);
    if (name == "nozzle") return false;
    if (name == "pipe") return true;
    return std::nullopt;
}

std::string UnknownLoadsOn(const std::string& echo) {
    return "unknown loads_on " + echo + " (nozzle or pipe)";
}

std::optional<CaseError> CheckAllowableFactor(double dFactor, const std::string& strField) {
    if (std::isfinite(dFactor) && dFactor >= 0.1 && dFactor <= 10.0) return std::nullopt;
    char szBuff[32];
    // to_chars writes the shortest text that reads back as dFactor, so 12.5 gives "expected a
    // number from 0.1 to 10, found 12.5".
    const auto [end, ec] = std::to_chars(szBuff, szBuff + sizeof szBuff, dFactor);
    return CaseError{strField,
                     "expected a number from 0.1 to 10, found " + std::string(szBuff, end)};
}

std::optional<double> DecimalFromText(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    // Digits, one point and a sign only: from_chars would also take "inf", "nan" and exponents.
    for (const char ch : text) {
        // This filter lets "1-2" and "--1" through. from_chars then either fails or stops early,
        // and the end check below refuses both.
        if (!(ch >= '0' && ch <= '9') && ch != '.' && ch != '-' && ch != '+') return std::nullopt;
    }
    // from_chars accepts a leading '-' but not '+', so "+1.5" becomes "1.5". "+-1" still fails in
    // from_chars.
    if (text.front() == '+') text.remove_prefix(1);
    double dVal = 0;
    const auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), dVal, std::chars_format::fixed);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return dVal;
}

std::optional<CaseError> CheckStudyKeys(const CheckCase& checkCase, const StudyFieldNames& names) {
    // The order of the tests decides which error is reported when several apply: axes, then
    // mapping, then sign, then factor.
    if (checkCase.axes && !AxesAreSquare(*checkCase.axes)) {
        return CaseError{names.szAxes, "the shaft and up axes lie on one line"};
    }
    bool bSucNegatable = true;
    bool bDisNegatable = true;
    if (!mapsOnto(checkCase, checkCase.suction, bSucNegatable) ||
        !mapsOnto(checkCase, checkCase.discharge, bDisNegatable)) {
        // A mapping failure is reported on the axes field and a negation failure on loads_on, so
        // each error names the key that turned the value.
        return CaseError{names.szAxes, "-2147483648 cannot change sign in the pump's axes"};
    }
    if (!bSucNegatable || !bDisNegatable) {
        return CaseError{names.szLoadsOn, "-2147483648 cannot change sign for loads on the pipe"};
    }
    if (checkCase.dAllowableFactor &&
        (hasOverride(checkCase.suction) || hasOverride(checkCase.discharge))) {
        return CaseError{names.szFactor, "cannot be given together with allowable overrides"};
    }
    return std::nullopt;
}
