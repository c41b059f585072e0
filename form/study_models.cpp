/*
 * Three read-only table models over one opened study: the pumps ranked in the study's pump order,
 * the load cases of the pump chosen with ShowPump, and the rows that were not checked. Each one
 * answers its own roles (PumpRole, CaseRole, SortRole and the utilisation roles) beside Qt's
 * roles, so that a view can sort on numbers and find the study row behind any cell. The status and
 * utilisation cells share helpers that mark a failure by sign and word as well as by colour.
 */
#include "study_models.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <cmath>
#include <limits>

#include "csv_cell.h"
#include "user_text.h"

namespace {

// Names and messages come from anyone's spreadsheet: shown visibly, as the page shows them, so
// that no control or direction mark can hide or reorder the rest of a row.
QString Visible(std::string_view text) { return QString::fromStdString(VisibleText(text)); }

// AppendUtilisation writes the number as the page writes it; the text is built in a std::string
// and then converted.
QString UtilisationText(double dVal) {
    std::string str;
    AppendUtilisation(str, dVal);
    return QString::fromStdString(str);
}

// A status with its sign, as the page prints it: a failure is told by sign and word, not by
// colour alone.
QString StatusText(CaseStatus status) {
    const QString strName = QString::fromLatin1(StatusName(status));
    // Passed gets a check mark and every other status gets a cross, so any status that did not
    // pass reads as not passed.
    return (status == CaseStatus::Passed ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ")) +
           strName;
}

// A status cell answers each role a view may ask for. It is displayed with its sign and read to a
// screen reader by name alone. Any status but Passed is red and bold. Other roles are empty.
QVariant StatusCell(CaseStatus status, int nRole) {
    const bool bBad = status != CaseStatus::Passed;
    switch (nRole) {
        case Qt::DisplayRole:
            return StatusText(status);
        case Qt::AccessibleTextRole:
            return QString::fromLatin1(StatusName(status));
        case Qt::ForegroundRole:
            // An empty QVariant leaves the view's own colour in place.
            return bBad ? QVariant(QBrush(QColor(0xc6, 0x28, 0x28))) : QVariant();
        case Qt::FontRole: {
            if (!bBad) return {};
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return {};
    }
}

// A utilisation cell: its digits, then the marks of a failure and of the governing cell in signs
// and, for a screen reader, in words.
QVariant UtilisationCell(double dUtil, bool bFailed, bool bGoverning, int nRole) {
    switch (nRole) {
        case Qt::DisplayRole:
            // A failed governing cell shows its digits, then " ✗ fail", then " ◆"; a plain cell
            // shows only its digits.
            return UtilisationText(dUtil) + (bFailed ? QStringLiteral(" \u2717 fail") : QString()) +
                   (bGoverning ? QStringLiteral(" \u25c6") : QString());
        case Qt::AccessibleTextRole:
            return UtilisationText(dUtil) + (bFailed ? QStringLiteral(", fails") : QString()) +
                   (bGoverning ? QStringLiteral(", governing") : QString());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        // These three roles hand over the raw values, so nothing has to parse the displayed text
        // to get them.
        case UtilisationRole:
            return dUtil;
        case FailedRole:
            return bFailed;
        case GoverningRole:
            return bGoverning;
        case SortRole:
            // nan counts as the greatest, as in every ranking of the study.
            return std::isnan(dUtil) ? std::numeric_limits<double>::max() : dUtil;
        default:
            return {};
    }
}

// The rank is the status's slot number, so the Status column sorts by slot and not by name.
int StatusRank(CaseStatus status) { return static_cast<int>(StatusSlot(status)); }

}  // namespace

// Any paragraph other than 'a' or 'b' gets the title of F.1.2-c.
QString ParagraphTitle(char chParagraph) {
    switch (chParagraph) {
        case 'a':
            return QStringLiteral("F.1.2-a: each component within twice its allowable");
        case 'b':
            return QStringLiteral("F.1.2-b: resultants of each nozzle");
        default:
            return QStringLiteral("F.1.2-c: both nozzles at the pump centre");
    }
}

QString ParagraphOfColumn(int nColumn) {
    // The columns before the criteria belong to no group and get an empty text. Column
    // FirstCriterion + k gives "F.1.2-" followed by the paragraph letter of criterion k.
    if (nColumn < CaseTableModel::FirstCriterion) return {};
    return QStringLiteral("F.1.2-") +
           QChar::fromLatin1(CriterionParagraph(nColumn - CaseTableModel::FirstCriterion));
}

// --- the pumps ---

PumpTableModel::PumpTableModel(const OpenedStudy& study, QObject* pParent)
    : QAbstractTableModel(pParent), m_study(study) {}

int PumpTableModel::rowCount(const QModelIndex& parent) const {
    // There is one row for each entry of the pump order, and row r shows pump PumpOrder()[r].
    return parent.isValid() ? 0 : static_cast<int>(m_study.PumpOrder().size());
}

int PumpTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant PumpTableModel::data(const QModelIndex& index, int nRole) const {
    if (!index.isValid()) return {};
    const auto nRow = static_cast<std::size_t>(index.row());
    // The row is mapped through PumpOrder to the pump's index in the envelope. PumpRole returns
    // that index, not the row.
    const std::size_t nPump = m_study.PumpOrder()[nRow];
    const PumpEnvelope::Pump& pump = m_study.Envelope().Pumps()[nPump];
    const CaseStatus status = pump.WorstStatus();
    // The custom roles are answered before the column is looked at, so every column of a row gives
    // the same pump and the same answer.
    if (nRole == PumpRole) return static_cast<qulonglong>(nPump);
    if (nRole == NotPassedRole) {
        return status == CaseStatus::Passed ? QStringLiteral("no") : QStringLiteral("yes");
    }
    // A pump without a checked case has no governing case, criterion, utilisation or Table 4
    // answer. Those cells stay empty, and its criterion and utilisation sort at -1, below every
    // checked pump.
    const bool bChecked = pump.nChecked > 0;
    switch (static_cast<Column>(index.column())) {
        case Rank:
            // The rank is the row number plus one. It is both shown and sorted on, so it follows
            // the study's pump order and not the view's current sort.
            if (nRole == Qt::DisplayRole || nRole == SortRole) return index.row() + 1;
            break;
        case Pump:
            if (nRole == Qt::DisplayRole || nRole == SortRole) return Visible(pump.strPump);
            break;
        case Status:
            // The column sorts by the status's slot and not by its sign and word.
            if (nRole == SortRole) return StatusRank(status);
            return StatusCell(status, nRole);
        case Cases:
            if (nRole == Qt::DisplayRole || nRole == SortRole)
                return static_cast<qulonglong>(pump.nCases);
            if (nRole == Qt::TextAlignmentRole)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case GoverningCase:
            if (nRole == Qt::DisplayRole || nRole == SortRole)
                return bChecked ? Visible(pump.strGoverningCase) : QString();
            break;
        case Criterion:
            if (nRole == SortRole) return bChecked ? pump.nGoverning : -1;
            if (nRole == Qt::DisplayRole)
                return bChecked ? QString::fromLatin1(CriterionName(pump.nGoverning)) : QString();
            break;
        // A nan governing value is marked as failed, just as a pump with any failed case is. No
        // pump cell carries the governing mark.
        case Utilisation:
            if (!bChecked) return nRole == SortRole ? QVariant(-1.0) : QVariant();
            // As the page's overview bar: failed when the pump failed any case.
            return UtilisationCell(
                pump.dGoverning,
                std::isnan(pump.dGoverning) || pump.nByStatus[StatusSlot(CaseStatus::Failed)] > 0,
                false, nRole);
        case Within:
            if (nRole == Qt::DisplayRole || nRole == SortRole) {
                if (!bChecked) return QString();
                return pump.bAllWithinTable4 ? QStringLiteral("yes") : QStringLiteral("no");
            }
            break;
    }
    return {};
}

QVariant PumpTableModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const {
    if (orientation != Qt::Horizontal) return {};
    // nSection indexes this array directly, so its eight heads must follow the order of the Column
    // enum.
    static const char* const kHeads[kColumns] = {"#",           "Pump",           "Status",
                                                 "Cases",       "Governing case", "Criterion",
                                                 "Utilisation", "Within Table 4"};
    if (nRole == Qt::DisplayRole) return QString::fromLatin1(kHeads[nSection]);
    // The rank column's head shows "#", and a screen reader is given "Rank" instead.
    if (nRole == Qt::AccessibleTextRole && nSection == Rank) return QStringLiteral("Rank");
    if (nRole == Qt::ToolTipRole && nSection == Utilisation) {
        return QStringLiteral(
            "The governing case's value over its limit; the bar runs to 1.5, "
            "the mark stands at the limit of 1");
    }
    return {};
}

// --- the load cases of one pump ---

CaseTableModel::CaseTableModel(const OpenedStudy& study, QObject* pParent)
    : QAbstractTableModel(pParent), m_study(study) {}

// This is a reset and not a data change, because the row count changes with the pump. A pump index
// past the envelope's pumps shows no rows at all.
void CaseTableModel::ShowPump(std::size_t nPump) {
    beginResetModel();
    m_nPump = nPump;
    m_nCases = nPump < m_study.Envelope().Pumps().size() ? m_study.CasesOfPump(nPump) : 0;
    endResetModel();
}

int CaseTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_nCases);
}

int CaseTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant CaseTableModel::data(const QModelIndex& index, int nRole) const {
    if (!index.isValid()) return {};
    const auto nCase = static_cast<std::size_t>(index.row());
    // m_nPump is the pump last given to ShowPump, and the row number is the case's position within
    // that pump.
    const StudyRow& row = m_study.Row(m_nPump, nCase);
    if (nRole == PumpRole) return static_cast<qulonglong>(m_nPump);
    if (nRole == CaseRole) return static_cast<qulonglong>(nCase);
    const int nColumn = index.column();
    if (nColumn == Case) {
        if (nRole == Qt::DisplayRole) return Visible(row.strCase);
        if (nRole == Qt::ToolTipRole) {
            return QStringLiteral("line %1").arg(m_study.Line(m_nPump, nCase));
        }
        return {};
    }
    if (nColumn == Status) return StatusCell(row.status, nRole);
    // For an unchecked row, only the first criterion column carries the message; the other
    // criterion cells stay empty under the span.
    if (!row.IsChecked()) {
        // The refusal or the reason the row is invalid, across the criteria (the view spans it).
        if (nColumn == FirstCriterion && (nRole == Qt::DisplayRole || nRole == Qt::ToolTipRole))
            return Visible(row.strMessage);
        return {};
    }
    // k is the criterion index, so column FirstCriterion + 2 reads dUtil[2] and bFailed[2].
    const auto k = static_cast<std::size_t>(nColumn - FirstCriterion);
    const PumpEnvelope::Pump& pump = m_study.Envelope().Pumps()[m_nPump];
    // At most one cell of a pump carries the mark: the cell where the pump's governing case meets
    // that row's governing criterion. A pump with no checked case has none.
    const bool bGoverning = pump.nChecked > 0 && pump.nGoverningCase == nCase &&
                            row.nGoverning == nColumn - FirstCriterion;
    return UtilisationCell(row.dUtil[k], row.bFailed[k], bGoverning, nRole);
}

QVariant CaseTableModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const {
    if (orientation != Qt::Horizontal) return {};
    // The Load case and Status heads give only their display text; they have no tooltip and no
    // accessible name of their own.
    if (nSection == Case)
        return nRole == Qt::DisplayRole ? QStringLiteral("Load case") : QVariant();
    if (nSection == Status) return nRole == Qt::DisplayRole ? QStringLiteral("Status") : QVariant();
    const int nCriterion = nSection - FirstCriterion;
    switch (nRole) {
        case Qt::DisplayRole:
            return QString::fromLatin1(CriterionName(nCriterion));
        case Qt::AccessibleTextRole:
            // A screen reader hears the paragraph before the criterion's name, because the group
            // band above the head is not read with it.
            return ParagraphOfColumn(nSection) + u' ' +
                   QString::fromLatin1(CriterionName(nCriterion));
        case Qt::ToolTipRole:
            // The tooltip gives the whole title of the criterion's paragraph.
            return ParagraphTitle(CriterionParagraph(nCriterion));
        default:
            return {};
    }
}

// --- the rows that were not checked ---

UncheckedTableModel::UncheckedTableModel(const OpenedStudy& study, QObject* pParent)
    : QAbstractTableModel(pParent), m_study(study) {}

int UncheckedTableModel::rowCount(const QModelIndex& parent) const {
    // There is one row for each reference the study lists as unchecked, in the study's own order.
    return parent.isValid() ? 0 : static_cast<int>(m_study.Unchecked().size());
}

int UncheckedTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant UncheckedTableModel::data(const QModelIndex& index, int nRole) const {
    if (!index.isValid()) return {};
    // Each row is a reference into the study, so PumpRole and CaseRole lead back to the same row
    // that the case table shows.
    const OpenedStudy::CaseRef ref = m_study.Unchecked()[static_cast<std::size_t>(index.row())];
    const StudyRow& row = m_study.Row(ref.nPump, ref.nCase);
    if (nRole == PumpRole) return static_cast<qulonglong>(ref.nPump);
    if (nRole == CaseRole) return static_cast<qulonglong>(ref.nCase);
    switch (static_cast<Column>(index.column())) {
        case Line:
            // The line number is shown right-aligned, as a number.
            if (nRole == Qt::DisplayRole)
                return static_cast<qulonglong>(m_study.Line(ref.nPump, ref.nCase));
            if (nRole == Qt::TextAlignmentRole)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case Pump:
            if (nRole == Qt::DisplayRole)
                return Visible(m_study.Envelope().Pumps()[ref.nPump].strPump);
            break;
        case Case:
            if (nRole == Qt::DisplayRole) return Visible(row.strCase);
            break;
        case Status:
            // The status answers every role, so this table keeps the same signs, colour and spoken
            // names as the others.
            return StatusCell(row.status, nRole);
        case Message:
            if (nRole == Qt::DisplayRole || nRole == Qt::ToolTipRole)
                return Visible(row.strMessage);
            break;
    }
    return {};
}

QVariant UncheckedTableModel::headerData(int nSection, Qt::Orientation orientation,
                                         int nRole) const {
    // Only the display text is answered; these heads have no tooltips or accessible names.
    if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole) return {};
    static const char* const kHeads[kColumns] = {"Line", "Pump", "Load case", "Status", "Message"};
    // nSection indexes this array directly, so its five heads must follow the order of the Column
    // enum.
    return QString::fromLatin1(kHeads[nSection]);
}
