#include "folder_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "temp_names.h"
#include "write_permission.h"

namespace {

bool writeAll(int nFile, std::string_view content) {
    while (!content.empty()) {
        const ssize_t nWritten = write(nFile, content.data(), content.size());
        if (nWritten < 0 && errno == EINTR) continue;
        if (nWritten <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(nWritten));
    }
    return true;
}

// Writes the whole text and closes the file in every case; close is checked too, as a network
// file system may report a failed write only there.
bool writeAndClose(int nFile, std::string_view content) {
    const bool bOk = writeAll(nFile, content);
    return close(nFile) == 0 && bOk;
}

// A new file of our own: never an existing one, and never through a link.
int createExclusive(int nFolder, const char* szName, mode_t mode) {
    return openat(nFolder, szName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// A name that stays in its folder and names a file.
bool isPlainName(const std::string& strName) {
    return !strName.empty() && strName != "." && strName != ".." &&
           strName.find('/') == std::string::npos && strName.find('\0') == std::string::npos;
}

enum class Created { Written, Failed, Exists };

// The text as a new file under szName. Exists, with nothing opened or followed and `status`
// filled by lstat, when the name is taken. bLookFirst: an earlier file is likely, and looking
// costs less than a create that fails.
Created writeNew(int nFolder, const char* szName, std::string_view content, bool bLookFirst,
                 struct stat& status) {
    if (bLookFirst) {
        if (fstatat(nFolder, szName, &status, AT_SYMLINK_NOFOLLOW) == 0) return Created::Exists;
        if (errno != ENOENT) return Created::Failed;
    }
    const int nFile = createExclusive(nFolder, szName, 0666);
    if (nFile < 0) {
        if (errno != EEXIST) return Created::Failed;
        return fstatat(nFolder, szName, &status, AT_SYMLINK_NOFOLLOW) == 0 ? Created::Exists
                                                                           : Created::Failed;
    }
    if (writeAndClose(nFile, content)) return Created::Written;
    unlinkat(nFolder, szName, 0);
    return Created::Failed;
}

// Replaces the regular file szName, of permissions `mode`, by a complete new one.
bool replaceRegular(int nFolder, const char* szName, mode_t mode, std::string_view content,
                    ReplacedReportCloser* pCloser) {
    std::string strTemp;
    int nFile = -1;
    for (int nAttempt = 0; nAttempt < 16 && nFile < 0; ++nAttempt) {
        strTemp = TemporaryNameFor(szName);
        nFile = createExclusive(nFolder, strTemp.c_str(), 0600);
        if (nFile < 0 && errno != EEXIST) return false;
    }
    if (nFile < 0) return false;
    const bool bModeKept = fchmod(nFile, mode & 07777) == 0;
    if (writeAndClose(nFile, content) && bModeKept) {
        // A descriptor of the earlier report keeps its blocks past the rename, so that the
        // closer frees them. Not one that blocks: the name may have become a pipe meanwhile.
        const int nEarlier =
            pCloser ? openat(nFolder, szName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
        const bool bRenamed = renameat(nFolder, strTemp.c_str(), nFolder, szName) == 0;
        if (nEarlier >= 0) {
            if (bRenamed) {
                pCloser->Close(nEarlier);
            } else {
                close(nEarlier);
            }
        }
        if (bRenamed) return true;
    }
    unlinkat(nFolder, strTemp.c_str(), 0);
    return false;
}

}  // namespace

bool WriteInFolder(int nFolder, const std::string& strName, std::string_view content,
                   ReplacedReportCloser* pCloser, bool* pbCreated) {
    if (pbCreated != nullptr) *pbCreated = false;
    if (!isPlainName(strName)) return false;
    const char* szName = strName.c_str();
    // A batch run again over its reports finds every name taken, a fresh one none: looking first
    // when the last report of this thread had an earlier file saves the failed create there, and
    // creating first saves the look-up in a fresh folder.
    thread_local bool bLastExisted = false;
    struct stat status {};
    const Created created = writeNew(nFolder, szName, content, bLastExisted, status);
    bLastExisted = created == Created::Exists;
    if (created != Created::Exists) {
        if (pbCreated != nullptr) *pbCreated = created == Created::Written;
        return created == Created::Written;
    }
    // Only a regular file is replaced; what else was put under the name stays as it is.
    if (!S_ISREG(status.st_mode) || !MayWrite(nFolder, szName, status)) return false;
    return replaceRegular(nFolder, szName, status.st_mode, content, pCloser);
}
