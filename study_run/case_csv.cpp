#include "case_csv.h"

#include <limits>

#include "study_keys.h"
#include "user_text.h"
#include "utf8.h"

namespace {

// The known columns, in the order of the usual header.
enum Column : int {
    ColCase,
    ColPumpType,
    ColUnit,
    ColResultants,
    ColSucSize,
    ColDisSize,
    ColXSuc,
    ColYSuc,
    ColZSuc,
    ColXDis,
    ColYDis,
    ColZDis,
    ColFxSA,  // six applied suction loads, then six applied discharge loads
    ColFxDA = ColFxSA + 6,
    ColFxST4 = ColFxDA + 6,  // six suction allowable overrides, then six discharge ones
    ColFxDT4 = ColFxST4 + 6,
    ColPump = ColFxDT4 + 6,  // the pump study
    ColShaftAxis,
    ColUpAxis,
    ColLoadsOn,
    ColAllowableFactor,
    ColSuctionNode,  // a pump list's nodes in the node-load table
    ColDischargeNode,
    ColCount,
};

const std::vector<std::string> kColumnNames = {
    "case",
    "pump_type",
    "unit",
    "resultants",
    "suc_size",
    "dis_size",
    "xSuc",
    "ySuc",
    "zSuc",
    "xDis",
    "yDis",
    "zDis",
    "FxSA",
    "FySA",
    "FzSA",
    "MxSA",
    "MySA",
    "MzSA",
    "FxDA",
    "FyDA",
    "FzDA",
    "MxDA",
    "MyDA",
    "MzDA",
    "FxST4",
    "FyST4",
    "FzST4",
    "MxST4",
    "MyST4",
    "MzST4",
    "FxDT4",
    "FyDT4",
    "FzDT4",
    "MxDT4",
    "MyDT4",
    "MzDT4",
    "pump",
    "shaft_axis",
    "up_axis",
    "loads_on",
    "allowable_factor",
    "suction_node",
    "discharge_node",
};

// A batch names its cases and gives their loads; a pump list names each pump's nodes instead, and
// the loads come from the node-load table.
bool BelongsTo(int nColumn, CaseCsvUse use) {
    switch (use) {
        case CaseCsvUse::Batch:
            return nColumn < ColSuctionNode;
        case CaseCsvUse::PumpList:
            return nColumn != ColCase && (nColumn < ColFxSA || nColumn >= ColFxST4);
    }
    return false;
}

// A cell as an error line shows it.
std::string Echo(const std::string& strCell) { return QuotedForLine(strCell); }

// A signed 32-bit integer, blanks around it allowed; an empty cell keeps nOut. Read by hand: it
// runs eighteen times a row and is the busiest step of a summary-only batch.
std::optional<CaseError> ReadIntCell(const std::string& strCell, int nColumn, int& nOut) {
    const char* first = strCell.data();
    const char* last = first + strCell.size();
    while (first != last && *first == ' ') ++first;
    while (last != first && last[-1] == ' ') --last;
    if (first == last) return std::nullopt;
    const bool bNegative = *first == '-';
    if (*first == '-' || *first == '+') ++first;
    if (first == last) {
        return CaseError{kColumnNames[nColumn], "expected an integer, found " + Echo(strCell)};
    }
    long long nVal = 0;
    bool bTooLarge = false;
    for (const char* p = first; p != last; ++p) {
        if (*p < '0' || *p > '9') {
            return CaseError{kColumnNames[nColumn], "expected an integer, found " + Echo(strCell)};
        }
        nVal = nVal * 10 + (*p - '0');
        if (nVal > 2147483648LL) {
            bTooLarge = true;
            nVal = 2147483648LL;  // keep reading: a later letter makes it no integer at all
        }
    }
    if (bNegative) nVal = -nVal;
    if (bTooLarge || nVal < std::numeric_limits<int>::min() ||
        nVal > std::numeric_limits<int>::max()) {
        return CaseError{kColumnNames[nColumn],
                         Echo(strCell) + " is beyond the signed 32-bit range"};
    }
    nOut = static_cast<int>(nVal);
    return std::nullopt;
}

// The pump study's cells: the model's axes (both columns or neither), loads_on and the factor.
template <typename Cell>
std::optional<CaseError> ReadStudyCells(const Cell& cell, CheckCase& out) {
    const std::string& strShaft = cell(ColShaftAxis);
    const std::string& strUp = cell(ColUpAxis);
    if (strShaft.empty() != strUp.empty()) {
        const bool bShaftMissing = strShaft.empty();
        return CaseError{bShaftMissing ? "shaft_axis" : "up_axis",
                         std::string("empty while ") + (bShaftMissing ? "up_axis" : "shaft_axis") +
                             " is given: give both axes or neither"};
    }
    if (!strShaft.empty()) {
        const auto shaft = SignedAxisFromName(strShaft);
        if (!shaft) return CaseError{"shaft_axis", UnknownAxis(Echo(strShaft))};
        const auto up = SignedAxisFromName(strUp);
        if (!up) return CaseError{"up_axis", UnknownAxis(Echo(strUp))};
        out.axes = ModelAxes{*shaft, *up};
    }
    if (const std::string& strLoadsOn = cell(ColLoadsOn); !strLoadsOn.empty()) {
        const auto bPipe = LoadsOnPipeFromName(strLoadsOn);
        if (!bPipe) return CaseError{"loads_on", UnknownLoadsOn(Echo(strLoadsOn))};
        out.bLoadsOnPipe = *bPipe;
    }
    if (const std::string& strFactor = cell(ColAllowableFactor); !strFactor.empty()) {
        const auto dFactor = DecimalFromText(strFactor);
        if (!dFactor) {
            return CaseError{"allowable_factor",
                             "expected a decimal number, found " + Echo(strFactor)};
        }
        if (auto error = CheckAllowableFactor(*dFactor, "allowable_factor")) return error;
        out.dAllowableFactor = dFactor;
    }
    return std::nullopt;
}

// One cell into the case; an empty cell keeps the default.
std::optional<CaseError> ReadCell(int nColumn, const std::string& strCell, CheckCase& out) {
    // The study's cells are read together once the row is read: the two axes go as a pair.
    if (nColumn == ColSuctionNode || nColumn == ColDischargeNode) {
        (nColumn == ColSuctionNode ? out.strSuctionNode : out.strDischargeNode) = strCell;
        return std::nullopt;
    }
    if (strCell.empty() || nColumn >= ColPump) return std::nullopt;
    NozzleCase& nozzle = nColumn == ColDisSize || (nColumn >= ColXDis && nColumn <= ColZDis) ||
                                 (nColumn >= ColFxDA && nColumn < ColFxDA + 6) ||
                                 nColumn >= ColFxDT4
                             ? out.discharge
                             : out.suction;
    switch (nColumn) {
        case ColCase:
            return std::nullopt;
        case ColPumpType: {
            const auto nType = PumpTypeFromName(strCell);
            if (!nType) return CaseError{"pump_type", UnknownPumpType(Echo(strCell))};
            out.nPumpType = *nType;
            return std::nullopt;
        }
        case ColUnit: {
            const auto nUnit = LoadUnitFromName(strCell);
            if (!nUnit) return CaseError{"unit", UnknownUnit(Echo(strCell))};
            out.nUnit = *nUnit;
            return std::nullopt;
        }
        case ColResultants: {
            const auto resultants = ResultantsFromName(strCell);
            if (!resultants) return CaseError{"resultants", UnknownResultants(Echo(strCell))};
            out.nResultants = *resultants;
            return std::nullopt;
        }
        case ColSucSize:
        case ColDisSize:
            // A size cell is the size field's text as it stands.
            nozzle.strSize = fromUtf8(strCell);
            return std::nullopt;
        default:
            break;
    }
    if (nColumn <= ColZDis) {
        const int nAxis = nColumn >= ColXDis ? nColumn - ColXDis : nColumn - ColXSuc;
        return ReadIntCell(strCell, nColumn, nozzle.nPosition[nAxis]);
    }
    if (nColumn < ColFxST4) {
        const int nLoad = nColumn >= ColFxDA ? nColumn - ColFxDA : nColumn - ColFxSA;
        return ReadIntCell(strCell, nColumn, nozzle.nApplied[nLoad]);
    }
    // An allowable cell stands as typed, like the text of an allowable field.
    nozzle.strAllowable[nColumn >= ColFxDT4 ? nColumn - ColFxDT4 : nColumn - ColFxST4] =
        fromUtf8(strCell);
    return std::nullopt;
}

}  // namespace

const std::vector<std::string>& CaseCsvHeader::ColumnNames(CaseCsvUse use) {
    static const auto namesOf = [](CaseCsvUse forUse) {
        std::vector<std::string> names;
        for (int i = 0; i < ColCount; ++i) {
            if (BelongsTo(i, forUse)) names.push_back(kColumnNames[static_cast<std::size_t>(i)]);
        }
        return names;
    };
    static const std::vector<std::string> kBatch = namesOf(CaseCsvUse::Batch);
    static const std::vector<std::string> kPumpList = namesOf(CaseCsvUse::PumpList);
    return use == CaseCsvUse::Batch ? kBatch : kPumpList;
}

std::optional<CaseError> CaseCsvHeader::Read(const CsvRecord& header, CaseCsvHeader& out,
                                             CaseCsvUse use) {
    if (!header.strError.empty()) return CaseError{"header", header.strError};
    // Spreadsheets set to a decimal comma save "CSV" with semicolons or tabs between the cells.
    if (header.fields.size() == 1 && header.fields[0].find_first_of(";\t") != std::string::npos) {
        return CaseError{"header", "the columns must be separated by commas, not by ';' or tabs"};
    }
    out.m_nIndex.assign(ColCount, -1);
    out.m_nColumnAt.clear();
    out.m_nFields = header.fields.size();
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& strName = header.fields[i];
        int nColumn = 0;
        while (nColumn < ColCount && kColumnNames[nColumn] != strName) ++nColumn;
        if (nColumn == ColCount) return CaseError{Echo(strName), "unknown column"};
        if (!BelongsTo(nColumn, use)) {
            return CaseError{Echo(strName), use == CaseCsvUse::Batch
                                                ? "unknown column (a pump list's, not a batch's)"
                                                : "not a column of a pump list: its cases and "
                                                  "loads come from the node-load table"};
        }
        if (out.m_nIndex[nColumn] >= 0) {
            return CaseError{EscapeForLine(strName), "column given twice"};
        }
        out.m_nIndex[nColumn] = static_cast<int>(i);
        out.m_nColumnAt.push_back(nColumn);
    }
    return std::nullopt;
}

std::optional<CaseError> CaseCsvHeader::ReadRow(const CsvRecord& row, CheckCase& out) const {
    static const std::string kEmpty;
    auto cell = [&](int nColumn) -> const std::string& {
        const int nIndex = m_nIndex[nColumn];
        return nIndex < 0 || static_cast<std::size_t>(nIndex) >= row.fields.size()
                   ? kEmpty
                   : row.fields[nIndex];
    };
    out = CheckCase{};
    // Named even when the row is malformed, so that the summary can say which case it was.
    out.strName = cell(ColCase);
    out.strPump = cell(ColPump);
    if (!row.strError.empty()) return CaseError{"", row.strError};
    if (row.fields.size() != m_nFields) {
        return CaseError{"", "expected " + std::to_string(m_nFields) + " fields, found " +
                                 std::to_string(row.fields.size())};
    }
    // Cells in the order of the file, so that the first bad cell named is the first in the row.
    for (std::size_t i = 0; i < m_nFields; ++i) {
        if (auto error = ReadCell(m_nColumnAt[i], row.fields[i], out)) return error;
    }
    if (auto error = ReadStudyCells(cell, out)) return error;
    return CheckStudyKeys(out, kCsvStudyFields);
}
