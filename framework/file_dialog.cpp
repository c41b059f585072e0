/*
 * Runs the file chooser. DoModal hands the whole request to an installed modal seam, or else shows
 * a QFileDialog set up from the constructor's flags and filter and from m_strInitialDir. Either
 * way the accepted path is stored with SetChosenPath, for GetPathName and GetFileName to read.
 * FileTypes is the parsed filter that a seam can read and the chooser turns into name filters.
 */
#include "file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "command_ids.h"
#include "fonts.h"
#include "modal_seam.h"

CFileDialog::CFileDialog(bool bOpenFileDialog, const QString& strDefExt, const QString& strFileName,
                         unsigned nFlags, const QString& strFilter, QWidget* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(strDefExt),
      m_strFileName(strFileName),
      m_nFlags(nFlags),
      m_strFilter(strFilter),
      m_pParentWnd(pParentWnd) {}

QString CFileDialog::GetFileName() const { return QFileInfo(m_strPathName).fileName(); }

QList<CFileDialog::FileType> CFileDialog::FileTypes() const {
    QList<FileType> types;
    const QStringList parts = m_strFilter.split(u'|');
    // Pairs of description and pattern; the list ends at the first empty description, and a
    // description without a pattern of its own lists nothing.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        types.append({parts[i], parts[i + 1].split(u';', Qt::SkipEmptyParts)});
    }
    return types;
}

int CFileDialog::DoModal() {
    if (ModalSeam* pSeam = CurrentModalSeam()) return pSeam->RunFileDialog(*this);
    return RunQtChooser();
}

int CFileDialog::RunQtChooser() {
    QStringList nameFilters;
    for (const FileType& type : FileTypes()) {
        // Qt takes the patterns from the last parentheses; the details are hidden below, so the
        // user sees the description exactly as given.
        nameFilters.append(type.strDescription + QStringLiteral(" (") + type.patterns.join(u' ') +
                           u')');
    }
    QFileDialog chooser(m_pParentWnd, QString(), m_strInitialDir);
    chooser.setFont(AfxGetBoxFont());
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    // The option is switched on, and so the overwrite question skipped, unless OFN_OVERWRITEPROMPT
    // is set.
    chooser.setOption(QFileDialog::DontConfirmOverwrite, !(m_nFlags & OFN_OVERWRITEPROMPT));
    chooser.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // OFN_CREATEPROMPT lets an open dialog accept a name that does not exist yet; the loop below
    // then asks whether to create it.
    chooser.setFileMode((m_nFlags & OFN_CREATEPROMPT) || !m_bOpenFileDialog
                            ? QFileDialog::AnyFile
                            : QFileDialog::ExistingFile);
    // Folder picking overrides the accept and file modes set above, even for a save dialog.
    if (m_nFlags & OFN_PICKFOLDERS) {
        chooser.setAcceptMode(QFileDialog::AcceptOpen);
        chooser.setFileMode(QFileDialog::Directory);
        chooser.setOption(QFileDialog::ShowDirsOnly);
    }
    chooser.setDefaultSuffix(m_strDefExt);
    chooser.setNameFilters(nameFilters);
    if (!m_strFileName.isEmpty()) chooser.selectFile(m_strFileName);
    // A refusal (no file selected, or No to the create prompt) shows the same chooser again with
    // its state kept. Only closing it without accepting ends the loop with IDCANCEL.
    while (chooser.exec() == QDialog::Accepted) {
        const QStringList files = chooser.selectedFiles();
        if (files.isEmpty()) continue;
        const QString& strPath = files.first();
        if ((m_nFlags & OFN_CREATEPROMPT) && !QFileInfo::exists(strPath)) {
            // A window of its own: it takes no font from the chooser unless told.
            QMessageBox prompt(QMessageBox::Question, chooser.windowTitle(),
                               QStringLiteral("%1\nThis file does not exist.\nCreate the file?")
                                   .arg(QFileInfo(strPath).fileName()),
                               QMessageBox::Yes | QMessageBox::No, &chooser);
            prompt.setFont(AfxGetBoxFont());
            if (prompt.exec() != QMessageBox::Yes) continue;
        }
        SetChosenPath(strPath);
        return IDOK;
    }
    return IDCANCEL;
}
