#pragma once
// A study as the study window holds it once it has run: every row folded with the rows kept, as
// the page reads them, the pumps worst first as the page lists them, and of every load case what
// only the window needs besides: the line it came from, and the case itself, so that it opens in
// the check form as it was read. Memory grows with the cases: a fold row and the kept case
// (kept_case.h, about the size of its line in a batch file) each.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check_case.h"
#include "kept_cases.h"
#include "study_fold.h"
#include "study_row.h"

struct BatchJob;

class OpenedStudy {
  public:
    // Each case of the run in the study's order, as the run's watch is told of it.
    void Add(const BatchJob& job, const StudyRow& row);
    // After the last case: orders the pumps and sorts the cases' own data by pump.
    void Finish();

    const PumpEnvelope& Envelope() const { return m_fold.Envelope(); }
    // The pumps' places in Envelope().Pumps(), worst first.
    const std::vector<std::size_t>& PumpOrder() const { return m_pumpOrder; }
    std::size_t CaseCount() const { return m_lines.size(); }

    // A pump's cases in the study's order, nCase counting from 0 (the envelope's nGoverningCase
    // counts the same way).
    std::size_t CasesOfPump(std::size_t nPump) const;
    // The case's row as the fold keeps it: no closing message for a checked case, and its
    // utilisations as printed.
    StudyRow Row(std::size_t nPump, std::size_t nCase) const;
    std::size_t Line(std::size_t nPump, std::size_t nCase) const;  // where it starts in its file
    // The load case as it was read, for the check form; none for an invalid row.
    std::optional<CheckCase> Case(std::size_t nPump, std::size_t nCase) const;

    // A case by its pump and its place among the pump's cases.
    struct CaseRef {
        std::uint32_t nPump;
        std::uint32_t nCase;
    };
    // The refused and invalid rows, in the study's order.
    const std::vector<CaseRef>& Unchecked() const { return m_unchecked; }

  private:
    static constexpr std::uint32_t kNoCase = UINT32_MAX;
    // Where a kept case stands in m_text.
    struct KeptRow {
        std::uint32_t nBlock = kNoCase;  // kNoCase: no case was read
        std::uint32_t nOffset = 0;
        std::uint32_t nLength = 0;
    };
    KeptRow Keep(const CheckCase& checkCase);
    std::size_t At(std::size_t nPump, std::size_t nCase) const { return m_first[nPump] + nCase; }

    StudyFold m_fold{true};
    std::vector<std::size_t> m_pumpOrder;
    // By case, in the study's order until Finish, then by pump (m_first[nPump] onwards):
    std::vector<std::uint32_t> m_pumps;  // until Finish: the case's pump
    std::vector<std::uint32_t> m_lines;
    std::vector<KeptRow> m_kept;
    std::vector<KeptCase> m_rows;      // from Finish: the fold's case of each case
    std::vector<std::size_t> m_first;  // from Finish: each pump's first case
    std::vector<CaseRef> m_unchecked;
    // The kept cases, in blocks that never move.
    std::vector<std::string> m_text;
    std::string m_scratch;  // the case being kept
};
