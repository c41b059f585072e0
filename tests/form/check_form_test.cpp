// The check form as the user meets it, and the application shell around it: opening state, Tab,
// Enter, "Input Data Clear", closing, the system menu, the About box and the layout.

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "about_dlg.h"
#include "app_dir.h"
#include "command_ids.h"
#include "fake_modal_seam.h"
#include "form_driver.h"
#include "minimized_icon.h"
#include "picture_control.h"
#include "quenmar_app.h"
#include "quenmar_version.h"
#include "resource_ids.h"

namespace {

// Position and applied-load fields, which open showing "0". The list is built once and kept in a
// static.
const std::vector<int>& integerFieldIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> v = {IDC_XSUC, IDC_YSUC, IDC_ZSUC, IDC_XDIS, IDC_YDIS, IDC_ZDIS};
        v.insert(v.end(), IDC_APPLIED_SUC.begin(), IDC_APPLIED_SUC.end());
        v.insert(v.end(), IDC_APPLIED_DIS.begin(), IDC_APPLIED_DIS.end());
        return v;
    }();
    return ids;
}

// Size, result, output and allowable fields, which open empty.
const std::vector<int>& textFieldIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> v = {IDC_SUC_SIZE, IDC_DIS_SIZE, IDC_RESULT, IDC_OUT_FILE};
        v.insert(v.end(), IDC_ALLOW_SUC.begin(), IDC_ALLOW_SUC.end());
        v.insert(v.end(), IDC_ALLOW_DIS.begin(), IDC_ALLOW_DIS.end());
        return v;
    }();
    return ids;
}

// Separators become "-" so a whole menu compares against a plain string list.
QStringList menuTexts(const QMenu* pMenu) {
    QStringList texts;
    for (const QAction* pAction : pMenu->actions())
        texts.append(pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    return texts;
}

// Returns null when no action has that text.
QAction* menuAction(const QMenu* pMenu, const QString& strText) {
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->text() == strText) return pAction;
    }
    return nullptr;
}

}  // namespace

class CheckFormTest : public QObject {
    Q_OBJECT

    FakeModalSeam* m_pSeam = nullptr;

  private slots:
    void init() { m_pSeam = new FakeModalSeam; }
    void cleanup() {
        // A popup left open by a failed check is closed, so it cannot take input in the next test.
        if (QWidget* pPopup = QApplication::activePopupWidget()) pPopup->close();
        delete m_pSeam;
    }

    void opensWithTheNewRecordAndFocusInXSuc() {
        FormDriver form;
        QCOMPARE(form.dlg().windowTitle(), QStringLiteral("Ostrevin Quenmar"));
        for (int nID : integerFieldIds()) QCOMPARE(form.text(nID), QStringLiteral("0"));
        for (int nID : textFieldIds())
            QVERIFY2(form.text(nID).isEmpty(), qPrintable(QString::number(nID)));
        QVERIFY(form.button(IDC_UNIT_KG)->isChecked());
        QVERIFY(form.button(IDC_END_TOP)->isChecked());
        QVERIFY(form.button(IDC_RESULTANTS_RSS)->isChecked());
        QVERIFY(!form.button(IDC_RESULTANTS_TABLE)->isChecked());
        QCOMPARE(QApplication::focusWidget(), form.edit(IDC_XSUC));
        // The stored nozzle types match the End-Top radio button that opens checked.
        QCOMPARE(form.dlg().nSucNozzType, int(EndNozzle));
        QCOMPARE(form.dlg().nDisNozzType, int(TopNozzle));
        QVERIFY(m_pSeam->messages.empty());
    }

    void controlsSitWhereTheTemplatePutsThem() {
        FormDriver form;
        const QFontMetrics fm(form.dlg().font());
        // The units recomputed here from the font, apart from the layer's own arithmetic.
        const int nBaseX = (fm.horizontalAdvance(QStringLiteral(
                                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) +
                            26) /
                           52;
        const int nBaseY = fm.height();
        // Computes v·base/div rounded half up. With v = 742, base = 7 and div = 4, (10388 + 4) / 8
        // = 1299 stands for 1298.5.
        const auto px = [](int v, int base, int div) { return (2 * v * base + div) / (2 * div); };
        QCOMPARE(form.dlg().size(), QSize(px(742, nBaseX, 4), px(300, nBaseY, 8)));
        int nChecked = 0;
        for (const ControlTemplate& ctrl : form.dlg().Template().controls) {
            // Controls without an ID of their own have no widget to look up, so they are skipped.
            if (ctrl.nID == kNoControlId) continue;
            const QRect expected(px(ctrl.x, nBaseX, 4), px(ctrl.y, nBaseY, 8),
                                 px(ctrl.cx, nBaseX, 4), px(ctrl.cy, nBaseY, 8));
            QCOMPARE(form.dlg().GetDlgItem(ctrl.nID)->geometry(), expected);
            ++nChecked;
        }
        QCOMPARE(nChecked, 46);  // every control with an ID of its own
    }

    void tabVisitsTheFieldsAndButtonsButNoRadioButton() {
        FormDriver form;
        // The list starts and ends with IDC_XSUC, so the last Tab must wrap around to the first
        // field.
        std::vector<int> order = {IDC_XSUC, IDC_YSUC, IDC_ZSUC,    IDC_XDIS,
                                  IDC_YDIS, IDC_ZDIS, IDC_SUC_SIZE};
        order.insert(order.end(), IDC_ALLOW_SUC.begin(), IDC_ALLOW_SUC.end());
        order.push_back(IDC_DIS_SIZE);
        order.insert(order.end(), IDC_ALLOW_DIS.begin(), IDC_ALLOW_DIS.end());
        order.insert(order.end(), IDC_APPLIED_SUC.begin(), IDC_APPLIED_SUC.end());
        order.insert(order.end(), IDC_APPLIED_DIS.begin(), IDC_APPLIED_DIS.end());
        order.insert(order.end(), {IDC_RESULT, IDC_OUT_FILE, IDC_BROWSE, IDC_EXIT,
                                   IDC_NOZZLE_LOAD_CHECK, IDC_INPUT_DATA_CLEAR, IDC_XSUC});
        // A radio button clicked once still lets Tab pass it by.
        form.click(IDC_UNIT_SI);
        form.edit(IDC_XSUC)->setFocus();
        // Starts at 1 because focus was put on order[0] just before the loop.
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.dlg().GetDlgItem(order[i]));
        }
    }

    void enterInAnyFieldChangesNothing() {
        FormDriver form;
        form.type(IDC_ZSUC, QStringLiteral("abc"));  // would be refused by a read
        // Return is pressed in the integer fields and keypad Enter in the text fields, so both
        // keys are covered.
        for (int nID : integerFieldIds()) QTest::keyClick(form.edit(nID), Qt::Key_Return);
        for (int nID : textFieldIds()) QTest::keyClick(form.edit(nID), Qt::Key_Enter);
        QVERIFY(form.dlg().isVisible());
        QVERIFY(m_pSeam->messages.empty());
        QCOMPARE(form.text(IDC_ZSUC), QStringLiteral("abc"));
        // The letters stay in the field and nZSuc stays 0, so Enter ran no read of the fields.
        QCOMPARE(form.dlg().nZSuc, 0);
    }

    void enterOnAFocusedButtonPressesIt() {
        FormDriver form;
        form.button(IDC_EXIT)->setFocus();
        QTest::keyClick(form.button(IDC_EXIT), Qt::Key_Return);
        QVERIFY(!form.dlg().isVisible());
        // Closing through Exit ends the dialog with IDCANCEL.
        QCOMPARE(form.dlg().result(), IDCANCEL);
    }

    void digitsOnlyFieldsRefuseLetters_data() {
        QTest::addColumn<int>("nID");
        QTest::addColumn<QString>("strTyped");
        QTest::addColumn<QString>("strShown");
        // Size and allowable fields drop letters and the minus sign. Positions keep a sign, and
        // applied loads keep letters too.
        QTest::newRow("suction size") << IDC_SUC_SIZE << "1x2"
                                      << "12";
        QTest::newRow("discharge size") << IDC_DIS_SIZE << "-6"
                                        << "6";
        QTest::newRow("allowable") << IDC_ALLOW_DIS[4] << "12a5"
                                   << "125";
        QTest::newRow("position takes a sign") << IDC_XSUC << "-12"
                                               << "-12";
        QTest::newRow("applied load takes letters") << IDC_APPLIED_SUC[0] << "-12k"
                                                    << "-12k";
    }
    void digitsOnlyFieldsRefuseLetters() {
        QFETCH(int, nID);
        QFETCH(QString, strTyped);
        QFETCH(QString, strShown);
        FormDriver form;
        form.type(nID, strTyped);
        QCOMPARE(form.text(nID), strShown);
    }

    void suctionSizeTakesOnlyWhatFitsDischargeScrolls() {
        FormDriver form;
        form.type(IDC_SUC_SIZE, QStringLiteral("100000000"));
        const qsizetype nSuction = form.text(IDC_SUC_SIZE).size();
        // The suction size keeps between 2 and 8 of the 9 digits typed, while the discharge size
        // keeps all of them.
        QVERIFY(nSuction >= 2);
        QVERIFY(nSuction < 9);
        form.type(IDC_DIS_SIZE, QStringLiteral("100000000"));
        QCOMPARE(form.text(IDC_DIS_SIZE), QStringLiteral("100000000"));
    }

    void inputDataClearZeroesTheLoadsAndShowsTheStoredValues() {
        FormDriver form;
        form.dlg().strResultLine = L"Passed, see File aNozz.txt";
        form.dlg().strOutFile = L"/tmp/aNozz.txt";
        form.dlg().strAllowSuc[0] = L"3110";
        form.dlg().nAppliedSuc = {1, 2, 3, 4, 5, 6};
        form.dlg().nAppliedDis = {-1, -2, -3, -4, -5, -6};
        // UpdateData(false) pushes the stored members into the controls; the typing after it
        // changes only the controls.
        form.dlg().UpdateData(false);
        form.type(IDC_XSUC, QStringLiteral("150"));
        form.type(IDC_APPLIED_DIS[2], QStringLiteral("77"));

        form.click(IDC_INPUT_DATA_CLEAR);

        // The typed 150 goes back to 0, like every applied load.
        QCOMPARE(form.text(IDC_XSUC), QStringLiteral("0"));
        for (int nID : IDC_APPLIED_SUC) QCOMPARE(form.text(nID), QStringLiteral("0"));
        for (int nID : IDC_APPLIED_DIS) QCOMPARE(form.text(nID), QStringLiteral("0"));
        // Result, output file and allowables show the stored values, not blanks.
        QCOMPARE(form.text(IDC_RESULT), QStringLiteral("Passed, see File aNozz.txt"));
        QCOMPARE(form.text(IDC_OUT_FILE), QStringLiteral("/tmp/aNozz.txt"));
        QCOMPARE(form.text(IDC_ALLOW_SUC[0]), QStringLiteral("3110"));
        QVERIFY(m_pSeam->messages.empty());
    }

    void closesAtOnceWithRefusedTextInAField_data() {
        QTest::addColumn<QString>("strHow");
        QTest::newRow("Exit") << "exit";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
        QTest::newRow("system menu Close") << "sysclose";
    }
    void closesAtOnceWithRefusedTextInAField() {
        QFETCH(QString, strHow);
        FormDriver form;
        // An emptied ZSUC would be refused by a read; each of the four ways to close must still
        // end at once with IDCANCEL and no message.
        form.type(IDC_ZSUC, QString());
        if (strHow == u"exit") form.click(IDC_EXIT);
        if (strHow == u"esc") QTest::keyClick(form.edit(IDC_ZSUC), Qt::Key_Escape);
        if (strHow == u"close") form.dlg().close();
        if (strHow == u"sysclose") form.dlg().OnSysCommand(SC_CLOSE, 0);
        QVERIFY(!form.dlg().isVisible());
        QCOMPARE(form.dlg().result(), IDCANCEL);
        QVERIFY(m_pSeam->messages.empty());
    }

    void systemMenuOpensFromTheBackgroundAndAltSpace() {
        int nAboutBoxes = 0;
        FormDriver form([&nAboutBoxes] { ++nAboutBoxes; });
        const QStringList expected = {
            QStringLiteral("Mi&nimize"),           QStringLiteral("&Close"),
            QStringLiteral("&Open case..."),       QStringLiteral("Open s&tudy..."),
            QStringLiteral("&Save case..."),       QStringLiteral("-"),
            QStringLiteral("Quenmar 정보(&A)..."),
        };

        // A right click on the "Result:" label reaches the form's background.
        const QPoint onLabel = form.dlg().Units().MapRect(250, 214, 1, 1).topLeft();
        QWidget* pLabel = form.dlg().childAt(onLabel);
        QVERIFY(qobject_cast<QLabel*>(pLabel) != nullptr);
        // The event carries the point in the label's own coordinates plus the screen point.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse,
                                     pLabel->mapFrom(&form.dlg(), onLabel),
                                     form.dlg().mapToGlobal(onLabel));
        QApplication::sendEvent(pLabel, &rightClick);
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(pMenu != nullptr);
        QCOMPARE(menuTexts(pMenu), expected);
        QCOMPARE(menuAction(pMenu, expected[2])->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(menuAction(pMenu, expected[3])->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        // Triggering the last item runs the About callback once.
        menuAction(pMenu, expected.last())->trigger();
        QCOMPARE(nAboutBoxes, 1);
        pMenu->close();

        QTest::keyClick(form.edit(IDC_XSUC), Qt::Key_Space, Qt::AltModifier);
        pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(pMenu != nullptr);
        QCOMPARE(menuTexts(pMenu), expected);
        // Alt+Space opens the menu without typing a space into the focused field.
        QCOMPARE(form.text(IDC_XSUC), QStringLiteral("0"));  // no blank typed into the field
        menuAction(pMenu, expected[0])->trigger();
        // QTRY_VERIFY waits, since the window may become minimized only after pending events are
        // processed.
        QTRY_VERIFY(form.dlg().isMinimized());
    }

    void aboutCommandIgnoresTheLowFourBits_data() {
        QTest::addColumn<unsigned>("nCommand");
        // 0x0013 differs from 0x0010 only in its low four bits. Each is sent twice, and every call
        // must open the About box and leave the form visible.
        QTest::newRow("0x0010") << 0x0010u;
        QTest::newRow("0x0013") << 0x0013u;
    }
    void aboutCommandIgnoresTheLowFourBits() {
        QFETCH(unsigned, nCommand);
        int nAboutBoxes = 0;
        FormDriver form([&nAboutBoxes] { ++nAboutBoxes; });
        form.dlg().OnSysCommand(nCommand, 0);
        form.dlg().OnSysCommand(nCommand, 0);
        QCOMPARE(nAboutBoxes, 2);
        QVERIFY(form.dlg().isVisible());
    }

    void minimizedIconPosition_data() {
        QTest::addColumn<int>("nClientWidth");
        QTest::addColumn<int>("x");
        // The expected values follow (width − 32 + 1) / 2, truncated toward zero. For example,
        // 1113 gives 1082 / 2 = 541, 29 gives −2 / 2 = −1, and 30 gives −1 / 2 = 0.
        QTest::newRow("36") << 36 << 2;
        QTest::newRow("35") << 35 << 2;
        QTest::newRow("30 truncates -1/2 to 0") << 30 << 0;
        QTest::newRow("29") << 29 << -1;
        QTest::newRow("1113") << 1113 << 541;
    }
    void minimizedIconPosition() {
        QFETCH(int, nClientWidth);
        QFETCH(int, x);
        const QPoint pt = MinimizedIconPosition(QSize(nClientWidth, nClientWidth), QSize(32, 32));
        QCOMPARE(pt, QPoint(x, x));
    }

    void figureIsShownAtItsOwnSizeCentred() {
        FormDriver form;
        const PictureControl* pFigure = nullptr;
        // The figure is found by type among all descendants; if there were several, the last one
        // found would be checked.
        for (QWidget* pChild : form.dlg().findChildren<QWidget*>()) {
            if (auto* pPicture = dynamic_cast<PictureControl*>(pChild)) pFigure = pPicture;
        }
        QVERIFY(pFigure != nullptr);
        QVERIFY(pFigure->HasImage());
        QCOMPARE(pFigure->geometry(), form.dlg().Units().MapRect(228, 46, 502, 155));
        const QRectF image = pFigure->ImageRect();
        // The image keeps its own 756 × 232 size rather than being stretched to the control, and
        // its centre matches the control's centre.
        QCOMPARE(image.size(), QSizeF(756, 232));
        QCOMPARE(image.center(), QRectF(pFigure->rect()).center());
    }

    void radioButtonsAreAnnouncedAsRadioButtonsOfTheirGroup_data() {
        QTest::addColumn<int>("nID");
        QTest::addColumn<QString>("strGroup");
        QTest::addColumn<bool>("bChecked");
        QTest::newRow("kg, kg-m") << IDC_UNIT_KG << "Applied Unit" << true;
        QTest::newRow("N, N-m") << IDC_UNIT_SI << "Applied Unit" << false;
        QTest::newRow("lb, ft-lb") << IDC_UNIT_US << "Applied Unit" << false;
        QTest::newRow("End-Top Nozzle") << IDC_END_TOP << "Pump Type" << true;
        QTest::newRow("Top-Top Nozzle") << IDC_TOP_TOP << "Pump Type" << false;
        QTest::newRow("Side-Side Nozzle") << IDC_SIDE_SIDE << "Pump Type" << false;
        QTest::newRow("Root-sum-square") << IDC_RESULTANTS_RSS << "Resultants FrT4, MrT4" << true;
        QTest::newRow("As Table-4 prints")
            << IDC_RESULTANTS_TABLE << "Resultants FrT4, MrT4" << false;
    }
    void radioButtonsAreAnnouncedAsRadioButtonsOfTheirGroup() {
        QFETCH(int, nID);
        QFETCH(QString, strGroup);
        QFETCH(bool, bChecked);
        FormDriver form;
        // Each radio button must report the radio role, its own text as its name, checkable, and
        // the checked state it opens with.
        QAccessibleInterface* pRadio = QAccessible::queryAccessibleInterface(form.button(nID));
        QVERIFY(pRadio != nullptr);
        QCOMPARE(pRadio->role(), QAccessible::RadioButton);
        QCOMPARE(pRadio->text(QAccessible::Name), form.button(nID)->text());
        QVERIFY(pRadio->state().checkable);
        QCOMPARE(bool(pRadio->state().checked), bChecked);
        // Exactly one label relation is expected, pointing at a grouping whose name is the group's
        // title.
        const auto labels = pRadio->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->role(), QAccessible::Grouping);
        QCOMPARE(labels.front().first->text(QAccessible::Name), strGroup);
    }

    void editFieldsAreNamedAfterTheirLabels_data() {
        QTest::addColumn<int>("nID");
        QTest::addColumn<QString>("strName");
        QTest::newRow("position") << IDC_XSUC << "xSuc";
        // The name comes from the field's label, not from the order of IDs.
        QTest::newRow("position whose ID does not follow its label") << IDC_YDIS << "yDis";
        QTest::newRow("size") << IDC_DIS_SIZE << "Discharge Nozzle Size (inch)";
        QTest::newRow("allowable") << IDC_ALLOW_SUC[0] << "Suction allowable Fx";
        QTest::newRow("allowable moment") << IDC_ALLOW_DIS[5] << "Discharge allowable Mz";
        QTest::newRow("applied") << IDC_APPLIED_SUC[3] << "Applied suction Mx";
        QTest::newRow("applied discharge") << IDC_APPLIED_DIS[1] << "Applied discharge Fy";
        QTest::newRow("output file") << IDC_OUT_FILE << "Check Result Output File";
    }
    void editFieldsAreNamedAfterTheirLabels() {
        QFETCH(int, nID);
        QFETCH(QString, strName);
        FormDriver form;
        QAccessibleInterface* pEdit = QAccessible::queryAccessibleInterface(form.edit(nID));
        QCOMPARE(pEdit->role(), QAccessible::EditableText);
        QCOMPARE(pEdit->text(QAccessible::Name), strName);
    }

    void everyControlHasARoleAndAName() {
        FormDriver form;
        const auto controls =
            form.dlg().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Counts only direct children of the dialog; 68 widgets are expected there.
        QCOMPARE(controls.size(), 68);
        for (QWidget* pControl : controls) {
            const QAccessibleInterface* pControlInfo =
                QAccessible::queryAccessibleInterface(pControl);
            const char* szClass = pControl->metaObject()->className();
            // Client is what Qt says of a widget it knows nothing about.
            QVERIFY2(pControlInfo->role() != QAccessible::Client, szClass);
            // A radio button announced as a check box would fail here, as would any control with
            // no name.
            QVERIFY2(pControlInfo->role() != QAccessible::CheckBox, szClass);
            QVERIFY2(!pControlInfo->text(QAccessible::Name).isEmpty(), szClass);
        }
    }

    void formCarriesTheApplicationIcon() {
        FormDriver form;
        QVERIFY(!form.dlg().windowIcon().isNull());
        QVERIFY(!form.dlg().OnQueryDragIcon().pixmap(32, 32).isNull());
    }

    void aboutBoxShowsVersionAndClosesWithOk() {
        // RunAboutBox is given as the About action, so the system command opens the real About
        // dialog.
        FormDriver form(&RunAboutBox);
        QStringList labels;
        QString strTitle;
        QString strOk;
        int nEnded = -1;
        // The seam runs the modal dialog in place of a real loop: it shows the box, gathers its
        // labels, title and OK text, presses Return and hands back the result.
        m_pSeam->onDialog = [&](CDialog& about) -> int {
            about.show();
            for (const QLabel* pLabel : about.findChildren<QLabel*>())
                labels.append(pLabel->text());
            strTitle = about.windowTitle();
            strOk = qobject_cast<QPushButton*>(about.GetDlgItem(IDOK))->text();
            // Enter presses the default button "확인" from anywhere in the box.
            QTest::keyClick(&about, Qt::Key_Return);
            nEnded = about.result();
            return nEnded;
        };
        form.dlg().OnSysCommand(IDM_ABOUTBOX, 0);
        // Exactly one modal dialog ran, and it was the About template.
        QCOMPARE(m_pSeam->dialogTemplates, std::vector<int>{IDD_ABOUTBOX});
        QCOMPARE(strTitle, QStringLiteral("Quenmar 정보"));
        QCOMPARE(strOk, QStringLiteral("확인"));
        QCOMPARE(nEnded, IDOK);
        QVERIFY(labels.contains(QStringLiteral("Quenmar 버전 ") +
                                QString::fromLatin1(kQuenmarVersion)));
    }

    void applicationRunsTheFormAndEnds() {
        CQuenmarApp app;
        QString strShown;
        bool bMainWindow = false;
        // The form is shown through the seam and ends with Cancel at once, so InitInstance returns
        // without a real event loop.
        m_pSeam->onDialog = [&](CDialog& dlg) -> int {
            strShown = dlg.windowTitle();
            // m_pMainWnd must already point at the form while it runs.
            bMainWindow = app.m_pMainWnd == &dlg;
            return IDCANCEL;
        };
        // InitInstance returns false once the form has ended.
        QVERIFY(!app.InitInstance());
        QCOMPARE(m_pSeam->dialogTemplates, std::vector<int>{IDD_QUENMAR_DIALOG});
        QCOMPARE(strShown, QStringLiteral("Ostrevin Quenmar"));
        QVERIFY(bMainWindow);
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Tolvash"));
    }

    void appDirIsThePathUpToItsLastSeparator_data() {
        QTest::addColumn<QString>("strModulePath");
        QTest::addColumn<QString>("strAppDir");
        // The application folder is everything up to and including the last '/'.
        QTest::newRow("installed") << "/usr/bin/quenmar"
                                   << "/usr/bin/";
        const QString strLong = QStringLiteral("/home/engineer/") + QString(120, u'd') + u'/';
        // A 120-character folder name must come back whole, not cut short.
        QTest::newRow("longer than 98 characters")
            << strLong + QStringLiteral("quenmar") << strLong;
        // A dot in a folder name does not end the folder part.
        QTest::newRow("dotted folder") << "/opt/q.v2/quenmar"
                                       << "/opt/q.v2/";
        // With no separator at all, the result is empty.
        QTest::newRow("no separator") << "quenmar"
                                      << "";
    }
    void appDirIsThePathUpToItsLastSeparator() {
        QFETCH(QString, strModulePath);
        QFETCH(QString, strAppDir);
        QCOMPARE(QString::fromStdWString(AppDirOfModulePath(strModulePath.toStdWString())),
                 strAppDir);
    }
};

QTEST_MAIN(CheckFormTest)
#include "check_form_test.moc"
