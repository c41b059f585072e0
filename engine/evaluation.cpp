#include "evaluation.h"

#include <cmath>
#include <cstdint>

#include "allowable_loads.h"
#include "leading_int.h"
#include "resultant.h"
#include "units.h"

// The loads are 32-bit integers. Sums of squares, combined forces, moment sums and lever-arm terms
// are formed in wider types so that no input can overflow; wherever the 32-bit arithmetic of the
// check fits, the results are the same to the last bit.

namespace {
void fillResultants(LoadVector& v) {
    v[3] = RoundedResultant(v[0], v[1], v[2]);
    v[7] = RoundedResultant(v[4], v[5], v[6]);
}

LoadVector allowableVector(const LoadTexts& texts) {
    LoadVector v{};
    for (int i = 0; i < 3; ++i) {
        v[i] = leadingIntOrZero(texts[i]);
        v[i + 4] = leadingIntOrZero(texts[i + 3]);
    }
    fillResultants(v);
    return v;
}

// With Table 4's own resultants chosen: a nozzle whose six allowables are the Table 4 row of its
// type, size and unit takes the FR and MR that the table prints beside that row. Allowables typed
// over the row or multiplied by a contract's factor keep their root-sum-square: the printed
// resultants belong to the printed components. A size of 0 is none accepted, so no row.
bool takeTableResultants(LoadVector& v, int nNozzType, int nSize, int nUnit) {
    const std::optional<NozzleType> type = NozzleTypeOf(nNozzType);
    const std::optional<LoadUnit> unit = LoadUnitOf(nUnit);
    int nF[3];
    int nM[3];
    if (!type || !unit || nSize == 0 || !GetNozzAllowLoads(*type, nSize, *unit, nF, nM)) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (v[i] != nF[i] || v[i + 4] != nM[i]) return false;
    }
    return GetNozzAllowResultants(*type, nSize, *unit, ResultantsTable, v[3], v[7]);
}

LoadVector appliedVector(const Loads& loads) {
    LoadVector v{};
    for (int i = 0; i < 3; ++i) {
        v[i] = loads[i];
        v[i + 4] = loads[i + 3];
    }
    fillResultants(v);
    return v;
}

// F.1.2-a for one nozzle: each component against twice its allowable, into the table from
// `nFirst` on and into the report's ratio and verdict arrays.
void checkComponents(const LoadVector& applied, const LoadVector& allowable, int nFirst,
                     CriteriaTable& criteria, std::array<double, 6>& dRatio,
                     std::array<bool, 6>& bPass) {
    for (std::size_t i = 0; i < kComponentIndex.size(); ++i) {
        const auto k = static_cast<std::size_t>(kComponentIndex[i]);
        dRatio[i] = std::fabs(static_cast<double>(applied[k]) / static_cast<double>(allowable[k]));
        const Criterion& c = criteria[static_cast<std::size_t>(nFirst) + i] =
            MakeCriterion(nFirst + static_cast<int>(i), dRatio[i], kRatioAndSumLimit);
        bPass[i] = c.bPassed;
    }
}

// F.1.2-b for one nozzle: the force and moment resultants together.
double resultantSum(const LoadVector& applied, const LoadVector& allowable) {
    return static_cast<double>(applied[3]) / 1.5 / static_cast<double>(allowable[3]) +
           static_cast<double>(applied[7]) / 1.5 / static_cast<double>(allowable[7]);
}

double product(int a, int b) {
    return static_cast<double>(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b));
}

double sumAsDouble(int a, int b) {
    return static_cast<double>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}
}  // namespace

NozzleCheckResult EvaluateNozzleLoads(const NozzleCheckInput& input) {
    NozzleCheckResult r;
    r.nFnMsT4 = allowableVector(input.strAllowSuc);
    r.nFnMdT4 = allowableVector(input.strAllowDis);
    r.nFnMsA = appliedVector(input.nAppliedSuc);
    r.nFnMdA = appliedVector(input.nAppliedDis);
    if (const std::optional<Resultants> resultants = ResultantsOf(input.nResultants)) {
        switch (*resultants) {
            case ResultantsRss:
                break;
            case ResultantsTable:
                r.bTableResultantsS =
                    takeTableResultants(r.nFnMsT4, input.nSucNozzType, input.nSucSize, input.nUnit);
                r.bTableResultantsD =
                    takeTableResultants(r.nFnMdT4, input.nDisNozzType, input.nDisSize, input.nUnit);
                break;
        }
    }
    const LoadVector& sT4 = r.nFnMsT4;
    const LoadVector& dT4 = r.nFnMdT4;
    const LoadVector& sA = r.nFnMsA;
    const LoadVector& dA = r.nFnMdA;

    CriteriaTable& crit = r.criteria;
    checkComponents(sA, sT4, kCritSuctionComponents, crit, r.dRatioS, r.bPassS);
    checkComponents(dA, dT4, kCritDischargeComponents, crit, r.dRatioD, r.bPassD);

    r.dSumS = resultantSum(sA, sT4);
    crit[kCritSumS] = MakeCriterion(kCritSumS, r.dSumS, kRatioAndSumLimit);
    r.bPassSumS = crit[kCritSumS].bPassed;
    r.dSumD = resultantSum(dA, dT4);
    crit[kCritSumD] = MakeCriterion(kCritSumD, r.dSumD, kRatioAndSumLimit);
    r.bPassSumD = crit[kCritSumD].bPassed;

    // F.1.2-c: both nozzles carried to the pump centre.
    r.FxCA = static_cast<std::int64_t>(sA[0]) + dA[0];
    r.FyCA = static_cast<std::int64_t>(sA[1]) + dA[1];
    r.FzCA = static_cast<std::int64_t>(sA[2]) + dA[2];
    const auto dFx = static_cast<double>(r.FxCA);
    const auto dFy = static_cast<double>(r.FyCA);
    const auto dFz = static_cast<double>(r.FzCA);
    r.FrCA = std::sqrt(dFx * dFx + dFy * dFy + dFz * dFz);

    const int xS = input.nXSuc, yS = input.nYSuc, zS = input.nZSuc;
    const int xD = input.nXDis, yD = input.nYDis, zD = input.nZDis;
    // Each product of a 32-bit force and a 32-bit coordinate is exact in 64 bits, and exact as a
    // double whenever the 32-bit arithmetic would have held it.
    const double Lx =
        product(sA[1], zS) + product(dA[1], zD) - product(sA[2], yS) - product(dA[2], yD);
    const double Ly =
        product(sA[0], zS) + product(dA[0], zD) - product(sA[2], xS) - product(dA[2], xD);
    const double Lz =
        product(sA[0], yS) + product(dA[0], yD) - product(sA[1], xS) - product(dA[1], xD);

    // The coordinates are mm in every unit system. With ft-lb moments the lever arms go to feet,
    // where the old program took them to metres whatever the unit and so overstated lb moments
    // 3.28 times (evaluation_test.lever_arms_move_the_loads_to_the_pump_centre pins it).
    const auto unit = static_cast<LoadUnit>(input.nUnit);
    const auto toMoment = [unit](double dLever) { return LeverArmToMoment(dLever, unit); };
    r.MxCA = sumAsDouble(sA[4], dA[4]) - toMoment(Lx);
    r.MyCA = sumAsDouble(sA[5], dA[5]) + toMoment(Ly);
    r.MzCA = sumAsDouble(sA[6], dA[6]) - toMoment(Lz);
    r.MrCA = std::sqrt(r.MxCA * r.MxCA + r.MyCA * r.MyCA + r.MzCA * r.MzCA);

    r.dLimitFr = 1.5 * sumAsDouble(sT4[3], dT4[3]);
    r.dLimitMy = std::fabs(2.0 * sumAsDouble(sT4[5], dT4[5]));
    r.dLimitMr = 1.5 * sumAsDouble(sT4[7], dT4[7]);
    // Strict: a combined load equal to its limit fails.
    crit[kCritFrCA] = MakeCriterion(kCritFrCA, r.FrCA, r.dLimitFr);
    crit[kCritMyCA] = MakeCriterion(kCritMyCA, std::fabs(r.MyCA), r.dLimitMy);
    crit[kCritMrCA] = MakeCriterion(kCritMrCA, r.MrCA, r.dLimitMr);
    r.chFr = crit[kCritFrCA].bPassed ? '<' : '>';
    r.chMy = crit[kCritMyCA].bPassed ? '<' : '>';
    r.chMr = crit[kCritMrCA].bPassed ? '<' : '>';

    r.nFail = CountFailed(crit);
    return r;
}
