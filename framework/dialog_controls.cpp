/*
 * Routes every way of pasting into a DialogEdit (the paste key, the middle click's selection and
 * the context menu's Paste item) through the handler its dialog gives it. When that handler is
 * empty or returns false, the field falls back to the line edit's own paste.
 */
#include "dialog_controls.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

DialogEdit::DialogEdit(PasteHandler onPaste, QWidget* pParent)
    : QLineEdit(pParent), m_onPaste(std::move(onPaste)) {}

void DialogEdit::PasteClipboard() {
    if (isReadOnly()) return;
    // A handler that returns true has filled the fields or refused the text, so the field must not
    // paste it again.
    if (m_onPaste && m_onPaste(QGuiApplication::clipboard()->text())) return;
    paste();
}

void DialogEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteClipboard();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DialogEdit::mouseReleaseEvent(QMouseEvent* event) {
    // X11's middle click pastes the selection.
    const QClipboard* pClipboard = QGuiApplication::clipboard();
    // When any test fails, the base class still gets the release and handles the click as a plain
    // line edit would.
    if (event->button() == Qt::MiddleButton && pClipboard->supportsSelection() && !isReadOnly() &&
        m_onPaste && m_onPaste(pClipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DialogEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* pMenu = createStandardContextMenu();
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's paste item is known only by its text, which Qt translates with this very call; the
    // shortcut after the tab may or may not be shown.
    const QString strPaste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* pAction : pMenu->actions()) {
        // Only the text before the tab is compared, so the item matches with or without its
        // shortcut.
        if (pAction->text().section(u'\t', 0, 0) != strPaste) continue;
        // The item's existing connection to this field is dropped first, so only PasteClipboard
        // answers it.
        disconnect(pAction, &QAction::triggered, this, nullptr);
        connect(pAction, &QAction::triggered, this, &DialogEdit::PasteClipboard);
    }
    pMenu->popup(event->globalPos());
}

DialogRadioButton::DialogRadioButton(const QString& strCaption, QWidget* pParent)
    : QRadioButton(strCaption, pParent) {}
