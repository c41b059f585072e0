/*
 * Shows the program's warning box owned by the front dialog, or gives the request to the installed
 * modal seam with the same owner, caption and texts.
 */
#include "message_box.h"

#include <QMessageBox>

#include "app_info.h"
#include "command_ids.h"
#include "dialog.h"
#include "fonts.h"
#include "modal_seam.h"

namespace {
QString fromWide(std::wstring_view str) {
    return QString::fromWCharArray(str.data(), static_cast<qsizetype>(str.size()));
}
}  // namespace

int AfxMessageBox(const QString& strText, const QString& strInformativeText) {
    // The owner is looked up before the seam check, so a seam receives the dialog the box would
    // belong to.
    QWidget* pOwner = CDialog::FrontDialog();
    const QString strCaption = AfxGetAppName();
    if (ModalSeam* pSeam = CurrentModalSeam()) {
        return pSeam->MessageBox(pOwner, strCaption, strText, strInformativeText);
    }
    // Qt's warning icon is the exclamation mark.
    QMessageBox box(QMessageBox::Warning, strCaption, strText, QMessageBox::Ok, pOwner);
    box.setInformativeText(strInformativeText);
    box.setFont(AfxGetBoxFont());
    // The box has only an OK button, so IDOK is returned without reading exec's result.
    box.exec();
    return IDOK;
}

int AfxMessageBox(std::wstring_view strText, std::wstring_view strInformativeText) {
    // The views are converted by their length, so they need no terminating null.
    return AfxMessageBox(fromWide(strText), fromWide(strInformativeText));
}
