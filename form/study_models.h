#pragma once
// The tables of the study window as models over the opened study: the pumps worst first, the
// load cases of one pump with their seventeen utilisations, and the rows that were not checked.
// They only show what the study holds; the texts of numbers are the summary's.

#include <QAbstractTableModel>
#include <cstddef>

#include "opened_study.h"

// What the views and the utilisation cells ask of a cell beyond its text.
enum StudyRole : int {
    SortRole = Qt::UserRole,  // the value a column sorts by
    PumpRole,                 // the pump of the row: its place in the study's envelope
    CaseRole,                 // the load case of the row: its place among its pump's cases
    NotPassedRole,            // "yes" for a pump that did not pass, for the filter
    UtilisationRole,          // a utilisation cell's value (double); none for other cells
    FailedRole,               // the cell's criterion failed
    GoverningRole,            // the cell is the pump's governing case and criterion
};

// The pumps, worst first as the page lists them.
class PumpTableModel : public QAbstractTableModel {
  public:
    enum Column : int { Rank, Pump, Status, Cases, GoverningCase, Criterion, Utilisation, Within };
    static constexpr int kColumns = 8;

    explicit PumpTableModel(const OpenedStudy& study, QObject* pParent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override;

  private:
    const OpenedStudy& m_study;
};

// The load cases of one pump, in the study's order, with the page's columns: the case, its status
// and the utilisation of each criterion, grouped by paragraph of F.1.2.
class CaseTableModel : public QAbstractTableModel {
  public:
    enum Column : int { Case, Status, FirstCriterion };
    static constexpr int kColumns = FirstCriterion + kCriterionCount;

    explicit CaseTableModel(const OpenedStudy& study, QObject* pParent = nullptr);
    void ShowPump(std::size_t nPump);
    std::size_t PumpShown() const { return m_nPump; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override;

  private:
    const OpenedStudy& m_study;
    std::size_t m_nPump = 0;
    std::size_t m_nCases = 0;
};

// The refused and invalid rows of the whole study, with their line and message.
class UncheckedTableModel : public QAbstractTableModel {
  public:
    enum Column : int { Line, Pump, Case, Status, Message };
    static constexpr int kColumns = 5;

    explicit UncheckedTableModel(const OpenedStudy& study, QObject* pParent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override;

  private:
    const OpenedStudy& m_study;
};

// The F.1.2 paragraph heading of a case table column, "F.1.2-a"; empty for Case and Status.
QString ParagraphOfColumn(int nColumn);
// What the paragraph checks, as the page's heading says it.
QString ParagraphTitle(char chParagraph);
