#include "check_case.h"

#include <array>
#include <string_view>

#include "allowable_loads.h"

namespace {

void ApplyOverrides(const NozzleCase& nozzle, LoadTexts& strAllow) {
    for (int i = 0; i < 6; ++i) {
        if (nozzle.strAllowable[i]) strAllow[i] = *nozzle.strAllowable[i];
    }
}

// A nozzle's position and loads as the pump sees them: in its axes, on its flange. The readers
// have refused every value that could not be carried over, so nothing fails here.
void ToPumpView(const CheckCase& checkCase, const NozzleCase& nozzle, int& nX, int& nY, int& nZ,
                Loads& nApplied) {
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

    if (checkCase.strOutput) {
        input.strOutFile = *checkCase.strOutput;
        input.strOutFileName = LastPathComponent(input.strOutFile);
    }
    return input;
}

std::wstring LastPathComponent(const std::wstring& strPath) {
    const std::size_t nSlash = strPath.rfind(L'/');
    return nSlash == std::wstring::npos ? strPath : strPath.substr(nSlash + 1);
}

namespace {
// The names case files use, read and written from this one list: a type or unit at its index.
constexpr std::array<std::string_view, 3> kPumpTypeNames = {"end-top", "top-top", "side-side"};
constexpr std::array<std::string_view, 3> kUnitNames = {"kg", "N", "lb"};
static_assert(EndTop == 0 && TopTop == 1 && SideSide == 2);
static_assert(UnitKg == 0 && UnitSI == 1 && UnitUS == 2);

template <typename Enum>
std::optional<Enum> valueNamed(const std::array<std::string_view, 3>& names,
                               std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}
}  // namespace

std::optional<PumpType> PumpTypeFromName(std::string_view name) {
    return valueNamed<PumpType>(kPumpTypeNames, name);
}

std::optional<LoadUnit> LoadUnitFromName(std::string_view name) {
    return valueNamed<LoadUnit>(kUnitNames, name);
}

std::string_view PumpTypeName(PumpType type) {
    return kPumpTypeNames[static_cast<std::size_t>(type)];
}

std::string_view LoadUnitName(LoadUnit unit) { return kUnitNames[static_cast<std::size_t>(unit)]; }

std::string UnknownPumpType(const std::string& echo) {
    return "unknown pump type " + echo + " (end-top, top-top or side-side)";
}

std::string UnknownUnit(const std::string& echo) {
    return "unknown unit " + echo + " (kg, N or lb)";
}
