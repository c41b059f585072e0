/*
 * Opens a file in the desktop's program for its type, or hands it to the installed modal seam.
 */
#include "shell_open.h"

#include <QDesktopServices>
#include <QUrl>

#include "modal_seam.h"

bool ShellOpenDocument(const QString& strPath) {
    if (ModalSeam* pSeam = CurrentModalSeam()) return pSeam->OpenDocument(strPath);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(strPath));
}
