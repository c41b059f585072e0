#pragma once
// The batch summary: one CSV row a case with its status and the utilisation of every criterion.
// The study's columns pump and within_table4 come after message, so that readers of the older
// columns keep working.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "csv_cell.h"
#include "study_row.h"

// Formats summary rows into a text of its own, text cells as AppendTextCell writes them and
// report paths with the bytes of the file's name. The criterion columns are the utilisations of
// the engine's criteria table, in its order and under its names (value over limit: above 1
// fails; exactly 1 passes F.1.2-a and -b but fails F.1.2-c; an allowable of 0 gives inf or nan).
// A batch formats rows on several threads, each into its own SummaryRows, and writes the texts in
// the order of the cases.
class SummaryRows {
  public:
    static std::string Header();
    // A checked row (passed or failed) prints its fails, utilisations, report and within_table4;
    // a refused or invalid one leaves them empty.
    void Add(const StudyRow& row);
    std::string& Text() { return m_text; }  // the rows added so far

  private:
    // A text cell; bRepeats for texts that recur row after row.
    void Cell(std::string_view text, bool bRepeats = false);
    std::string m_text;
    // The few texts that repeat on every row (closing and refusal messages) made into cells once.
    std::array<std::pair<std::string, std::string>, 8> m_cellCache;
    std::size_t m_nCached = 0;
};
