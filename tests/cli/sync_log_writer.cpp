/*
 * Appends one line for each sync or rename to the file named by QUENMAR_SYNC_LOG, doing nothing
 * when the variable is unset. A synced descriptor is named by the path its /proc/self/fd link
 * points to, or by "?" when the link cannot be read. The log is opened and closed for every line,
 * so no descriptor stays open in the process being logged.
 */
#include "sync_log_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string PathOf(int nFile) {
    char szLink[32];
    std::snprintf(szLink, sizeof szLink, "/proc/self/fd/%d", nFile);
    char szPath[4096];
    // readlink adds no terminator, so the returned length bounds the string.
    const ssize_t nLength = readlink(szLink, szPath, sizeof szPath);
    return nLength > 0 ? std::string(szPath, static_cast<std::size_t>(nLength)) : "?";
}

void Log(const std::string& strLine) {
    const char* szLog = std::getenv("QUENMAR_SYNC_LOG");
    if (szLog == nullptr) return;
    // O_APPEND puts each line at the current end even when several processes log to one file.
    const int nLog = open(szLog, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (nLog < 0) return;
    const std::string strText = strLine + "\n";
    // One write a line: lines from several threads never mix.
    if (write(nLog, strText.data(), strText.size()) < 0) std::perror("sync log");
    close(nLog);
}

}  // namespace

void LogSync(const char* szWhat, int nFile) { Log(std::string(szWhat) + " " + PathOf(nFile)); }

void LogRename(const char* szOld, const char* szNew) {
    Log(std::string("rename ") + szOld + " " + szNew);
}
