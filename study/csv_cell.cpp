#include "csv_cell.h"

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

void AppendExactCell(std::string& strOut, std::string_view text) {
    // The common case, a plain text, is copied as it stands.
    const bool bPlain =
        text.find_first_of(",\"\n\r") == std::string_view::npos &&
        (text.empty() || std::string_view("=+-@\t").find(text[0]) == std::string_view::npos);
    if (bPlain) {
        strOut += text;
    } else {
        strOut += CsvCell(text);
    }
}

void AppendTextCell(std::string& strOut, std::string_view text) {
    if (!IsVisibleText(text)) {
        AppendExactCell(strOut, VisibleText(text));
        return;
    }
    AppendExactCell(strOut, text);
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
