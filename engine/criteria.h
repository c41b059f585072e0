#pragma once
// The seventeen criteria of API STD 610 paragraph F.1.2 as one table: what the report's verdicts,
// the fail count, the summary's utilisations and its governing criterion all read.

#include <array>
#include <cstddef>

inline constexpr int kCriterionCount = 17;

// Positions in the table, in the report's order: F.1.2-a suction Fx ... Mz, discharge Fx ... Mz,
// F.1.2-b suction and discharge, F.1.2-c Fr, My, Mr.
enum CriterionIndex : int {
    kCritSuctionComponents = 0,    // 6 criteria: FxSA ... MzSA
    kCritDischargeComponents = 6,  // 6 criteria: FxDA ... MzDA
    kCritSumS = 12,
    kCritSumD = 13,
    kCritFrCA = 14,
    kCritMyCA = 15,
    kCritMrCA = 16,
};

// Where Fx, Fy, Fz, Mx, My, Mz stand in an eight-element load vector (Fr and Mr at 3 and 7 are
// never tested one by one).
inline constexpr std::array<int, 6> kComponentIndex = {0, 1, 2, 4, 5, 6};

// F.1.2-a and -b: a component ratio, and a nozzle's resultant sum, may reach 2 and still pass.
inline constexpr double kRatioAndSumLimit = 2.0;

enum class CriterionRule {
    AtMostLimit,  // F.1.2-a and -b: a value equal to its limit passes
    BelowLimit,   // F.1.2-c: strict, a value equal to its limit fails
};

struct Criterion {
    const char* szName = "";  // as the summary's column heads print it: FxSA ... MrCA
    char chParagraph = 'a';   // F.1.2 paragraph: 'a', 'b' or 'c'
    CriterionRule rule = CriterionRule::AtMostLimit;
    double dValue = 0;        // |applied / allowable|, the resultant sum, FrCA, |MyCA| or MrCA
    double dLimit = 0;        // kRatioAndSumLimit for a and b; the combined limit for c
    bool bPassed = false;     // an infinite or undefined value always fails
    double dUtilisation = 0;  // dValue / dLimit; inf or nan when an allowable is 0
};

using CriteriaTable = std::array<Criterion, kCriterionCount>;

// The name of the criterion at `nIndex`, as the summary prints it.
inline const char* CriterionName(int nIndex) {
    constexpr std::array<const char*, kCriterionCount> kNames = {
        "FxSA", "FySA", "FzSA", "MxSA", "MySA", "MzSA", "FxDA", "FyDA", "FzDA",
        "MxDA", "MyDA", "MzDA", "SumS", "SumD", "FrCA", "MyCA", "MrCA",
    };
    return kNames[static_cast<std::size_t>(nIndex)];
}

// The F.1.2 paragraph of the criterion at `nIndex`: 'a', 'b' or 'c'.
inline constexpr char CriterionParagraph(int nIndex) {
    return nIndex < kCritSumS ? 'a' : nIndex < kCritFrCA ? 'b' : 'c';
}

// How many criteria paragraph chParagraph ('a', 'b' or 'c') has.
inline constexpr int CriteriaOfParagraph(char chParagraph) {
    int nCount = 0;
    for (int i = 0; i < kCriterionCount; ++i) nCount += CriterionParagraph(i) == chParagraph;
    return nCount;
}

// Whether the utilisation dThis ranks above dBest, so that it governs: greater, with nan counted
// as the greatest, since such a criterion always fails; on a tie the one already found stays.
// Every ranking of utilisations (a case's governing criterion, a pump's governing case, the
// envelope's greatest values, the page's worst pumps) asks this.
inline bool RanksAbove(double dThis, double dBest) {
    return dBest == dBest && (dThis != dThis || dThis > dBest);
}

// The criterion at `nIndex` of the table for a value and its limit, with its verdict. Inline:
// every check makes seventeen, and a call each doubled the time of an evaluation.
inline Criterion MakeCriterion(int nIndex, double dValue, double dLimit) {
    Criterion c;
    c.szName = CriterionName(nIndex);
    c.chParagraph = CriterionParagraph(nIndex);
    c.rule = c.chParagraph == 'c' ? CriterionRule::BelowLimit : CriterionRule::AtMostLimit;
    c.dValue = dValue;
    c.dLimit = dLimit;
    // Written as the comparisons that have always decided the verdicts: the limit of F.1.2-c on
    // the left, so that a nan on either side fails.
    c.bPassed = c.rule == CriterionRule::AtMostLimit ? dValue <= dLimit : dLimit > dValue;
    c.dUtilisation = dValue / dLimit;
    return c;
}

int CountFailed(const CriteriaTable& criteria);

// Every F.1.2-a ratio at most 1: each applied component within its allowable itself, not only
// within the twice that the check allows.
bool WithinTable4(const CriteriaTable& criteria);

// The criterion with the greatest utilisation, the first one on a tie; nan counts as greatest,
// since such a criterion always fails.
int GoverningCriterion(const CriteriaTable& criteria);
