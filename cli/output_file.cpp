#include "output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// Temporary names waiting to be renamed, for the signal handler. Each slot is written only by
// the thread that opens and commits outputs; the handler reads them on whatever thread the signal
// arrives.
struct PendingTemp {
    std::atomic<int> nFolder{-1};  // -1 = slot free
    char szName[32] = {};
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");
std::array<PendingTemp, 4> g_pending;
std::atomic<bool> g_bHandlersInstalled{false};

extern "C" void RemovePendingAndDie(int nSignal) {
    // Only async-signal-safe calls: unlinkat, signal, raise.
    for (PendingTemp& pending : g_pending) {
        const int nFolder = pending.nFolder.load(std::memory_order_acquire);
        if (nFolder >= 0) unlinkat(nFolder, pending.szName, 0);
    }
    // Ended by the signal as if it had not been caught, so that a shell sees the usual status.
    signal(nSignal, SIG_DFL);
    raise(nSignal);
}

void InstallHandlers() {
    if (g_bHandlersInstalled.exchange(true)) return;
    for (const int nSignal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        sigaction(nSignal, nullptr, &old);
        // nohup and a shell's background jobs ignore some of them on purpose; they stay ignored.
        if (old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemovePendingAndDie;
        sigemptyset(&action.sa_mask);
        sigaction(nSignal, &action, nullptr);
    }
}

int ArmSlot(int nFolder, const std::string& strName) {
    for (std::size_t i = 0; i < g_pending.size(); ++i) {
        PendingTemp& pending = g_pending[i];
        if (pending.nFolder.load(std::memory_order_relaxed) >= 0) continue;
        std::memcpy(pending.szName, strName.c_str(), strName.size() + 1);
        pending.nFolder.store(nFolder, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;  // more outputs than slots: this one's temporary file would survive a signal
}

void DisarmSlot(int& nSlot) {
    if (nSlot >= 0) g_pending[static_cast<std::size_t>(nSlot)].nFolder.store(-1);
    nSlot = -1;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

FolderAndName SplitPath(const std::string& strPath) {
    const std::size_t nSlash = strPath.rfind('/');
    if (nSlash == std::string::npos) return {".", strPath};
    return {nSlash == 0 ? "/" : strPath.substr(0, nSlash), strPath.substr(nSlash + 1)};
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::OpenStdout() {
    m_bStdout = true;
    m_stream = stdout;
}

bool OutputFile::Open(const std::string& strPath, std::string& strError) {
    if (strPath.empty()) {
        strError = "no file name";
        return false;
    }
    struct stat status {};
    const bool bExists = stat(strPath.c_str(), &status) == 0;
    if (strPath.back() == '/' || (bExists && S_ISDIR(status.st_mode))) {
        strError = "is a folder";
        return false;
    }
    // /dev/stdout and /dev/fd/N stand for an open file, which a rename would not reach.
    const bool bStandsForOpenFile = strPath.starts_with("/dev/") || strPath.starts_with("/proc/");
    if (bExists && (!S_ISREG(status.st_mode) || bStandsForOpenFile)) {
        return OpenDirect(strPath, strError);
    }
    // A file the user may not write is refused, as opening it for writing would be.
    if (bExists && access(strPath.c_str(), W_OK) != 0) {
        strError = ErrnoText();
        return false;
    }
    if (!OpenTemporary(bExists ? ResolvedPath(strPath) : strPath, strError)) return false;
    // The replacement keeps the permissions of the file it replaces.
    if (bExists) fchmod(fileno(m_stream), status.st_mode & 07777);
    return true;
}

bool OutputFile::OpenDirect(const std::string& strPath, std::string& strError) {
    // A device or a pipe cannot be replaced, only written; a FIFO without a reader is refused at
    // once rather than waited on.
    const int nFile = open(strPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (nFile < 0) {
        strError = errno == ENXIO ? "a pipe that nobody reads" : ErrnoText();
        return false;
    }
    fcntl(nFile, F_SETFL, fcntl(nFile, F_GETFL) & ~O_NONBLOCK);
    m_stream = fdopen(nFile, "wb");
    if (m_stream == nullptr) {
        strError = ErrnoText();
        close(nFile);
        return false;
    }
    m_bDirect = true;
    return true;
}

std::string OutputFile::ResolvedPath(const std::string& strPath) {
    // Replace the file a symbolic link names, not the link.
    char* szReal = realpath(strPath.c_str(), nullptr);
    if (szReal == nullptr) return strPath;
    std::string strReal = szReal;
    std::free(szReal);
    return strReal;
}

bool OutputFile::OpenTemporary(const std::string& strTarget, std::string& strError) {
    FolderAndName parts = SplitPath(strTarget);
    m_strName = std::move(parts.strName);
    m_nFolder = open(parts.strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_nFolder < 0) {
        strError = ErrnoText();
        return false;
    }
    // A short name of its own, whatever the length of the target's: it must fit the file
    // system's name limit whenever the target does.
    std::random_device random;
    int nFile = -1;
    for (int nAttempt = 0; nAttempt < 16 && nFile < 0; ++nAttempt) {
        char szName[32];
        std::snprintf(szName, sizeof szName, ".quenmar-%08x%04x.tmp", random(), random() & 0xFFFF);
        m_strTempName = szName;
        nFile =
            openat(m_nFolder, szName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (nFile < 0 && errno != EEXIST) break;
    }
    if (nFile < 0) {
        strError = ErrnoText();
        m_strTempName.clear();  // that name, if it exists, is not ours to remove
        Close();
        return false;
    }
    InstallHandlers();
    m_nSlot = ArmSlot(m_nFolder, m_strTempName);
    m_stream = fdopen(nFile, "wb");
    if (m_stream == nullptr) {
        strError = ErrnoText();
        close(nFile);
        Discard();
        return false;
    }
    return true;
}

std::optional<FileId> OutputFile::Folder() const {
    struct stat status {};
    if (m_nFolder < 0 || fstat(m_nFolder, &status) != 0) return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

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
    if (bWritten && !m_bDirect && fsync(fileno(m_stream)) != 0) {
        strError = ErrnoText();
        bWritten = false;
    }
    if (std::fclose(m_stream) != 0 && bWritten) {
        strError = ErrnoText();
        bWritten = false;
    }
    m_stream = nullptr;
    if (m_bDirect) return bWritten;
    if (bWritten && renameat(m_nFolder, m_strTempName.c_str(), m_nFolder, m_strName.c_str()) != 0) {
        strError = ErrnoText();
        bWritten = false;
    }
    if (!bWritten) {
        Discard();
        return false;
    }
    DisarmSlot(m_nSlot);
    m_strTempName.clear();
    // The rename itself is durable only once the folder is.
    if (fsync(m_nFolder) != 0) {
        strError = ErrnoText();
        Close();
        return false;
    }
    Close();
    return true;
}

void OutputFile::Discard() {
    if (m_stream != nullptr && !m_bStdout) std::fclose(m_stream);
    m_stream = nullptr;
    if (m_nFolder >= 0 && !m_strTempName.empty()) unlinkat(m_nFolder, m_strTempName.c_str(), 0);
    m_strTempName.clear();
    DisarmSlot(m_nSlot);
    Close();
}

void OutputFile::Close() {
    if (m_nFolder >= 0) close(m_nFolder);
    m_nFolder = -1;
}
