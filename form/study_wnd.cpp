/*
 * Opens a study in the background, then shows it in three linked tables (pumps, the chosen pump's
 * load cases, and the rows that were not checked), and later writes its reports in the background
 * too. Open takes the files' stamps and starts a run; a 50 ms timer polls it, shows a progress
 * dialog once it has lasted 250 ms, and hands the finished run to OnRunEnded. A completed opening
 * builds the controls and shows the window; any other outcome deletes the window unseen. Choosing
 * a pump fills the case table by the pump's envelope index, and activating a case row passes the
 * case to the opener given at construction. Writing reports is refused if either file's stamp
 * changed since opening, and only one run exists at a time.
 */
#include "study_wnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <numeric>

#include "command_ids.h"
#include "exit_codes.h"
#include "file_dialog.h"
#include "grouped_header.h"
#include "message_box.h"
#include "shell_open.h"
#include "study_models.h"
#include "study_output.h"
#include "study_progress_dlg.h"
#include "user_text.h"
#include "utilisation_delegate.h"

namespace {

// How often the run is polled, which is also how often the progress dialog's counts and bar
// change.
constexpr int kTickMs = 50;
// A run that ends sooner shows no progress dialog at all, rather than one that flashes.
constexpr int kProgressAfterMs = 250;

// The bytes the file system knows a path by, and back.
std::string FileSystemPath(const QString& strPath) {
    // encodeName gives the local 8-bit form the file system expects; ShownPath turns such bytes
    // back into text for the screen.
    return QFile::encodeName(strPath).toStdString();
}
QString ShownPath(const std::string& strPath) { return QFile::decodeName(strPath.c_str()); }

// The English locale puts commas in whatever the user's locale is: 1234567 becomes "1,234,567".
QString Count(std::size_t n) {
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(n));
}

// "3 passed, 1 failed, 0 refused, 0 invalid", as the page's head counts.
QString CountsText(const std::array<std::size_t, kCaseStatusCount>& n) {
    // The words follow the slots 0 to 3 that StatusSlot fills, so the order of the four counts
    // must match it.
    return Count(n[0]) + QStringLiteral(" passed, ") + Count(n[1]) + QStringLiteral(" failed, ") +
           Count(n[2]) + QStringLiteral(" refused, ") + Count(n[3]) + QStringLiteral(" invalid");
}

// A read-only table where one whole row is chosen at a time, as every handler here works on rows.
QTableView* NewTable(const QString& strName, QWidget* pParent) {
    auto* pTable = new QTableView(pParent);
    pTable->setAccessibleName(strName);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrows move within it.
    pTable->setTabKeyNavigation(false);
    pTable->setWordWrap(false);
    pTable->verticalHeader()->hide();
    // A study of ten thousand pumps: rows of one height cost nothing to lay out.
    pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fourteen pixels above the font's height give each row its padding.
    pTable->verticalHeader()->setDefaultSectionSize(pTable->fontMetrics().height() + 14);
    pTable->horizontalHeader()->setHighlightSections(false);
    return pTable;
}

// A heading that names the table below it for a screen reader too.
QLabel* NewTitle(const QString& strText, QWidget* pBuddy, QWidget* pParent) {
    auto* pLabel = new QLabel(strText, pParent);
    QFont font = pLabel->font();
    font.setBold(true);
    pLabel->setFont(font);
    pLabel->setBuddy(pBuddy);
    return pLabel;
}

}  // namespace

// The window is not shown here; Open must be called, and the window appears only if the study
// opens.
CStudyWnd::CStudyWnd(const StudyFiles& files, CaseOpener openCase)
    : m_files(files), m_openCase(std::move(openCase)) {
    // Closing deletes the window, so it owns its own lifetime; a failed opening deletes it through
    // deleteLater instead.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(StudyName() + QStringLiteral(" - Quenmar study"));
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &CStudyWnd::OnRunTick);
}

CStudyWnd::~CStudyWnd() {
    // The dialog holds a reference to the run, so it must go before m_pRun does.
    m_pProgress.reset();
    // The tables and their models read the study, which goes with the members: they go first.
    qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
}

QString CStudyWnd::StudyName() const { return QFileInfo(ShownPath(m_files.strCases)).fileName(); }

void CStudyWnd::Open() {
    // Stamps are taken before the run starts, so a change made to a file while the study is being
    // read still counts as a change when reports are written.
    m_stamps = m_files.Stamps();
    StartRun(BackgroundStudy::Open(m_files), Task::Opening);
}

// The run's clock restarts here, so the 250 ms before a progress dialog counts from this run and
// not from an earlier one.
void CStudyWnd::StartRun(std::unique_ptr<BackgroundStudy> pRun, Task task) {
    m_pRun = std::move(pRun);
    m_task = task;
    m_runTime.start();
    // m_pWriteReports is null while the study is opening, as the controls are made only once it
    // has opened.
    if (m_pWriteReports) m_pWriteReports->setEnabled(false);
    m_tick.start();
}

void CStudyWnd::OnRunTick() {
    // A tick may still arrive after the run has been moved out in OnRunEnded; with no run there is
    // nothing to do.
    if (!m_pRun) return;
    if (!m_pRun->Done()) {
        if (!m_pProgress && m_runTime.elapsed() >= kProgressAfterMs) {
            // While reports are written the window waits for them; the check form never does.
            const bool bWriting = m_task == Task::Writing;
            // An opening run's dialog has no parent, as the study window is not shown yet; only an
            // opening counts pumps.
            m_pProgress = std::make_unique<CStudyProgressDlg>(
                *m_pRun,
                bWriting ? QStringLiteral("Writing reports") : QStringLiteral("Opening study"),
                !bWriting, bWriting ? this : nullptr);
            // Window-modal blocks input to the study window alone, not to the check form or other
            // windows.
            if (bWriting) m_pProgress->setWindowModality(Qt::WindowModal);
            m_pProgress->Create();
            m_pProgress->show();
        }
        // Now is polled on each tick, so the dialog shows a snapshot at most 50 ms old.
        if (m_pProgress) m_pProgress->ShowProgress(m_pRun->Now());
        return;
    }
    // The timer stops before OnRunEnded, which may schedule the window's deletion.
    m_tick.stop();
    OnRunEnded();
}

void CStudyWnd::OnRunEnded() {
    // The dialog goes first: a message box belongs to the window in front.
    m_pProgress.reset();
    // Moving the run out leaves m_pRun null before any message box is shown, so the tick guard
    // returns and a new run may start; the run itself is destroyed when this method returns.
    std::unique_ptr<BackgroundStudy> pRun = std::move(m_pRun);
    const int nExit = pRun->ExitStatus();
    // Passed, failed and refused all mean the run went to its end; the verdict on the pumps does
    // not matter here. Any other status means there is no result.
    const bool bCompleted = nExit == kExitPassed || nExit == kExitFailed || nExit == kExitRefused;
    if (m_pWriteReports) m_pWriteReports->setEnabled(true);
    if (m_task == Task::Opening) {
        if (bCompleted) {
            OnStudyOpened(pRun->TakeStudy());
            return;
        }
        // A cancelled opening closes quietly; only a failure is told, by its first error or by a
        // line naming the cases file.
        if (nExit != kExitCancelled) {
            const std::string strError = pRun->Errors().empty()
                                             ? m_files.strCases + ": cannot be opened"
                                             : pRun->Errors().front();
            AfxMessageBox(QString::fromStdString(EscapeForLine(strError)));
        }
        // Nothing to show: the window goes as it came, unseen.
        deleteLater();
        return;
    }
    if (bCompleted) {
        // The outputs by the names the run gave them: "Reports, summary.csv, envelope.csv and
        // study.html written to DIR".
        QStringList names;
        // The page's path is kept only for the kind whose option is "--html"; with no such kind,
        // Open page stays disabled.
        for (const StudyOutputKind& kind : StudyOutputKinds()) {
            names.append(QString::fromLatin1(kind.szFileName));
            if (std::string_view(kind.szOption) == "--html")
                m_strPage = QDir(m_strFolder).filePath(names.back());
        }
        // The last name is taken out so that "and" stands before it and commas join the others.
        const QString strLast = names.takeLast();
        m_pStatus->setText(QStringLiteral("Reports, ") + names.join(QStringLiteral(", ")) +
                           QStringLiteral(" and ") + strLast + QStringLiteral(" written to ") +
                           m_strFolder);
        m_pOpenPage->setEnabled(!m_strPage.isEmpty());
        return;
    }
    if (nExit == kExitCancelled) {
        m_pStatus->setText(
            QStringLiteral("Writing reports was cancelled: no new file is left in ") + m_strFolder);
        return;
    }
    // A failed write shows the first error the run gave, or a general line if it gave none.
    m_pStatus->setText(QStringLiteral("No reports were written to ") + m_strFolder);
    const std::string strError = pRun->Errors().empty()
                                     ? std::string("the reports could not be written")
                                     : pRun->Errors().front();
    AfxMessageBox(QString::fromStdString(EscapeForLine(strError)));
}

void CStudyWnd::OnStudyOpened(std::unique_ptr<OpenedStudy> pStudy) {
    m_pStudy = std::move(pStudy);
    CreateControls();

    // What was run and how it came out, as the page's head says it.
    std::array<std::size_t, kCaseStatusCount> nPumpsBy{}, nCasesBy{};
    for (const auto& pump : m_pStudy->Envelope().Pumps()) {
        // A pump is counted once, in the slot of its worst status, while its cases are added
        // status by status: a pump with 3 passed and 1 failed case adds one failed pump, 3 passed
        // cases and 1 failed case.
        ++nPumpsBy[StatusSlot(pump.WorstStatus())];
        for (std::size_t i = 0; i < kCaseStatusCount; ++i) nCasesBy[i] += pump.nByStatus[i];
    }
    // The files by their names, as the page's head names them; where they are, on hovering.
    QString strSources = StudyName();
    QString strPaths = ShownPath(m_files.strCases);
    // The node loads file is optional; without it only the cases file is named.
    if (m_files.strNodeLoads) {
        strSources +=
            QStringLiteral(" with ") + QFileInfo(ShownPath(*m_files.strNodeLoads)).fileName();
        strPaths += u'\n' + ShownPath(*m_files.strNodeLoads);
    }
    m_pHead->setToolTip(strPaths);
    m_pHead->setText(QStringLiteral("Nozzle load study: ") + strSources +
                     QStringLiteral("\nPumps: ") + Count(m_pStudy->Envelope().Pumps().size()) +
                     QStringLiteral(" (") + CountsText(nPumpsBy) +
                     QStringLiteral("). Load cases: ") + Count(m_pStudy->CaseCount()) +
                     QStringLiteral(" (") + CountsText(nCasesBy) + QStringLiteral(")."));

    // Row 0 of the view, sorted by rank, is the worst pump; selecting it fills the case table
    // before the window is shown.
    m_pPumpTable->selectRow(0);
    m_pPumpTable->setFocus(Qt::OtherFocusReason);
    // Usable on a screen of 1280 x 720: the window takes what the screen gives, up to its size.
    QSize size(1240, 680);
    // boundedTo keeps the smaller of each dimension: an available area of 1280 x 650 gives 1240 x
    // 650.
    if (const QScreen* pScreen = screen())
        size = size.boundedTo(pScreen->availableGeometry().size());
    resize(size);
    show();
    raise();
    activateWindow();
}

// Called once, after m_pStudy is set, as every model made here holds a reference to the study.
void CStudyWnd::CreateControls() {
    auto* pLayout = new QVBoxLayout(this);
    m_pHead = new QLabel(this);
    m_pHead->setTextFormat(Qt::PlainText);
    m_pHead->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pLayout->addWidget(m_pHead);

    auto* pSplitter = new QSplitter(Qt::Vertical, this);
    pSplitter->setChildrenCollapsible(false);
    pLayout->addWidget(pSplitter, 1);

    // The pumps, worst first, sortable by any column.
    auto* pPumpPane = new QWidget(pSplitter);
    auto* pPumpLayout = new QVBoxLayout(pPumpPane);
    pPumpLayout->setContentsMargins(0, 0, 0, 0);
    m_pPumpTable = NewTable(QStringLiteral("Pumps, worst first"), pPumpPane);
    m_pFilter = new QCheckBox(QStringLiteral("failed and refused only"), pPumpPane);
    auto* pPumpHead = new QHBoxLayout;
    pPumpHead->addWidget(NewTitle(QStringLiteral("Pumps, worst first"), m_pPumpTable, pPumpPane));
    pPumpHead->addStretch(1);
    pPumpHead->addWidget(m_pFilter);
    pPumpLayout->addLayout(pPumpHead);
    pPumpLayout->addWidget(m_pPumpTable);
    // The models are children of the window, so the destructor's qDeleteAll removes them before
    // the study goes.
    m_pPumps = new PumpTableModel(*m_pStudy, this);
    m_pPumpView = new QSortFilterProxyModel(this);
    m_pPumpView->setSourceModel(m_pPumps);
    // Sorting by SortRole orders numbers as numbers rather than as their texts; the filter matches
    // NotPassedRole in the Status column.
    m_pPumpView->setSortRole(SortRole);
    m_pPumpView->setFilterRole(NotPassedRole);
    m_pPumpView->setFilterKeyColumn(PumpTableModel::Status);
    m_pPumpTable->setModel(m_pPumpView);
    m_pPumpTable->setSortingEnabled(true);
    m_pPumpTable->sortByColumn(PumpTableModel::Rank, Qt::AscendingOrder);
    m_pPumpTable->setItemDelegateForColumn(PumpTableModel::Utilisation,
                                           new UtilisationDelegate(m_pPumpTable));
    // Widths are counted in the width of the digit '0', so they follow the font: 22 characters for
    // a pump's name.
    const int nChar = fontMetrics().horizontalAdvance(u'0');
    const int nPumpWidths[PumpTableModel::kColumns] = {6, 22, 12, 8, 36, 10, 26, 14};
    for (int i = 0; i < PumpTableModel::kColumns; ++i)
        m_pPumpTable->setColumnWidth(i, nPumpWidths[i] * nChar);
    m_pPumpTable->horizontalHeader()->setStretchLastSection(true);

    // The load cases of the pump chosen above.
    auto* pCasePane = new QWidget(pSplitter);
    auto* pCaseLayout = new QVBoxLayout(pCasePane);
    pCaseLayout->setContentsMargins(0, 0, 0, 0);
    m_pCaseTable = NewTable(QStringLiteral("Load cases"), pCasePane);
    m_pCasesTitle = NewTitle(QStringLiteral("Load cases"), m_pCaseTable, pCasePane);
    pCaseLayout->addWidget(m_pCasesTitle);
    pCaseLayout->addWidget(m_pCaseTable);
    m_pCases = new CaseTableModel(*m_pStudy, this);
    m_pCaseTable->setHorizontalHeader(new GroupedHeader(&ParagraphOfColumn, m_pCaseTable));
    m_pCaseTable->setModel(m_pCases);
    // One delegate for every column; only utilisation cells carry a UtilisationRole value.
    m_pCaseTable->setItemDelegate(new UtilisationDelegate(m_pCaseTable));
    // Seventeen criteria beside the case at 1280 pixels: each column as wide as its digits, a
    // failure's mark on a line of its own below them.
    m_pCaseTable->verticalHeader()->setDefaultSectionSize(2 * fontMetrics().height() + 12);
    m_pCaseTable->setColumnWidth(CaseTableModel::Case, 22 * nChar);
    m_pCaseTable->setColumnWidth(CaseTableModel::Status, 10 * nChar);
    // Each criterion column fits a four-decimal utilisation plus 14 pixels of padding.
    const int nCriterionWidth = fontMetrics().horizontalAdvance(QStringLiteral("0.0000")) + 14;
    for (int i = CaseTableModel::FirstCriterion; i < CaseTableModel::kColumns; ++i)
        m_pCaseTable->setColumnWidth(i, nCriterionWidth);

    // The rows that were not checked, with their line and message.
    auto* pUncheckedPane = new QWidget(pSplitter);
    auto* pUncheckedLayout = new QVBoxLayout(pUncheckedPane);
    pUncheckedLayout->setContentsMargins(0, 0, 0, 0);
    m_pUncheckedTable = NewTable(QStringLiteral("Invalid and refused rows"), pUncheckedPane);
    m_pUnchecked = new UncheckedTableModel(*m_pStudy, this);
    m_pUncheckedTitle = NewTitle(
        QStringLiteral("Invalid and refused rows (") + Count(m_pStudy->Unchecked().size()) + u')',
        m_pUncheckedTable, pUncheckedPane);
    pUncheckedLayout->addWidget(m_pUncheckedTitle);
    pUncheckedLayout->addWidget(m_pUncheckedTable);
    m_pUncheckedTable->setModel(m_pUnchecked);
    const int nUncheckedWidths[UncheckedTableModel::kColumns] = {7, 22, 30, 12, 60};
    for (int i = 0; i < UncheckedTableModel::kColumns; ++i)
        m_pUncheckedTable->setColumnWidth(i, nUncheckedWidths[i] * nChar);
    m_pUncheckedTable->horizontalHeader()->setStretchLastSection(true);
    // Extra height is shared 4:4:2, so the pumps and the cases each get two fifths and the
    // unchecked rows one fifth.
    pSplitter->setStretchFactor(0, 4);
    pSplitter->setStretchFactor(1, 4);
    pSplitter->setStretchFactor(2, 2);

    auto* pButtons = new QHBoxLayout;
    m_pStatus = new QLabel(this);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pWriteReports = new QPushButton(QStringLiteral("Write reports..."), this);
    m_pOpenPage = new QPushButton(QStringLiteral("Open page"), this);
    m_pOpenPage->setEnabled(false);
    // Without auto-default, Enter in a table activates the case instead of pressing a button.
    for (QPushButton* pButton : {m_pWriteReports, m_pOpenPage}) pButton->setAutoDefault(false);
    pButtons->addWidget(m_pStatus, 1);
    pButtons->addWidget(m_pWriteReports);
    pButtons->addWidget(m_pOpenPage);
    pLayout->addLayout(pButtons);

    setTabOrder(m_pFilter, m_pPumpTable);
    setTabOrder(m_pPumpTable, m_pCaseTable);
    setTabOrder(m_pCaseTable, m_pUncheckedTable);
    setTabOrder(m_pUncheckedTable, m_pWriteReports);
    setTabOrder(m_pWriteReports, m_pOpenPage);

    connect(m_pFilter, &QCheckBox::toggled, this, &CStudyWnd::OnFilterToggled);
    connect(m_pPumpTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CStudyWnd::OnPumpChanged);
    // A double click, or Enter, on a load case.
    connect(m_pCaseTable, &QAbstractItemView::activated, this, &CStudyWnd::OnCaseActivated);
    // Unchecked rows carry PumpRole and CaseRole too, so they share the handler; a row that cannot
    // be read as a case gets its message.
    connect(m_pUncheckedTable, &QAbstractItemView::activated, this, &CStudyWnd::OnCaseActivated);
    connect(m_pWriteReports, &QPushButton::clicked, this, &CStudyWnd::OnWriteReports);
    connect(m_pOpenPage, &QPushButton::clicked, this, &CStudyWnd::OnOpenPage);
}

void CStudyWnd::OnPumpChanged(const QModelIndex& current) {
    if (!current.isValid()) return;
    // PumpRole gives the pump's place in the envelope, not its row in the view, so sorting and
    // filtering cannot make it point at the wrong pump.
    ShowPumpCases(current.data(PumpRole).toULongLong());
}

void CStudyWnd::ShowPumpCases(std::size_t nPump) {
    m_pCases->ShowPump(nPump);
    const QString strPump =
        QString::fromStdString(VisibleText(m_pStudy->Envelope().Pumps()[nPump].strPump));
    m_pCasesTitle->setText(QStringLiteral("Load cases of ") + strPump);
    m_pCaseTable->setAccessibleName(QStringLiteral("Load cases of ") + strPump);
    SpanMessages();
}

void CStudyWnd::SpanMessages() {
    // A refused or invalid case's message runs across the criteria, as on the page.
    m_pCaseTable->clearSpans();
    const std::size_t nPump = m_pCases->PumpShown();
    for (std::size_t nCase = 0; nCase < m_pStudy->CasesOfPump(nPump); ++nCase) {
        if (m_pStudy->Row(nPump, nCase).IsChecked()) continue;
        // The case table is not sorted, so the row of a case is its index among its pump's cases.
        m_pCaseTable->setSpan(static_cast<int>(nCase), CaseTableModel::FirstCriterion, 1,
                              kCriterionCount);
    }
}

void CStudyWnd::OnFilterToggled(bool bChecked) {
    // An empty string matches every row; "yes" keeps only the pumps that did not pass.
    m_pPumpView->setFilterFixedString(bChecked ? QStringLiteral("yes") : QString());
    // If filtering leaves no current row, the first visible pump is chosen so the case table
    // follows; with no pump left, nothing changes.
    if (!m_pPumpTable->currentIndex().isValid() && m_pPumpView->rowCount() > 0) {
        m_pPumpTable->selectRow(0);
    }
}

void CStudyWnd::OnCaseActivated(const QModelIndex& index) {
    if (!index.isValid()) return;
    const std::size_t nPump = index.data(PumpRole).toULongLong();
    const std::size_t nCase = index.data(CaseRole).toULongLong();
    // Case gives nothing for a row that could not be read as a case; then its text and message are
    // shown instead.
    const std::optional<CheckCase> checkCase = m_pStudy->Case(nPump, nCase);
    if (!checkCase) {
        const StudyRow& row = m_pStudy->Row(nPump, nCase);
        AfxMessageBox(QString::fromStdString(EscapeForLine(row.strCase)) +
                      QStringLiteral(": the row could not be read as a case: ") +
                      QString::fromStdString(EscapeForLine(row.strMessage)));
        return;
    }
    // With no opener given, activating a case does nothing more.
    if (m_openCase) m_openCase(*checkCase);
}

void CStudyWnd::OnWriteReports() {
    // Only one run at a time: a click while a study opens or reports are written is ignored.
    if (m_pRun) return;
    CFileDialog folderDlg(true, QString(), QString(), OFN_PICKFOLDERS, QString(), this);
    folderDlg.m_strInitialDir =
        m_strFolder.isEmpty() ? QFileInfo(ShownPath(m_files.strCases)).absolutePath() : m_strFolder;
    if (folderDlg.DoModal() != IDOK) return;
    WriteReportsTo(folderDlg.GetPathName());
}

void CStudyWnd::WriteReportsTo(const QString& strFolder) {
    if (m_pRun) return;
    // The reports must be of the study the window shows: a file changed since would give
    // reports that disagree with it.
    const auto stamps = m_files.Stamps();
    // Stamp 0 is the cases file's and stamp 1 the node loads file's; each is compared with the one
    // taken at Open, and the first that differs stops the write.
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        if (stamps[i] == m_stamps[i]) continue;
        const std::string& strPath = i == 0 ? m_files.strCases : *m_files.strNodeLoads;
        AfxMessageBox(ShownPath(strPath) +
                      QStringLiteral(": changed since the study was opened; open the study again "
                                     "to write its reports."));
        return;
    }
    // The folder and page are reset before the run, so Open page cannot open an earlier write's
    // page while this one runs or after it fails.
    m_strFolder = strFolder;
    m_strPage.clear();
    m_pOpenPage->setEnabled(false);
    m_pStatus->setText(QStringLiteral("Writing reports to ") + strFolder);
    StartRun(BackgroundStudy::WriteReports(m_files, FileSystemPath(strFolder)), Task::Writing);
}

void CStudyWnd::OnOpenPage() {
    if (m_strPage.isEmpty()) return;
    // ShellOpenDocument returning false means the desktop has no program for the page, which is
    // what the message says.
    if (!ShellOpenDocument(m_strPage)) {
        AfxMessageBox(m_strPage + QStringLiteral(": the desktop has no program to open it."));
    }
}

void CStudyWnd::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, which then deletes itself, as its attribute asks.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
