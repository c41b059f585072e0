// Preloaded into quenmar-check by a tool test: logs every sync and rename that succeeded, in the
// order they happened, to the file that QUENMAR_SYNC_LOG names, so that the test can tell what
// reached the disk before what. Each line: "fsync PATH", "syncfs PATH" or "rename OLD NEW".

#include <dlfcn.h>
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
    const ssize_t nLength = readlink(szLink, szPath, sizeof szPath);
    return nLength > 0 ? std::string(szPath, static_cast<std::size_t>(nLength)) : "?";
}

void Log(const std::string& strLine) {
    const char* szLog = std::getenv("QUENMAR_SYNC_LOG");
    if (szLog == nullptr) return;
    const int nLog = open(szLog, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (nLog < 0) return;
    const std::string strText = strLine + "\n";
    // One write a line: lines from several threads never mix.
    if (write(nLog, strText.data(), strText.size()) < 0) std::perror("sync log");
    close(nLog);
}

template <typename Function>
Function Next(const char* szName) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, szName));
}

}  // namespace

extern "C" int fsync(int nFile) {
    const int nResult = Next<int (*)(int)>("fsync")(nFile);
    if (nResult == 0) Log("fsync " + PathOf(nFile));
    return nResult;
}

extern "C" int fdatasync(int nFile) {
    const int nResult = Next<int (*)(int)>("fdatasync")(nFile);
    if (nResult == 0) Log("fsync " + PathOf(nFile));
    return nResult;
}

extern "C" int syncfs(int nFile) {
    const int nResult = Next<int (*)(int)>("syncfs")(nFile);
    if (nResult == 0) Log("syncfs " + PathOf(nFile));
    return nResult;
}

extern "C" int renameat(int nOldFolder, const char* szOld, int nNewFolder, const char* szNew) {
    using Renameat = int (*)(int, const char*, int, const char*);
    const int nResult = Next<Renameat>("renameat")(nOldFolder, szOld, nNewFolder, szNew);
    if (nResult == 0) Log(std::string("rename ") + szOld + " " + szNew);
    return nResult;
}

extern "C" int rename(const char* szOld, const char* szNew) {
    const int nResult = Next<int (*)(const char*, const char*)>("rename")(szOld, szNew);
    if (nResult == 0) Log(std::string("rename ") + szOld + " " + szNew);
    return nResult;
}
