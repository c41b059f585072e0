/*
 * Gives the fake's answers to the dialog layer's modal calls. Each call first records what was
 * asked, then answers without blocking: message boxes return IDOK, file choosers return the next
 * queued path or strChosenFile, modal dialogs defer to onDialog, and documents always open.
 */
#include "fake_modal_seam.h"

#include "command_ids.h"
#include "dialog.h"
#include "file_dialog.h"

int FakeModalSeam::MessageBox(QWidget* pOwner, const QString& strCaption, const QString& strText,
                              const QString& strInformativeText) {
    messages.push_back({pOwner, strCaption, strText, strInformativeText});
    // Runs while the message counts as open, after it is recorded.
    if (onMessage) onMessage(messages.back());
    return IDOK;
}

int FakeModalSeam::RunFileDialog(CFileDialog& dlg) {
    FileRequest request{dlg.IsOpenDialog(),  dlg.Flags(), dlg.DefaultExtension(),
                        dlg.m_strInitialDir, {},          {}};
    for (const CFileDialog::FileType& type : dlg.FileTypes()) {
        request.typeDescriptions.append(type.strDescription);
        request.typePatterns.push_back(type.patterns);
    }
    fileRequests.push_back(request);
    // Queued answers are used in order; once they run out, every chooser gets strChosenFile, and
    // an empty answer cancels.
    const QString strChosen = chosenFiles.isEmpty() ? strChosenFile : chosenFiles.takeFirst();
    if (strChosen.isEmpty()) return IDCANCEL;
    dlg.SetChosenPath(strChosen);
    return IDOK;
}

int FakeModalSeam::RunDialog(CDialog& dlg) {
    dialogTemplates.push_back(dlg.Template().nID);
    return onDialog ? onDialog(dlg) : IDCANCEL;
}

bool FakeModalSeam::OpenDocument(const QString& strPath) {
    openedDocuments.append(strPath);
    return true;
}

QStringList FakeModalSeam::MessageTexts() const {
    QStringList texts;
    for (const Message& message : messages) texts.append(message.strText);
    return texts;
}
