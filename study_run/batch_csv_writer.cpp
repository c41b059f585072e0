#include "batch_csv_writer.h"

#include <charconv>
#include <vector>

#include "case_csv.h"
#include "utf8.h"

namespace {

// A cell as RFC 4180 writes it: quoted when it holds a comma, a quote or a line break, or starts
// or ends with a blank (which a reader might trim).
std::string Cell(const std::string& strText) {
    const bool bQuote = strText.find_first_of(",\"\r\n") != std::string::npos ||
                        (!strText.empty() && (strText.front() == ' ' || strText.back() == ' '));
    if (!bQuote) return strText;
    std::string strCell = "\"";
    for (const char ch : strText) {
        strCell += ch;
        if (ch == '"') strCell += '"';
    }
    return strCell + "\"";
}

std::string TextCell(const std::optional<std::wstring>& strText) {
    return strText ? Cell(toUtf8(*strText)) : std::string();
}

std::string AxisName(const SignedAxis& axis) {
    return std::string(axis.nSign < 0 ? "-" : "+") + static_cast<char>('X' + axis.nIndex);
}

// Cells joined into a CSV line.
std::string Line(const std::vector<std::string>& cells) {
    std::string strLine;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) strLine += ',';
        strLine += cells[i];
    }
    return strLine + "\n";
}

}  // namespace

std::string BatchCsvHeader() { return Line(CaseCsvHeader::ColumnNames()); }

std::string BatchCsvRow(const CheckCase& checkCase) {
    // In the order of CaseCsvHeader::ColumnNames(): case, pump_type, unit, resultants, the sizes,
    // the six positions, the twelve applied loads, the twelve allowables, then the study's cells.
    std::vector<std::string> row = {Cell(checkCase.strName)};
    row.push_back(std::string(PumpTypeName(static_cast<PumpType>(checkCase.nPumpType))));
    row.push_back(std::string(LoadUnitName(static_cast<LoadUnit>(checkCase.nUnit))));
    row.push_back(std::string(ResultantsName(static_cast<Resultants>(checkCase.nResultants))));
    row.push_back(TextCell(checkCase.suction.strSize));
    row.push_back(TextCell(checkCase.discharge.strSize));
    for (const NozzleCase* nozzle : {&checkCase.suction, &checkCase.discharge}) {
        for (const int n : nozzle->nPosition) row.push_back(std::to_string(n));
    }
    for (const NozzleCase* nozzle : {&checkCase.suction, &checkCase.discharge}) {
        for (const int n : nozzle->nApplied) row.push_back(std::to_string(n));
    }
    for (const NozzleCase* nozzle : {&checkCase.suction, &checkCase.discharge}) {
        for (const auto& strAllowable : nozzle->strAllowable) row.push_back(TextCell(strAllowable));
    }
    row.push_back(Cell(checkCase.strPump));
    row.push_back(checkCase.axes ? AxisName(checkCase.axes->shaft) : std::string());
    row.push_back(checkCase.axes ? AxisName(checkCase.axes->up) : std::string());
    row.push_back(checkCase.bLoadsOnPipe ? "pipe" : "");
    std::string strFactor;
    if (checkCase.dAllowableFactor) {
        char szBuff[64];
        const auto [end, ec] = std::to_chars(szBuff, szBuff + sizeof szBuff,
                                             *checkCase.dAllowableFactor, std::chars_format::fixed);
        strFactor.assign(szBuff, end);
    }
    row.push_back(strFactor);
    return Line(row);
}
