// Preloaded into quenmar-check by a tool test: logs every sync and rename that succeeded, in the
// order they happened, to the file that QUENMAR_SYNC_LOG names, so that the test can tell what
// reached the disk before what. Each line: "fsync PATH", "syncfs PATH" or "rename OLD NEW".
//
// This file defines the calls it stands in for and includes no header that declares them, so
// that its definitions are checked against nothing but themselves; the log is written by
// sync_log_writer.cpp.

#include <dlfcn.h>

#include "sync_log_writer.h"

namespace {
template <typename Function>
Function Next(const char* szName) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, szName));
}
}  // namespace

extern "C" int fsync(int nFile) {
    const int nResult = Next<int (*)(int)>("fsync")(nFile);
    if (nResult == 0) LogSync("fsync", nFile);
    return nResult;
}

extern "C" int fdatasync(int nFile) {
    const int nResult = Next<int (*)(int)>("fdatasync")(nFile);
    if (nResult == 0) LogSync("fsync", nFile);
    return nResult;
}

extern "C" int syncfs(int nFile) {
    const int nResult = Next<int (*)(int)>("syncfs")(nFile);
    if (nResult == 0) LogSync("syncfs", nFile);
    return nResult;
}

extern "C" int renameat(int nOldFolder, const char* szOld, int nNewFolder, const char* szNew) {
    using Renameat = int (*)(int, const char*, int, const char*);
    const int nResult = Next<Renameat>("renameat")(nOldFolder, szOld, nNewFolder, szNew);
    if (nResult == 0) LogRename(szOld, szNew);
    return nResult;
}

extern "C" int rename(const char* szOld, const char* szNew) {
    const int nResult = Next<int (*)(const char*, const char*)>("rename")(szOld, szNew);
    if (nResult == 0) LogRename(szOld, szNew);
    return nResult;
}
