/*
 * Formats study rows as CSV text, one line per row, in the column order that Header gives,
 * appending to the instance's own buffer. Add prints a checked row in full and leaves the numeric
 * columns of a refused or invalid row empty. Cell formats each text cell, reusing
 * already-formatted cells for texts that recur.
 */
#include "summary.h"

std::string SummaryRows::Header() {
    std::string strHeader = "case,status,fails,governing,utilisation";
    for (int i = 0; i < kCriterionCount; ++i) {
        strHeader += ',';
        strHeader += CriterionName(i);
    }
    return strHeader + ",report,message,pump,within_table4\n";
}

void SummaryRows::Cell(std::string_view text, bool bRepeats) {
    if (!bRepeats) {
        AppendTextCell(m_text, text);
        return;
    }
    // A linear search of at most eight entries, which is cheaper than quoting the same message
    // again on every row.
    for (std::size_t i = 0; i < m_nCached; ++i) {
        if (m_cellCache[i].first == text) {
            m_text += m_cellCache[i].second;
            return;
        }
    }
    std::string strCell;
    AppendTextCell(strCell, text);
    m_text += strCell;
    // Once the cache is full, new texts are still formatted correctly but are no longer
    // remembered.
    if (m_nCached < m_cellCache.size()) m_cellCache[m_nCached++] = {std::string(text), strCell};
}

void SummaryRows::Add(const StudyRow& row) {
    Cell(row.strCase);
    m_text += ',';
    m_text += StatusName(row.status);
    if (!row.IsChecked()) {
        // This leaves the fails, governing and utilisation columns empty, then each criterion
        // column, then report, and ends before message. With 3 criteria that makes 3 + 3 + 2 = 8
        // commas.
        m_text += ",,,";
        m_text.append(kCriterionCount, ',');
        m_text += ",,";
        // Only refusal messages are cached, because invalid reasons usually differ from row to
        // row.
        Cell(row.strMessage, row.status == CaseStatus::Refused);
        m_text += ',';
        Cell(row.strPump);
        m_text += ",\n";
        return;
    }
    m_text += ',';
    m_text += std::to_string(row.nFail);
    m_text += ',';
    m_text += CriterionName(row.nGoverning);
    m_text += ',';
    AppendUtilisation(m_text, row.GoverningUtilisation());
    for (const double dUtil : row.dUtil) {
        m_text += ',';
        AppendUtilisation(m_text, dUtil);
    }
    m_text += ',';
    AppendExactCell(m_text, row.strReport);
    m_text += ',';
    Cell(row.strMessage, true);
    m_text += ',';
    Cell(row.strPump);
    m_text += row.bWithinTable4 ? ",yes\n" : ",no\n";
}
