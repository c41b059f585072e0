// "Open study...": a study batch, or a pump list with its node-load table, run and shown in a
// window of its own beside the form; its load cases open in the form.

#include <QFile>
#include <QFileInfo>

#include "command_ids.h"
#include "file_dialog.h"
#include "quenmar_dlg.h"
#include "study_files.h"
#include "study_wnd.h"

namespace {

const QString kStudyFilters = QStringLiteral(
    "Study batch or pump list (*.csv, *.jsonl, *.ndjson)|*.csv;*.jsonl;*.ndjson|All files|*||");
const QString kNodeLoadFilters =
    QStringLiteral("Node-load table of the stress analysis (*.csv)|*.csv|All files|*||");

std::string fileSystemPath(const QString& strPath) {
    return QFile::encodeName(strPath).toStdString();
}

}  // namespace

CQuenmarDlg::~CQuenmarDlg() {
    for (const QPointer<CStudyWnd>& pWnd : m_studyWnds) delete pWnd.data();
}

void CQuenmarDlg::OnOpenStudy() {
    CFileDialog fileDlg(true, QString(), QString(), 0, kStudyFilters, this);
    fileDlg.m_strInitialDir = CaseFolder();
    if (fileDlg.DoModal() != IDOK) return;
    OpenStudyFiles(fileDlg.GetPathName());
}

void CQuenmarDlg::OpenStudyFiles(const QString& strCases, const QString& strNodeLoads) {
    StudyFiles files{fileSystemPath(strCases), std::nullopt};
    if (!strNodeLoads.isEmpty()) {
        files.strNodeLoads = fileSystemPath(strNodeLoads);
    } else if (IsPumpList(files.strCases)) {
        // A pump list gives the pumps; their loads are in the stress analysis's table.
        CFileDialog tableDlg(true, QString(), QString(), 0, kNodeLoadFilters, this);
        tableDlg.m_strInitialDir = QFileInfo(strCases).absolutePath();
        if (tableDlg.DoModal() != IDOK) return;
        files.strNodeLoads = fileSystemPath(tableDlg.GetPathName());
    }
    auto* pWnd = new CStudyWnd(files, [this](const CheckCase& checkCase) {
        EnterCase(checkCase);
        raise();
        activateWindow();
    });
    std::erase_if(m_studyWnds, [](const QPointer<CStudyWnd>& p) { return p.isNull(); });
    m_studyWnds.emplace_back(pWnd);
    pWnd->Open();
}

std::vector<CStudyWnd*> CQuenmarDlg::StudyWindows() const {
    std::vector<CStudyWnd*> windows;
    for (const QPointer<CStudyWnd>& pWnd : m_studyWnds) {
        if (pWnd) windows.push_back(pWnd.data());
    }
    return windows;
}
