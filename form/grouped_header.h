#pragma once
// A table's column heads under the heads of their groups, as the page heads its criteria: one
// band of group heads ("F.1.2-a" over FxSA ... MzDA), one of column heads. A column without a
// group has a head of the full height.

#include <QHeaderView>
#include <functional>

class GroupedHeader : public QHeaderView {
  public:
    // The group of a column: its head, empty for none. Neighbouring columns of one head form a
    // group.
    using GroupOf = std::function<QString(int nColumn)>;

    GroupedHeader(GroupOf groupOf, QWidget* pParent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;

  private:
    int BandHeight() const;
    GroupOf m_groupOf;
};
