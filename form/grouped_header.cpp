/*
 * Paints a header of two bands. The base class paints each section's own head, pushed into the
 * lower band for a grouped column. paintEvent then draws one head across the upper band for each
 * run of neighbouring columns that share a non-empty group. The band is the base header's own
 * height, and sizeHint asks for twice that.
 */
#include "grouped_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

GroupedHeader::GroupedHeader(GroupOf groupOf, QWidget* pParent)
    : QHeaderView(Qt::Horizontal, pParent), m_groupOf(std::move(groupOf)) {}

int GroupedHeader::BandHeight() const { return QHeaderView::sizeHint().height(); }

QSize GroupedHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.rheight() *= 2;
    return size;
}

void GroupedHeader::paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const {
    // A grouped column's own head takes the lower band; the group's head is painted over the
    // upper one, across the whole group, once the sections are painted.
    if (m_groupOf(nLogicalIndex).isEmpty()) {
        QHeaderView::paintSection(pPainter, rect, nLogicalIndex);
        return;
    }
    // The rect loses one band at its top, so that the column's head fills only the lower band and
    // the upper band stays free for its group.
    QHeaderView::paintSection(pPainter, rect.adjusted(0, BandHeight(), 0, 0), nLogicalIndex);
}

void GroupedHeader::paintEvent(QPaintEvent* event) {
    // The sections are painted first, so that the group heads drawn afterwards lie over their
    // upper bands.
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    const int nBand = BandHeight();
    // nFirst jumps past each run. For example, the groups "", "a", "a", "b" give the runs 0, 1–2
    // and 3, and heads are drawn only for 1–2 and 3.
    for (int nFirst = 0; nFirst < count();) {
        const QString strGroup = m_groupOf(nFirst);
        int nLast = nFirst;
        while (nLast + 1 < count() && m_groupOf(nLast + 1) == strGroup) ++nLast;
        if (!strGroup.isEmpty()) {
            const int nLeft = sectionViewportPosition(nFirst);
            // These are viewport positions, so a scrolled header moves its group heads along with
            // its sections.
            const int nRight = sectionViewportPosition(nLast) + sectionSize(nLast);
            QStyleOptionHeader option;
            initStyleOption(&option);
            option.rect = QRect(nLeft, 0, nRight - nLeft, nBand);
            option.text = strGroup;
            option.textAlignment = Qt::AlignCenter;
            option.section = nFirst;
            option.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        }
        nFirst = nLast + 1;
    }
}
