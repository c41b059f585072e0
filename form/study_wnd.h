#pragma once
// CStudyWnd: a study in a window of its own beside the check form. The study runs (the run that
// quenmar-check makes) on a thread of its own behind a progress dialog; then the window shows the
// pumps worst first, the load cases of the chosen pump with their seventeen utilisations, and the
// rows that could not be checked. A load case opens in the check form; "Write reports..." writes
// what quenmar-check writes for the study into a folder, and "Open page" shows its page. The
// window holds the study as it was run: nothing tried in the form changes it.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "background_study.h"
#include "check_case.h"

class CStudyProgressDlg;
class CaseTableModel;
class PumpTableModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class UncheckedTableModel;

class CStudyWnd : public QWidget {
  public:
    // Fills the check form with a case, as "Open case..." does with a case file.
    using CaseOpener = std::function<void(const CheckCase&)>;

    CStudyWnd(const StudyFiles& files, CaseOpener openCase);
    ~CStudyWnd() override;  // a run still going is cancelled and its end waited for

    // Runs the study. The window shows itself once the study is there; a study that cannot be
    // read says why in one message box, and the window closes unseen, as it does when the run
    // is cancelled.
    void Open();
    bool IsRunning() const { return m_pRun != nullptr; }
    // The progress dialog of the run, while one is shown.
    CStudyProgressDlg* ProgressDialog() const { return m_pProgress.get(); }

    void OnRunTick();
    void OnPumpChanged(const QModelIndex& current);
    void OnFilterToggled(bool bChecked);
    void OnCaseActivated(const QModelIndex& index);
    void OnWriteReports();
    // Writes the reports into the folder strFolder, as "Write reports..." does once a folder is
    // chosen.
    void WriteReportsTo(const QString& strFolder);
    void OnOpenPage();

    QTableView* PumpTable() const { return m_pPumpTable; }
    QTableView* CaseTable() const { return m_pCaseTable; }
    QTableView* UncheckedTable() const { return m_pUncheckedTable; }
    QCheckBox* FilterBox() const { return m_pFilter; }
    QPushButton* WriteReportsButton() const { return m_pWriteReports; }
    QPushButton* OpenPageButton() const { return m_pOpenPage; }
    QLabel* StatusLine() const { return m_pStatus; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    enum class Task { Opening, Writing };
    void CreateControls();
    void StartRun(std::unique_ptr<BackgroundStudy> pRun, Task task);
    void OnRunEnded();
    void OnStudyOpened(std::unique_ptr<OpenedStudy> pStudy);
    void ShowPumpCases(std::size_t nPump);
    void SpanMessages();
    QString StudyName() const;

    StudyFiles m_files;
    std::vector<std::optional<FileStamp>> m_stamps;  // the files as they were when opened
    CaseOpener m_openCase;
    std::unique_ptr<OpenedStudy> m_pStudy;

    std::unique_ptr<BackgroundStudy> m_pRun;  // the run going on; none between runs
    Task m_task = Task::Opening;
    QString m_strFolder;  // where the reports of the run going on, or of the last, went
    QString m_strPage;    // the page written last; empty before
    QTimer m_tick;
    QElapsedTimer m_runTime;
    std::unique_ptr<CStudyProgressDlg> m_pProgress;

    QLabel* m_pHead = nullptr;
    QCheckBox* m_pFilter = nullptr;
    QTableView* m_pPumpTable = nullptr;
    QLabel* m_pCasesTitle = nullptr;
    QTableView* m_pCaseTable = nullptr;
    QLabel* m_pUncheckedTitle = nullptr;
    QTableView* m_pUncheckedTable = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pWriteReports = nullptr;
    QPushButton* m_pOpenPage = nullptr;
    PumpTableModel* m_pPumps = nullptr;
    QSortFilterProxyModel* m_pPumpView = nullptr;
    CaseTableModel* m_pCases = nullptr;
    UncheckedTableModel* m_pUnchecked = nullptr;
};
