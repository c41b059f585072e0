#pragma once
// CQuenmarDlg: the check form, the program's only window. It holds the one NozzleCheckInput of
// the program as its members; every handler reads the form into them, lets the engine work and
// writes the form back.

#include <QIcon>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "check_case.h"
#include "dialog.h"
#include "nozzle_check_input.h"

class CStudyWnd;

class CQuenmarDlg : public CDialog, public NozzleCheckInput {
  public:
    // Opens the About box; the application shell provides it (the form knows no About box).
    using AboutBoxOpener = std::function<void()>;

    explicit CQuenmarDlg(AboutBoxOpener openAboutBox = {}, QWidget* pParent = nullptr);
    ~CQuenmarDlg() override;  // the study windows go with the form

    // A case file (`quenmar CASE.json`) that the form opens once it is initialised.
    void SetCaseFileAtStart(const QString& strPath) { m_strCaseAtStart = strPath; }
    // A study (`quenmar --study FILE [--node-loads LOADS]`) that the form opens likewise.
    void SetStudyAtStart(const QString& strCases, const QString& strNodeLoads) {
        m_strStudyAtStart = strCases;
        m_strNodeLoadsAtStart = strNodeLoads;
    }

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
    // Fills the form with a case as if a person had entered it: what "Open case..." does once
    // the file is read, and what a load case of a study window does.
    void EnterCase(const CheckCase& checkCase);

    // Studies, from the system menu (Ctrl+Shift+O) or the command line, each in a window of its
    // own beside the form.
    void OnOpenStudy();
    // Opens the study of a batch file, or of a pump list with its node-load table; a pump list
    // given alone asks for its table first.
    void OpenStudyFiles(const QString& strCases, const QString& strNodeLoads = {});
    // The study windows open or opening, oldest first.
    std::vector<CStudyWnd*> StudyWindows() const;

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
    QString m_strStudyAtStart;
    QString m_strNodeLoadsAtStart;
    QString m_strLastCaseFile;  // the case opened or saved last; the choosers start beside it
    std::vector<QPointer<CStudyWnd>> m_studyWnds;  // each closes itself; gone ones are null
};
