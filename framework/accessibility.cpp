#include "accessibility.h"

#include <QAccessibleWidget>

#include "dialog_controls.h"
#include "group_frame.h"
#include "picture_control.h"

namespace {

// A caption as it is read out: "&&" is an ampersand, a lone "&" only marks the access key.
QString withoutAccessMark(const QString& strCaption) {
    QString str;
    for (qsizetype i = 0; i < strCaption.size(); ++i) {
        if (strCaption[i] == u'&' && ++i == strCaption.size()) break;
        str.append(strCaption[i]);
    }
    return str;
}

// Qt takes a button without auto-exclusion for a check box; these are radio buttons whose group
// the dialog keeps.
class RadioButtonAccessible : public QAccessibleWidget {
  public:
    explicit RadioButtonAccessible(DialogRadioButton* pRadio)
        : QAccessibleWidget(pRadio, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && radio()->accessibleName().isEmpty())
            return withoutAccessMark(radio()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = radio()->isChecked();
        return st;
    }

    // The group frame labels every button of its group, the way Qt relates a control to the
    // QGroupBox around it: a screen reader names the group as it enters it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && radio()->Frame() != nullptr) {
            if (QAccessibleInterface* pFrame =
                    QAccessible::queryAccessibleInterface(radio()->Frame())) {
                rels.append({pFrame, QAccessible::Label});
            }
        }
        return rels;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& strAction) override {
        if (strAction == pressAction()) {
            radio()->click();
            return;
        }
        QAccessibleWidget::doAction(strAction);
    }

  private:
    DialogRadioButton* radio() const { return static_cast<DialogRadioButton*>(widget()); }
};

QAccessibleInterface* layerAccessible(const QString& strClass, QObject* pObject) {
    if (strClass == u"DialogRadioButton")
        return new RadioButtonAccessible(static_cast<DialogRadioButton*>(pObject));
    if (strClass == u"GroupFrame") {
        auto* pFrame = static_cast<GroupFrame*>(pObject);
        return new QAccessibleWidget(pFrame, QAccessible::Grouping, pFrame->Caption());
    }
    if (strClass == u"PictureControl")
        return new QAccessibleWidget(static_cast<QWidget*>(pObject), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void InstallDialogAccessibility() {
    static const bool bInstalled = [] {
        QAccessible::installFactory(&layerAccessible);
        return true;
    }();
    (void)bInstalled;
}
