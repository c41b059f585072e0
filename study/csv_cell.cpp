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

namespace {

// The ten-thousandths of the usual utilisations, without the exact conversion: for these the
// scaled value is exact to well below 1e-6, so rounding it gives the digits of the exact decimal
// expansion. None for values near a tie of the fifth decimal, large ones and negative ones (-0.0
// too, whose sign to_chars keeps).
std::optional<std::uint32_t> RoundedTenThousandths(double dVal) {
    const double dScaled = dVal * 10000.0;
    if (!std::signbit(dVal) && dVal < 1e5 &&
        std::fabs(dScaled - std::floor(dScaled) - 0.5) > 1e-6) {
        return static_cast<std::uint32_t>(dScaled + 0.5);
    }
    return std::nullopt;
}

}  // namespace

void AppendUtilisation(std::string& strOut, double dVal) {
    if (std::isnan(dVal)) {
        strOut += "nan";
        return;
    }
    // Eighteen numbers a row made to_chars the costliest step of a summary-only batch.
    if (const auto nTenThousandths = RoundedTenThousandths(dVal)) {
        AppendTenThousandths(strOut, *nTenThousandths);
        return;
    }
    char szBuff[400];  // the largest double has 309 digits before the point
    const auto [ptr, ec] =
        std::to_chars(szBuff, szBuff + sizeof szBuff, dVal, std::chars_format::fixed, 4);
    strOut.append(szBuff, ec == std::errc() ? ptr : szBuff);
}

std::optional<std::uint32_t> UtilisationTenThousandths(double dVal) {
    if (std::isnan(dVal) || std::signbit(dVal) || !(dVal < 1e5)) return std::nullopt;
    if (const auto nTenThousandths = RoundedTenThousandths(dVal)) return nTenThousandths;
    // Near a tie: the digits of the exact conversion, read back ("12.3456" is 123456).
    char szBuff[32];
    const auto [ptr, ec] =
        std::to_chars(szBuff, szBuff + sizeof szBuff, dVal, std::chars_format::fixed, 4);
    if (ec != std::errc()) return std::nullopt;
    std::uint32_t nTenThousandths = 0;
    for (const char* p = szBuff; p != ptr; ++p) {
        if (*p != '.')
            nTenThousandths = nTenThousandths * 10 + static_cast<std::uint32_t>(*p - '0');
    }
    return nTenThousandths;
}

void AppendTenThousandths(std::string& strOut, std::uint32_t nTenThousandths) {
    char szDigits[24];
    auto [end, ec] = std::to_chars(szDigits, szDigits + sizeof szDigits, nTenThousandths / 10000);
    *end++ = '.';
    const std::uint32_t nFraction = nTenThousandths % 10000;
    for (std::uint32_t nDivisor = 1000; nDivisor > 0; nDivisor /= 10) {
        *end++ = static_cast<char>('0' + nFraction / nDivisor % 10);
    }
    strOut.append(szDigits, end);
}
