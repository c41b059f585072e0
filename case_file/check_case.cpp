/*
 * Turns a parsed case into the record the nozzle check reads, and maps the names case files use
 * for pump type, unit and resultant source to and from their enum values. ToNozzleCheckInput fills
 * the record in the form's order: pump and nozzle types, unit and resultant choice, then for each
 * nozzle the size lookup, the contract factor and the typed overrides, then positions and loads in
 * the pump's view, and last the output. The name lookups walk PumpTypeOf, LoadUnitOf and
 * ResultantsOf from 0 until they return nothing and compare against the switches, so a new enum
 * value is only readable once its switch names it.
 */
#include "check_case.h"

#include <array>
#include <string_view>

#include "allowable_loads.h"

namespace {

// Each typed allowable replaces the text at the same index, Fx to Mz, and an empty slot keeps it.
// This runs after the factor, so an override is never scaled.
void ApplyOverrides(const NozzleCase& nozzle, LoadTexts& strAllow) {
    for (int i = 0; i < 6; ++i) {
        if (nozzle.strAllowable[i]) strAllow[i] = *nozzle.strAllowable[i];
    }
}

// A nozzle's position and loads as the pump sees them: in its axes, on its flange. The readers
// have refused every value that could not be carried over, so nothing fails here.
void ToPumpView(const CheckCase& checkCase, const NozzleCase& nozzle, int& nX, int& nY, int& nZ,
                Loads& nApplied) {
    // Works on copies, so the case keeps its positions and loads as given. The results of
    // MapNozzleToPumpAxes and NegateLoads are not looked at, because CheckStudyKeys has already
    // tried the same calls on copies.
    std::array<int, 3> nPosition = nozzle.nPosition;
    nApplied = nozzle.nApplied;
    if (checkCase.axes) MapNozzleToPumpAxes(*checkCase.axes, nPosition, nApplied);
    if (checkCase.bLoadsOnPipe) NegateLoads(nApplied);
    nX = nPosition[0];
    nY = nPosition[1];
    nZ = nPosition[2];
}

}  // namespace

NozzleCheckInput ToNozzleCheckInput(const CheckCase& checkCase) {
    NozzleCheckInput input;
    input.nPumpType = checkCase.nPumpType;
    const NozzleTypePair types = NozzleTypesOfPumpType(checkCase.nPumpType);
    input.nSucNozzType = types.nSucNozzType;
    input.nDisNozzType = types.nDisNozzType;
    input.nUnit = checkCase.nUnit;
    input.nResultants = checkCase.nResultants;

    // A size left empty skips the lookup, so nSucSize and strAllowSuc keep the values a new
    // NozzleCheckInput holds.
    if (checkCase.suction.strSize) {
        input.strSucSize = *checkCase.suction.strSize;
        RefreshAllowables(input.strSucSize, input.nSucSize,
                          static_cast<NozzleType>(input.nSucNozzType),
                          static_cast<LoadUnit>(input.nUnit), input.strAllowSuc);
    }
    if (checkCase.discharge.strSize) {
        input.strDisSize = *checkCase.discharge.strSize;
        RefreshAllowables(input.strDisSize, input.nDisSize,
                          static_cast<NozzleType>(input.nDisNozzType),
                          static_cast<LoadUnit>(input.nUnit), input.strAllowDis);
    }
    // The factor must come after RefreshAllowables, which writes the allowable texts and would
    // undo the scaling. It comes before the overrides, which CheckStudyKeys refuses alongside a
    // factor.
    if (checkCase.dAllowableFactor) {
        ApplyAllowableFactor(*checkCase.dAllowableFactor, input.strAllowSuc);
        ApplyAllowableFactor(*checkCase.dAllowableFactor, input.strAllowDis);
    }
    ApplyOverrides(checkCase.suction, input.strAllowSuc);
    ApplyOverrides(checkCase.discharge, input.strAllowDis);

    ToPumpView(checkCase, checkCase.suction, input.nXSuc, input.nYSuc, input.nZSuc,
               input.nAppliedSuc);
    ToPumpView(checkCase, checkCase.discharge, input.nXDis, input.nYDis, input.nZDis,
               input.nAppliedDis);

    // Without an output, strOutFile and strOutFileName stay as the new record holds them.
    if (checkCase.strOutput) {
        input.strOutFile = *checkCase.strOutput;
        input.strOutFileName = LastPathComponent(input.strOutFile);
    }
    return input;
}

// Only '/' counts as a separator. For L"/tmp/r.txt" nSlash is 4 and the result is L"r.txt". A path
// with no slash comes back whole, and a path ending in '/' gives an empty name.
std::wstring LastPathComponent(const std::wstring& strPath) {
    const std::size_t nSlash = strPath.rfind(L'/');
    return nSlash == std::wstring::npos ? strPath : strPath.substr(nSlash + 1);
}

// The names case files use: written by the two switches below and read by trying each value.
std::optional<PumpType> PumpTypeFromName(std::string_view name) {
    // Every arrangement in turn: PumpTypeOf knows them all, from 0 on.
    for (int i = 0; PumpTypeOf(i); ++i) {
        // The comparison is exact and case-sensitive, so "End-Top" and " end-top" both give
        // nullopt.
        if (PumpTypeName(*PumpTypeOf(i)) == name) return PumpTypeOf(i);
    }
    return std::nullopt;
}

std::optional<LoadUnit> LoadUnitFromName(std::string_view name) {
    for (int i = 0; LoadUnitOf(i); ++i) {
        if (LoadUnitName(*LoadUnitOf(i)) == name) return LoadUnitOf(i);
    }
    return std::nullopt;
}

std::optional<Resultants> ResultantsFromName(std::string_view name) {
    for (int i = 0; ResultantsOf(i); ++i) {
        if (ResultantsName(*ResultantsOf(i)) == name) return ResultantsOf(i);
    }
    return std::nullopt;
}

std::string_view PumpTypeName(PumpType type) {
    switch (type) {
        case EndTop:
            return "end-top";
        case TopTop:
            return "top-top";
        case SideSide:
            return "side-side";
    }
    return "";
}

std::string_view LoadUnitName(LoadUnit unit) {
    switch (unit) {
        case UnitKg:
            return "kg";
        case UnitSI:
            return "N";
        case UnitUS:
            return "lb";
    }
    return "";
}

std::string_view ResultantsName(Resultants resultants) {
    switch (resultants) {
        case ResultantsRss:
            return "rss";
        case ResultantsTable:
            return "table";
    }
    return "";
}

std::string UnknownPumpType(const std::string& echo) {
    // The list in parentheses repeats PumpTypeName's texts, so the two must change together.
    return "unknown pump type " + echo + " (end-top, top-top or side-side)";
}

std::string UnknownUnit(const std::string& echo) {
    return "unknown unit " + echo + " (kg, N or lb)";
}

std::string UnknownResultants(const std::string& echo) {
    return "unknown resultants " + echo + " (rss or table)";
}
