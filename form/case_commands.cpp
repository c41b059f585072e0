// "Open case..." and "Save case...": the form's inputs kept in a case file, the same JSON that
// quenmar-check reads, so that a case opened here and checked writes the report the tool writes.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app_dir.h"
#include "case_file.h"
#include "command_ids.h"
#include "file_dialog.h"
#include "message_box.h"
#include "output_file.h"
#include "quenmar_dlg.h"
#include "user_text.h"
#include "utf8.h"

namespace {

const QString kCaseFilters = QStringLiteral("Quenmar case (*.json)|*.json|All files|*||");

// The bytes the file system knows the path by.
std::string fileSystemPath(const QString& strPath) {
    return QFile::encodeName(strPath).toStdString();
}

}  // namespace

bool CQuenmarDlg::OpenCaseFile(const QString& strPath) {
    CheckCase checkCase;
    if (const auto strError = ReadCaseFile(fileSystemPath(strPath), checkCase)) {
        AfxMessageBox(strPath + QStringLiteral(": ") +
                      QString::fromStdString(EscapeForLine(*strError)));
        return false;
    }
    EnterCase(checkCase);
    m_strLastCaseFile = strPath;
    return true;
}

void CQuenmarDlg::EnterCase(const CheckCase& checkCase) {
    // The record a person makes by entering the case: the pump type and the unit clicked, the
    // sizes typed with their Table 4 rows, a contract factor and typed allowables over them, and
    // the positions and loads in the pump's axes, on the nozzle. quenmar-check makes the same.
    NozzleCheckInput entered = ToNozzleCheckInput(checkCase);
    if (!entered.strOutFile.empty()) {
        // As the chooser would give it: a whole path, which a later "..." that changes the
        // current folder does not move.
        entered.strOutFile = QDir::current()
                                 .absoluteFilePath(QString::fromStdWString(entered.strOutFile))
                                 .toStdWString();
    }
    static_cast<NozzleCheckInput&>(*this) = std::move(entered);
    UpdateData(false);
}

QString CQuenmarDlg::CaseFolder() const {
    if (!m_strLastCaseFile.isEmpty()) return QFileInfo(m_strLastCaseFile).absolutePath();
    if (!strOutFile.empty()) return QFileInfo(QString::fromStdWString(strOutFile)).absolutePath();
    const QString strOutputFolder = QString::fromStdWString(GetRunOutputFolder());
    return QFileInfo(strOutputFolder).isDir() ? strOutputFolder : QDir::homePath();
}

void CQuenmarDlg::OnOpenCase() {
    CFileDialog fileDlg(true, QStringLiteral("json"), QString(), 0, kCaseFilters, this);
    fileDlg.m_strInitialDir = CaseFolder();
    if (fileDlg.DoModal() != IDOK) return;
    OpenCaseFile(fileDlg.GetPathName());
}

void CQuenmarDlg::OnSaveCase() {
    // A refused field has had its message; a case of values nobody typed is not saved.
    if (!UpdateData(true)) return;
    // The report's name with ".json" is the likely name of its case.
    QString strSuggested = QString::fromStdWString(strOutFileName);
    if (strSuggested.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) strSuggested.chop(4);
    if (!strSuggested.isEmpty()) strSuggested += QStringLiteral(".json");
    CFileDialog fileDlg(false, QStringLiteral("json"), strSuggested, OFN_OVERWRITEPROMPT,
                        kCaseFilters, this);
    fileDlg.m_strInitialDir = CaseFolder();
    if (fileDlg.DoModal() != IDOK) return;
    const QString strPath = fileDlg.GetPathName();
    // Written as a report is: a complete new file, or the earlier one left as it was.
    if (!WriteUserFile(fileSystemPath(strPath), FormCaseJson(*this))) {
        AfxMessageBox(strPath + QStringLiteral(": the case could not be written."));
        return;
    }
    m_strLastCaseFile = strPath;
}
