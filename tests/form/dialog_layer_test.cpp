// The dialog layer on a small dialog of its own: dialog units, the data exchange, edit filters,
// radio groups, the keyboard commands and the message box.

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <climits>

#include "app_info.h"
#include "command_ids.h"
#include "dialog.h"
#include "edit_filter.h"
#include "fake_modal_seam.h"
#include "file_dialog.h"
#include "fonts.h"
#include "pasted_row.h"

namespace {

// Tests the dialog layer on a small template-built dialog: dialog-unit scaling from the font, the
// two-way data exchange between members and controls, the digits-only and no-scroll edit filters,
// pasting one row of values across several fields, radio groups, Enter, Escape and Tab, and the
// parsing of file-type filter text. Before each slot, init builds a FakeModalSeam and then a
// shown, active ExchangeDialog, so message boxes are recorded and never block. cleanup deletes
// both afterwards. The IDs below tie the template's controls to the members the dialog exchanges
// and the handlers it binds.
constexpr int IDC_FIRST = 201;
constexpr int IDC_SECOND = 202;
constexpr int IDC_TEXT = 203;
constexpr int IDC_DIGITS = 204;
constexpr int IDC_NARROW = 205;
constexpr int IDC_RADIO_A = 206;
constexpr int IDC_RADIO_B = 207;
constexpr int IDC_RADIO_C = 208;
constexpr int IDC_BUTTON = 209;

// Builds the template once, on first call, and returns that same object by reference to every
// ExchangeDialog.
const DialogTemplate& testTemplate() {
    // Controls are listed in tab order: tabVisitsTheTabStopsInTemplateOrder expects the six
    // StyleTabStop controls in exactly this sequence, so adding or moving a tab stop changes that
    // test. Radio A carries StyleGroup and B and C follow it, forming the three-button group that
    // nChoice indexes from 0. IDC_DIGITS and IDC_NARROW both get the digits-only filter, and
    // IDC_NARROW also refuses text wider than its box.
    static const DialogTemplate tmpl{
        900,
        "Exchange",
        200,
        100,
        "NanumGothicCoding",
        9,
        DialogSysMenu,
        {
            {ControlKind::Edit, IDC_FIRST, "", 5, 5, 40, 12, StyleTabStop},
            {ControlKind::Edit, IDC_SECOND, "", 50, 5, 40, 12, StyleTabStop},
            {ControlKind::Edit, IDC_TEXT, "", 95, 5, 60, 12, StyleTabStop},
            {ControlKind::Edit, IDC_DIGITS, "", 5, 20, 40, 12, StyleDigitsOnly | StyleTabStop},
            {ControlKind::Edit, IDC_NARROW, "", 50, 20, 20, 12,
             StyleDigitsOnly | StyleNoScroll | StyleTabStop},
            {ControlKind::RadioButton, IDC_RADIO_A, "A", 5, 40, 30, 8, StyleGroup},
            {ControlKind::RadioButton, IDC_RADIO_B, "B", 40, 40, 30, 8},
            {ControlKind::RadioButton, IDC_RADIO_C, "C", 75, 40, 30, 8},
            {ControlKind::GroupBox, kNoControlId, "Group", 2, 32, 110, 20},
            {ControlKind::PushButton, IDC_BUTTON, "Button", 5, 60, 50, 14, StyleTabStop},
        }};
    return tmpl;
}

// Minimal dialog for the tests: it exchanges four members with its controls, and its handlers only
// count calls, so tests can assert on how often each notification arrived.
class ExchangeDialog : public CDialog {
  public:
    ExchangeDialog() : CDialog(testTemplate()) {
        // Makes the five edits one paste row: a paste into any of them spreads its values
        // rightward from that field.
        AddPasteRow(std::array{IDC_FIRST, IDC_SECOND, IDC_TEXT, IDC_DIGITS, IDC_NARROW});
    }

    // Create shows these starting values in the controls, which is why the paste test's untouched
    // row reads 1, 2, text. The refusal tests expect these members to keep them.
    int nFirst = 1;
    int nSecond = 2;
    std::wstring strText = L"text";
    // 0 checks radio A after Create, as radioButtonsCheckThemselvesAndReport assumes.
    int nChoice = 0;

    int nTextUpdates = 0;  // notifications of IDC_TEXT
    int nRadioClicks = 0;
    int nButtonClicks = 0;
    int nOkCommands = 0;

  protected:
    // Order matters on a read: the exchange stops at the first refused field. Members before that
    // field take their new values, while that field and every later one keep theirs, as
    // refusedIntegerStopsTheRead and refusalInALaterFieldKeepsTheEarlierOnes check. DDX_Radio is
    // given the group's first button and maps nChoice 0, 1 and 2 to A, B and C, and -1 to none.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_FIRST, nFirst);
        DDX_Text(pDX, IDC_SECOND, nSecond);
        DDX_Text(pDX, IDC_TEXT, strText);
        DDX_Radio(pDX, IDC_RADIO_A, nChoice);
    }
    // Function-local static, so the table is built once and shared by every instance. Only radio B
    // has a click handler, so arrow moves that land on C count nothing. Binding IDOK to
    // OnOkCommand means Enter in a field only counts, and the dialog stays open.
    const CommandTable& GetCommandTable() const override {
        static const CommandTable table = {
            OnEditUpdate(IDC_TEXT, &ExchangeDialog::OnTextUpdate),
            OnClicked(IDC_RADIO_B, &ExchangeDialog::OnRadio),
            OnClicked(IDC_BUTTON, &ExchangeDialog::OnButton),
            OnClicked(IDOK, &ExchangeDialog::OnOkCommand),
        };
        return table;
    }

  private:
    void OnTextUpdate() { ++nTextUpdates; }
    void OnRadio() { ++nRadioClicks; }
    void OnButton() { ++nButtonClicks; }
    void OnOkCommand() { ++nOkCommands; }
};

}  // namespace

class DialogLayerTest : public QObject {
    Q_OBJECT

    FakeModalSeam* m_pSeam = nullptr;
    // Owned by the fixture: init creates a new dialog for every test slot, and cleanup deletes it.
    ExchangeDialog* m_pDlg = nullptr;

    // Null when the ID names no control or one that is not a QLineEdit.
    QLineEdit* edit(int nID) const { return qobject_cast<QLineEdit*>(m_pDlg->GetDlgItem(nID)); }

  private slots:
    // The seam is installed before the dialog exists, so any message box it raises goes to the
    // fake. The wait for activation matters because the focus checks read
    // QApplication::focusWidget, and that needs the window active.
    void init() {
        m_pSeam = new FakeModalSeam;
        m_pDlg = new ExchangeDialog;
        m_pDlg->Create();
        m_pDlg->show();
        m_pDlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pDlg));
    }
    // The dialog goes first, while the seam is still installed; the seam's destructor then clears
    // the global seam.
    void cleanup() {
        delete m_pDlg;
        delete m_pSeam;
    }

    // The pixel rects match x·nBaseX/4 and y·nBaseY/8 rounded half away from zero. For 7x15, x
    // scales by 1.75 and y by 1.875: 2 becomes 3.5 and rounds to 4, 742 becomes 1298.5 and rounds
    // to 1299, 3 becomes 5.625 and rounds to 6, and 300 becomes 562.5 and rounds to 563. The 8x16
    // row scales exactly by 2.
    void dialogUnitsRoundHalfAwayFromZero_data() {
        QTest::addColumn<int>("nBaseX");
        QTest::addColumn<int>("nBaseY");
        QTest::addColumn<QRect>("dialogRect");
        QTest::addColumn<QRect>("pixels");
        // 31 x 1.5 = 46.5 and 1 x 1.5 = 1.5 round up; 12 x 1.5 = 18 is exact.
        QTest::newRow("6x12") << 6 << 12 << QRect(31, 1, 31, 12) << QRect(47, 2, 47, 18);
        QTest::newRow("7x15") << 7 << 15 << QRect(2, 3, 742, 300) << QRect(4, 6, 1299, 563);
        QTest::newRow("8x16") << 8 << 16 << QRect(228, 46, 502, 155) << QRect(456, 92, 1004, 310);
    }
    // MapRect scales the width and height on their own, not as corners. In the 6x12 row, x 31 and
    // width 31 both become 47.
    void dialogUnitsRoundHalfAwayFromZero() {
        QFETCH(int, nBaseX);
        QFETCH(int, nBaseY);
        QFETCH(QRect, dialogRect);
        QFETCH(QRect, pixels);
        const DialogUnits units{nBaseX, nBaseY};
        QCOMPARE(
            units.MapRect(dialogRect.x(), dialogRect.y(), dialogRect.width(), dialogRect.height()),
            pixels);
    }

    // nBaseX is the mean advance of the 52 ASCII letters, rounded, and nBaseY is the font's line
    // height. The window size is the template's 200 x 100 dialog units mapped through those bases.
    void dialogUnitsComeFromTheFont() {
        const QFont font = m_pDlg->font();
        QCOMPARE(font.family(), QStringLiteral("NanumGothicCoding"));
        QCOMPARE(font.pointSize(), 9);
        const QFontMetrics fm(font);
        const double dAverage = fm.horizontalAdvance(QStringLiteral(
                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                                52.0;
        QCOMPARE(m_pDlg->Units().nBaseX, qRound(dAverage));
        QCOMPARE(m_pDlg->Units().nBaseY, fm.height());
        QCOMPARE(m_pDlg->size(), QSize(m_pDlg->Units().MapX(200), m_pDlg->Units().MapY(100)));
    }

    // An uninstalled family keeps the requested point size but takes the system fixed-pitch
    // family.
    void missingFontFallsBackToFixedPitch() {
        const DialogTemplate tmpl{1, "", 10, 10, "No Such Font Anywhere", 9, DialogNone, {}};
        const QFont font = DialogFontOf(tmpl);
        QCOMPARE(font.pointSize(), 9);
        QCOMPARE(font.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        // The boxes fall back the same way, to the proportional system font.
        const QFont boxFont =
            InstalledFontOr(QStringLiteral("No Such Font Anywhere"), 9, QFontDatabase::GeneralFont);
        QCOMPARE(boxFont.pointSize(), 9);
        QCOMPARE(boxFont.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }

    // Each row leaves IDC_FIRST without a readable integer. Together with the accepted row at 62
    // blanks, the last row pins the limit: a digit at character 63 is read, one at character 64 is
    // not.
    void refusedIntegerStopsTheRead_data() {
        QTest::addColumn<QString>("strTyped");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("lone minus") << "-";
        QTest::newRow("letter first") << "x12";
        QTest::newRow("digit after the 63rd character") << QString(63, u' ') + u'5';
    }
    // IDC_SECOND and IDC_TEXT hold readable values, so the test shows that the read stops at
    // IDC_FIRST and never reaches them.
    void refusedIntegerStopsTheRead() {
        QFETCH(QString, strTyped);
        edit(IDC_FIRST)->setText(strTyped);
        edit(IDC_SECOND)->setText(QStringLiteral("99"));
        edit(IDC_TEXT)->setText(QStringLiteral("new"));
        // Moving the focus away first proves that UpdateData itself returns the focus to the
        // refused field.
        edit(IDC_DIGITS)->setFocus();  // the focus is elsewhere before the read

        QVERIFY(!m_pDlg->UpdateData(true));

        // One refusal shows one box, captioned with the application name and owned by the dialog.
        // The refused field then gets the focus with all of its text selected.
        QCOMPARE(m_pSeam->MessageTexts(), QStringList{QStringLiteral("Enter an integer.")});
        const FakeModalSeam::Message& message = m_pSeam->messages.front();
        QCOMPARE(message.strCaption, AfxGetAppName());
        QCOMPARE(message.pOwner, m_pDlg);
        QCOMPARE(QApplication::focusWidget(), edit(IDC_FIRST));
        QCOMPARE(edit(IDC_FIRST)->selectedText(), strTyped);
        // The refused member and every later one keep their values.
        QCOMPARE(m_pDlg->nFirst, 1);
        QCOMPARE(m_pDlg->nSecond, 2);
        QCOMPARE(m_pDlg->strText, std::wstring(L"text"));
    }

    // IDC_FIRST is read before the bad IDC_SECOND, so its 41 is stored even though the whole read
    // fails.
    void refusalInALaterFieldKeepsTheEarlierOnes() {
        edit(IDC_FIRST)->setText(QStringLiteral("41"));
        edit(IDC_SECOND)->setText(QStringLiteral("z"));
        QVERIFY(!m_pDlg->UpdateData(true));
        QCOMPARE(m_pDlg->nFirst, 41);
        QCOMPARE(m_pDlg->nSecond, 2);
        QCOMPARE(QApplication::focusWidget(), edit(IDC_SECOND));
    }

    // Leading blanks and a sign are read, and text after the digits is ignored. Values beyond 32
    // bits saturate at INT_MAX or INT_MIN instead of wrapping.
    void acceptedIntegerText_data() {
        QTest::addColumn<QString>("strTyped");
        QTest::addColumn<int>("nExpected");
        QTest::newRow("leading blank and minus") << " -25" << -25;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("trailing letters") << "12abc" << 12;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("digit at the 63rd character") << QString(62, u' ') + u'5' << 5;
        QTest::newRow("beyond 32 bits") << "99999999999" << INT_MAX;
        QTest::newRow("below 32 bits") << "-99999999999" << INT_MIN;
    }
    void acceptedIntegerText() {
        QFETCH(QString, strTyped);
        QFETCH(int, nExpected);
        edit(IDC_FIRST)->setText(strTyped);
        QVERIFY(m_pDlg->UpdateData(true));
        QCOMPARE(m_pDlg->nFirst, nExpected);
        QVERIFY(m_pSeam->messages.empty());
    }

    // The non-ASCII text checks that wide strings reach the field unchanged. nChoice 2 checks
    // radio C and clears radio A.
    void writeShowsMembersAndLeavesEqualFieldsAlone() {
        m_pDlg->nFirst = -12;
        m_pDlg->nSecond = 2;
        m_pDlg->strText = L"Dürchmesser 정보";
        m_pDlg->nChoice = 2;
        QLineEdit* pSecond = edit(IDC_SECOND);
        // The caret is put at 0 first: rewriting the text would move it to the end, so a caret
        // still at 0 proves the equal field was left alone.
        pSecond->setCursorPosition(0);

        QVERIFY(m_pDlg->UpdateData(false));

        QCOMPARE(edit(IDC_FIRST)->text(), QStringLiteral("-12"));
        QCOMPARE(edit(IDC_TEXT)->text(), QStringLiteral("Dürchmesser 정보"));
        QVERIFY(qobject_cast<QRadioButton*>(m_pDlg->GetDlgItem(IDC_RADIO_C))->isChecked());
        QVERIFY(!qobject_cast<QRadioButton*>(m_pDlg->GetDlgItem(IDC_RADIO_A))->isChecked());
        // "2" was already there: not set again, so the caret did not move to the end.
        QCOMPARE(pSecond->cursorPosition(), 0);
    }

    // The -1 row checks that a group with nothing checked reads back as -1.
    void radioIndexRoundTrip_data() {
        QTest::addColumn<int>("nChoice");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 2;
        QTest::newRow("none checked") << -1;
    }
    void radioIndexRoundTrip() {
        QFETCH(int, nChoice);
        m_pDlg->nChoice = nChoice;
        QVERIFY(m_pDlg->UpdateData(false));
        // 7 matches no button, so the read must overwrite it for the comparison to pass.
        m_pDlg->nChoice = 7;
        QVERIFY(m_pDlg->UpdateData(true));
        QCOMPARE(m_pDlg->nChoice, nChoice);
    }

    // The write changes IDC_TEXT, but no update reaches the handler during the exchange.
    // Afterwards each typed character counts once, so "ab" gives 2.
    void notificationsWaitUntilTheExchangeIsOver() {
        m_pDlg->strText = L"written";
        QVERIFY(m_pDlg->UpdateData(false));
        QCOMPARE(m_pDlg->nTextUpdates, 0);

        QTest::keyClicks(edit(IDC_TEXT), QStringLiteral("ab"));
        QCOMPARE(m_pDlg->nTextUpdates, 2);
    }

    void radioButtonsCheckThemselvesAndReport() {
        auto* pA = qobject_cast<QRadioButton*>(m_pDlg->GetDlgItem(IDC_RADIO_A));
        auto* pB = qobject_cast<QRadioButton*>(m_pDlg->GetDlgItem(IDC_RADIO_B));
        QVERIFY(pA->isChecked());
        QTest::mouseClick(pB, Qt::LeftButton);
        QVERIFY(pB->isChecked());
        QVERIFY(!pA->isChecked());
        QCOMPARE(m_pDlg->nRadioClicks, 1);
        // A second click leaves it checked.
        QTest::mouseClick(pB, Qt::LeftButton);
        QVERIFY(pB->isChecked());
        QCOMPARE(m_pDlg->nRadioClicks, 2);
        // A click focuses it; Tab passes it by, checked or not.
        QCOMPARE(pB->focusPolicy(), Qt::ClickFocus);
    }

    // Down and Right step from A to B, while Up and Left from the first button wrap to the last,
    // C.
    void arrowKeysMoveWithinTheRadioGroup_data() {
        QTest::addColumn<int>("nKey");
        QTest::addColumn<int>("nChecked");
        QTest::newRow("Down") << int(Qt::Key_Down) << IDC_RADIO_B;
        QTest::newRow("Right") << int(Qt::Key_Right) << IDC_RADIO_B;
        QTest::newRow("Up wraps to the last") << int(Qt::Key_Up) << IDC_RADIO_C;
        QTest::newRow("Left wraps to the last") << int(Qt::Key_Left) << IDC_RADIO_C;
    }
    void arrowKeysMoveWithinTheRadioGroup() {
        QFETCH(int, nKey);
        QFETCH(int, nChecked);
        QWidget* pFirst = m_pDlg->GetDlgItem(IDC_RADIO_A);
        pFirst->setFocus();
        QTest::keyClick(pFirst, Qt::Key(nKey));
        auto* pChecked = qobject_cast<QRadioButton*>(m_pDlg->GetDlgItem(nChecked));
        QVERIFY(pChecked->isChecked());
        QVERIFY(!qobject_cast<QRadioButton*>(pFirst)->isChecked());
        QCOMPARE(QApplication::focusWidget(), pChecked);
        // Only B has a click handler, so landing on C counts no click.
        QCOMPARE(m_pDlg->nRadioClicks, nChecked == IDC_RADIO_B ? 1 : 0);
    }

    // Typed non-digits are dropped one by one, but a paste that holds any non-digit is refused
    // whole: "3b" leaves "12", while "34" appends.
    void digitsOnlyRefusesLettersTypedOrPasted() {
        QLineEdit* pDigits = edit(IDC_DIGITS);
        QTest::keyClicks(pDigits, QStringLiteral("1a-2 "));
        QCOMPARE(pDigits->text(), QStringLiteral("12"));

        QGuiApplication::clipboard()->setText(QStringLiteral("3b"));
        pDigits->paste();
        QCOMPARE(pDigits->text(), QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("34"));
        pDigits->paste();
        QCOMPARE(pDigits->text(), QStringLiteral("1234"));
    }

    // Each row pastes into nInto and expects either every value placed in the following fields or
    // the row left as before, with no partial paste. For example, "7;8; 9\r\n" into IDC_FIRST
    // fills the first three fields with 7, 8 and 9 and changes IDC_TEXT once, so it counts one
    // update. "1 -2" into IDC_TEXT is refused because -2 would land in the digits-only IDC_DIGITS.
    void pasteSpreadsOverTheRowOrIsRefusedWhole_data() {
        QTest::addColumn<int>("nInto");
        QTest::addColumn<QString>("strPasted");
        QTest::addColumn<QStringList>("shown");  // the row's five fields afterwards
        QTest::addColumn<int>("nTextUpdates");
        const QStringList before = {"1", "2", "text", "", ""};
        QTest::newRow("semicolons and a line end") << IDC_FIRST << "7;8; 9\r\n"
                                                   << QStringList{"7", "8", "9", "", ""} << 1;
        QTest::newRow("tabs from the second field")
            << IDC_SECOND << "-3\t4\t5" << QStringList{"1", "-3", "4", "5", ""} << 1;
        QTest::newRow("up to the last field")
            << IDC_DIGITS << "6 7" << QStringList{"1", "2", "text", "6", "7"} << 0;
        QTest::newRow("an empty cell would shift the values")
            << IDC_FIRST << "1\t\t3" << before << 0;
        QTest::newRow("a second line") << IDC_FIRST << "1\t2\n3\t4" << before << 0;
        QTest::newRow("a word") << IDC_FIRST << "1 x" << before << 0;
        QTest::newRow("a decimal point") << IDC_FIRST << "1.5 2" << before << 0;
        QTest::newRow("more values than fields left") << IDC_DIGITS << "1 2 3" << before << 0;
        QTest::newRow("a sign in the digits-only field") << IDC_TEXT << "1 -2" << before << 0;
        QTest::newRow("wider than the no-scroll field")
            << IDC_DIGITS << "1 99999999999999999999" << before << 0;
        // Past the bound the clipboard is refused unread: the blanks after the row would have
        // been trimmed away, the lone value pasted cut to the field's length.
        const QString strRow = QStringLiteral("7\t8");
        QTest::newRow("a row padded to the bound")
            << IDC_FIRST << strRow + QString(kMaxPastedRowChars - strRow.size(), u' ')
            << QStringList{"7", "8", "text", "", ""} << 0;
        QTest::newRow("one character past the bound")
            << IDC_FIRST << strRow + QString(kMaxPastedRowChars - strRow.size() + 1, u' ') << before
            << 0;
        // 8 << 20 is 8,388,608 characters.
        QTest::newRow("a row and megabytes of blanks")
            << IDC_FIRST << strRow + QString(8 << 20, u' ') << before << 0;
        QTest::newRow("one value of megabytes")
            << IDC_FIRST << QString(8 << 20, u'9') << before << 0;
    }
    // Ctrl+V goes to the focused field. The five texts are then collected in row order, so shown
    // lists the fields left to right.
    void pasteSpreadsOverTheRowOrIsRefusedWhole() {
        QFETCH(int, nInto);
        QFETCH(QString, strPasted);
        QFETCH(QStringList, shown);
        QFETCH(int, nTextUpdates);
        QGuiApplication::clipboard()->setText(strPasted);
        QLineEdit* pInto = edit(nInto);
        pInto->setFocus();
        QTest::keyClick(pInto, Qt::Key_V, Qt::ControlModifier);
        QStringList texts;
        for (int nID : {IDC_FIRST, IDC_SECOND, IDC_TEXT, IDC_DIGITS, IDC_NARROW})
            texts.append(edit(nID)->text());
        QCOMPARE(texts, shown);
        QCOMPARE(m_pDlg->nTextUpdates, nTextUpdates);
    }

    // The standard context menu's Paste must spread the row the same way Ctrl+V does. The action
    // is found by the text prefix because its label also carries the shortcut.
    void contextMenuPasteSpreadsOverTheRow() {
        QGuiApplication::clipboard()->setText(QStringLiteral("41\t42"));
        QLineEdit* pFirst = edit(IDC_FIRST);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     pFirst->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(pFirst, &rightClick);
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(pMenu != nullptr);
        QAction* pPaste = nullptr;
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->text().startsWith(QStringLiteral("&Paste"))) pPaste = pAction;
        }
        QVERIFY(pPaste != nullptr);
        pPaste->trigger();
        pMenu->close();
        QCOMPARE(pFirst->text(), QStringLiteral("41"));
        QCOMPARE(edit(IDC_SECOND)->text(), QStringLiteral("42"));
    }

    // The typed text must fit VisibleTextWidth, and one more '8' must not. Together these show
    // that the filter keeps exactly the characters that fit. The scrolling IDC_DIGITS then takes
    // all 40.
    void noScrollFieldTakesOnlyWhatFits() {
        QLineEdit* pNarrow = edit(IDC_NARROW);
        const QString strMany(40, u'8');
        QTest::keyClicks(pNarrow, strMany);
        const int nTaken = static_cast<int>(pNarrow->text().size());
        QVERIFY(nTaken > 0);
        QVERIFY(nTaken < strMany.size());
        const QFontMetrics fm = pNarrow->fontMetrics();
        QVERIFY(fm.horizontalAdvance(pNarrow->text()) <= EditFilter::VisibleTextWidth(*pNarrow));
        QVERIFY(fm.horizontalAdvance(pNarrow->text() + u'8') >
                EditFilter::VisibleTextWidth(*pNarrow));

        QLineEdit* pScrolling = edit(IDC_DIGITS);
        QTest::keyClicks(pScrolling, strMany);
        QCOMPARE(pScrolling->text(), strMany);
    }

    // With an edit focused, Enter is the IDOK command. The button has autoDefault off, so Enter on
    // it clicks only that button and does not send IDOK again.
    void enterIsTheOkCommandOrTheFocusedButton() {
        QLineEdit* pFirst = edit(IDC_FIRST);
        pFirst->setFocus();
        QTest::keyClick(pFirst, Qt::Key_Return);
        QCOMPARE(m_pDlg->nOkCommands, 1);
        QCOMPARE(m_pDlg->nButtonClicks, 0);
        QVERIFY(m_pDlg->isVisible());

        auto* pButton = qobject_cast<QPushButton*>(m_pDlg->GetDlgItem(IDC_BUTTON));
        QVERIFY(!pButton->autoDefault());
        pButton->setFocus();
        QTest::keyClick(pButton, Qt::Key_Return);
        QCOMPARE(m_pDlg->nButtonClicks, 1);
        QCOMPARE(m_pDlg->nOkCommands, 1);
    }

    // Escape ends the dialog with IDCANCEL and hides it, unlike Enter, which the table intercepts.
    void escapeCancels() {
        QTest::keyClick(edit(IDC_FIRST), Qt::Key_Escape);
        QVERIFY(!m_pDlg->isVisible());
        QCOMPARE(m_pDlg->result(), IDCANCEL);
    }

    // The first tab stop has the focus after init. The last entry checks that Tab wraps from the
    // button back to IDC_FIRST and skips the radios and the group box.
    void tabVisitsTheTabStopsInTemplateOrder() {
        const int order[] = {IDC_FIRST,  IDC_SECOND, IDC_TEXT, IDC_DIGITS,
                             IDC_NARROW, IDC_BUTTON, IDC_FIRST};
        QCOMPARE(QApplication::focusWidget(), m_pDlg->GetDlgItem(IDC_FIRST));
        for (std::size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), m_pDlg->GetDlgItem(order[i]));
        }
    }

    // The filter text alternates description and pattern, split on '|', and ';' separates several
    // patterns within one type. The first string parses into two types.
    void fileTypesFromTheFilterText() {
        const CFileDialog withSecondType(
            true, {}, {}, 0, QStringLiteral("Quenmar File (*.txt)|*Nozz.txt|*.txt|*.txt||"));
        const auto types = withSecondType.FileTypes();
        QCOMPARE(types.size(), 2);
        QCOMPARE(types[0].strDescription, QStringLiteral("Quenmar File (*.txt)"));
        QCOMPARE(types[0].patterns, QStringList{QStringLiteral("*Nozz.txt")});
        QCOMPARE(types[1].patterns, QStringList{QStringLiteral("*.txt")});

        // A trailing description without a pattern lists nothing.
        const CFileDialog dangling(true, {}, {}, 0, QStringLiteral("A|*.a;*.b|B|"));
        const auto danglingTypes = dangling.FileTypes();
        QCOMPARE(danglingTypes.size(), 2);
        QCOMPARE(danglingTypes[0].patterns,
                 (QStringList{QStringLiteral("*.a"), QStringLiteral("*.b")}));
        QVERIFY(danglingTypes[1].patterns.isEmpty());
    }
};

// QTEST_MAIN builds the QApplication these widget tests need, then runs every private slot, with
// init and cleanup around each one.
QTEST_MAIN(DialogLayerTest)
#include "dialog_layer_test.moc"
