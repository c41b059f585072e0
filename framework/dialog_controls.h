#pragma once
// The edit field and the radio button of the layer's dialogs: Qt's own, with what templates
// expect of them that Qt does not do.

#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <functional>

#include "group_frame.h"

// An edit field whose pastes its dialog sees first, whether by key, context menu or middle click,
// so a row of values can spread over several fields.
class DialogEdit : public QLineEdit {
    Q_OBJECT

  public:
    // true: the dialog has dealt with the text (filled fields or refused it); false: the field
    // pastes it itself, as any line edit does.
    using PasteHandler = std::function<bool(const QString& strPasted)>;

    DialogEdit(PasteHandler onPaste, QWidget* pParent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void PasteClipboard();

    PasteHandler m_onPaste;
};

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
