#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pending_temps.h"
#include "temp_names.h"
#include "write_permission.h"

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// /dev/stdout and /dev/fd/N stand for an open file, which a rename would not reach.
bool StandsForOpenFile(const std::string& strPath) {
    return strPath.starts_with("/dev/") || strPath.starts_with("/proc/");
}

}  // namespace

OutputFile::~OutputFile() { Discard(); }

void OutputFile::OpenStdout() {
    Discard();
    m_bStdout = true;
    m_stream = stdout;
}

bool OutputFile::Open(const std::string& strPath, std::string& strError, NewFile newFile) {
    Discard();
    m_bStdout = m_bInPlace = false;
    // An embedded NUL would silently cut the path short and write somewhere else.
    if (strPath.empty() || strPath.find('\0') != std::string::npos) {
        strError = "no file name";
        return false;
    }
    if (strPath.back() == '/') {
        strError = "is a folder";
        return false;
    }
    std::string strTarget = strPath;
    struct stat status {};
    bool bExists = lstat(strPath.c_str(), &status) == 0;
    if (bExists && S_ISLNK(status.st_mode)) {
        // Replace the file the link names, not the link.
        if (char* szReal = realpath(strPath.c_str(), nullptr)) {
            strTarget = szReal;
            std::free(szReal);
            bExists = stat(strTarget.c_str(), &status) == 0;
        } else if (stat(strPath.c_str(), &status) != 0) {
            strError = "a link to a file that does not exist";
            return false;
        }
        // Else a link of /proc to an open pipe or socket (/dev/stdout), written in place below.
    }
    if (bExists && S_ISDIR(status.st_mode)) {
        strError = "is a folder";
        return false;
    }
    const bool bOpenFile = StandsForOpenFile(strPath) || StandsForOpenFile(strTarget);
    if (bExists && (!S_ISREG(status.st_mode) || bOpenFile)) {
        // The name as given: /dev/stdout reaches the open file even where its target has no path.
        return OpenInPlace(bOpenFile ? strPath : strTarget, bOpenFile, strError);
    }
    if (bExists && !MayWrite(AT_FDCWD, strTarget.c_str(), status)) {
        strError = std::strerror(EACCES);
        return false;
    }
    if (!OpenTemporary(strTarget, !bExists && newFile == NewFile::AtItsName, strError)) {
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    if (bExists && fchmod(fileno(m_stream), status.st_mode & 07777) != 0) {
        strError = ErrnoText();
        Discard();
        return false;
    }
    return true;
}

bool OutputFile::OpenInPlace(const std::string& strPath, bool bOpenFile, std::string& strError) {
    // A device or a pipe cannot be replaced, only written; a FIFO without a reader is refused at
    // once rather than waited on.
    const int nFile = open(strPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (nFile < 0) {
        strError = errno == ENXIO ? "a pipe that nobody reads" : ErrnoText();
        return false;
    }
    // What was opened is what was looked at: a regular file or folder put there meanwhile is
    // not written over in place.
    struct stat status {};
    if (fstat(nFile, &status) != 0 || S_ISDIR(status.st_mode) ||
        (S_ISREG(status.st_mode) && !bOpenFile)) {
        strError = "changed while it was opened";
        close(nFile);
        return false;
    }
    // From here on a slow reader is waited for, as any writer to a pipe waits.
    const int nFlags = fcntl(nFile, F_GETFL);
    if (nFlags == -1 || fcntl(nFile, F_SETFL, nFlags & ~O_NONBLOCK) != 0) {
        strError = ErrnoText();
        close(nFile);
        return false;
    }
    m_stream = fdopen(nFile, "wb");
    if (m_stream == nullptr) {
        strError = ErrnoText();
        close(nFile);
        return false;
    }
    m_bInPlace = true;
    return true;
}

bool OutputFile::OpenTemporary(const std::string& strTarget, bool bAtItsName,
                               std::string& strError) {
    FolderAndName parts = SplitPath(strTarget);
    m_strName = std::move(parts.strName);
    if (m_strName == "." || m_strName == "..") {
        strError = "is a folder";
        return false;
    }
    m_nFolder = open(parts.strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_nFolder < 0) {
        strError = ErrnoText();
        return false;
    }
    RemoveLeftTemporaries(m_nFolder, m_strName);
    int nFile = -1;
    for (int nAttempt = 0; nAttempt < 16 && nFile < 0; ++nAttempt) {
        // Never an existing file, and never through a link, at its name as under a temporary one.
        m_strTempName = bAtItsName ? m_strName : TemporaryNameFor(m_strName);
        nFile = openat(m_nFolder, m_strTempName.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (nFile < 0 && (errno != EEXIST || bAtItsName)) break;
    }
    if (nFile < 0) {
        strError = ErrnoText();
        m_strTempName.clear();  // that name, if it exists, is not ours to remove
        CloseFolder();
        return false;
    }
    m_nSlot = ArmPendingTemp(m_nFolder, m_strTempName);
    m_stream = m_nSlot >= 0 ? fdopen(nFile, "wb") : nullptr;
    if (m_stream == nullptr) {
        strError = m_nSlot < 0 ? "too many outputs open at once" : ErrnoText();
        close(nFile);
        Discard();
        return false;
    }
    return true;
}

std::optional<FileId> OutputFile::Folder() const { return IdOfOpenFile(m_nFolder); }

bool OutputFile::Commit(std::string& strError) {
    if (m_stream == nullptr) {
        strError = "not open";
        return false;
    }
    bool bWritten = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    if (!bWritten) strError = ErrnoText();
    if (m_bStdout) {
        m_stream = nullptr;
        return bWritten;
    }
    // A pipe or a terminal cannot be synced; only a file's text has to reach the disk.
    if (bWritten && !m_bInPlace && fsync(fileno(m_stream)) != 0) {
        strError = ErrnoText();
        bWritten = false;
    }
    // Checked too: a network file system may report a failed write only here.
    if (std::fclose(m_stream) != 0 && bWritten) {
        strError = ErrnoText();
        bWritten = false;
    }
    m_stream = nullptr;
    if (m_bInPlace) return bWritten;
    if (bWritten && m_strTempName != m_strName &&
        renameat(m_nFolder, m_strTempName.c_str(), m_nFolder, m_strName.c_str()) != 0) {
        strError = ErrnoText();
        bWritten = false;
    }
    if (!bWritten) {
        Discard();
        return false;
    }
    DisarmPendingTemp(m_nSlot);
    m_nSlot = -1;
    m_strTempName.clear();
    // The rename itself is durable only once the folder is.
    const bool bSynced = fsync(m_nFolder) == 0;
    if (!bSynced) strError = ErrnoText();
    CloseFolder();
    return bSynced;
}

void OutputFile::Discard() {
    if (m_stream != nullptr && !m_bStdout) std::fclose(m_stream);
    m_stream = nullptr;
    if (m_nFolder >= 0 && !m_strTempName.empty()) unlinkat(m_nFolder, m_strTempName.c_str(), 0);
    m_strTempName.clear();
    DisarmPendingTemp(m_nSlot);
    m_nSlot = -1;
    CloseFolder();
}

void OutputFile::CloseFolder() {
    if (m_nFolder >= 0) close(m_nFolder);
    m_nFolder = -1;
}

bool WriteUserFile(const std::string& strPath, std::string_view content) {
    OutputFile output;
    std::string strError;
    if (!output.Open(strPath, strError, OutputFile::NewFile::AtItsName)) return false;
    if (std::fwrite(content.data(), 1, content.size(), output.Stream()) != content.size()) {
        return false;
    }
    return output.Commit(strError);
}
