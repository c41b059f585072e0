#include "output_folder.h"

#include <unistd.h>

#include "utf8.h"

namespace {
std::wstring withSeparator(std::wstring strDir) {
    if (strDir.empty() || strDir.back() != L'/') strDir += L'/';
    return strDir;
}
}  // namespace

bool IsInstalledProgramFolder(const std::wstring& strAppDir) {
    const std::wstring strDir = withSeparator(strAppDir);
    // The superuser may write anywhere, so the place decides for a program run as root.
    for (const wchar_t* szPrefix : {L"/usr/", L"/opt/"}) {
        if (strDir.starts_with(szPrefix)) return true;
    }
    return access(toUtf8(strDir).c_str(), W_OK) != 0;
}

std::wstring OutputFolderFor(const std::wstring& strAppDir, const std::wstring& strDocumentsDir) {
    const std::wstring strBase = IsInstalledProgramFolder(strAppDir) ? strDocumentsDir : strAppDir;
    return withSeparator(strBase) + L"QuenmarOutp";
}
