#pragma once
// How a pasted text splits into the values of a row of fields, as a spreadsheet copies a row:
// cells separated by tabs, blanks or semicolons, perhaps with a line end after the last one.

#include <QString>
#include <QStringList>

struct PastedRow {
    enum class Kind {
        Single,   // one value, no separator: the field pastes it as it always has
        Values,   // two or more whole numbers, in row order
        Refused,  // looks like a row but is not one of whole numbers: nothing is pasted
    };
    Kind kind = Kind::Single;
    QStringList values;  // Values only
};

// A cell is a whole number: an optional sign and digits. "1,5", "1.5" and "1,200" are refused
// rather than cut to their leading integer, which is all an integer field would read of them; a
// load pasted as 1 in place of 1.5 or 1200 would pass unnoticed. A tab or semicolon separates
// exactly two cells, so an empty cell between two of them refuses the paste instead of moving
// the later values one field to the left; runs of blanks are one separator. A second line is
// another row and refuses the paste. A text longer than kMaxPastedRowChars is refused unread,
// single value or not: splitting a column or a sheet copied by mistake took tens of bytes of
// memory a character pasted and froze the window for seconds.
PastedRow SplitPastedRow(const QString& strPasted);

// Six numbers as long as an integer field's value can be ("-2147483648") take 71 characters
// with one blank between them; the rest leaves room for the blanks with which a fixed-width
// report lines up its columns.
inline constexpr qsizetype kMaxPastedRowChars = 256;
