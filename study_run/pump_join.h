#pragma once
// The join of a pump list with a node-load table: for each pump in the list's order, one case a
// load case in which both its nodes have a row, in the order the load cases first appear in the
// table, named "<pump> <load case>", with the two nodes' rows as the nozzles' applied loads.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "case_error.h"
#include "case_source.h"
#include "check_case.h"
#include "node_loads.h"
#include "output_file.h"

// One pump of the list, as read.
struct PumpListRow {
    std::size_t nLine = 0;
    CheckCase pump;
    std::optional<CaseError> error;  // why the row could not be read
};

class PumpJoinCases : public CaseSource {
  public:
    // pWriteBatch: where each joined case that could be made is written as a batch row, the
    // header first, once the file is open (the run opens it after the first NextCase); none for
    // no such file.
    PumpJoinCases(const std::vector<PumpListRow>& pumps, const NodeLoadTable& table,
                  OutputFile* pWriteBatch);

    bool NextCase() override;
    void Fill(BatchJob& job) override;

  private:
    // The case of the current pump and load case, or the reason there is none; false when the
    // pump has no row in that load case at all.
    bool MakeCase(BatchJob& job) const;
    std::optional<CaseError> UnitError(const CheckCase& pump) const;
    std::optional<CaseError> PumpError(const PumpListRow& row) const;

    const std::vector<PumpListRow>& m_pumps;
    const NodeLoadTable& m_table;
    OutputFile* m_pWriteBatch;
    bool m_bHeaderWritten = false;
    std::size_t m_nPump = 0;
    std::size_t m_nCase = 0;
    bool m_bStarted = false;
    // The pump's one row when it cannot be joined at all (a bad row, neither node in the table).
    bool m_bPumpRow = false;
    BatchJob m_next;  // the case NextCase moved to
};
