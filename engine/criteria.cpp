/*
 * Reads a finished criteria table three ways: how many verdicts failed, whether every F.1.2-a
 * ratio stays within 1, and which criterion governs.
 */
#include "criteria.h"

int CountFailed(const CriteriaTable& criteria) {
    int nFail = 0;
    for (const Criterion& c : criteria) nFail += c.bPassed ? 0 : 1;
    return nFail;
}

bool WithinTable4(const CriteriaTable& criteria) {
    for (int i = kCritSuctionComponents; i < kCritSumS; ++i) {
        // Negated, so that a nan ratio also returns false.
        if (!(criteria[static_cast<std::size_t>(i)].dValue <= 1.0)) return false;
    }
    return true;
}

int GoverningCriterion(const CriteriaTable& criteria) {
    int nGoverning = 0;
    for (int i = 1; i < kCriterionCount; ++i) {
        const double dBest = criteria[static_cast<std::size_t>(nGoverning)].dUtilisation;
        // Once a nan governs, RanksAbove never replaces it, so the first nan stays; utilisations
        // 0.5, nan, nan give 1.
        if (RanksAbove(criteria[static_cast<std::size_t>(i)].dUtilisation, dBest)) nGoverning = i;
    }
    return nGoverning;
}
