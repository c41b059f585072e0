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
    QStyleOptionViewItem textOption(option);
    // The digits stand above the bar.
    textOption.rect.adjust(0, 0, 0, -kMarkHeight + 1);
    if (bFailed) textOption.font.setBold(true);
    QStyledItemDelegate::paint(pPainter, textOption, index);

    const QRect cell = option.rect.adjusted(3, 0, -3, -1);
    const double dUtil = util.toDouble();
    // nan always fails and ranks above everything: a full bar.
    const double dShare = std::isnan(dUtil) ? 1.0 : std::clamp(dUtil / kScale, 0.0, 1.0);
    pPainter->save();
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
