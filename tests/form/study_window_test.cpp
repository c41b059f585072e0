// The study window on the real widgets: a study opened from the menu or the command line shows
// the pumps in the page's order with the tool's values; a load case opens in the form and checks
// to the tool's report; "Write reports..." writes the tool's bytes; Cancel leaves no file; a file
// that is no study says so once and changes nothing.

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "command_ids.h"
#include "fake_modal_seam.h"
#include "file_dialog.h"
#include "form_driver.h"
#include "start_arguments.h"
#include "study_models.h"
#include "study_progress_dlg.h"
#include "study_wnd.h"

namespace {

// The examples folder comes from the QUENMAR_EXAMPLES_DIR build definition.
const QString kExamples = QStringLiteral(QUENMAR_EXAMPLES_DIR);
const QString kStudy = kExamples + QStringLiteral("/unit-300-study.csv");

QByteArray fileBytes(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate replaces any earlier contents of the file.
void writeFile(const QString& strPath, const QByteArray& bytes) {
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// quenmar-check run on its own in dir; its exit status, stderr on failure.
int runTool(const QStringList& args, const QString& strDir) {
    QProcess tool;
    tool.setWorkingDirectory(strDir);
    tool.start(QStringLiteral(QUENMAR_CHECK), args);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) return -1;
    if (tool.exitCode() > 2) qWarning() << tool.readAllStandardError();
    return tool.exitCode();
}

// The tool's arguments that write into dir what "Write reports..." writes there.
QStringList outputsInto(const QString& strDir) {
    return {"--out-dir",  strDir,
            "--summary",  strDir + "/summary.csv",
            "--envelope", strDir + "/envelope.csv",
            "--html",     strDir + "/study.html"};
}

// Every file of a folder with its bytes; the time of the run on the page left out.
QMap<QString, QByteArray> folderFiles(const QString& strDir) {
    QMap<QString, QByteArray> files;
    const QDir dir(strDir);
    for (const QString& strName : dir.entryList(QDir::Files | QDir::Hidden)) {
        QByteArray bytes = fileBytes(dir.filePath(strName));
        if (strName == u"study.html")
            bytes = QString::fromUtf8(bytes)
                        .replace(QRegularExpression("Run [^<]* by "), "Run by ")
                        .toUtf8();
        files[strName] = bytes;
    }
    return files;
}

// The pumps of the page's overview, in its order.
QStringList pageOrder(const QString& strPage) {
    QStringList pumps;
    const QString strHtml = QString::fromUtf8(fileBytes(strPage));
    // Captures the link text of each overview row that points to a "#pump-N" anchor, in page
    // order.
    QRegularExpression row(QStringLiteral("<tr><td><bdi><a href=\"#pump-\\d+\">([^<]*)</a>"));
    for (auto it = row.globalMatch(strHtml); it.hasNext();) pumps.append(it.next().captured(1));
    return pumps;
}

// Reads one column in the model's row order; nRole lets the tests read the accessible text instead
// of the display text.
QStringList column(const QTableView* pTable, int nColumn, int nRole = Qt::DisplayRole) {
    QStringList texts;
    const QAbstractItemModel* pModel = pTable->model();
    for (int i = 0; i < pModel->rowCount(); ++i)
        texts.append(pModel->index(i, nColumn).data(nRole).toString());
    return texts;
}

// The rows of a CSV file that quenmar-check wrote, split at commas (its examples quote none).
QList<QStringList> csvRows(const QString& strPath) {
    QList<QStringList> rows;
    for (const QByteArray& line : fileBytes(strPath).split('\n')) {
        if (!line.isEmpty()) rows.append(QString::fromUtf8(line).split(u','));
    }
    return rows;
}

// A batch of nCases cases over nCases / 10 pumps, quick to check and slow enough to cancel.
void writeManyCases(const QString& strPath, int nCases) {
    QByteArray text =
        "case,pump,pump_type,unit,suc_size,dis_size,xSuc,ySuc,zSuc,xDis,yDis,zDis,"
        "FxSA,FySA,FzSA,MxSA,MySA,MzSA,FxDA,FyDA,FzDA,MxDA,MyDA,MzDA\n";
    for (int i = 0; i < nCases; ++i) {
        text += "P-" + QByteArray::number(i / 10) + " case " + QByteArray::number(i % 10) + ",P-" +
                QByteArray::number(i / 10) +
                ",end-top,N,6,4,-450,0,0,0,300,420,1200,-800,950,1500,-600,900,-700,500," +
                QByteArray::number(1000 + i % 3000) + ",800,400,-650\n";
    }
    writeFile(strPath, text);
}

}  // namespace

// Every test drives a real form and its study windows, with the modal seam answering choosers and
// recording messages.
class StudyWindowTest : public QObject {
    Q_OBJECT

    FakeModalSeam* m_pSeam = nullptr;

    // The one study window of the form, once its study is shown.
    static CStudyWnd* shownStudy(FormDriver& form) {
        // Waits up to 60 s for the newest study window to be shown; returns null on a timeout,
        // which the tests check.
        if (!QTest::qWaitFor(
                [&] {
                    const auto windows = form.dlg().StudyWindows();
                    return !windows.empty() && windows.back()->isVisible();
                },
                60000)) {
            return nullptr;
        }
        return form.dlg().StudyWindows().back();
    }

    static bool waitRunEnded(CStudyWnd* pWnd) {
        // Polls the window's running state for up to 60 s; false if the run never ended.
        return QTest::qWaitFor([&] { return !pWnd->IsRunning(); }, 60000);
    }

  private slots:
    void init() { m_pSeam = new FakeModalSeam; }
    void cleanup() { delete m_pSeam; }

    // strOpenedBy picks the menu, the Ctrl+Shift+O shortcut or the start arguments; nToolExit is
    // the tool's expected exit code for the same input.
    void studyShowsThePumpsInThePagesOrderWithTheToolsValues_data() {
        QTest::addColumn<QString>("strOpenedBy");
        QTest::addColumn<QString>("strCases");
        QTest::addColumn<QString>("strNodeLoads");  // given, or chosen when asked for
        QTest::addColumn<QStringList>("toolArgs");
        QTest::addColumn<int>("nToolExit");
        QTest::newRow("study CSV, menu")
            << "menu" << kStudy << QString() << QStringList{"--batch", kStudy} << 1;
        const QString strJson = kExamples + "/unit-200-batch.jsonl";
        QTest::newRow("JSON Lines, Ctrl+Shift+O")
            << "Ctrl+Shift+O" << strJson << QString() << QStringList{"--batch", strJson} << 0;
        const QString strPumps = kExamples + "/unit-400-pumps.csv";
        const QString strLoads = kExamples + "/unit-400-node-loads.csv";
        QTest::newRow("pump list, menu asks for the node loads")
            << "menu" << strPumps << strLoads
            << QStringList{"--pumps", strPumps, "--node-loads", strLoads} << 1;
        QTest::newRow("pump list, command line")
            << "command line" << strPumps << strLoads
            << QStringList{"--pumps", strPumps, "--node-loads", strLoads} << 1;
    }
    void studyShowsThePumpsInThePagesOrderWithTheToolsValues() {
        QFETCH(QString, strOpenedBy);
        QFETCH(QString, strCases);
        QFETCH(QString, strNodeLoads);
        QFETCH(QStringList, toolArgs);
        QFETCH(int, nToolExit);
        QTemporaryDir dir;
        // The tool runs in the temporary folder with relative output names, so its summary,
        // envelope and page land there for comparison.
        QCOMPARE(runTool(toolArgs + QStringList{"--summary", "summary.csv", "--envelope",
                                                "envelope.csv", "--html", "study.html"},
                         dir.path()),
                 nToolExit);

        std::unique_ptr<FormDriver> pForm;
        if (strOpenedBy == u"command line") {
            // The start arguments are parsed as the program's command line would be, then passed
            // to the form that opens the study.
            const StartArguments start = ParseStartArguments(
                {"--study", strCases.toStdString(), "--node-loads", strNodeLoads.toStdString()});
            QVERIFY(start.strError.empty());
            pForm = std::make_unique<FormDriver>(CQuenmarDlg::AboutBoxOpener{}, QString(),
                                                 QString::fromStdString(start.strStudy),
                                                 QString::fromStdString(start.strNodeLoads));
        } else {
            pForm = std::make_unique<FormDriver>();
            // The chooser answers are queued in order: the cases file first, then the node loads
            // when they are asked for.
            m_pSeam->chosenFiles = {strCases, strNodeLoads};
            if (strOpenedBy == u"menu")
                pForm->dlg().OnSysCommand(IDM_OPENSTUDY, 0);
            else
                QTest::keyClick(&pForm->dlg(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
            // A pump list asks for its node-load table; a batch does not.
            QCOMPARE(m_pSeam->fileRequests.size(), std::size_t(strNodeLoads.isEmpty() ? 1 : 2));
        }
        CStudyWnd* pWnd = shownStudy(*pForm);
        QVERIFY(pWnd);
        QVERIFY(m_pSeam->messages.empty());

        // The pumps in the page's order, each with the envelope's status, governing case,
        // criterion and utilisation.
        const QTableView* pPumps = pWnd->PumpTable();
        QCOMPARE(column(pPumps, PumpTableModel::Pump), pageOrder(dir.filePath("study.html")));
        QMap<QString, QStringList> envelope;
        // Each envelope row is keyed by its first column, the pump name.
        for (const QStringList& row : csvRows(dir.filePath("envelope.csv"))) envelope[row[0]] = row;
        for (int i = 0; i < pPumps->model()->rowCount(); ++i) {
            const auto cell = [&](int nColumn) {
                return pPumps->model()->index(i, nColumn).data().toString();
            };
            const QStringList& pump = envelope[cell(PumpTableModel::Pump)];
            // The window's status and utilisation cells add text around the envelope's values, so
            // only their end and start are compared.
            QVERIFY(cell(PumpTableModel::Status).endsWith(pump[2]));
            QCOMPARE(cell(PumpTableModel::GoverningCase), pump[7]);
            QCOMPARE(cell(PumpTableModel::Criterion), pump[8]);
            QVERIFY(cell(PumpTableModel::Utilisation).startsWith(pump[9]));
        }
        // The worst pump is chosen: its load cases with the summary's utilisations, in order.
        const QString strWorst = column(pPumps, PumpTableModel::Pump).front();
        QStringList summaryCases, summaryGoverning;
        for (const QStringList& row : csvRows(dir.filePath("summary.csv"))) {
            // Column 24 of the summary holds the pump and column 0 the case; the header row is too
            // short or names no pump, so it is skipped.
            if (row.size() > 24 && row[24] == strWorst) {
                summaryCases.append(row[0]);
                summaryGoverning.append(row[4]);
            }
        }
        const QTableView* pCases = pWnd->CaseTable();
        QCOMPARE(column(pCases, CaseTableModel::Case), summaryCases);
        QCOMPARE(pCases->accessibleName(), "Load cases of " + strWorst);
    }

    // The tool writes one report per case into "rep"; the window's form must write the same bytes
    // for the chosen case.
    void loadCaseOpensInTheFormAndChecksToTheToolsReport() {
        QTemporaryDir dir;
        QVERIFY(runTool({"--batch", kStudy, "--out-dir", "rep", "--summary", "s.csv"},
                        dir.path()) == 1);
        FormDriver form;
        m_pSeam->strChosenFile = kStudy;
        form.dlg().OnSysCommand(IDM_OPENSTUDY, 0);
        CStudyWnd* pWnd = shownStudy(form);
        QVERIFY(pWnd);
        // P-302 fails in its seismic case only, and comes first.
        QTableView* pCases = pWnd->CaseTable();
        const QStringList cases = column(pCases, CaseTableModel::Case);
        // The first case whose name contains "seismic".
        const int nSeismic = static_cast<int>(cases.indexOf(QRegularExpression(".*seismic.*")));
        QVERIFY(nSeismic >= 0);
        const QModelIndex seismic = pCases->model()->index(nSeismic, CaseTableModel::Case);
        // The accessible text of one criterion cell, kept to show later that checks in the form do
        // not change it.
        const QString strFailing = pCases->model()
                                       ->index(nSeismic, CaseTableModel::FirstCriterion + 14)
                                       .data(Qt::AccessibleTextRole)
                                       .toString();
        // A double click fills the form as "Open case..." does: no report file yet.
        pCases->scrollTo(seismic);
        // As a mouse gives a double click: a click, then a second press that is the double one.
        const QPoint at = pCases->visualRect(seismic).center();
        QTest::mouseClick(pCases->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(pCases->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(m_pSeam->messages.empty());
        // Opening a case fills the form's fields but chooses no report file.
        QCOMPARE(form.text(IDC_OUT_FILE), QString());
        QVERIFY(form.button(IDC_UNIT_SI)->isChecked() || form.button(IDC_UNIT_KG)->isChecked() ||
                form.button(IDC_UNIT_US)->isChecked());
        const QString strReport = dir.filePath("form-seismic.txt");
        m_pSeam->strChosenFile = strReport;
        form.click(IDC_BROWSE);
        form.click(IDC_NOZZLE_LOAD_CHECK);
        const QString strName = cases[nSeismic];
        QByteArray expected =
            fileBytes(dir.filePath("rep/" + QString(strName).replace(' ', '_') + ".txt"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(fileBytes(strReport), expected);

        // What is tried in the form leaves the study as it was.
        form.type(IDC_APPLIED_DIS[2], QStringLiteral("1"));
        form.click(IDC_NOZZLE_LOAD_CHECK);
        QCOMPARE(pCases->model()
                     ->index(nSeismic, CaseTableModel::FirstCriterion + 14)
                     .data(Qt::AccessibleTextRole)
                     .toString(),
                 strFailing);

        // Enter on the first case, from the keyboard, opens that one.
        form.type(IDC_XSUC, QStringLiteral("77"));
        pCases->setFocus();
        pCases->setCurrentIndex(pCases->model()->index(0, 0));
        QTest::keyClick(pCases, Qt::Key_Return);
        QVERIFY(form.text(IDC_XSUC) != u"77");
    }

    void writeReportsGivesTheToolsBytesAndOpensThePage() {
        QTemporaryDir dir;
        const QString strOut = dir.filePath("out");
        // The tool's files are taken as expected bytes, then the folder is emptied and made again
        // so the window writes into the same empty folder.
        QVERIFY(runTool(QStringList{"--batch", kStudy} + outputsInto(strOut), dir.path()) == 1);
        const auto expected = folderFiles(strOut);
        QVERIFY(expected.size() > 3);
        QVERIFY(QDir(strOut).removeRecursively());
        QVERIFY(QDir().mkdir(strOut));

        FormDriver form;
        m_pSeam->strChosenFile = kStudy;
        form.dlg().OnSysCommand(IDM_OPENSTUDY, 0);
        CStudyWnd* pWnd = shownStudy(form);
        QVERIFY(pWnd);
        // The page button stays disabled until reports have been written.
        QVERIFY(!pWnd->OpenPageButton()->isEnabled());
        m_pSeam->strChosenFile = strOut;
        QTest::mouseClick(pWnd->WriteReportsButton(), Qt::LeftButton);
        // "Write reports..." asks the chooser for a folder, not a file.
        QVERIFY(m_pSeam->fileRequests.back().nFlags & OFN_PICKFOLDERS);
        QVERIFY(waitRunEnded(pWnd));
        QVERIFY(m_pSeam->messages.empty());
        QCOMPARE(folderFiles(strOut), expected);
        QVERIFY(pWnd->OpenPageButton()->isEnabled());
        QTest::mouseClick(pWnd->OpenPageButton(), Qt::LeftButton);
        QCOMPARE(m_pSeam->openedDocuments, QStringList{strOut + "/study.html"});

        // A study file changed since it was opened gives no reports that disagree with the window.
        QTemporaryDir changed;
        const QString strCopy = changed.filePath("study.csv");
        QVERIFY(QFile::copy(kStudy, strCopy));
        m_pSeam->strChosenFile = strCopy;
        form.dlg().OnSysCommand(IDM_OPENSTUDY, 0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return form.dlg().StudyWindows().size() == 2 &&
                       form.dlg().StudyWindows().back()->isVisible();
            },
            60000));
        CStudyWnd* pCopy = form.dlg().StudyWindows().back();
        writeFile(strCopy, fileBytes(kStudy) + "P-999 x,P-999,end-top,N,6,4\n");
        pCopy->WriteReportsTo(changed.filePath("out"));
        QCOMPARE(m_pSeam->MessageTexts(),
                 QStringList{strCopy + ": changed since the study was opened; open the study again "
                                       "to write its reports."});
        QVERIFY(!QFile::exists(changed.filePath("out")));
    }

    // 200000 cases keep the opening running long enough to cancel it in its progress dialog.
    void cancelLeavesNoFile() {
        QTemporaryDir dir;
        const QString strMany = dir.filePath("many.csv");
        writeManyCases(strMany, 200000);
        FormDriver form;
        // Cancelled while it opens: no window, no message, nothing written.
        m_pSeam->strChosenFile = strMany;
        form.dlg().OnSysCommand(IDM_OPENSTUDY, 0);
        QPointer<CStudyWnd> pOpening = form.dlg().StudyWindows().back();
        QVERIFY(QTest::qWaitFor([&] { return pOpening && pOpening->ProgressDialog(); }, 30000));
        QTest::mouseClick(
            qobject_cast<QPushButton*>(pOpening->ProgressDialog()->GetDlgItem(IDCANCEL)),
            Qt::LeftButton);
        // The cancelled window deletes itself, which clears the QPointer.
        QVERIFY(QTest::qWaitFor([&] { return pOpening.isNull(); }, 5000));
        QVERIFY(form.dlg().StudyWindows().empty());
        QVERIFY(m_pSeam->messages.empty());

        // Cancelled while it writes its reports: the folder is left as it was found.
        const QString strSome = dir.filePath("some.csv");
        // 20000 cases open quickly but write reports long enough to press Escape once a first file
        // exists.
        writeManyCases(strSome, 20000);
        m_pSeam->strChosenFile = strSome;
        form.dlg().OnSysCommand(IDM_OPENSTUDY, 0);
        CStudyWnd* pWnd = shownStudy(form);
        QVERIFY(pWnd);
        const QString strOut = dir.filePath("out");
        QVERIFY(QDir().mkdir(strOut));
        pWnd->WriteReportsTo(strOut);
        QVERIFY(QTest::qWaitFor([&] { return pWnd->ProgressDialog() != nullptr; }, 30000));
        QVERIFY(QTest::qWaitFor([&] { return !QDir(strOut).isEmpty(QDir::Files | QDir::Hidden); },
                                30000));
        QTest::keyClick(pWnd->ProgressDialog(), Qt::Key_Escape);
        QVERIFY(waitRunEnded(pWnd));
        // Files written before the cancel are removed again, leaving the folder empty.
        QCOMPARE(QDir(strOut).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(pWnd->StatusLine()->text().startsWith("Writing reports was cancelled"));
        QVERIFY(m_pSeam->messages.empty());
    }

    void fileThatIsNoStudySaysWhyOnceAndKeepsTheForm_data() {
        QTest::addColumn<QString>("strName");
        // The missing-file row has empty text, so no file is written for it.
        QTest::addColumn<QByteArray>("text");  // empty: no file
        QTest::addColumn<QString>("strReason");
        QTest::newRow("missing") << "absent.csv" << QByteArray()
                                 << "cannot open: No such file or directory";
        QTest::newRow("not a batch")
            << "notes.csv" << QByteArray("name,value\nx,1\n") << "line 1: \"name\": unknown column";
        // A file with no cases gets the "no cases in" message instead of the path-and-reason form.
        QTest::newRow("no cases") << "empty.jsonl" << QByteArray("\n") << "";
    }
    void fileThatIsNoStudySaysWhyOnceAndKeepsTheForm() {
        QFETCH(QString, strName);
        QFETCH(QByteArray, text);
        QFETCH(QString, strReason);
        QTemporaryDir dir;
        const QString strPath = dir.filePath(strName);
        if (!text.isEmpty()) writeFile(strPath, text);
        FormDriver form;
        // The form is filled first, so the test can show that a failed study leaves its values as
        // they were.
        FillEndTopNewtonSample(form, true);
        m_pSeam->strChosenFile = strPath;
        form.dlg().OnSysCommand(IDM_OPENSTUDY, 0);
        QVERIFY(QTest::qWaitFor([&] { return form.dlg().StudyWindows().empty(); }, 30000));
        QCOMPARE(m_pSeam->messages.size(), std::size_t(1));
        const QString strMessage = m_pSeam->messages[0].strText;
        QVERIFY2(strReason.isEmpty() ? strMessage == "no cases in " + strPath
                                     : strMessage == strPath + ": " + strReason,
                 qPrintable(strMessage));
        QCOMPARE(form.text(IDC_XSUC), QStringLiteral("-450"));
        QCOMPARE(form.text(IDC_SUC_SIZE), QStringLiteral("6"));
    }

    // Keyboard only: Tab runs through the window, the arrows through a table, Esc closes it; a
    // screen reader is told tables, their names and the bars' values in words.
    void keyboardAndScreenReaderAndASmallScreen() {
        FormDriver form;
        m_pSeam->strChosenFile = kStudy;
        form.dlg().OnSysCommand(IDM_OPENSTUDY, 0);
        QPointer<CStudyWnd> pWnd = shownStudy(form);
        QVERIFY(pWnd);
        QVERIFY(QTest::qWaitForWindowActive(pWnd.data()));
        QTableView* pPumps = pWnd->PumpTable();
        // The pump table has the focus when the window first opens.
        QCOMPARE(QApplication::focusWidget(), pPumps);
        const QString strFirstPump = pWnd->CaseTable()->accessibleName();
        QTest::keyClick(pPumps, Qt::Key_Down);
        // Moving to another pump changes the case table's accessible name, which names the
        // selected pump.
        QVERIFY(pWnd->CaseTable()->accessibleName() != strFirstPump);
        QList<QWidget*> visited;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        // Tab goes from the pump table through cases, unchecked, "Write reports..." and the filter
        // box, then wraps back.
        QCOMPARE(visited, (QList<QWidget*>{pWnd->CaseTable(), pWnd->UncheckedTable(),
                                           pWnd->WriteReportsButton(), pWnd->FilterBox(), pPumps}));

        QAccessibleInterface* pTable = QAccessible::queryAccessibleInterface(pPumps);
        QCOMPARE(pTable->role(), QAccessible::Table);
        QCOMPARE(pTable->text(QAccessible::Name), QStringLiteral("Pumps, worst first"));
        // P-302's governing cell: its value and its failure in words.
        const QModelIndex utilisation = pPumps->model()->index(0, PumpTableModel::Utilisation);
        // The top pump's utilisation is described in words that end in ", fails", both in the
        // model and through the accessible table.
        QVERIFY(utilisation.data(Qt::AccessibleTextRole).toString().endsWith(", fails"));
        QVERIFY(pTable->tableInterface()
                    ->cellAt(0, PumpTableModel::Utilisation)
                    ->text(QAccessible::Name)
                    .endsWith(", fails"));

        // The filter keeps the pumps that did not pass; a click on a head sorts by it.
        QTest::mouseClick(pWnd->FilterBox(), Qt::LeftButton);
        // With the filter on, only P-302 remains; the second click turns the filter off before
        // sorting.
        QCOMPARE(column(pPumps, PumpTableModel::Pump), QStringList{"P-302"});
        QTest::mouseClick(pWnd->FilterBox(), Qt::LeftButton);
        pPumps->horizontalHeader()->setSortIndicator(PumpTableModel::Pump, Qt::AscendingOrder);
        QStringList sorted = column(pPumps, PumpTableModel::Pump);
        QStringList expected = sorted;
        expected.sort();
        QCOMPARE(sorted, expected);

        // At 1280 x 720 the window and its three tables fit.
        pWnd->resize(1280, 720);
        QVERIFY(pWnd->minimumSizeHint().width() <= 1280 && pWnd->minimumSizeHint().height() <= 720);
        QVERIFY(pWnd->width() <= 1280 && pWnd->height() <= 720);
        for (QTableView* pTableView : {pPumps, pWnd->CaseTable(), pWnd->UncheckedTable()})
            QVERIFY(pTableView->height() > 3 * pTableView->verticalHeader()->defaultSectionSize());

        // Escape closes the study window, while the form stays visible.
        QTest::keyClick(pPumps, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return pWnd.isNull(); }, 5000));
        QVERIFY(form.dlg().isVisible());
    }

    // Rows that end in an error still keep the parts read before it, such as "a.json" in "two
    // cases".
    void commandLineOfTheProgram_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("strCase");
        QTest::addColumn<QString>("strStudy");
        QTest::addColumn<QString>("strNodeLoads");
        QTest::addColumn<QString>("strError");
        QTest::newRow("nothing") << QStringList{} << ""
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("case") << QStringList{"a.json"} << "a.json"
                              << ""
                              << ""
                              << "";
        QTest::newRow("study") << QStringList{"--study", "s.csv"} << ""
                               << "s.csv"
                               << ""
                               << "";
        QTest::newRow("pump study")
            << QStringList{"--node-loads", "l.csv", "--study", "p.csv"} << ""
            << "p.csv"
            << "l.csv"
            << "";
        QTest::newRow("study without file") << QStringList{"--study"} << ""
                                            << ""
                                            << ""
                                            << "--study needs a file";
        QTest::newRow("node loads alone") << QStringList{"--node-loads", "l.csv"} << ""
                                          << ""
                                          << "l.csv"
                                          << "--node-loads goes with --study";
        QTest::newRow("case and study") << QStringList{"a.json", "--study", "s.csv"} << "a.json"
                                        << "s.csv"
                                        << ""
                                        << "a case file or --study, not both";
        QTest::newRow("two cases") << QStringList{"a.json", "b.json"} << "a.json"
                                   << ""
                                   << ""
                                   << "one case file at a time";
    }
    void commandLineOfTheProgram() {
        QFETCH(QStringList, args);
        QFETCH(QString, strCase);
        QFETCH(QString, strStudy);
        QFETCH(QString, strNodeLoads);
        QFETCH(QString, strError);
        std::vector<std::string> argv;
        for (const QString& strArg : args) argv.push_back(strArg.toStdString());
        const StartArguments start = ParseStartArguments(argv);
        QCOMPARE(QString::fromStdString(start.strError), strError);
        QCOMPARE(QString::fromStdString(start.strCaseFile), strCase);
        QCOMPARE(QString::fromStdString(start.strStudy), strStudy);
        QCOMPARE(QString::fromStdString(start.strNodeLoads), strNodeLoads);
    }
};

QTEST_MAIN(StudyWindowTest)
#include "study_window_test.moc"
