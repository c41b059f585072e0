#include "allowable_loads.h"

#include <charconv>

#include "leading_int.h"
#include "resultant.h"
#include "units.h"

namespace {
// Columns: nominal size 2, 3, 4, 6, 8, 10, 12, 14, 16 inch.
constexpr int kColumns = 9;

// lb; rows per NozzleType: Fx, Fy, Fz.
constexpr int nNozzAllowForces_US[3][3][kColumns] = {
    {{200, 300, 400, 700, 1100, 1500, 1800, 2000, 2300},
     {160, 240, 320, 560, 850, 1200, 1500, 1600, 1900},
     {130, 200, 260, 460, 700, 1000, 1200, 1300, 1500}},
    {{160, 240, 320, 560, 850, 1200, 1500, 1600, 1900},
     {130, 200, 260, 460, 700, 1000, 1200, 1300, 1500},
     {200, 300, 400, 700, 1100, 1500, 1800, 2000, 2300}},
    {{160, 240, 320, 560, 850, 1200, 1500, 1600, 1900},
     {200, 300, 400, 700, 1100, 1500, 1800, 2000, 2300},
     {130, 200, 260, 460, 700, 1000, 1200, 1300, 1500}},
};

// ft-lb, every nozzle type: Mx, My, Mz.
constexpr int nNozzAllowMoments_US[3][kColumns] = {
    {340, 700, 980, 1700, 2600, 3700, 4500, 4700, 5400},
    {170, 350, 500, 870, 1300, 1800, 2200, 2300, 2700},
    {260, 530, 740, 1300, 1900, 2800, 3400, 3500, 4000},
};

// N; rows per NozzleType: Fx, Fy, Fz. Table data in its own right, not converted from lb.
constexpr int nNozzAllowForces_SI[3][3][kColumns] = {
    {{890, 1330, 1780, 3110, 4890, 6670, 8000, 8900, 10230},
     {710, 1070, 1420, 2490, 3780, 5340, 6670, 7120, 8450},
     {580, 890, 1160, 2050, 3110, 4450, 5340, 5780, 6670}},
    {{710, 1070, 1420, 2490, 3780, 5340, 6670, 7120, 8450},
     {580, 890, 1160, 2050, 3110, 4450, 5340, 5780, 6670},
     {890, 1330, 1780, 3110, 4890, 6670, 8000, 8900, 10230}},
    {{710, 1070, 1420, 2490, 3780, 5340, 6670, 7120, 8450},
     {890, 1330, 1780, 3110, 4890, 6670, 8000, 8900, 10230},
     {580, 890, 1160, 2050, 3110, 4450, 5340, 5780, 6670}},
};

// N-m, every nozzle type: Mx, My, Mz.
constexpr int nNozzAllowMoments_SI[3][kColumns] = {
    {460, 950, 1330, 2300, 3530, 5020, 6100, 6370, 7320},
    {230, 470, 680, 1180, 1760, 2440, 2980, 3120, 3660},
    {350, 720, 1000, 1760, 2580, 3800, 4610, 4750, 5420},
};

// The resultants that Table 4 prints beside its components, rounded by the standard; the force
// resultant is the same for end, top and side nozzles, whose three components are the same
// numbers in another order. lb and ft-lb, then N and N-m.
constexpr int nNozzAllowResultantForce_US[kColumns] = {290,  430,  570,  1010, 1560,
                                                       2200, 2600, 2900, 3300};
constexpr int nNozzAllowResultantMoment_US[kColumns] = {460,  950,  1330, 2310, 3500,
                                                        5000, 6100, 6300, 7200};
constexpr int nNozzAllowResultantForce_SI[kColumns] = {1280, 1930,  2560,  4480, 6920,
                                                       9630, 11700, 12780, 14850};
constexpr int nNozzAllowResultantMoment_SI[kColumns] = {620,  1280, 1800, 3130, 4710,
                                                        6750, 8210, 8540, 9820};

// kg and kg-m are derived from lb and ft-lb at each look-up, rounded half up (every table value
// is positive).
int kgOfLb(int nLb) { return static_cast<int>(nLb * kKgPerLb + 0.5); }
int kgMetreOfFootPound(int nFtLb) {
    return static_cast<int>(nFtLb * kKgPerLb * kInchesPerFoot * kMetresPerInch + 0.5);
}

// The table column of a nominal size, or -1 for the odd sizes that Table 4 does not list.
// Sizes above 16 are tested before odd sizes, so 17 takes the 16-inch column.
int columnOfSize(int nSize) {
    if (nSize <= 2) return 0;
    if (nSize > 16) return 8;
    if (nSize == 3) return 1;
    if (nSize % 2 != 0) return -1;
    return nSize / 2;
}
}  // namespace

bool GetNozzAllowLoads(NozzleType nozzType, int nSize, LoadUnit unit, int nF[3], int nM[3]) {
    const int nCol = columnOfSize(nSize);
    // A nozzle type or unit outside the enums has no allowables, never another one's (nor memory
    // beyond the table).
    if (nCol < 0 || !NozzleTypeOf(nozzType) || !LoadUnitOf(unit)) return false;
    const int nType = nozzType;

    for (int i = 0; i < 3; ++i) {
        switch (unit) {
            case UnitSI:
                nF[i] = nNozzAllowForces_SI[nType][i][nCol];
                nM[i] = nNozzAllowMoments_SI[i][nCol];
                break;
            case UnitUS:
                nF[i] = nNozzAllowForces_US[nType][i][nCol];
                nM[i] = nNozzAllowMoments_US[i][nCol];
                break;
            case UnitKg:
                nF[i] = kgOfLb(nNozzAllowForces_US[nType][i][nCol]);
                nM[i] = kgMetreOfFootPound(nNozzAllowMoments_US[i][nCol]);
                break;
        }
    }
    return true;
}

bool GetNozzAllowResultants(NozzleType nozzType, int nSize, LoadUnit unit, Resultants resultants,
                            int& nFr, int& nMr) {
    int nF[3];
    int nM[3];
    if (!GetNozzAllowLoads(nozzType, nSize, unit, nF, nM) || !ResultantsOf(resultants)) {
        return false;
    }
    const int nCol = columnOfSize(nSize);
    switch (resultants) {
        case ResultantsRss:
            nFr = RoundedResultant(nF[0], nF[1], nF[2]);
            nMr = RoundedResultant(nM[0], nM[1], nM[2]);
            break;
        case ResultantsTable:
            switch (unit) {
                case UnitSI:
                    nFr = nNozzAllowResultantForce_SI[nCol];
                    nMr = nNozzAllowResultantMoment_SI[nCol];
                    break;
                case UnitUS:
                    nFr = nNozzAllowResultantForce_US[nCol];
                    nMr = nNozzAllowResultantMoment_US[nCol];
                    break;
                case UnitKg:
                    nFr = kgOfLb(nNozzAllowResultantForce_US[nCol]);
                    nMr = kgMetreOfFootPound(nNozzAllowResultantMoment_US[nCol]);
                    break;
            }
            break;
    }
    return true;
}

namespace {
// "%d". std::to_wstring goes through the C library's wide printf, which costs more than a whole
// evaluation when a batch fills thousands of records.
std::wstring decimalText(int nVal) {
    char szBuff[16];
    const auto [end, ec] = std::to_chars(szBuff, szBuff + sizeof szBuff, nVal);
    return std::wstring(szBuff, end);
}
}  // namespace

bool RefreshAllowables(std::wstring& strSize, int& nSize, NozzleType nozzType, LoadUnit unit,
                       LoadTexts& strAllow) {
    // An emptied size keeps its last values: deleting the text to retype it must not wipe the row.
    if (strSize.empty()) return false;
    nSize = leadingIntOrZero(strSize);
    int nF[3];
    int nM[3];
    if (GetNozzAllowLoads(nozzType, nSize, unit, nF, nM)) {
        for (std::size_t i = 0; i < 3; ++i) {
            strAllow[i] = decimalText(nF[i]);
            strAllow[i + 3] = decimalText(nM[i]);
        }
    } else {
        // A size without a Table 4 column: the size and its row are emptied, without a word.
        nSize = 0;
        strSize.clear();
        for (std::wstring& str : strAllow) str.clear();
    }
    return true;
}

void ApplyAllowableFactor(double dFactor, LoadTexts& strAllow) {
    for (std::wstring& str : strAllow) {
        if (str.empty()) continue;
        str = decimalText(static_cast<int>(leadingIntOrZero(str) * dFactor + 0.5));
    }
}
