/*
 * Splits a pasted text into the whole numbers of a row after first deciding whether it is a row at
 * all: too long, single value, or cells.
 */
#include "pasted_row.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

bool isWholeNumber(const QString& strCell) {
    qsizetype i = (strCell.startsWith(u'-') || strCell.startsWith(u'+')) ? 1 : 0;
    // A lone sign or an empty cell leaves no digits, so "-" and "+" are refused.
    if (i == strCell.size()) return false;
    for (; i < strCell.size(); ++i) {
        if (strCell[i] < u'0' || strCell[i] > u'9') return false;
    }
    return true;
}

bool isLineEnd(QChar ch) { return ch == u'\n' || ch == u'\r'; }

}  // namespace

PastedRow SplitPastedRow(const QString& strPasted) {
    const auto refused = [] { return PastedRow{PastedRow::Kind::Refused, {}}; };
    if (strPasted.size() > kMaxPastedRowChars) return refused();
    // Blanks and line ends around the row are no cells; what is left decides the kind.
    const QString strRow = strPasted.trimmed();
    const bool bSeparated =
        std::any_of(strRow.begin(), strRow.end(), [](QChar ch) { return ch.isSpace(); }) ||
        strRow.contains(u';');
    // With no blank or semicolon inside the trimmed text, the text is a single value that the
    // field pastes itself, whatever it holds.
    if (!bSeparated) return {};
    // Any line end left after trimming lies between two lines, so the text holds a second row.
    if (std::any_of(strRow.begin(), strRow.end(), isLineEnd)) return refused();

    // Tabs and semicolons end cells, while blanks inside a cell split it into several numbers. So
    // "1\t2 3;4" gives 1, 2, 3 and 4, while "1;;2" has an empty middle cell and is refused.
    static const QRegularExpression cellEnd(QStringLiteral("[\t;]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    PastedRow row{PastedRow::Kind::Values, {}};
    for (const QString& strCell : strRow.split(cellEnd)) {
        const QStringList numbers = strCell.split(blanks, Qt::SkipEmptyParts);
        if (numbers.isEmpty()) return refused();  // an empty cell
        for (const QString& strNumber : numbers) {
            if (!isWholeNumber(strNumber)) return refused();
            row.values.append(strNumber);
        }
    }
    return row;
}
