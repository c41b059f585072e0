#pragma once
// A utilisation cell as the page draws it: the digits, and below them a bar from 0 to 1.5 with a
// mark at the limit of 1, red where the criterion failed, and a frame round the governing cell.
// The bar only repeats the digits; what a screen reader is told is the cell's text.

#include <QStyledItemDelegate>

class UtilisationDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
