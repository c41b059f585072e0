#pragma once
// CStudyProgressDlg: how far a study has come while it is opened or its reports are written: the
// cases checked of all, the pumps met so far, and Cancel. It belongs to the run it shows; the
// study window closes it when the run has ended.

#include "background_study.h"
#include "dialog.h"

class CStudyProgressDlg : public CDialog {
  public:
    // strCaption: "Opening study" or "Writing reports"; bPumps: whether the run counts pumps.
    CStudyProgressDlg(BackgroundStudy& run, const QString& strCaption, bool bPumps,
                      QWidget* pParent = nullptr);

    void ShowProgress(const BackgroundStudy::Progress& progress);

  protected:
    bool OnInitDialog() override;
    // Cancel, Esc and the close box: the run is asked to stop, which it does within a fraction
    // of a second; the dialog stays until then, saying so.
    void OnCancel() override;

  private:
    BackgroundStudy& m_run;
    QString m_strCaption;
    bool m_bPumps;
    bool m_bCancelling = false;
};
