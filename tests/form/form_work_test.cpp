// The form at work: Table 4 rows that follow the sizes, the unit system and the pump type; the
// output file chosen with "..."; the check run from the window.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app_dir.h"
#include "check_run.h"
#include "command_ids.h"
#include "evaluation.h"
#include "fake_modal_seam.h"
#include "file_dialog.h"
#include "form_driver.h"
#include "report.h"

namespace {

// Reads the six fields in the order of ids, so a comparison with an expected list checks both the
// numbers and the columns they sit in.
QStringList row(const FormDriver& form, const std::array<int, 6>& ids) {
    QStringList texts;
    for (int nID : ids) texts.append(form.text(nID));
    return texts;
}

// Turns the expected integers into their decimal texts, so numbers({91, 73}) gives "91", "73",
// matching what the fields show.
QStringList numbers(std::initializer_list<int> values) {
    QStringList texts;
    for (int value : values) texts.append(QString::number(value));
    return texts;
}

// Six empty texts: what an allowable row shows while no size has given it values.
const QStringList kEmptyRow(6, QString());

// A file that cannot be opened yields an empty array, so the tests use isEmpty() to tell whether a
// report was written.
QByteArray fileBytes(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GetAppDir()'s text is joined to "QuenmarOutp" as it is, with no separator put between them here.
QString outputFolder() {
    return QString::fromStdWString(GetAppDir()) + QStringLiteral("QuenmarOutp");
}

}  // namespace

// Each test builds its own FormDriver; the seam and the output folder are set up again around
// every test by init and cleanup.
class FormWorkTest : public QObject {
    Q_OBJECT

    FakeModalSeam* m_pSeam = nullptr;
    // The working directory at the start, put back after each test because a second Browse click
    // enters the output folder.
    QString m_strStartDir;
    // A temporary folder for reports that tests choose outside the output folder; it lasts for the
    // whole test case.
    QTemporaryDir m_outDir;

    // Clears whatever is at the output folder's path, whether a folder or the plain file that
    // browseStartsAtHomeWhenTheFolderCannotBeMade puts there.
    void removeOutputFolder() {
        QFileInfo info(outputFolder());
        if (info.isDir())
            QDir(outputFolder()).removeRecursively();
        else if (info.exists())
            QFile::remove(outputFolder());
    }

  private slots:
    // The start directory is taken once, before any test can change it.
    void initTestCase() {
        m_strStartDir = QDir::currentPath();
        QVERIFY(m_outDir.isValid());
    }
    // A fresh seam per test starts with no recorded messages or file requests, and removing the
    // folder lets the Browse tests see it being created.
    void init() {
        m_pSeam = new FakeModalSeam;
        removeOutputFolder();
    }
    // The working directory is restored and the output folder removed, so the next test starts
    // from the same state as this one did.
    void cleanup() {
        delete m_pSeam;
        QDir::setCurrent(m_strStartDir);
        removeOutputFolder();
    }

    // Allowable-value refresh

    void suctionSizeTypedKeyByKey_data() {
        // Per row: the keys typed one by one, the suction row after the first key, the size text
        // left in the field, the stored nSucSize, and the suction row at the end.
        QTest::addColumn<QString>("strKeys");
        QTest::addColumn<QStringList>("afterFirstKey");
        QTest::addColumn<QString>("strSizeShown");
        QTest::addColumn<int>("nSucSize");
        QTest::addColumn<QStringList>("rowShown");
        // The row that the first key "1" or the key "0" brings up.
        const QStringList twoInch = numbers({91, 73, 59, 47, 24, 36});
        // "1" shows the twoInch row, then "12" is accepted: the field keeps "12", nSucSize becomes
        // 12 and the row changes.
        QTest::newRow("1 then 2") << "12" << twoInch << "12" << 12
                                  << numbers({816, 680, 544, 622, 304, 470});
        // "15" is not accepted: the field ends empty, nSucSize stays 0 and the row is emptied
        // again.
        QTest::newRow("1 then 5: no column") << "15" << twoInch << "" << 0 << kEmptyRow;
        // "0" shows the twoInch row but leaves nSucSize at 0.
        QTest::newRow("0 shows 2 inch, accepts none") << "0" << twoInch << "0" << 0 << twoInch;
        // For "20" the after-first-key column is not compared (see the test body), so kEmptyRow
        // only fills the column.
        QTest::newRow("20 shows 16 inch")
            << "20" << kEmptyRow << "20" << 20 << numbers({1043, 862, 680, 747, 373, 553});
    }
    void suctionSizeTypedKeyByKey() {
        QFETCH(QString, strKeys);
        QFETCH(QStringList, afterFirstKey);
        QFETCH(QString, strSizeShown);
        QFETCH(int, nSucSize);
        QFETCH(QStringList, rowShown);
        FormDriver form;
        QLineEdit* pSize = form.edit(IDC_SUC_SIZE);
        pSize->setFocus();
        // The first key is sent on its own, so the row it produced can be checked before the rest
        // of the keys arrive.
        QTest::keyClick(pSize, strKeys[0].toLatin1());
        // Single keys and "20" skip the intermediate check; for "12" and "15" the row after "1"
        // must be twoInch.
        if (strKeys.size() > 1 && strKeys != u"20")
            QCOMPARE(row(form, IDC_ALLOW_SUC), afterFirstKey);
        for (qsizetype i = 1; i < strKeys.size(); ++i)
            QTest::keyClick(pSize, strKeys[i].toLatin1());

        QCOMPARE(form.text(IDC_SUC_SIZE), strSizeShown);
        QCOMPARE(form.dlg().nSucSize, nSucSize);
        QCOMPARE(row(form, IDC_ALLOW_SUC), rowShown);
        // Only the suction size was typed, so the discharge row must stay empty in every case.
        QCOMPARE(row(form, IDC_ALLOW_DIS), kEmptyRow);
        // No input in this table makes the form show a message.
        QVERIFY(m_pSeam->messages.empty());
    }

    // Backspace empties the field, yet the stored size stays 4 and the row keeps its values: an
    // empty field does not clear the size.
    void deletingTheSizeKeepsItsRow() {
        FormDriver form;
        form.type(IDC_SUC_SIZE, QStringLiteral("4"));
        QTest::keyClick(form.edit(IDC_SUC_SIZE), Qt::Key_Backspace);
        QCOMPARE(form.text(IDC_SUC_SIZE), QString());
        QCOMPARE(form.dlg().nSucSize, 4);
        QCOMPARE(row(form, IDC_ALLOW_SUC), numbers({181, 145, 118, 135, 69, 102}));
    }

    // Choosing top-top moves the first three suction values from 181, 145, 118 to 145, 118, 181;
    // choosing end-top again brings the first order back.
    void pumpTypeTurnsTheForceRows() {
        FormDriver form;
        form.type(IDC_SUC_SIZE, QStringLiteral("4"));
        QCOMPARE(row(form, IDC_ALLOW_SUC), numbers({181, 145, 118, 135, 69, 102}));
        form.click(IDC_TOP_TOP);
        QCOMPARE(row(form, IDC_ALLOW_SUC), numbers({145, 118, 181, 135, 69, 102}));
        QCOMPARE(form.dlg().nSucNozzType, int(TopNozzle));
        form.click(IDC_END_TOP);
        QCOMPARE(row(form, IDC_ALLOW_SUC), numbers({181, 145, 118, 135, 69, 102}));
        QCOMPARE(form.dlg().nSucNozzType, int(EndNozzle));
        // In the end-top choice the discharge nozzle is the top type.
        QCOMPARE(form.dlg().nDisNozzType, int(TopNozzle));
    }

    // The suction field is emptied, so after the SI click its row still shows the earlier values,
    // while the discharge row, whose field holds 8, is refreshed for SI.
    void unitChoiceRefreshesEveryRowThatHasASize() {
        FormDriver form;
        form.type(IDC_SUC_SIZE, QStringLiteral("4"));
        QTest::keyClick(form.edit(IDC_SUC_SIZE), Qt::Key_Backspace);  // suction size empty again
        form.type(IDC_DIS_SIZE, QStringLiteral("8"));
        form.click(IDC_UNIT_SI);
        QCOMPARE(row(form, IDC_ALLOW_SUC), numbers({181, 145, 118, 135, 69, 102}));  // still kg
        QCOMPARE(row(form, IDC_ALLOW_DIS), numbers({3780, 3110, 4890, 3530, 1760, 2580}));

        // A new discharge size followed by US gives that size's US row.
        form.type(IDC_DIS_SIZE, QStringLiteral("6"));
        form.click(IDC_UNIT_US);
        QCOMPARE(form.dlg().nUnit, int(UnitUS));
        QCOMPARE(row(form, IDC_ALLOW_DIS), numbers({560, 460, 700, 1700, 870, 1300}));
    }

    // With no size typed, the choices only set the stored nozzle types and the checked buttons;
    // the rows stay empty until a size is typed.
    void choicesWithoutSizesOnlySetTheNozzleTypes() {
        FormDriver form;
        form.click(IDC_SIDE_SIDE);
        form.click(IDC_UNIT_US);
        QCOMPARE(row(form, IDC_ALLOW_SUC), kEmptyRow);
        QCOMPARE(row(form, IDC_ALLOW_DIS), kEmptyRow);
        QCOMPARE(form.dlg().nSucNozzType, int(SideNozzle));
        QCOMPARE(form.dlg().nDisNozzType, int(SideNozzle));
        QVERIFY(form.button(IDC_SIDE_SIDE)->isChecked());
        QVERIFY(form.button(IDC_UNIT_US)->isChecked());
        form.type(IDC_SUC_SIZE, QStringLiteral("6"));
        // In this side-side row the second and third values are swapped against the discharge row
        // with a top nozzle at 230.
        QCOMPARE(row(form, IDC_ALLOW_SUC), numbers({560, 700, 460, 1700, 870, 1300}));
    }

    // A value typed into an allowable field is overwritten by the next refresh, even when the
    // clicked unit is already the chosen one.
    void typedAllowableIsReplacedByTheNextRefresh() {
        FormDriver form;
        form.type(IDC_SUC_SIZE, QStringLiteral("4"));
        form.type(IDC_ALLOW_SUC[0], QStringLiteral("999"));
        form.click(IDC_UNIT_KG);  // the same unit again still refreshes
        QCOMPARE(form.text(IDC_ALLOW_SUC[0]), QStringLiteral("181"));
    }

    void refusedPositionUndoesTheUnitClick() {
        FormDriver form;
        form.type(IDC_SUC_SIZE, QStringLiteral("4"));
        form.type(IDC_ZSUC, QString());
        form.click(IDC_UNIT_US);
        // The suction refresh's read is refused at zSuc, before the unit is read; its write then
        // brings back the stored zSuc and the kg choice, so the discharge refresh reads cleanly.
        QCOMPARE(m_pSeam->MessageTexts(), QStringList{QStringLiteral("Enter an integer.")});
        // The emptied zSuc shows the stored 0 again, and the US click is undone.
        QCOMPARE(form.text(IDC_ZSUC), QStringLiteral("0"));
        QVERIFY(form.button(IDC_UNIT_KG)->isChecked());
        QVERIFY(!form.button(IDC_UNIT_US)->isChecked());
        QCOMPARE(row(form, IDC_ALLOW_SUC), numbers({181, 145, 118, 135, 69, 102}));
        // Focus goes to the refused field, so the user can correct it at once.
        QCOMPARE(QApplication::focusWidget(), form.edit(IDC_ZSUC));
    }

    // The refused field comes before any size, so the refresh stops before it writes anything
    // back.
    void refusedPositionBeforeTheFirstSizeStopsTheRefresh() {
        FormDriver form;
        form.type(IDC_ZSUC, QStringLiteral("x"));
        form.type(IDC_SUC_SIZE, QStringLiteral("6"));
        // The read stopped before the size, whose member is still empty: nothing else happens.
        QCOMPARE(m_pSeam->MessageTexts(), QStringList{QStringLiteral("Enter an integer.")});
        // Unlike refusedPositionUndoesTheUnitClick, the bad text stays in the field, because no
        // write-back followed the refused read.
        QCOMPARE(form.text(IDC_ZSUC), QStringLiteral("x"));
        QCOMPARE(form.dlg().nSucSize, 0);
        QCOMPARE(row(form, IDC_ALLOW_SUC), kEmptyRow);
    }

    // Output file selection

    void browseCreatesTheOutputFolderAndCancelChangesNothing() {
        // The seam picks no file here, so Browse acts as if it were cancelled: only the folder is
        // created.
        FormDriver form;
        form.type(IDC_OUT_FILE, QStringLiteral("typed/by/hand"));
        form.click(IDC_BROWSE);

        QVERIFY(QFileInfo(outputFolder()).isDir());
        // Browse creates the output folder but stays in the start directory on this first click.
        QCOMPARE(QDir::currentPath(), m_strStartDir);  // created, not entered
        QCOMPARE(m_pSeam->fileRequests.size(), std::size_t{1});
        const FakeModalSeam::FileRequest& request = m_pSeam->fileRequests.front();
        QVERIFY(request.bOpen);
        // The chooser is an open dialog that offers to create a new name, with no default
        // extension.
        QCOMPARE(request.nFlags, OFN_CREATEPROMPT);
        QVERIFY(request.strDefExt.isEmpty());
        QCOMPARE(request.strInitialDir, outputFolder());
        // The filter comes as description/pattern pairs: "Quenmar File (*.txt)" lists "*Nozz.txt",
        // and "*.txt" lists "*.txt".
        QCOMPARE(request.typeDescriptions,
                 (QStringList{QStringLiteral("Quenmar File (*.txt)"), QStringLiteral("*.txt")}));
        QCOMPARE(request.typePatterns[0], QStringList{QStringLiteral("*Nozz.txt")});
        QCOMPARE(request.typePatterns[1], QStringList{QStringLiteral("*.txt")});
        // The cancelled choice leaves the typed text and the empty stored name as they were.
        QCOMPARE(form.text(IDC_OUT_FILE), QStringLiteral("typed/by/hand"));
        QVERIFY(form.dlg().strOutFileName.empty());

        // The folder now exists, so this Browse enters it; cleanup restores the start directory
        // afterwards.
        form.click(IDC_BROWSE);
        QCOMPARE(QDir::currentPath(), outputFolder());  // found and entered this time
    }

    // An existing file is taken with no overwrite message; the field shows the full path, while
    // strOutFileName keeps only the file name.
    void browseTakesAnExistingFileWithoutWarning() {
        FormDriver form;
        QDir().mkdir(outputFolder());
        const QString strPath = outputFolder() + QStringLiteral("/PumpANozz.txt");
        QFile existing(strPath);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        m_pSeam->strChosenFile = strPath;

        form.click(IDC_BROWSE);

        QCOMPARE(form.text(IDC_OUT_FILE), strPath);
        QCOMPARE(form.dlg().strOutFileName, std::wstring(L"PumpANozz.txt"));
        QVERIFY(m_pSeam->messages.empty());
    }

    // The refused zSuc gives its message, yet the chooser still opens once and its choice is
    // shown; zSuc shows the stored 0 again.
    void browseWithARefusedFieldStillChoosesAndShowsTheStoredValue() {
        FormDriver form;
        form.type(IDC_ZSUC, QString());
        m_pSeam->strChosenFile = outputFolder() + QStringLiteral("/PumpBNozz.txt");
        form.click(IDC_BROWSE);
        QCOMPARE(m_pSeam->MessageTexts(), QStringList{QStringLiteral("Enter an integer.")});
        QCOMPARE(m_pSeam->fileRequests.size(), std::size_t{1});
        QCOMPARE(form.text(IDC_ZSUC), QStringLiteral("0"));
        QCOMPARE(form.text(IDC_OUT_FILE), m_pSeam->strChosenFile);
    }

    // A plain file at the folder's path keeps the folder from being made; the chooser then starts
    // at the home directory, and no message is shown.
    void browseStartsAtHomeWhenTheFolderCannotBeMade() {
        QFile blocker(outputFolder());  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        FormDriver form;
        form.click(IDC_BROWSE);
        QCOMPARE(m_pSeam->fileRequests.front().strInitialDir, QDir::homePath());
        QVERIFY(m_pSeam->messages.empty());
    }

    // The check command

    void newNameChosenWithBrowseIsWrittenWithTxt() {
        // The chosen name "pump1" has no extension: the check writes "pump1.txt", shows that path
        // in the field and never creates "pump1".
        FormDriver form;
        FillEndTopNewtonSample(form, false);
        m_pSeam->strChosenFile = outputFolder() + QStringLiteral("/pump1");
        form.click(IDC_BROWSE);
        QCOMPARE(form.dlg().strOutFileName, std::wstring(L"pump1"));

        form.click(IDC_NOZZLE_LOAD_CHECK);

        const QString strWritten = outputFolder() + QStringLiteral("/pump1.txt");
        QCOMPARE(form.text(IDC_OUT_FILE), strWritten);
        QCOMPARE(form.text(IDC_RESULT), QStringLiteral("Passed, see File pump1.txt"));
        const QByteArray first = fileBytes(strWritten);
        QVERIFY(!first.isEmpty());
        QVERIFY(!QFileInfo::exists(outputFolder() + QStringLiteral("/pump1")));

        // Again without changes: the same file, the same line, no second ".txt".
        form.click(IDC_NOZZLE_LOAD_CHECK);
        QCOMPARE(form.text(IDC_OUT_FILE), strWritten);
        QCOMPARE(form.text(IDC_RESULT), QStringLiteral("Passed, see File pump1.txt"));
        QCOMPARE(fileBytes(strWritten), first);
        // One message for each of the two check runs.
        QCOMPARE(m_pSeam->messages.size(), std::size_t{2});
    }

    // bOneFail chooses the sample with one failing load; the message expected is the matching one
    // of kMsgAllPassed and kMsgFailed.
    void checkFromTheWindow_data() {
        QTest::addColumn<bool>("bOneFail");
        QTest::addColumn<QString>("strResult");
        QTest::addColumn<QString>("strMessage");
        QTest::newRow("passed") << false << "Passed, see File endtopNozz.txt"
                                << QString::fromWCharArray(kMsgAllPassed);
        QTest::newRow("one fail") << true << "One Fail is checked, see File endtopNozz.txt"
                                  << QString::fromWCharArray(kMsgFailed);
    }
    void checkFromTheWindow() {
        QFETCH(bool, bOneFail);
        QFETCH(QString, strResult);
        QFETCH(QString, strMessage);
        FormDriver form;
        FillEndTopNewtonSample(form, bOneFail);
        const QString strPath = m_outDir.filePath(QStringLiteral("endtopNozz.txt"));
        m_pSeam->strChosenFile = strPath;
        form.click(IDC_BROWSE);
        QString strResultWhileMessageOpen;
        // Records the Result line at the moment the message is open, to prove the line is written
        // before the message appears.
        m_pSeam->onMessage = [&](const FakeModalSeam::Message&) {
            strResultWhileMessageOpen = form.text(IDC_RESULT);
        };

        form.click(IDC_NOZZLE_LOAD_CHECK);

        QCOMPARE(m_pSeam->MessageTexts(), QStringList{strMessage});
        QVERIFY(m_pSeam->messages.front().strInformativeText.isEmpty());  // English already
        // The form is the message's owner.
        QCOMPARE(m_pSeam->messages.front().pOwner, &form.dlg());
        QCOMPARE(strResultWhileMessageOpen, strResult);
        QCOMPARE(form.text(IDC_RESULT), strResult);
        const NozzleCheckInput& record = form.dlg();
        QCOMPARE(record.strAllowDis[2], std::wstring(L"1780"));  // filled in by the size refresh
        // The expected bytes come from the same report and evaluation functions, applied to the
        // form's record after the run.
        const std::string strExpected = ComposeCheckReport(record, EvaluateNozzleLoads(record));
        QCOMPARE(fileBytes(strPath), QByteArray::fromStdString(strExpected));
    }

    // A path typed by hand, with no file chosen through Browse, is refused: there is a message,
    // nothing is written and no Result line appears.
    void typedPathWithoutChosenFileIsRefused() {
        FormDriver form;
        FillEndTopNewtonSample(form, false);
        const QString strTyped = m_outDir.filePath(QStringLiteral("typedNozz.txt"));
        form.type(IDC_OUT_FILE, strTyped);

        form.click(IDC_NOZZLE_LOAD_CHECK);

        QCOMPARE(m_pSeam->MessageTexts(),
                 QStringList{QStringLiteral("체크하여 결과를 출력할 파일을 입력하세요.")});
        QCOMPARE(m_pSeam->messages.front().strInformativeText,
                 QStringLiteral("Choose the file to write the check report to."));
        QCOMPARE(form.text(IDC_OUT_FILE), strTyped);
        QVERIFY(form.text(IDC_RESULT).isEmpty());
        QVERIFY(!QFileInfo::exists(strTyped));
    }

    // A field that cannot be read stops the check before any evaluation or report; the bad text
    // stays in the field and gets the focus.
    void refusedFieldStopsTheCheck() {
        FormDriver form;
        FillEndTopNewtonSample(form, false);
        const QString strPath = m_outDir.filePath(QStringLiteral("refusedNozz.txt"));
        m_pSeam->strChosenFile = strPath;
        form.click(IDC_BROWSE);
        form.type(IDC_APPLIED_SUC[1], QStringLiteral("abc"));

        form.click(IDC_NOZZLE_LOAD_CHECK);

        // Only the read's own message: no run on the earlier loads, no report, no Result line.
        QCOMPARE(m_pSeam->MessageTexts(), QStringList{QStringLiteral("Enter an integer.")});
        QCOMPARE(m_pSeam->messages.front().strInformativeText,
                 QStringLiteral("Type a whole number, such as 450 or -1200."));
        QVERIFY(!QFileInfo::exists(strPath));
        QVERIFY(form.text(IDC_RESULT).isEmpty());
        QCOMPARE(form.text(IDC_APPLIED_SUC[1]), QStringLiteral("abc"));
        QCOMPARE(QApplication::focusWidget(), form.edit(IDC_APPLIED_SUC[1]));
    }

    // Only the suction size is given, so the run is refused with the sizes message and no Result
    // line.
    void refusedRunShowsOnlyItsMessage() {
        FormDriver form;
        form.type(IDC_SUC_SIZE, QStringLiteral("6"));
        form.type(IDC_XSUC, QStringLiteral("100"));
        form.type(IDC_ZDIS, QStringLiteral("300"));
        form.click(IDC_NOZZLE_LOAD_CHECK);
        QCOMPARE(m_pSeam->MessageTexts(),
                 QStringList{QStringLiteral("Pump Nozzle Size를 입력하세요.")});
        QCOMPARE(m_pSeam->messages.front().strInformativeText,
                 QStringLiteral("Enter the suction and discharge nozzle sizes."));
        QVERIFY(form.text(IDC_RESULT).isEmpty());
    }

    // nFirst is the index of the field that gets the paste; row is what all six fields of that row
    // show afterwards.
    void pastedRowFillsTheFieldsAfterIt_data() {
        QTest::addColumn<int>("nRow");  // 0 suction allowable, 1 discharge allowable, 2 applied
        QTest::addColumn<int>("nFirst");
        QTest::addColumn<QString>("strPasted");
        QTest::addColumn<QStringList>("row");  // the six fields afterwards
        QTest::newRow("spreadsheet row of six applied loads")
            << 2 << 0 << "1200\t-800\t950\t1500\t-600\t900\r\n"
            << QStringList{"1200", "-800", "950", "1500", "-600", "900"};
        QTest::newRow("three moments by blanks")
            << 1 << 3 << "1330  680 1000" << QStringList{"", "", "", "1330", "680", "1000"};
        // Semicolons also separate values; fields before nFirst stay empty.
        QTest::newRow("semicolons")
            << 0 << 1 << "145;118" << QStringList{"", "145", "118", "", "", ""};
        // A single value goes only into the focused field; the applied fields start at "0".
        QTest::newRow("one value pastes as today")
            << 2 << 4 << "-75" << QStringList{"0", "0", "0", "0", "-75", "0"};
        // Five values from the third field would run past the sixth, so nothing is pasted.
        QTest::newRow("more values than fields left")
            << 2 << 2 << "1 2 3 4 5" << QStringList{"0", "0", "0", "0", "0", "0"};
        // The allowable fields take digits only, so a minus sign refuses the whole paste.
        QTest::newRow("a sign breaks an allowable field's digits-only rule")
            << 0 << 0 << "3110 -2490 2050" << QStringList{"", "", "", "", "", ""};
        // "1,5" is not a whole number, so this paste changes nothing either.
        QTest::newRow("decimal comma")
            << 2 << 0 << "1,5\t2" << QStringList{"0", "0", "0", "0", "0", "0"};
    }
    void pastedRowFillsTheFieldsAfterIt() {
        QFETCH(int, nRow);
        QFETCH(int, nFirst);
        QFETCH(QString, strPasted);
        QFETCH(QStringList, row);
        // nRow picks the suction allowable, discharge allowable or applied suction row.
        const std::array<int, 6>& ids = nRow == 0   ? IDC_ALLOW_SUC
                                        : nRow == 1 ? IDC_ALLOW_DIS
                                                    : IDC_APPLIED_SUC;
        FormDriver form;
        QLineEdit* pEdit = form.edit(ids[static_cast<std::size_t>(nFirst)]);
        pEdit->setFocus();
        // Selecting all makes the paste replace the field's current text.
        pEdit->selectAll();
        QGuiApplication::clipboard()->setText(strPasted);
        QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);

        QStringList shown;
        for (int nID : ids) shown.append(form.text(nID));
        QCOMPARE(shown, row);
        // What the check reads: the pasted loads are the record's, like typed ones.
        QVERIFY(form.dlg().UpdateData(true));
        if (nRow == 2) {
            for (std::size_t i = 0; i < 6; ++i)
                QCOMPARE(form.dlg().nAppliedSuc[i], row[static_cast<qsizetype>(i)].toInt());
        }
        QVERIFY(m_pSeam->messages.empty());
    }
};

QTEST_MAIN(FormWorkTest)
#include "form_work_test.moc"
