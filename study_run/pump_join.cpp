/*
 * Turns a pump list and a node-load table into a stream of check cases, one pump at a time.
 * NextCase moves to the next case, first checking the pump row on its own and then each load case
 * of the table in order. It stores the result in m_next, and Fill copies m_next into the job the
 * run asks for. Fill may also write each valid case as a batch CSV row. A pump that cannot be
 * joined at all yields a single error row. A load case in which neither node has a row yields
 * nothing.
 */
#include "pump_join.h"

#include "batch_csv_writer.h"
#include "user_text.h"

namespace {

// A node, load case, cell or header from the user's files, bounded like every echo of a cell: a
// node-load record may be 64 KiB long, and a message is one short line.
std::string Quoted(const std::string& strText) { return QuotedForLine(strText); }

}  // namespace

// Only references are kept, so the pump list and the table must outlive the join.
PumpJoinCases::PumpJoinCases(const std::vector<PumpListRow>& pumps, const NodeLoadTable& table,
                             OutputFile* pWriteBatch)
    : m_pumps(pumps), m_table(table), m_pWriteBatch(pWriteBatch) {}

// A row that could not be read keeps its own error. A pump that has a row for only one of its
// nodes still passes here, and its load cases then fail one by one in MakeCase.
std::optional<CaseError> PumpJoinCases::PumpError(const PumpListRow& row) const {
    if (row.error) return row.error;
    const CheckCase& pump = row.pump;
    if (pump.strPump.empty()) return CaseError{"pump", "empty: a pump list names each pump"};
    for (const auto& [pszField, pstrNode] : {std::pair{"suction_node", &pump.strSuctionNode},
                                             std::pair{"discharge_node", &pump.strDischargeNode}}) {
        if (TrimmedText(*pstrNode).empty()) {
            return CaseError{pszField, "empty: the pump's node in the node-load table"};
        }
    }
    // The names are trimmed the same way as the used nodes given to NodeLoadTable::Read, so the
    // lookups match.
    const std::string strSuction = TrimmedText(pump.strSuctionNode);
    const std::string strDischarge = TrimmedText(pump.strDischargeNode);
    if (!m_table.HasNode(strSuction) && !m_table.HasNode(strDischarge)) {
        return CaseError{"", "neither node " + Quoted(strSuction) + " nor node " +
                                 Quoted(strDischarge) + " has a row in the node-load table"};
    }
    return std::nullopt;
}

std::optional<CaseError> PumpJoinCases::UnitError(const CheckCase& pump) const {
    // No conversion between unit systems: a column in other units than the pump's makes its
    // cases invalid; only kN and kN-m are read as N and N-m.
    for (const ColumnUnit& unit : m_table.Units()) {
        // A header that gives no unit puts no limit on the pump's unit system.
        if (unit.strUnit.empty()) continue;
        if (!unit.system) {
            return CaseError{"", "node-load column " + Quoted(unit.strHeader) + ": unknown unit " +
                                     Quoted(unit.strUnit)};
        }
        if (*unit.system != pump.nUnit) {
            return CaseError{"unit",
                             "node-load column " + Quoted(unit.strHeader) + " is in " +
                                 Quoted(unit.strUnit) + ", not in the pump's unit system " +
                                 std::string(LoadUnitName(static_cast<LoadUnit>(pump.nUnit)))};
        }
    }
    return std::nullopt;
}

// Returns false only when neither node has a row in this load case, and the case is then skipped.
// It returns true both for a valid case and for a case that carries job.error.
bool PumpJoinCases::MakeCase(BatchJob& job) const {
    const PumpListRow& row = m_pumps[m_nPump];
    const std::string& strCase = m_table.LoadCases()[m_nCase];
    const std::string strSuction = TrimmedText(row.pump.strSuctionNode);
    const std::string strDischarge = TrimmedText(row.pump.strDischargeNode);
    const NodeLoadRow* suction = m_table.RowOf(strSuction, m_nCase);
    const NodeLoadRow* discharge = m_table.RowOf(strDischarge, m_nCase);
    if (!suction && !discharge) return false;

    job.nLine = row.nLine;
    job.checkCase = row.pump;
    // For example, pump "P1" in load case "LC3" gives the name "P1 LC3".
    job.checkCase.strName = row.pump.strPump + " " + strCase;
    job.checkCase.strSuctionNode.clear();
    job.checkCase.strDischargeNode.clear();
    job.error.reset();
    const auto fail = [&](std::string strField, std::string strReason) {
        job.error = CaseError{std::move(strField), std::move(strReason)};
        return true;
    };
    // Only one node has a row here, so the error names the field of the node that is missing.
    if (!suction || !discharge) {
        const bool bSuctionMissing = !suction;
        return fail(bSuctionMissing ? "suction_node" : "discharge_node",
                    "load case " + Quoted(strCase) + " has no row of node " +
                        Quoted(bSuctionMissing ? strSuction : strDischarge) +
                        " in the node-load table");
    }
    for (const NodeLoadRow* load : {suction, discharge}) {
        // A node that appears twice in one load case cannot be joined, because the code has no way
        // to choose which row applies.
        if (load->nRepeatLine > 0) {
            return fail("", "node " + Quoted(load == suction ? strSuction : strDischarge) +
                                " has two rows in load case " + Quoted(strCase) + " (lines " +
                                std::to_string(load->nLine) + " and " +
                                std::to_string(load->nRepeatLine) + " of the node-load table)");
        }
    }
    // The units are checked per load case. A pump whose units do not match the table therefore
    // gets one invalid row for each load case in which it has rows.
    if (auto error = UnitError(row.pump)) {
        job.error = std::move(error);
        return true;
    }
    for (const auto& [load, nozzle] : {std::pair{suction, &job.checkCase.suction},
                                       std::pair{discharge, &job.checkCase.discharge}}) {
        if (load->nBadCell >= 0) {
            return fail(
                "",
                "line " + std::to_string(load->nLine) + " of the node-load table, " + "column " +
                    Quoted(m_table.Units()[static_cast<std::size_t>(load->nBadCell)].strHeader) +
                    ": expected a number, found " + Quoted(m_table.BadCellOf(*load)));
        }
        nozzle->nApplied = load->nLoads;
    }
    return true;
}

// For example, take pumps A (valid) and B (a bad row) and load cases LC1 and LC2. The calls yield
// A LC1, then A LC2, then B's single error row, and then false.
bool PumpJoinCases::NextCase() {
    // From where the last case was made: the next load case of the pump, else the next pump.
    if (m_bStarted) {
        // After a whole-pump error row, the next call moves to the next pump instead of the next
        // load case.
        if (m_bPumpRow) {
            ++m_nPump;
            m_nCase = 0;
        } else {
            ++m_nCase;
        }
    }
    m_bStarted = true;
    m_bPumpRow = false;
    for (; m_nPump < m_pumps.size(); ++m_nPump, m_nCase = 0) {
        const PumpListRow& row = m_pumps[m_nPump];
        // The pump is checked only when the loop enters it at load case 0, so its error row comes
        // before any of its cases.
        if (m_nCase == 0) {
            if (auto error = PumpError(row)) {
                m_next.nLine = row.nLine;
                m_next.checkCase = row.pump;
                m_next.checkCase.strName = row.pump.strPump;
                m_next.error = std::move(error);
                m_bPumpRow = true;
                return true;
            }
        }
        for (; m_nCase < m_table.LoadCases().size(); ++m_nCase) {
            if (MakeCase(m_next)) return true;
        }
    }
    return false;
}

// Fill takes the case that the last NextCase moved to, so it must follow a NextCase that returned
// true.
void PumpJoinCases::Fill(BatchJob& job) {
    job.nLine = m_next.nLine;
    job.checkCase = m_next.checkCase;
    job.error = m_next.error;
    job.strJsonLine.clear();
    std::FILE* out = m_pWriteBatch ? m_pWriteBatch->Stream() : nullptr;
    if (out == nullptr) return;
    // The header is written on the first Fill that finds the file open, because the run opens the
    // file only after the first NextCase.
    if (!m_bHeaderWritten) {
        const std::string strHeader = BatchCsvHeader();
        std::fwrite(strHeader.data(), 1, strHeader.size(), out);
        m_bHeaderWritten = true;
    }
    // An invalid case is not written as a batch row.
    if (!job.error) {
        const std::string strRow = BatchCsvRow(job.checkCase);
        std::fwrite(strRow.data(), 1, strRow.size(), out);
    }
}
