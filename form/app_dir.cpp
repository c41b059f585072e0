/*
 * Finds the executable's folder by cutting its module path after the last '/', and from that
 * folder and the documents folder finds the run's output folder.
 */
#include "app_dir.h"

#include <QDir>
#include <QStandardPaths>

#include "app_info.h"
#include "output_folder.h"

std::wstring GetAppDir() { return AppDirOfModulePath(AfxGetModuleFileName().toStdWString()); }

std::wstring GetRunOutputFolder() {
    QString strDocuments = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A missing documents location comes back as an empty text; the home folder takes its place.
    if (strDocuments.isEmpty()) strDocuments = QDir::homePath();
    return OutputFolderFor(GetAppDir(), QDir::cleanPath(strDocuments).toStdWString());
}

std::wstring AppDirOfModulePath(std::wstring_view strModulePath) {
    // Example: "/opt/q/quenmar" gives "/opt/q/", and a bare "quenmar" gives an empty text.
    const std::size_t nLastSeparator = strModulePath.rfind(L'/');
    if (nLastSeparator == std::wstring_view::npos) return {};
    return std::wstring(strModulePath.substr(0, nLastSeparator + 1));
}
