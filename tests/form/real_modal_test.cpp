// The real modal windows behind the seam: the message box, the file chooser with its create
// prompt, and a dialog run with DoModal. A timer answers each window once it is up.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "about_dlg.h"
#include "app_info.h"
#include "command_ids.h"
#include "file_dialog.h"
#include "message_box.h"
#include "quenmar_app.h"

namespace {

// Calls answer(window) as soon as a modal window of type T is up; once.
template <class T>
void whenModalIsUp(std::function<void(T*)> answer) {
    // The timer is parented to qApp, so it outlives the caller; every 10 ms it looks for the
    // active modal widget.
    auto* pTimer = new QTimer(qApp);
    QObject::connect(pTimer, &QTimer::timeout, pTimer, [pTimer, answer] {
        if (auto* pWindow = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // The timer is stopped and freed before answer runs, so answer is called once even if
            // it opens or waits on further modal windows.
            pTimer->stop();
            pTimer->deleteLater();
            answer(pWindow);
        }
    });
    pTimer->start(10);
}

}  // namespace

class RealModalTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Some tests expect "NanumGothic" as the font of the boxes; this object is what sets it.
    CQuenmarApp m_app;  // sets the boxes' font, as the program's one application object does

  private slots:
    void messageBoxIsAnExclamationWithOk() {
        QString strCaption;
        QString strText;
        QString strInformative;
        QString strFamily;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // The box's properties are read while it is up; the Ok click then closes it, and
        // AfxMessageBox returns IDOK.
        whenModalIsUp<QMessageBox>([&](QMessageBox* pBox) {
            strCaption = pBox->windowTitle();
            strText = pBox->text();
            strInformative = pBox->informativeText();
            strFamily = pBox->font().family();
            icon = pBox->icon();
            buttons = pBox->standardButtons();
            pBox->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(AfxMessageBox(std::wstring_view(L"Pump Nozzle Size를 입력하세요."),
                               std::wstring_view(L"Enter the suction and discharge nozzle sizes.")),
                 IDOK);
        QCOMPARE(strCaption, AfxGetAppName());
        QCOMPARE(strText, QStringLiteral("Pump Nozzle Size를 입력하세요."));
        QCOMPARE(strInformative, QStringLiteral("Enter the suction and discharge nozzle sizes."));
        // One face for the Latin and the Hangul of the line.
        QCOMPARE(strFamily, QStringLiteral("NanumGothic"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The filter string is description|pattern pairs ending in "||"; the first pair is shown by
    // its description, while only "*Nozz.txt" files are listed.
    void chooserStartsInTheFolderWithTheFirstTypeAndTakesAnExistingFile() {
        QVERIFY(m_dir.isValid());
        const QString strExisting = m_dir.filePath(QStringLiteral("PumpANozz.txt"));
        QFile file(strExisting);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QString strDirectory;
        QString strFilter;
        QString strFamily;
        QStringList filters;
        whenModalIsUp<QFileDialog>([&](QFileDialog* pChooser) {
            strDirectory = pChooser->directory().absolutePath();
            strFamily = pChooser->font().family();
            strFilter = pChooser->selectedNameFilter();
            filters = pChooser->nameFilters();
            // An existing file is accepted with no create prompt, so answering the chooser alone
            // ends DoModal.
            pChooser->selectFile(strExisting);
            static_cast<QDialog*>(pChooser)->accept();  // as its Open button does
        });
        CFileDialog fileDlg(true, QString(), QString(), OFN_CREATEPROMPT,
                            QStringLiteral("Quenmar File (*.txt)|*Nozz.txt|*.txt|*.txt||"));
        fileDlg.m_strInitialDir = m_dir.path();
        QCOMPARE(fileDlg.DoModal(), IDOK);
        QCOMPARE(strDirectory, m_dir.path());
        QCOMPARE(strFamily, QStringLiteral("NanumGothic"));
        // Shown as described; the pattern behind it lists only the reports of the program.
        QCOMPARE(strFilter, QStringLiteral("Quenmar File (*.txt)"));
        QCOMPARE(filters.first(), QStringLiteral("Quenmar File (*.txt) (*Nozz.txt)"));
        QCOMPARE(fileDlg.GetPathName(), strExisting);
        // GetFileName gives the name without its folder.
        QCOMPARE(fileDlg.GetFileName(), QStringLiteral("PumpANozz.txt"));
    }

    // A new name gets a create prompt: the first time "No" reopens the chooser, and a fresh
    // watcher waits for it; the second time "Yes" accepts the name.
    void newNameNeedsAYesAndGetsNoExtension() {
        const QString strNew = m_dir.filePath(QStringLiteral("pump1"));
        int nPrompts = 0;
        // First round: "No" keeps the chooser open; second round: "Yes" takes the name.
        std::function<void(QFileDialog*)> chooseNew;
        chooseNew = [&](QFileDialog* pChooser) {
            // This watcher is set before accept(), because accept() brings up the prompt.
            whenModalIsUp<QMessageBox>([&](QMessageBox* pPrompt) {
                ++nPrompts;
                QCOMPARE(pPrompt->font().family(), QStringLiteral("NanumGothic"));
                pPrompt->button(nPrompts == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
                if (nPrompts == 1) whenModalIsUp<QFileDialog>(chooseNew);
            });
            // Typed into the name field, as the user does.
            pChooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("pump1"));
            static_cast<QDialog*>(pChooser)->accept();  // as its Open button does
        };
        whenModalIsUp<QFileDialog>(chooseNew);
        CFileDialog fileDlg(true, QString(), QString(), OFN_CREATEPROMPT,
                            QStringLiteral("Quenmar File (*.txt)|*Nozz.txt|*.txt|*.txt||"));
        fileDlg.m_strInitialDir = m_dir.path();
        QCOMPARE(fileDlg.DoModal(), IDOK);
        QCOMPARE(nPrompts, 2);
        QCOMPARE(fileDlg.GetPathName(), strNew);
        // The name is kept as typed, with no ".txt" added, and no file is created.
        QVERIFY(!QFileInfo::exists(strNew));  // chosen, not created
    }

    // A rejected chooser makes DoModal return IDCANCEL and leaves the path empty.
    void cancelledChooserChoosesNothing() {
        whenModalIsUp<QFileDialog>([](QFileDialog* pChooser) { pChooser->reject(); });
        CFileDialog fileDlg(true, QString(), QString(), OFN_CREATEPROMPT,
                            QStringLiteral("All|*||"));
        QCOMPARE(fileDlg.DoModal(), IDCANCEL);
        QVERIFY(fileDlg.GetPathName().isEmpty());
    }

    // Return ends the About box with IDOK, and Escape ends it with IDCANCEL.
    void aboutBoxRunsModallyAndEndsWithItsButton_data() {
        QTest::addColumn<int>("nKey");
        QTest::addColumn<int>("nResult");
        QTest::newRow("Enter") << int(Qt::Key_Return) << IDOK;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << IDCANCEL;
    }
    void aboutBoxRunsModallyAndEndsWithItsButton() {
        QFETCH(int, nKey);
        QFETCH(int, nResult);
        QString strFamily;
        whenModalIsUp<QDialog>([nKey, &strFamily](QDialog* pAbout) {
            strFamily = pAbout->font().family();
            QTest::keyClick(pAbout, Qt::Key(nKey));
        });
        CAboutDlg dlgAbout;
        QCOMPARE(dlgAbout.DoModal(), nResult);
        QCOMPARE(strFamily, QStringLiteral("NanumGothic"));
    }
};

QTEST_MAIN(RealModalTest)
#include "real_modal_test.moc"
