#pragma once
// CQuenmarDlg: the check form, the program's only window. It holds the one NozzleCheckInput of
// the program as its members; every handler reads the form into them, lets the engine work and
// writes the form back.

#include <QIcon>
#include <QString>
#include <functional>

#include "dialog.h"
#include "nozzle_check_input.h"

class CQuenmarDlg : public CDialog, public NozzleCheckInput {
  public:
    // Opens the About box; the application shell provides it (the form knows no About box).
    using AboutBoxOpener = std::function<void()>;

    explicit CQuenmarDlg(AboutBoxOpener openAboutBox = {}, QWidget* pParent = nullptr);

    // A case file (`quenmar CASE.json`) that the form opens once it is initialised.
    void SetCaseFileAtStart(const QString& strPath) { m_strCaseAtStart = strPath; }

    void OnSysCommand(unsigned nID, long lParam) override;
    QIcon OnQueryDragIcon() const { return m_hIcon; }

    // Allowable-value refresh.
    void OnEnUpdateSucSize();
    void OnEnUpdateDisSize();
    void OnBnClickedUnit();
    void OnBnClickedEndTop();
    void OnBnClickedTopTop();
    void OnBnClickedSideSide();

    void OnBnClickedBrowse();
    void OnBnClickedNozzleLoadCheck();
    void OnBnClickedInputDataClear();
    void OnBnClickedOk();

    // Case files, from the system menu (Ctrl+O, Ctrl+S).
    void OnOpenCase();
    void OnSaveCase();
    // Fills the form from the case file as if a person had entered the case; a file that cannot
    // be read or is no case leaves the form as it was and says why in a message box.
    bool OpenCaseFile(const QString& strPath);

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnPaint() override;
    const CommandTable& GetCommandTable() const override;

  private:
    void RefreshNozzle(std::wstring& strSize, int& nSize, int nNozzType, LoadTexts& strAllow);
    void RefreshSuction();
    void RefreshDischarge();
    void ChoosePumpType(int nPumpTypeChosen);
    QString CaseFolder() const;

    QIcon m_hIcon;  // icon 128: window icon and the minimised form's picture
    AboutBoxOpener m_openAboutBox;
    QString m_strCaseAtStart;
    QString m_strLastCaseFile;  // the case opened or saved last; the choosers start beside it
};
