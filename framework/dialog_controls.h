#pragma once
// The radio button of the layer's dialogs: Qt's own, with what templates expect of it that Qt
// does not do.

#include <QPointer>
#include <QRadioButton>

#include "group_frame.h"

// A radio button whose group the dialog keeps (Qt's auto-exclusive groups would make the checked
// button a tab stop and refuse "none checked"). It still tells assistive technology that it is a
// radio button, and which group frame it belongs to.
class DialogRadioButton : public QRadioButton {
    Q_OBJECT

  public:
    DialogRadioButton(const QString& strCaption, QWidget* pParent);

    // The group box drawn around the button's group; nullptr when none encloses it.
    GroupFrame* Frame() const { return m_pFrame; }
    void SetFrame(GroupFrame* pFrame) { m_pFrame = pFrame; }

  private:
    QPointer<GroupFrame> m_pFrame;
};
