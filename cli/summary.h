#pragma once
// The batch summary: one CSV row a case with its status and the utilisation of every criterion.
// The study's columns pump and within_table4 come after message, so that readers of the older
// columns keep working.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "criteria.h"
#include "evaluation.h"

enum class CaseStatus { Passed, Failed, Refused, Invalid };

// "passed", "failed", "refused", "invalid", as the summary prints them.
const char* StatusName(CaseStatus status);

// Formats summary rows into a text of its own, valid UTF-8 but for report paths, which keep the
// bytes of the file's name. The criterion columns are the utilisations of the engine's criteria
// table, in its order and under its names (value over limit: above 1 fails; exactly 1 passes
// F.1.2-a and -b but fails F.1.2-c; an allowable of 0 gives inf or nan). A batch formats rows on
// several threads, each
// into its own SummaryRows, and writes the texts in the order of the cases.
class SummaryRows {
  public:
    static std::string Header();
    // A checked case (passed or failed); strReport is empty when no report file was written.
    // strPump is the row's pump tag, or its case name where none was given.
    void AddChecked(std::string_view strCase, std::string_view strPump,
                    const NozzleCheckResult& result, std::string_view strReport,
                    std::string_view strMessage);
    // A refused or invalid case: no fails, no utilisations, no report, within_table4 empty.
    void AddUnchecked(std::string_view strCase, std::string_view strPump, CaseStatus status,
                      std::string_view strMessage);
    std::string& Text() { return m_text; }  // the rows added so far

  private:
    // A text cell, made safe for spreadsheets, with NUL and bytes that are not UTF-8 replaced by
    // U+FFFD; bRepeats for texts that recur row after row.
    void Cell(std::string_view text, bool bRepeats = false);
    // The same with the bytes kept as they are.
    void ExactCell(std::string_view text, bool bRepeats = false);
    std::string m_text;
    // The few texts that repeat on every row (closing and refusal messages) made into cells once.
    std::array<std::pair<std::string, std::string>, 8> m_cellCache;
    std::size_t m_nCached = 0;
};

// A utilisation with four decimals, as to_chars writes it ("nan" for NaN, "inf" for infinity).
void AppendUtilisation(std::string& strOut, double dVal);

// A CSV cell for a text: quoted when it holds a comma, quote or line break; a text that starts
// with '=', '+', '-', '@', a tab or a carriage return gets a leading apostrophe, so that no
// spreadsheet takes it for a formula. Line breaks inside become blanks, one row staying one line.
std::string CsvCell(std::string_view text);
