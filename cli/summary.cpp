#include "summary.h"

#include <charconv>
#include <cmath>

#include "user_text.h"

std::string CsvCell(std::string_view text) {
    std::string strCell;
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                          text[0] == '\t' || text[0] == '\r')) {
        strCell = "'";
    }
    bool bQuote = false;
    for (const char ch : text) {
        if (ch == '\n' || ch == '\r') {
            strCell += ' ';
            continue;
        }
        if (ch == ',' || ch == '"') bQuote = true;
        strCell += ch;
        if (ch == '"') strCell += '"';
    }
    return bQuote ? "\"" + strCell + "\"" : strCell;
}

const char* StatusName(CaseStatus status) {
    switch (status) {
        case CaseStatus::Passed:
            return "passed";
        case CaseStatus::Failed:
            return "failed";
        case CaseStatus::Refused:
            return "refused";
        case CaseStatus::Invalid:
            return "invalid";
    }
    return "";
}

std::string SummaryRows::Header() {
    std::string strHeader = "case,status,fails,governing,utilisation";
    for (int i = 0; i < kCriterionCount; ++i) {
        strHeader += ',';
        strHeader += CriterionName(i);
    }
    return strHeader + ",report,message,pump,within_table4\n";
}

void SummaryRows::Cell(std::string_view text, bool bRepeats) {
    // A spreadsheet that meets one bad byte may take the whole file for another encoding.
    if (!IsValidUtf8WithoutNul(text)) {
        ExactCell(ReplaceInvalidUtf8(text), bRepeats);
        return;
    }
    ExactCell(text, bRepeats);
}

void SummaryRows::ExactCell(std::string_view text, bool bRepeats) {
    // The common case, a plain text, is copied as it stands.
    const bool bPlain =
        text.find_first_of(",\"\n\r") == std::string_view::npos &&
        (text.empty() || std::string_view("=+-@\t").find(text[0]) == std::string_view::npos);
    if (bPlain) {
        m_text += text;
        return;
    }
    if (!bRepeats) {
        m_text += CsvCell(text);
        return;
    }
    for (std::size_t i = 0; i < m_nCached; ++i) {
        if (m_cellCache[i].first == text) {
            m_text += m_cellCache[i].second;
            return;
        }
    }
    std::string strCell = CsvCell(text);
    m_text += strCell;
    if (m_nCached < m_cellCache.size()) m_cellCache[m_nCached++] = {std::string(text), strCell};
}

void AppendUtilisation(std::string& strOut, double dVal) {
    if (std::isnan(dVal)) {
        strOut += "nan";
        return;
    }
    // Eighteen numbers a row made to_chars the costliest step of a summary-only batch. For the
    // usual utilisations the scaled value is exact to well below 1e-6, so rounding it gives the
    // digits of the exact decimal expansion; values near a tie of the fifth decimal, large ones
    // and negative ones (-0.0 too, whose sign to_chars keeps) still go through to_chars.
    const double dScaled = dVal * 10000.0;
    if (!std::signbit(dVal) && dVal < 1e5 &&
        std::fabs(dScaled - std::floor(dScaled) - 0.5) > 1e-6) {
        const auto nScaled = static_cast<long long>(dScaled + 0.5);
        char szDigits[24];
        auto [end, ec] = std::to_chars(szDigits, szDigits + sizeof szDigits, nScaled / 10000);
        *end++ = '.';
        const auto nFraction = static_cast<int>(nScaled % 10000);
        for (int nDivisor = 1000; nDivisor > 0; nDivisor /= 10) {
            *end++ = static_cast<char>('0' + nFraction / nDivisor % 10);
        }
        strOut.append(szDigits, end);
        return;
    }
    char szBuff[400];  // the largest double has 309 digits before the point
    const auto [ptr, ec] =
        std::to_chars(szBuff, szBuff + sizeof szBuff, dVal, std::chars_format::fixed, 4);
    strOut.append(szBuff, ec == std::errc() ? ptr : szBuff);
}

void SummaryRows::AddChecked(std::string_view strCase, std::string_view strPump,
                             const NozzleCheckResult& result, std::string_view strReport,
                             std::string_view strMessage) {
    const CriteriaTable& criteria = result.criteria;
    const Criterion& governing = criteria[static_cast<std::size_t>(GoverningCriterion(criteria))];
    Cell(strCase);
    m_text += ',';
    m_text += StatusName(result.nFail == 0 ? CaseStatus::Passed : CaseStatus::Failed);
    m_text += ',';
    m_text += std::to_string(result.nFail);
    m_text += ',';
    m_text += governing.szName;
    m_text += ',';
    AppendUtilisation(m_text, governing.dUtilisation);
    for (const Criterion& c : criteria) {
        m_text += ',';
        AppendUtilisation(m_text, c.dUtilisation);
    }
    m_text += ',';
    ExactCell(strReport);  // the bytes of the path, which must name the real file
    m_text += ',';
    Cell(strMessage, true);
    m_text += ',';
    Cell(strPump);
    m_text += WithinTable4(criteria) ? ",yes\n" : ",no\n";
}

void SummaryRows::AddUnchecked(std::string_view strCase, std::string_view strPump,
                               CaseStatus status, std::string_view strMessage) {
    Cell(strCase);
    m_text += ',';
    m_text += StatusName(status);
    m_text += ",,,";
    m_text.append(kCriterionCount, ',');
    m_text += ",,";
    Cell(strMessage, status == CaseStatus::Refused);
    m_text += ',';
    Cell(strPump);
    m_text += ",\n";
}
