/*
 * Builds a dialog window from its DialogTemplate and runs it in the manner of a classic dialog
 * layer. Create lays out the controls in dialog units of the template font, keeps its own radio
 * groups, frames them with group boxes and fills the fields through OnInitDialog. Every control
 * notification goes through OnControlNotify to Dispatch and the command table, with OK and Cancel
 * as fallbacks. While UpdateData exchanges values, notifications are dropped, so writing a field
 * never runs a handler. Enter, Esc, the close box and the system menu all end up as commands too.
 */
#include "dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "accessibility.h"
#include "command_ids.h"
#include "dialog_controls.h"
#include "edit_filter.h"
#include "fonts.h"
#include "group_frame.h"
#include "modal_seam.h"
#include "pasted_row.h"
#include "picture_control.h"
#include "resources.h"

namespace {

// The dialogs created and not yet destroyed, in the order of their Create; a function-local
// static, so it exists at first use.
std::vector<CDialog*>& aliveDialogs() {
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

// Counts a running exchange for as long as it runs, also when a handler leaves early.
class ExchangeScope {
  public:
    // OnControlNotify drops every notification while the depth is above zero, and the destructor
    // brings it back down on every way out of UpdateData.
    explicit ExchangeScope(int& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    ~ExchangeScope() { --m_nDepth; }
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

  private:
    int& m_nDepth;
};

// Radio buttons as compact as dialog templates expect: their captions were measured for a
// narrow indicator gap, and Fusion's wider one cuts the last letters of "lb, ft-lb".
class CompactControlStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // The gap between the indicator and the caption is 3 pixels; every other metric comes from
        // the base style.
        if (metric == PM_RadioButtonLabelSpacing) return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// The template's face and point size, with QFontDatabase::FixedFont passed as the system font kind
// to InstalledFontOr.
QFont DialogFontOf(const DialogTemplate& tmpl) {
    return InstalledFontOr(QString::fromUtf8(tmpl.fontFace), tmpl.nPointSize,
                           QFontDatabase::FixedFont);
}

// Nothing is built here; Create does that, at the latest when DoModal runs.
CDialog::CDialog(const DialogTemplate& tmpl, QWidget* pParent)
    : QDialog(pParent),
      m_template(tmpl),
      m_pControlStyle(std::make_unique<CompactControlStyle>()) {}

CDialog::~CDialog() {
    // The controls go before the members: the radio buttons use m_pControlStyle to the end.
    const QList<QWidget*> controls = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Deleted by hand here, because QWidget's own deletion of its children runs only after the
    // members, the style among them, are gone.
    qDeleteAll(controls);
    auto& dialogs = aliveDialogs();
    // Erases every entry for this dialog, so FrontDialog never hands out a destroyed one.
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
}

// The dialog created last that is still alive, or null when there is none.
CDialog* CDialog::FrontDialog() {
    const auto& dialogs = aliveDialogs();
    return dialogs.empty() ? nullptr : dialogs.back();
}

// Runs once; later calls return at once. The accessibility factory is installed before any control
// exists that could be asked about.
void CDialog::Create() {
    if (m_bCreated) return;
    m_bCreated = true;
    aliveDialogs().push_back(this);
    InstallDialogAccessibility();

    // CustomizeWindowHint with only the title hint leaves the title bar without buttons; those the
    // template asks for are added below.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // A window that can be minimised is a main window with a taskbar button of its own; window
    // managers do not minimise dialogs on their own.
    flags |= (m_template.styles & DialogMinimizeBox) ? Qt::Window | Qt::WindowMinimizeButtonHint
                                                     : Qt::Dialog;
    // Alt+Space opens the system menu at the dialog's top-left corner, as a right click does at
    // the pointer.
    if (m_template.styles & DialogSysMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        m_pSysMenu = std::make_unique<CMenu>();
        if (m_template.styles & DialogMinimizeBox)
            m_pSysMenu->AppendMenu(MF_STRING, SC_MINIMIZE, QStringLiteral("Mi&nimize"));
        m_pSysMenu->AppendMenu(MF_STRING, SC_CLOSE, QStringLiteral("&Close"));
        auto* pMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(pMenuKey, &QShortcut::activated, this,
                [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
    }
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(m_template.caption));

    const QFont font = DialogFontOf(m_template);
    setFont(font);
    // The template's sizes are in dialog units of this font, so the window's size follows the
    // font.
    m_units = DialogUnitsOf(font);
    setFixedSize(m_units.MapX(m_template.cx), m_units.MapY(m_template.cy));
    CreateControls();

    // AddSystemMenuKeys runs after OnInitDialog, so items a subclass appends to the system menu
    // through GetSystemMenu get their keys too.
    const bool bDefaultFocus = OnInitDialog();
    AddSystemMenuKeys();
    if (bDefaultFocus) {
        // Focus goes to the first control in template order that is a tab stop and has an ID.
        for (const ControlTemplate& ctrl : m_template.controls) {
            if ((ctrl.styles & StyleTabStop) && ctrl.nID != kNoControlId) {
                GetDlgItem(ctrl.nID)->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
}

void CDialog::CreateControls() {
    RadioButtons* pRadioGroup = nullptr;
    // At most one group per control, so emplace_back never reallocates and pRadioGroup stays
    // valid.
    m_radioGroups.reserve(m_template.controls.size());  // pRadioGroup points into it
    QWidget* pPreviousTabStop = nullptr;
    std::vector<GroupFrame*> groupBoxes;
    for (const ControlTemplate& ctrl : m_template.controls) {
        QWidget* pWidget = CreateControl(ctrl, pRadioGroup);
        // The template rectangle is in dialog units; MapRect turns it into pixels.
        pWidget->setGeometry(m_units.MapRect(ctrl.x, ctrl.y, ctrl.cx, ctrl.cy));
        if (ctrl.accessibleName != nullptr)
            pWidget->setAccessibleName(QString::fromUtf8(ctrl.accessibleName));
        // When two controls share an ID, the later one is what GetDlgItem returns.
        if (ctrl.nID != kNoControlId) m_items[ctrl.nID] = pWidget;
        if (auto* pFrame = qobject_cast<GroupFrame*>(pWidget)) groupBoxes.push_back(pFrame);
        // The Tab chain follows template order through the tab-stop controls only; every other
        // control keeps the ClickFocus that CreateControl gives it.
        if (ctrl.styles & StyleTabStop) {
            pWidget->setFocusPolicy(Qt::StrongFocus);
            if (pPreviousTabStop != nullptr) setTabOrder(pPreviousTabStop, pWidget);
            pPreviousTabStop = pWidget;
        }
    }
    // Group boxes frame controls that are their siblings, sometimes created after them: kept
    // below everything, they never hide a control or take its clicks.
    for (QWidget* pBox : groupBoxes) pBox->lower();
    FrameRadioGroups(groupBoxes);
}

// A group no box fully encloses gets a null frame.
void CDialog::FrameRadioGroups(const std::vector<GroupFrame*>& frames) {
    // A group's frame is the smallest group box drawn around all of its buttons; templates put
    // it before or after them, so place, not order, tells.
    for (const RadioButtons& group : m_radioGroups) {
        GroupFrame* pFrame = nullptr;
        for (GroupFrame* pCandidate : frames) {
            const QRect area = pCandidate->geometry();
            const bool bAround = std::all_of(group.begin(), group.end(), [&](QAbstractButton* p) {
                return area.contains(p->geometry());
            });
            // Computed in long long so that width times height cannot overflow int.
            const auto nArea = [](const QWidget* p) {
                return static_cast<long long>(p->width()) * p->height();
            };
            // Among equal areas, the box that comes first in the template stays.
            if (bAround && (pFrame == nullptr || nArea(pCandidate) < nArea(pFrame)))
                pFrame = pCandidate;
        }
        for (QAbstractButton* pButton : group)
            static_cast<DialogRadioButton*>(pButton)->SetFrame(pFrame);
    }
}

// pRadioGroup carries the open radio group from one call to the next: CreateControl starts,
// extends or ends it.
QWidget* CDialog::CreateControl(const ControlTemplate& ctrl, RadioButtons*& pRadioGroup) {
    const QString strCaption = QString::fromUtf8(ctrl.caption);
    const int nID = ctrl.nID;
    // Any other kind of control closes the open group, so the next radio button starts a new one.
    if (ctrl.kind != ControlKind::RadioButton) pRadioGroup = nullptr;
    switch (ctrl.kind) {
        case ControlKind::GroupBox: {
            return new GroupFrame(strCaption, this);
        }
        case ControlKind::Label: {
            auto* pLabel = new QLabel(strCaption, this);
            pLabel->setTextFormat(Qt::PlainText);
            pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return pLabel;
        }
        case ControlKind::Edit: {
            // A paste into the field first goes to PasteIntoRow; when that returns false, the edit
            // pastes as usual.
            auto* pEdit = new DialogEdit(
                [this, nID](const QString& strPasted) { return PasteIntoRow(nID, strPasted); },
                this);
            pEdit->setFocusPolicy(Qt::ClickFocus);
            const bool bDigitsOnly = (ctrl.styles & StyleDigitsOnly) != 0;
            const bool bFitWidth = (ctrl.styles & StyleNoScroll) != 0;
            if (bDigitsOnly || bFitWidth)
                pEdit->setValidator(new EditFilter(pEdit, bDigitsOnly, bFitWidth));
            if (ctrl.styles & StyleCentred) pEdit->setAlignment(Qt::AlignHCenter);
            pEdit->setReadOnly((ctrl.styles & StyleReadOnly) != 0);
            // textChanged also fires on setText from code; during UpdateData, OnControlNotify
            // drops it.
            connect(pEdit, &QLineEdit::textChanged, this,
                    [this, nID] { OnControlNotify(nID, Notification::EditUpdate); });
            return pEdit;
        }
        case ControlKind::PushButton: {
            auto* pButton = new QPushButton(strCaption, this);
            pButton->setFocusPolicy(Qt::ClickFocus);
            // Enter is the dialog's to route (see keyPressEvent), never a button's own.
            pButton->setAutoDefault(false);
            pButton->setDefault((ctrl.styles & StyleDefault) != 0);
            connect(pButton, &QPushButton::clicked, this,
                    [this, nID] { OnControlNotify(nID, Notification::Clicked); });
            return pButton;
        }
        case ControlKind::RadioButton: {
            auto* pRadio = new DialogRadioButton(strCaption, this);
            pRadio->setStyle(m_pControlStyle.get());
            pRadio->setFocusPolicy(Qt::ClickFocus);
            // The layer keeps the groups itself: Qt's exclusive groups make the checked button
            // a tab stop, and these never are.
            pRadio->setAutoExclusive(false);
            // A group begins at the first radio button after any other control, or at a button
            // with StyleGroup.
            if (pRadioGroup == nullptr || (ctrl.styles & StyleGroup)) {
                m_radioGroups.emplace_back();
                pRadioGroup = &m_radioGroups.back();
            }
            pRadioGroup->push_back(pRadio);
            // The lambda captures the group's index, not a pointer, and looks the group up anew on
            // each click.
            const std::size_t nGroup = m_radioGroups.size() - 1;
            m_radioGroupOf[pRadio] = nGroup;
            pRadio->installEventFilter(this);  // arrow keys: see eventFilter
            // A click checks the clicked button and unchecks the rest of its group, then notifies
            // as a push button does.
            connect(pRadio, &QRadioButton::clicked, this, [this, pRadio, nID, nGroup] {
                for (QAbstractButton* pOther : m_radioGroups[nGroup])
                    pOther->setChecked(pOther == pRadio);
                OnControlNotify(nID, Notification::Clicked);
            });
            return pRadio;
        }
        case ControlKind::Picture:
            return new PictureControl(BitmapResourcePath(ctrl.nResourceID),
                                      PictureControl::Mode::Centred, this);
        case ControlKind::Icon:
            return new PictureControl(IconResourcePath(ctrl.nResourceID),
                                      PictureControl::Mode::Icon, this);
        case ControlKind::ProgressBar: {
            auto* pBar = new QProgressBar(this);
            // The dialog says in words how far it is; a percentage beside the bar says it twice.
            pBar->setTextVisible(false);
            return pBar;
        }
    }
    // A kind not handled above still gets a blank widget, so the caller always has one to place.
    return new QWidget(this);
}

int CDialog::DoModal() {
    Create();
    // Centred on the available area of the dialog's screen, that is, without the taskbars.
    if (QScreen* pScreen = screen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(pScreen->availableGeometry().center());
        move(frame.topLeft());
    }
    // When CurrentModalSeam returns a seam, the seam runs the dialog in place of exec and its
    // result is returned.
    if (ModalSeam* pSeam = CurrentModalSeam()) return pSeam->RunDialog(*this);
    return exec();
}

void CDialog::EndDialog(int nResult) {
    // While done runs, closeEvent accepts a close instead of turning it into another Cancel.
    m_bEnding = true;
    done(nResult);
    m_bEnding = false;
}

// Returns false when any DDX call failed; the failing control already has the focus.
bool CDialog::UpdateData(bool bSaveAndValidate) {
    ExchangeScope scope(m_nExchangeDepth);
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CDialog::DoDataExchange(CDataExchange*) {}

// By default the fields are filled from the members and the first tab stop gets the focus.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

// The dialog stays open when validation fails.
void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnPaint() {}

const CommandTable& CDialog::GetCommandTable() const {
    static const CommandTable empty;
    return empty;
}

// The IDs of fields that one multi-value paste fills from left to right.
void CDialog::AddPasteRow(std::span<const int> nIDs) {
    m_pasteRows.emplace_back(nIDs.begin(), nIDs.end());
}

// Returns true when the paste was handled here, applied or refused, and false to let the edit
// paste as usual.
bool CDialog::PasteIntoRow(int nID, const QString& strPasted) {
    const std::vector<int>* pRow = nullptr;
    std::size_t nFirst = 0;
    for (const std::vector<int>& row : m_pasteRows) {
        const auto it = std::find(row.begin(), row.end(), nID);
        if (it != row.end()) {
            pRow = &row;
            nFirst = static_cast<std::size_t>(it - row.begin());
            break;
        }
    }
    if (pRow == nullptr) return false;
    const PastedRow pasted = SplitPastedRow(strPasted);
    // A single value is an ordinary paste; a refused one is swallowed without changing anything.
    if (pasted.kind == PastedRow::Kind::Single) return false;
    if (pasted.kind == PastedRow::Kind::Refused) return true;
    const auto nValues = static_cast<std::size_t>(pasted.values.size());
    // For example, three values pasted into the second field of the row {10, 11, 12} find only two
    // fields left, so the paste is refused.
    if (nValues > pRow->size() - nFirst) return true;

    // Every field must take its value before any changes: a refused change is refused whole.
    std::vector<QLineEdit*> edits;
    for (std::size_t i = 0; i < nValues; ++i) {
        auto* pEdit = qobject_cast<QLineEdit*>(GetDlgItem((*pRow)[nFirst + i]));
        if (pEdit == nullptr || pEdit->isReadOnly()) return true;
        QString strValue = pasted.values[static_cast<qsizetype>(i)];
        int nPos = static_cast<int>(strValue.size());
        // Each value must fit the field's length limit and pass its validator, as if typed, with
        // the caret at its end.
        if (strValue.size() > pEdit->maxLength()) return true;
        if (const QValidator* pFilter = pEdit->validator();
            pFilter != nullptr && pFilter->validate(strValue, nPos) == QValidator::Invalid) {
            return true;
        }
        edits.push_back(pEdit);
    }
    // As typed: each field's change notification reaches the command table, one after another.
    for (std::size_t i = 0; i < nValues; ++i) {
        // selectAll and insert replace the whole text as typing would, so textChanged, and with it
        // EditUpdate, fires for each field in turn.
        edits[i]->selectAll();
        edits[i]->insert(pasted.values[static_cast<qsizetype>(i)]);
    }
    return true;
}

// Labels, edits and buttons take the text; other kinds and an unknown ID are left alone.
void CDialog::SetDlgItemText(int nID, const QString& strText) {
    QWidget* pItem = GetDlgItem(nID);
    if (auto* pLabel = qobject_cast<QLabel*>(pItem)) {
        pLabel->setText(strText);
    } else if (auto* pEdit = qobject_cast<QLineEdit*>(pItem)) {
        pEdit->setText(strText);
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pItem)) {
        pButton->setText(strText);
    }
}

QWidget* CDialog::GetDlgItem(int nID) const {
    const auto it = m_items.find(nID);
    return it == m_items.end() ? nullptr : it->second;
}

// The group of the radio button with that ID, or an empty list when the ID is not a radio button.
std::vector<QAbstractButton*> CDialog::RadioGroup(int nID) const {
    const auto it = m_radioGroupOf.find(qobject_cast<QAbstractButton*>(GetDlgItem(nID)));
    if (it == m_radioGroupOf.end()) return {};
    return m_radioGroups[it->second];
}

CMenu* CDialog::GetSystemMenu(bool) { return m_pSysMenu.get(); }

void CDialog::AddSystemMenuKeys() {
    if (!m_pSysMenu) return;
    for (const CMenu::Item& item : m_pSysMenu->Items()) {
        // The part after a tab is read as the key; an item without a tab yields an empty sequence
        // and gets no shortcut.
        const QKeySequence key(item.text.section(u'\t', 1));
        if (item.bSeparator || key.isEmpty()) continue;
        const unsigned nID = item.nID;
        auto* pKey = new QShortcut(key, this);
        connect(pKey, &QShortcut::activated, this, [this, nID] { OnSysCommand(nID, 0); });
    }
}

void CDialog::ShowSystemMenu(const QPoint& globalPos) {
    if (!m_pSysMenu) return;
    auto* pMenu = new QMenu(this);
    // The menu deletes itself once it closes, so each call builds a fresh one.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CMenu::Item& item : m_pSysMenu->Items()) {
        if (item.bSeparator) {
            pMenu->addSeparator();
            continue;
        }
        const unsigned nID = item.nID;
        // "&Open case...\tCtrl+O": the key after the tab is shown beside the item.
        QAction* pAction = pMenu->addAction(item.text.section(u'\t', 0, 0));
        pAction->setShortcut(QKeySequence(item.text.section(u'\t', 1)));
        connect(pAction, &QAction::triggered, this, [this, nID] { OnSysCommand(nID, 0); });
    }
    pMenu->popup(globalPos);
}

void CDialog::OnSysCommand(unsigned nID, long) {
    // The low four bits are masked off, so 0xF061 counts as SC_CLOSE; any other command is
    // ignored.
    switch (nID & 0xFFF0) {
        case SC_MINIMIZE:
            showMinimized();
            break;
        case SC_RESTORE:
            showNormal();
            break;
        case SC_CLOSE:
            // close goes through closeEvent, which turns it into the Cancel command.
            close();
            break;
        default:
            break;
    }
}

void CDialog::SetIcon(const QIcon& icon, bool) { setWindowIcon(icon); }

// Bypasses the exchange check of OnControlNotify.
void CDialog::SendCommand(int nID) { Dispatch(nID, Notification::Clicked); }

void CDialog::OnControlNotify(int nID, Notification code) {
    if (m_nExchangeDepth > 0) return;
    Dispatch(nID, code);
}

// The first entry matching both ID and code runs. Without one, only a click on IDOK or IDCANCEL
// falls back to OnOK or OnCancel.
void CDialog::Dispatch(int nID, Notification code) {
    for (const CommandEntry& entry : GetCommandTable()) {
        if (entry.nID == nID && entry.code == code) {
            entry.handler(*this);
            return;
        }
    }
    if (code != Notification::Clicked) return;
    if (nID == IDOK) OnOK();
    if (nID == IDCANCEL) OnCancel();
}

// The first push button with StyleDefault, or IDOK when the template has none.
int CDialog::DefaultButtonId() const {
    for (const ControlTemplate& ctrl : m_template.controls) {
        if (ctrl.kind == ControlKind::PushButton && (ctrl.styles & StyleDefault)) return ctrl.nID;
    }
    return IDOK;
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter presses the push button that has the focus; anywhere else it is the default
            // button's command, or OK when there is none.
            if (auto* pButton = qobject_cast<QPushButton*>(focusWidget())) {
                pButton->click();
            } else {
                SendCommand(DefaultButtonId());
            }
            return;
        case Qt::Key_Escape:
            SendCommand(IDCANCEL);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

bool CDialog::eventFilter(QObject* pWatched, QEvent* event) {
    // Arrow keys on a radio button check the next or previous button of its group, round the
    // end; without this Qt would move along the Tab chain, which the radio buttons are not on.
    auto* pRadio = qobject_cast<QAbstractButton*>(pWatched);
    const auto it = m_radioGroupOf.find(pRadio);
    if (event->type() != QEvent::KeyPress || it == m_radioGroupOf.end()) {
        return QDialog::eventFilter(pWatched, event);
    }
    const int nKey = static_cast<QKeyEvent*>(event)->key();
    int nStep = 0;
    if (nKey == Qt::Key_Down || nKey == Qt::Key_Right) nStep = 1;
    if (nKey == Qt::Key_Up || nKey == Qt::Key_Left) nStep = -1;
    if (nStep == 0) return QDialog::eventFilter(pWatched, event);
    const RadioButtons& group = m_radioGroups[it->second];
    // The step wraps round the group: with three buttons, Down at index 2 gives (2+1+3)%3 = 0, and
    // Up at index 0 gives (0-1+3)%3 = 2.
    const auto nCount = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t nHere = std::find(group.begin(), group.end(), pRadio) - group.begin();
    QAbstractButton* pNext = group[static_cast<std::size_t>((nHere + nStep + nCount) % nCount)];
    pNext->setFocus(Qt::OtherFocusReason);
    // click checks the button and notifies through its clicked handler, just as a mouse click
    // does.
    pNext->click();
    return true;
}

void CDialog::closeEvent(QCloseEvent* event) {
    if (m_bEnding) {
        event->accept();
        return;
    }
    // The close box is the Cancel command; the handler of that command decides.
    event->ignore();
    SendCommand(IDCANCEL);
}

// QDialog's own ways out, such as Esc, also become the Cancel command.
void CDialog::reject() { SendCommand(IDCANCEL); }

// Does nothing when the template has no system menu.
void CDialog::contextMenuEvent(QContextMenuEvent* event) { ShowSystemMenu(event->globalPos()); }

void CDialog::paintEvent(QPaintEvent*) { OnPaint(); }
