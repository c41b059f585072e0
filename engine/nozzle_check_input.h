#pragma once
// The one record of a nozzle load check: everything the check form shows and the check reads.

#include <array>
#include <optional>
#include <string>

enum LoadUnit : int {
    UnitKg = 0,  // kg, kg-m
    UnitSI = 1,  // N, N-m
    UnitUS = 2,  // lb, ft-lb
};

enum PumpType : int {
    EndTop = 0,  // end suction, top discharge
    TopTop = 1,
    SideSide = 2,
};

enum NozzleType : int {
    EndNozzle = 0,
    TopNozzle = 1,
    SideNozzle = 2,
};

// Where a nozzle's resultant allowables FrT4 and MrT4 come from.
enum Resultants : int {
    // The root-sum-square of the three components, rounded: what the report has always printed.
    ResultantsRss = 0,
    // The FR and MR that Table 4 prints beside its components, for a nozzle whose six allowables
    // are Table 4's own; typed or factored allowables keep the root-sum-square.
    ResultantsTable = 1,
};

// The record keeps its choices as the integers of the form's radio groups; the engine reads them
// as these enums, converted once where it takes the record. Each switch over them has no default,
// so that -Wswitch names every place a new unit, arrangement, nozzle type or resultant source must
// be handled. None for a value outside them: the check run refuses such a record rather than read
// it as another.
std::optional<LoadUnit> LoadUnitOf(int nUnit);
std::optional<PumpType> PumpTypeOf(int nPumpType);
std::optional<NozzleType> NozzleTypeOf(int nNozzType);
std::optional<Resultants> ResultantsOf(int nResultants);

// The nozzle types that a pump arrangement gives its suction and discharge nozzle; -1 for both
// when nPumpType is none of them, which the check run refuses.
struct NozzleTypePair {
    int nSucNozzType;
    int nDisNozzType;
};
NozzleTypePair NozzleTypesOfPumpType(int nPumpType);

// Forces and moments of one nozzle, in the order Fx, Fy, Fz, Mx, My, Mz.
using LoadTexts = std::array<std::wstring, 6>;
using Loads = std::array<int, 6>;

struct NozzleCheckInput {
    // Nozzle positions from the pump centre point, whole mm: X along the shaft, Y across it, Z up.
    int nXSuc = 0;
    int nYSuc = 0;
    int nZSuc = 0;
    int nXDis = 0;
    int nYDis = 0;
    int nZDis = 0;
    int nPumpType = EndTop;  // PumpType; the engine reads only the two nozzle types
    int nUnit = UnitKg;      // LoadUnit of every allowable and applied load
    // Resultants: 0 (ResultantsRss) = FrT4 and MrT4 the root-sum-square of the components, as the
    // report has always printed them; 1 (ResultantsTable) = Table 4's printed FR and MR for a
    // nozzle whose six allowables are Table 4's own for its type, size and unit.
    int nResultants = ResultantsRss;
    int nSucSize = 0;         // inch, as last accepted from strSucSize; 0 = no size accepted
    int nDisSize = 0;         // inch; 0 = no size accepted
    std::wstring strSucSize;  // size text as typed
    std::wstring strDisSize;
    int nSucNozzType = EndNozzle;  // NozzleType
    int nDisNozzType = TopNozzle;  // NozzleType
    LoadTexts strAllowSuc;  // Table 4 allowables as the fields show them; read as leading integers
    LoadTexts strAllowDis;
    std::wstring strResultLine;   // one-line summary of the last completed check
    std::wstring strOutFile;      // full path of the report file
    std::wstring strOutFileName;  // its last path component, as chosen with "..."
    Loads nAppliedSuc{};          // applied loads from the stress analysis, in nUnit
    Loads nAppliedDis{};
};
