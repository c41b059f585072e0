#include "criteria.h"

#include <cmath>

namespace {
constexpr std::array<const char*, kCriterionCount> kNames = {
    "FxSA", "FySA", "FzSA", "MxSA", "MySA", "MzSA", "FxDA", "FyDA", "FzDA",
    "MxDA", "MyDA", "MzDA", "SumS", "SumD", "FrCA", "MyCA", "MrCA",
};

char paragraphOf(int nIndex) {
    if (nIndex < kCritSumS) return 'a';
    return nIndex < kCritFrCA ? 'b' : 'c';
}
}  // namespace

const char* CriterionName(int nIndex) { return kNames[static_cast<std::size_t>(nIndex)]; }

Criterion MakeCriterion(int nIndex, double dValue, double dLimit) {
    Criterion c;
    c.szName = CriterionName(nIndex);
    c.chParagraph = paragraphOf(nIndex);
    c.rule = c.chParagraph == 'c' ? CriterionRule::BelowLimit : CriterionRule::AtMostLimit;
    c.dValue = dValue;
    c.dLimit = dLimit;
    // Written as the comparisons that have always decided the verdicts: the limit of F.1.2-c on
    // the left, so that a nan on either side fails.
    c.bPassed = c.rule == CriterionRule::AtMostLimit ? dValue <= dLimit : dLimit > dValue;
    c.dUtilisation = dValue / dLimit;
    return c;
}

int CountFailed(const CriteriaTable& criteria) {
    int nFail = 0;
    for (const Criterion& c : criteria) nFail += c.bPassed ? 0 : 1;
    return nFail;
}

bool WithinTable4(const CriteriaTable& criteria) {
    for (int i = kCritSuctionComponents; i < kCritSumS; ++i) {
        if (!(criteria[static_cast<std::size_t>(i)].dValue <= 1.0)) return false;
    }
    return true;
}

int GoverningCriterion(const CriteriaTable& criteria) {
    int nGoverning = 0;
    for (int i = 1; i < kCriterionCount; ++i) {
        const double dBest = criteria[static_cast<std::size_t>(nGoverning)].dUtilisation;
        const double dThis = criteria[static_cast<std::size_t>(i)].dUtilisation;
        if (std::isnan(dBest)) break;
        if (std::isnan(dThis) || dThis > dBest) nGoverning = i;
    }
    return nGoverning;
}
