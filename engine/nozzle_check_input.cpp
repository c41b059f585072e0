/*
 * Turns the integers the record keeps into the engine's enums, giving none for any integer outside
 * them, and maps a pump arrangement to the nozzle types of its suction and discharge nozzle. Each
 * converter casts first and then switches without a default, so an unmatched value reaches the
 * nullopt return; the arrangement mapping checks through PumpTypeOf first.
 */
#include "nozzle_check_input.h"

std::optional<LoadUnit> LoadUnitOf(int nUnit) {
    // With int fixed as the underlying type, the cast holds any int, even one naming no
    // enumerator, so the switch can test it.
    const auto unit = static_cast<LoadUnit>(nUnit);
    switch (unit) {
        case UnitKg:
        case UnitSI:
        case UnitUS:
            return unit;
    }
    return std::nullopt;
}

std::optional<PumpType> PumpTypeOf(int nPumpType) {
    const auto pumpType = static_cast<PumpType>(nPumpType);
    switch (pumpType) {
        case EndTop:
        case TopTop:
        case SideSide:
            return pumpType;
    }
    return std::nullopt;
}

std::optional<NozzleType> NozzleTypeOf(int nNozzType) {
    const auto nozzType = static_cast<NozzleType>(nNozzType);
    switch (nozzType) {
        case EndNozzle:
        case TopNozzle:
        case SideNozzle:
            return nozzType;
    }
    return std::nullopt;
}

std::optional<Resultants> ResultantsOf(int nResultants) {
    const auto resultants = static_cast<Resultants>(nResultants);
    switch (resultants) {
        case ResultantsRss:
        case ResultantsTable:
            return resultants;
    }
    return std::nullopt;
}

NozzleTypePair NozzleTypesOfPumpType(int nPumpType) {
    const std::optional<PumpType> pumpType = PumpTypeOf(nPumpType);
    if (!pumpType) return {-1, -1};
    switch (*pumpType) {
        case EndTop:
            return {EndNozzle, TopNozzle};
        case TopTop:
            return {TopNozzle, TopNozzle};
        case SideSide:
            return {SideNozzle, SideNozzle};
    }
    return {-1, -1};  // not reached for a PumpTypeOf value
}
