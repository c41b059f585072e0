#pragma once
// Every modal window of the layer (message boxes, the file chooser, dialogs run with DoModal)
// goes through this seam, and so does every document handed to the desktop (a page for the
// browser). The program uses the real windows; a test installs its own seam and answers them at
// once, so no nested event loop waits for a user who is not there and no browser starts.

#include <QString>

class CDialog;
class CFileDialog;
class QWidget;

class ModalSeam {
  public:
    virtual ~ModalSeam() = default;
    // Returns the button that closed the box (IDOK). strInformativeText may be empty.
    virtual int MessageBox(QWidget* pOwner, const QString& strCaption, const QString& strText,
                           const QString& strInformativeText) = 0;
    // Returns IDOK after calling dlg.SetChosenPath, or IDCANCEL.
    virtual int RunFileDialog(CFileDialog& dlg) = 0;
    // The dialog is created and initialised; returns the command that ended it.
    virtual int RunDialog(CDialog& dlg) = 0;
    // Whether the desktop took the file to open it in its own program.
    virtual bool OpenDocument(const QString& strPath) = 0;
};

// nullptr (the default) restores the real modal windows.
void SetModalSeam(ModalSeam* pSeam);
ModalSeam* CurrentModalSeam();
