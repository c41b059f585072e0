// Case files in the form: opened from the command line or the system menu, a case checks to the
// very report that quenmar-check writes; a saved form opens again to the same report; a file
// that is no case says why and leaves the form as it was. And where "..." keeps the reports.

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "fake_modal_seam.h"
#include "file_dialog.h"
#include "form_driver.h"
#include "output_folder.h"

namespace {

// Gives an empty array when the file cannot be opened, so a missing report compares unequal to any
// real one.
QByteArray fileBytes(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& strPath, const QByteArray& bytes) {
    QFile file(strPath);
    // QVERIFY in a helper returns only from the helper; the failure is still recorded against the
    // running test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A pump of a Y-up stress model with its shaft along the model's Z, loads taken on the pipe and a
// contract's 1.25 times Table 4: the form must show it in the pump's own axes, on the nozzle.
const QByteArray kStudyCase = R"({
  "pump": "P-301A",
  "pump_type": "end-top",
  "unit": "N",
  "axes": {"shaft": "+Z", "up": "+Y"},
  "loads_on": "pipe",
  "allowable_factor": 1.25,
  "suction": {"size": 6, "position_mm": [0, 0, -450],
              "applied": [800, -950, -1200, 600, -900, -1500]},
  "discharge": {"size": 4, "position_mm": [300, 420, 0],
                "applied": [-500, -3600, 700, -400, 650, -800]},
  "output": "P-301A_seismic.txt"
}
)";

}  // namespace

// init and cleanup bracket every test. Each test gets a fresh FakeModalSeam, which supplies the
// chosen file, records file requests and messages, and is deleted afterwards, and the current
// folder is put back.
class CaseFileFormTest : public QObject {
    Q_OBJECT

    FakeModalSeam* m_pSeam = nullptr;
    // Saved once at the start so cleanup can undo the QDir::setCurrent that
    // openedCaseChecksAsQuenmarCheck makes.
    QString m_strStartDir;

    // The report quenmar-check writes for the case, run in a folder of its own.
    static QByteArray toolReport(const QString& strCase, const QString& strReportName) {
        // The tool runs inside its own temporary folder, so a relative report name lands there and
        // is read back from there.
        QTemporaryDir toolDir;
        QProcess tool;
        tool.setWorkingDirectory(toolDir.path());
        tool.start(QStringLiteral(QUENMAR_CHECK), {strCase});
        // Exit codes 0 and 1 are both accepted. A timeout after 30 s, a crash or a higher code
        // gives an empty result, which the callers reject with QVERIFY.
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit ||
            tool.exitCode() > 1) {
            qWarning() << "quenmar-check:" << tool.exitCode() << tool.readAllStandardError();
            return {};
        }
        return fileBytes(toolDir.filePath(strReportName));
    }

  private slots:
    void initTestCase() { m_strStartDir = QDir::currentPath(); }
    void init() { m_pSeam = new FakeModalSeam; }
    void cleanup() {
        delete m_pSeam;
        QDir::setCurrent(m_strStartDir);
    }

    // Each row names the case file, its contents, the report name the case leads to, and how the
    // form opens it: command line, menu or Ctrl+O.
    void openedCaseChecksAsQuenmarCheck_data() {
        QTest::addColumn<QString>("strCaseName");
        QTest::addColumn<QByteArray>("caseText");
        QTest::addColumn<QString>("strReportName");
        QTest::addColumn<QString>("strOpenedBy");
        const auto example = [](const char* szName) {
            return fileBytes(QStringLiteral(QUENMAR_EXAMPLES_DIR "/") + QLatin1String(szName));
        };
        QTest::newRow("N, end-top, command line")
            << "end-top-n.json" << example("end-top-n.json") << "end-top-n.txt"
            << "command line";
        QTest::newRow("lb with vendor allowables, menu")
            << "side-side-lb.json" << example("side-side-lb.json") << "side-side-lb.txt"
            << "menu";
        QTest::newRow("kg, top-top, Ctrl+O")
            << "top-top-kg-passed.json" << example("top-top-kg-passed.json")
            << "top-top-kg-passed.txt"
            << "Ctrl+O";
        QTest::newRow("study keys, command line")
            << "study.json" << kStudyCase << "P-301A_seismic.txt"
            << "command line";
        QByteArray table = example("end-top-n.json");
        // Adds a resultants key right after the unit. If the example lacks exactly that text,
        // replace leaves it unchanged and the row checks the plain example.
        table.replace("\"unit\": \"N\",", "\"unit\": \"N\", \"resultants\": \"table\",");
        QTest::newRow("Table 4's resultants, menu") << "table.json" << table << "end-top-n.txt"
                                                    << "menu";
    }
    void openedCaseChecksAsQuenmarCheck() {
        QFETCH(QString, strCaseName);
        QFETCH(QByteArray, caseText);
        QFETCH(QString, strReportName);
        QFETCH(QString, strOpenedBy);
        // Empty contents mean the example file could not be read.
        QVERIFY(!caseText.isEmpty());
        QTemporaryDir dir;
        const QString strCase = dir.filePath(strCaseName);
        writeFile(strCase, caseText);
        // The expected bytes come from the tool run on the same case file before the form sees it.
        const QByteArray expected = toolReport(strCase, strReportName);
        QVERIFY(!expected.isEmpty());

        // A relative "output" is taken from the current folder, as quenmar-check takes it.
        QDir::setCurrent(dir.path());
        const bool bAtStart = strOpenedBy == u"command line";
        // Only the command-line row hands the case to the form as it starts; the other rows start
        // empty and open it afterwards.
        FormDriver form({}, bAtStart ? strCase : QString());
        if (!bAtStart) {
            // Set before the open command, so the fake file dialog answers with this path.
            m_pSeam->strChosenFile = strCase;
            if (strOpenedBy == u"menu")
                form.dlg().OnSysCommand(IDM_OPENCASE, 0);
            else
                QTest::keyClick(&form.dlg(), Qt::Key_O, Qt::ControlModifier);
            // Exactly one file request, and it is an open dialog, not a save.
            QCOMPARE(m_pSeam->fileRequests.size(), std::size_t(1));
            QVERIFY(m_pSeam->fileRequests[0].bOpen);
        }
        QVERIFY(m_pSeam->messages.empty());
        // The output field shows the report name resolved against the case's folder, which is also
        // the current folder here.
        QCOMPARE(form.text(IDC_OUT_FILE), dir.filePath(strReportName));

        form.click(IDC_NOZZLE_LOAD_CHECK);
        // The check itself shows exactly one message.
        QCOMPARE(m_pSeam->messages.size(), std::size_t(1));
        // The form's report must match the tool's byte for byte.
        QCOMPARE(fileBytes(dir.filePath(strReportName)), expected);
    }

    void studyCaseShowsThePumpsAxesOnTheNozzle() {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("study.json")), kStudyCase);
        FormDriver form({}, dir.filePath(QStringLiteral("study.json")));
        // Positions are shown in the pump's axes: suction [0, 0, -450] shows X = -450, and
        // discharge [300, 420, 0] shows Y = 300 and Z = 420. So form X takes model Z, Y takes
        // model X, and Z takes model Y.
        QCOMPARE(form.text(IDC_XSUC), QStringLiteral("-450"));
        QCOMPARE(form.text(IDC_YDIS), QStringLiteral("300"));
        QCOMPARE(form.text(IDC_ZDIS), QStringLiteral("420"));
        QVERIFY(form.button(IDC_UNIT_SI)->isChecked());
        QVERIFY(form.button(IDC_END_TOP)->isChecked());
        // Table 4's 6-inch end suction Fx in N is 3110; the contract's 1.25 times it, to the
        // nearest newton.
        QCOMPARE(form.text(IDC_ALLOW_SUC[0]), QStringLiteral("3888"));
        // Loads on the pipe, model Z along the shaft: the suction Fx is the model's Fz, turned.
        QCOMPARE(form.text(IDC_APPLIED_SUC[0]), QStringLiteral("1200"));
    }

    void savedCaseOpensToTheSameReport() {
        QTemporaryDir dir;
        const QString strReport = dir.filePath(QStringLiteral("P-101A_Nozz.txt"));
        const QString strCase = dir.filePath(QStringLiteral("P-101A_Nozz.json"));
        QByteArray first;
        {
            FormDriver form;
            FillEndTopNewtonSample(form, true);
            form.click(IDC_SIDE_SIDE);
            // A vendor's own allowables typed over Table 4.
            form.type(IDC_ALLOW_SUC[0], QStringLiteral("9000"));
            form.type(IDC_ALLOW_DIS[5], QStringLiteral("1234"));
            m_pSeam->strChosenFile = strReport;
            // The browse dialog answers with strReport, which becomes the output file the check
            // writes.
            form.click(IDC_BROWSE);
            form.click(IDC_NOZZLE_LOAD_CHECK);
            first = fileBytes(strReport);
            QVERIFY(!first.isEmpty());

            // Cleared so the save's request is the only one counted below.
            m_pSeam->fileRequests.clear();
            m_pSeam->strChosenFile = strCase;
            QTest::keyClick(&form.dlg(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(m_pSeam->fileRequests.size(), std::size_t(1));
            const FakeModalSeam::FileRequest& request = m_pSeam->fileRequests[0];
            QVERIFY(!request.bOpen);
            // The save dialog prompts before overwriting, defaults to a json extension and starts
            // in the report's folder.
            QVERIFY(request.nFlags & OFN_OVERWRITEPROMPT);
            QCOMPARE(request.strDefExt, QStringLiteral("json"));
            QCOMPARE(request.strInitialDir, dir.path());
            QVERIFY(QFile::exists(strCase));
            // Counting hidden files too, the folder holds only the report and the case, so saving
            // left no other file behind.
            QVERIFY(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).size() == 2);
        }
        // The report is removed so the reopened form's check must write it anew.
        QVERIFY(QFile::remove(strReport));

        FormDriver reopened;
        m_pSeam->strChosenFile = strCase;
        reopened.dlg().OnSysCommand(IDM_OPENCASE, 0);
        QCOMPARE(reopened.text(IDC_ALLOW_SUC[0]), QStringLiteral("9000"));
        QCOMPARE(reopened.text(IDC_ALLOW_DIS[5]), QStringLiteral("1234"));
        QVERIFY(reopened.button(IDC_SIDE_SIDE)->isChecked());
        reopened.click(IDC_NOZZLE_LOAD_CHECK);
        // Typed-over allowables and the side-side choice survive the save and reopen, so the
        // second report equals the first.
        QCOMPARE(fileBytes(strReport), first);
    }

    // The choice of resultants opens with the case, shows on its radio pair and is saved as
    // it stands when the case is saved.
    void resultantsChoiceOpensShowsAndSaves() {
        QTemporaryDir dir;
        const QString strCase = dir.filePath(QStringLiteral("table.json"));
        writeFile(strCase, R"({"unit": "lb", "resultants": "table", "suction": {"size": 6}})");
        FormDriver form({}, strCase);
        QVERIFY(m_pSeam->messages.empty());
        QVERIFY(form.button(IDC_RESULTANTS_TABLE)->isChecked());
        QVERIFY(!form.button(IDC_RESULTANTS_RSS)->isChecked());

        const QString strSaved = dir.filePath(QStringLiteral("saved.json"));
        m_pSeam->strChosenFile = strSaved;
        // The saved file keeps the table choice that was opened.
        QTest::keyClick(&form.dlg(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(fileBytes(strSaved).contains(R"("resultants": "table")"));

        form.click(IDC_RESULTANTS_RSS);
        QVERIFY(!form.button(IDC_RESULTANTS_TABLE)->isChecked());
        // strChosenFile still names strSaved, so this second save overwrites the same file with
        // the RSS choice.
        QTest::keyClick(&form.dlg(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(fileBytes(strSaved).contains(R"("resultants": "rss")"));
        // The dialog's member follows the radio button once the form is saved.
        QCOMPARE(form.dlg().nResultants, int(ResultantsRss));
    }

    // Rows cover a file that does not exist, a text report that fails to parse as JSON, and a case
    // whose field has the wrong type.
    void fileThatIsNoCaseSaysWhyAndKeepsTheForm_data() {
        QTest::addColumn<QString>("strName");
        QTest::addColumn<QByteArray>("text");  // empty: no file
        QTest::addColumn<QString>("strReason");
        QTest::newRow("missing") << "absent.json" << QByteArray()
                                 << "cannot open: No such file or directory";
        QTest::newRow("a report") << "r.txt" << QByteArray("1. Pump Nozzle\r\n")
                                  << "not valid JSON at line 1, column 3";
        QTest::newRow("bad field")
            << "bad.json" << QByteArray(R"({"unit": "N", "suction": {"size": [6]}})")
            << "suction.size: expected an integer or a string, found an array of 1 values";
    }
    void fileThatIsNoCaseSaysWhyAndKeepsTheForm() {
        QFETCH(QString, strName);
        QFETCH(QByteArray, text);
        QFETCH(QString, strReason);
        QTemporaryDir dir;
        const QString strPath = dir.filePath(strName);
        // An empty text row writes no file, so the path stays missing.
        if (!text.isEmpty()) writeFile(strPath, text);

        FormDriver atStart({}, strPath);
        // The message is the path, a colon and the reason, and it is the only message shown.
        QCOMPARE(m_pSeam->MessageTexts(), QStringList{strPath + ": " + strReason});
        // A form started with the bad file keeps its fresh defaults.
        QCOMPARE(atStart.text(IDC_XSUC), QStringLiteral("0"));

        m_pSeam->messages.clear();
        FormDriver form;
        FillEndTopNewtonSample(form, true);
        m_pSeam->strChosenFile = strPath;
        form.dlg().OnSysCommand(IDM_OPENCASE, 0);
        QCOMPARE(m_pSeam->MessageTexts(), QStringList{strPath + ": " + strReason});
        // A form already filled keeps the values the sample put in, after the failed open.
        QCOMPARE(form.text(IDC_XSUC), QStringLiteral("-450"));
        QCOMPARE(form.text(IDC_SUC_SIZE), QStringLiteral("6"));
        QVERIFY(form.button(IDC_UNIT_SI)->isChecked());
    }

    void systemMenuListsTheCaseItemsAboveItsSeparator() {
        FormDriver form;
        QStringList items;
        for (const CMenu::Item& item : form.dlg().GetSystemMenu(false)->Items())
            items.append(item.bSeparator ? QStringLiteral("-") : item.text);
        // Only the last five items are compared, so any items above them are left unchecked.
        QCOMPARE(items.mid(items.size() - 5),
                 (QStringList{"&Open case...\tCtrl+O", "Open s&tudy...\tCtrl+Shift+O",
                              "&Save case...\tCtrl+S", "-", "Quenmar 정보(&A)..."}));
    }

    void outputFolderOfAnInstalledProgramIsInTheDocuments() {
        const std::wstring strDocs = L"/home/engineer/Documents";
        QTemporaryDir own;
        const std::wstring strOwn = own.path().toStdWString() + L"/";
        // Program folders under /usr/bin and /opt lead to a folder under the documents. A trailing
        // separator on the documents path gives the same result, with no doubled slash.
        QCOMPARE(OutputFolderFor(L"/usr/bin/", strDocs), strDocs + L"/QuenmarOutp");
        QCOMPARE(OutputFolderFor(L"/opt/quenmar/bin", strDocs + L"/"), strDocs + L"/QuenmarOutp");
        // A program folder this process can write gets the output folder right beside it.
        QCOMPARE(OutputFolderFor(strOwn, strDocs), strOwn + L"QuenmarOutp");
    }

    // A folder the user cannot write, as a user who is not the superuser (for whom every folder
    // is writable) finds it; when the test runs as root, a child process drops to "nobody".
    void outputFolderBesideAReadOnlyProgramIsInTheDocuments() {
        QTemporaryDir top;
        // The top folder lets other users enter and list it but not create in it.
        QVERIFY(QFile::setPermissions(
            top.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString strReadOnly = top.filePath(QStringLiteral("bin-ro"));
        const QString strWritable = top.filePath(QStringLiteral("bin-rw"));
        QVERIFY(QDir().mkdir(strReadOnly));
        QVERIFY(QDir().mkdir(strWritable));
        // bin-ro has no write bit for anyone, while bin-rw below is writable by every user.
        QVERIFY(QFile::setPermissions(strReadOnly, QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                       QFileDevice::ReadOwner |
                                                       QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(
            strWritable, QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner));
        const std::wstring strDocs = L"/home/engineer/Documents";
        const std::wstring strRo = strReadOnly.toStdWString() + L"/";
        const std::wstring strRw = strWritable.toStdWString() + L"/";
        const auto ruleHolds = [&] {
            return OutputFolderFor(strRo, strDocs) == strDocs + L"/QuenmarOutp" &&
                   OutputFolderFor(strRw, strDocs) == strRw + L"QuenmarOutp";
        };
        // A user other than root meets the permissions as set, so the rule is checked directly.
        if (geteuid() != 0) {
            QVERIFY(ruleHolds());
            return;
        }
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            const uid_t nNobody = 65534;
            // The group is dropped before the user, since after setuid the process could no longer
            // change its group. The child exits 0 only if both drops succeed and the rule holds.
            _exit(setgid(nNobody) == 0 && setuid(nNobody) == 0 && ruleHolds() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        // The parent passes only if the child ended normally with status 0.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_MAIN(CaseFileFormTest)
#include "case_file_form_test.moc"
