#pragma once
// The cells of every CSV file the study writes (the summary and the envelope), by one set of
// rules, so that the same text gives the same cell in each and a join on a pump tag holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A CSV cell for a text as it stands: quoted when it holds a comma, quote or line break; a text
// that starts with '=', '+', '-', '@', a tab or a carriage return gets a leading apostrophe, so
// that no spreadsheet takes it for a formula. Line breaks inside become blanks, one row staying
// one line.
std::string CsvCell(std::string_view text);

// A text cell (a case name, pump tag, message) appended to strOut: the text as VisibleText shows
// it (valid UTF-8, controls and direction marks as U+FFFD; a spreadsheet that meets one bad byte
// may take the whole file for another encoding), then made a cell as CsvCell makes it.
void AppendTextCell(std::string& strOut, std::string_view text);

// A cell appended with its bytes as they are (a report path, which must name the real file).
void AppendExactCell(std::string& strOut, std::string_view text);

// A utilisation with four decimals, as to_chars writes it ("nan" for NaN, "inf" for infinity).
void AppendUtilisation(std::string& strOut, double dVal);

// The utilisation that AppendUtilisation prints as plain digits, as a whole number of
// ten-thousandths ("0.5332" is 5332), for keeping many of them in four bytes each; none for the
// values it prints otherwise or that need more: nan, infinities, negative values (-0.0 too) and
// 100,000 and above.
std::optional<std::uint32_t> UtilisationTenThousandths(double dVal);

// Appends n ten-thousandths with four decimals: the bytes AppendUtilisation prints for the value
// that UtilisationTenThousandths gave n for.
void AppendTenThousandths(std::string& strOut, std::uint32_t nTenThousandths);
