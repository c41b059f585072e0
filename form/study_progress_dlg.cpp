#include "study_progress_dlg.h"

#include <QLocale>
#include <QProgressBar>

#include "command_ids.h"
#include "quenmar_resources.h"
#include "resource_ids.h"

namespace {
// 100,000 reads better than 100000 in a line that changes while it is read.
QString Count(std::size_t n) {
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(n));
}
}  // namespace

CStudyProgressDlg::CStudyProgressDlg(BackgroundStudy& run, const QString& strCaption, bool bPumps,
                                     QWidget* pParent)
    : CDialog(DialogTemplateOf(IDD_STUDY_PROGRESS), pParent),
      m_run(run),
      m_strCaption(strCaption),
      m_bPumps(bPumps) {}

bool CStudyProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    setWindowTitle(m_strCaption);
    ShowProgress(m_run.Now());
    return true;
}

void CStudyProgressDlg::ShowProgress(const BackgroundStudy::Progress& progress) {
    auto* pBar = qobject_cast<QProgressBar*>(GetDlgItem(IDC_STUDY_PROGRESS_BAR));
    QString strText;
    if (m_bCancelling) {
        strText = QStringLiteral("Cancelling...");
    } else if (!progress.nTotal) {
        strText = QStringLiteral("Counting the load cases...");
    } else {
        strText = Count(progress.nCases) + QStringLiteral(" of ") + Count(*progress.nTotal) +
                  QStringLiteral(" cases");
        if (m_bPumps)
            strText += QStringLiteral(", ") + Count(progress.nPumps) + QStringLiteral(" pumps");
    }
    SetDlgItemText(IDC_STUDY_PROGRESS_TEXT, strText);
    if (pBar == nullptr) return;
    if (!progress.nTotal) {
        pBar->setRange(0, 0);  // a bar that runs without an end: how many is not known yet
        return;
    }
    // The bar counts in thousandths, as a study may have more cases than an int holds.
    const std::size_t nTotal = std::max<std::size_t>(*progress.nTotal, 1);
    pBar->setRange(0, 1000);
    pBar->setValue(
        static_cast<int>(std::min<std::size_t>(progress.nCases, nTotal) * 1000 / nTotal));
}

void CStudyProgressDlg::OnCancel() {
    m_run.Cancel();
    m_bCancelling = true;
    if (QWidget* pCancel = GetDlgItem(IDCANCEL)) pCancel->setEnabled(false);
    ShowProgress(m_run.Now());
}
