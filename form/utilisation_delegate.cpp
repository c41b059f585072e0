#include "utilisation_delegate.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "study_models.h"

namespace {
// The bar runs to a utilisation of 1.5, so the limit of 1 stands at two thirds, as on the page.
constexpr double kScale = 1.5;
constexpr int kBarHeight = 4;
constexpr int kMarkHeight = 7;
constexpr int kPadding = 3;
const QColor kPassedBar(0x2e, 0x7d, 0x32);
const QColor kFailedBar(0xc6, 0x28, 0x28);
const QColor kMark(0x22, 0x22, 0x22);
const QColor kGoverning(0x15, 0x65, 0xc0);
}  // namespace

void UtilisationDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QVariant util = index.data(UtilisationRole);
    if (!util.isValid()) {
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
    const bool bFailed = index.data(FailedRole).toBool();
    // The background and the selection as for any cell; the text is drawn below.
    QStyleOptionViewItem cellOption(option);
    initStyleOption(&cellOption, index);
    const QString strText = cellOption.text;
    cellOption.text.clear();
    const QWidget* pView = option.widget;
    QStyle* pStyle = pView ? pView->style() : nullptr;
    if (pStyle) pStyle->drawControl(QStyle::CE_ItemViewItem, &cellOption, pPainter, pView);

    pPainter->save();
    const QRect cell = option.rect.adjusted(kPadding, 1, -kPadding, -1);
    const QRect textArea = cell.adjusted(0, 0, 0, -kMarkHeight);
    QFont font = cellOption.font;
    font.setBold(bFailed);
    pPainter->setFont(font);
    pPainter->setPen(option.state & QStyle::State_Selected
                         ? option.palette.color(QPalette::HighlightedText)
                         : option.palette.color(QPalette::Text));
    // The digits, and after them the marks of a failure and of the governing cell; in a narrow
    // column the marks take a line of their own, in a smaller face, under the digits.
    if (QFontMetrics(font).horizontalAdvance(strText) <= textArea.width()) {
        pPainter->drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, strText);
    } else {
        const qsizetype nSpace = strText.indexOf(u' ');
        const int nHalf = textArea.height() / 2 + 2;
        pPainter->drawText(textArea.adjusted(0, 0, 0, -(textArea.height() - nHalf)),
                           Qt::AlignRight | Qt::AlignVCenter, strText.left(nSpace));
        QFont marks = font;
        marks.setPointSizeF(font.pointSizeF() * 0.8);
        pPainter->setFont(marks);
        pPainter->drawText(textArea.adjusted(0, nHalf, 0, 0), Qt::AlignRight | Qt::AlignVCenter,
                           strText.mid(nSpace + 1));
    }

    const double dUtil = util.toDouble();
    // nan always fails and ranks above everything: a full bar.
    const double dShare = std::isnan(dUtil) ? 1.0 : std::clamp(dUtil / kScale, 0.0, 1.0);
    const int nBarWidth = static_cast<int>(std::lround(dShare * cell.width()));
    pPainter->fillRect(QRect(cell.left(), cell.bottom() - kBarHeight + 1, nBarWidth, kBarHeight),
                       bFailed ? kFailedBar : kPassedBar);
    const int nMarkX = cell.left() + static_cast<int>(std::lround(cell.width() / kScale));
    pPainter->fillRect(QRect(nMarkX, cell.bottom() - kMarkHeight + 1, 1, kMarkHeight), kMark);
    if (index.data(GoverningRole).toBool()) {
        pPainter->setPen(QPen(kGoverning, 2));
        pPainter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    pPainter->restore();
}

QSize UtilisationDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rheight() += kMarkHeight;
    return size;
}
