#include "message_box.h"

#include <QMessageBox>

#include "app_info.h"
#include "command_ids.h"
#include "dialog.h"
#include "modal_seam.h"

int AfxMessageBox(const QString& strText) {
    QWidget* pOwner = CDialog::FrontDialog();
    const QString strCaption = AfxGetAppName();
    if (ModalSeam* pSeam = CurrentModalSeam()) {
        return pSeam->MessageBox(pOwner, strCaption, strText);
    }
    // Qt's warning icon is the exclamation mark.
    QMessageBox box(QMessageBox::Warning, strCaption, strText, QMessageBox::Ok, pOwner);
    box.exec();
    return IDOK;
}

int AfxMessageBox(std::wstring_view strText) {
    return AfxMessageBox(
        QString::fromWCharArray(strText.data(), static_cast<qsizetype>(strText.size())));
}
