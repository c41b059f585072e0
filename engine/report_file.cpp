#include "report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int nFile) : m_nFile(nFile) {}
    ~Descriptor() {
        if (m_nFile >= 0) close(m_nFile);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_nFile; }

  private:
    int m_nFile;
};

bool writeAll(int nFile, std::string_view content) {
    while (!content.empty()) {
        const ssize_t nWritten = write(nFile, content.data(), content.size());
        if (nWritten < 0 && errno == EINTR) continue;
        if (nWritten <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(nWritten));
    }
    return true;
}

// Writes the whole text, syncs it when asked, and closes the file in every case; close is checked
// too, as a network file system may report a failed write only there.
bool writeAndClose(int nFile, std::string_view content, bool bSync) {
    bool bOk = writeAll(nFile, content);
    if (bOk && bSync) bOk = fsync(nFile) == 0;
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
Created writeNew(int nFolder, const char* szName, std::string_view content, bool bSync,
                 bool bLookFirst, struct stat& status) {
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
    if (writeAndClose(nFile, content, bSync) && (!bSync || fsync(nFolder) == 0)) {
        return Created::Written;
    }
    unlinkat(nFolder, szName, 0);
    return Created::Failed;
}

// Replaces the regular file szName, of permissions `mode`, by a complete new one. Once the rename
// has happened only a failed sync of the folder can still fail the write.
bool replaceRegular(int nFolder, const char* szName, mode_t mode, std::string_view content,
                    bool bSync, ReplacedReportCloser* pCloser) {
    // Seeded once a thread: a batch writes many reports, and a fresh seed costs more than the name.
    thread_local std::mt19937_64 random{std::random_device{}()};
    char szTemp[32];
    int nFile = -1;
    for (int nAttempt = 0; nAttempt < 16 && nFile < 0; ++nAttempt) {
        std::snprintf(szTemp, sizeof szTemp, ".quenmar-%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        nFile = createExclusive(nFolder, szTemp, 0600);
        if (nFile < 0 && errno != EEXIST) return false;
    }
    if (nFile < 0) return false;
    const bool bModeKept = fchmod(nFile, mode & 07777) == 0;
    if (writeAndClose(nFile, content, bSync) && bModeKept) {
        // A descriptor of the earlier report keeps its blocks past the rename, so that the
        // closer frees them. Not one that blocks: the name may have become a pipe meanwhile.
        const int nEarlier =
            pCloser ? openat(nFolder, szName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
        const bool bRenamed = renameat(nFolder, szTemp, nFolder, szName) == 0;
        if (nEarlier >= 0) {
            if (bRenamed) {
                pCloser->Close(nEarlier);
            } else {
                close(nEarlier);
            }
        }
        if (bRenamed) return !bSync || fsync(nFolder) == 0;
    }
    unlinkat(nFolder, szTemp, 0);
    return false;
}

// A device, or a pipe with a reader, cannot be replaced, only written. Opening does not wait for
// a reader: a pipe without one fails at once.
bool writeInPlace(int nFolder, const char* szName, std::string_view content) {
    const int nFile = openat(nFolder, szName, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (nFile < 0) return false;
    // From here on a slow reader is waited for, as any writer to a pipe waits.
    const int nFlags = fcntl(nFile, F_GETFL);
    if (nFlags == -1 || fcntl(nFile, F_SETFL, nFlags & ~O_NONBLOCK) != 0) {
        close(nFile);
        return false;
    }
    return writeAndClose(nFile, content, false);
}

// Whether the user may write the file, as opening it for writing would decide. For the file's
// owner its owner bits decide and the superuser may write any file, so only someone else's file
// needs the kernel's answer (a batch asks for every report it replaces).
bool mayWrite(int nFolder, const char* szName, const struct stat& status) {
    static const uid_t kUser = geteuid();
    if (kUser == 0) return true;
    if (status.st_uid == kUser) return (status.st_mode & S_IWUSR) != 0;
    return faccessat(nFolder, szName, W_OK, AT_EACCESS) == 0;
}

bool writeInFolder(int nFolder, const std::string& strName, std::string_view content,
                   ReplacedReportCloser* pCloser) {
    if (!isPlainName(strName)) return false;
    const char* szName = strName.c_str();
    // A batch run again over its reports finds every name taken, a fresh one none: looking first
    // when the last report of this thread had an earlier file saves the failed create there, and
    // creating first saves the look-up in a fresh folder.
    thread_local bool bLastExisted = false;
    struct stat status {};
    const Created created = writeNew(nFolder, szName, content, false, bLastExisted, status);
    bLastExisted = created == Created::Exists;
    if (created != Created::Exists) return created == Created::Written;
    // Only a regular file is replaced; what else was put under the name stays as it is.
    if (!S_ISREG(status.st_mode) || !mayWrite(nFolder, szName, status)) return false;
    return replaceRegular(nFolder, szName, status.st_mode, content, false, pCloser);
}

bool writeToUserPath(std::string strPath, std::string_view content) {
    // An embedded NUL would silently cut the path short and write somewhere else.
    if (strPath.empty() || strPath.find('\0') != std::string::npos) return false;
    struct stat status {};
    if (lstat(strPath.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // Replace the file the link names, not the link. A link to nothing names no file.
        char* szReal = realpath(strPath.c_str(), nullptr);
        if (szReal == nullptr) return false;
        strPath = szReal;
        std::free(szReal);
    }
    const std::size_t nSlash = strPath.rfind('/');
    const std::string strFolder = nSlash == std::string::npos ? "."
                                  : nSlash == 0               ? "/"
                                                              : strPath.substr(0, nSlash);
    const std::string strName = nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
    if (!isPlainName(strName)) return false;
    const Descriptor folder(open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return false;
    const char* szName = strName.c_str();
    const Created created = writeNew(folder.get(), szName, content, true, false, status);
    if (created != Created::Exists) return created == Created::Written;
    if (S_ISDIR(status.st_mode) || S_ISLNK(status.st_mode)) return false;
    if (!S_ISREG(status.st_mode)) return writeInPlace(folder.get(), szName, content);
    if (!mayWrite(folder.get(), szName, status)) return false;
    return replaceRegular(folder.get(), szName, status.st_mode, content, true, nullptr);
}

}  // namespace

ReportDestination ReportDestination::UserPath(std::string strPath) {
    return {-1, std::move(strPath), nullptr};
}

ReportDestination ReportDestination::InFolder(int nFolder, std::string strName,
                                              ReplacedReportCloser* pCloser) {
    return {nFolder, std::move(strName), pCloser};
}

bool WriteWholeFile(const ReportDestination& destination, std::string_view content) {
    if (destination.IsInFolder()) {
        return writeInFolder(destination.Folder(), destination.Path(), content,
                             destination.Closer());
    }
    return writeToUserPath(destination.Path(), content);
}

bool WriteWholeFile(const std::string& path, std::string_view content) {
    return WriteWholeFile(ReportDestination::UserPath(path), content);
}
