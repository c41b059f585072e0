#include "report_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "folder_writer.h"
#include "temp_names.h"

namespace {
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// The folder strName inside nParent, made first when it is missing.
int OpenOrMake(int nParent, const std::string& strName) {
    const int nFolder = openat(nParent, strName.c_str(), kFolderFlags);
    if (nFolder >= 0 || errno != ENOENT) return nFolder;
    // Another batch may make it at the same moment.
    if (mkdirat(nParent, strName.c_str(), 0777) != 0 && errno != EEXIST) return -1;
    return openat(nParent, strName.c_str(), kFolderFlags);
}
}  // namespace

namespace {
// Frees of earlier reports that wait for the disk at the same time; more gained nothing here.
constexpr unsigned kCloserThreads = 4;
}  // namespace

ReportFolder::~ReportFolder() {
    m_pCloser.reset();
    if (m_nFolder >= 0) close(m_nFolder);
}

ReportFolder::Opened ReportFolder::Open(const std::string& strPath, std::string& strError) {
    if (strPath.empty()) {
        strError = "no folder name";
        return Opened::Failed;
    }
    // One folder at a time from the start, so that no path is ever longer than a name.
    int nFolder = open(strPath.starts_with('/') ? "/" : ".", kFolderFlags);
    for (std::size_t nStart = 0; nFolder >= 0 && nStart < strPath.size();) {
        std::size_t nEnd = strPath.find('/', nStart);
        if (nEnd == std::string::npos) nEnd = strPath.size();
        const std::string strName = strPath.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        if (strName.empty() || strName == ".") continue;
        const int nNext = OpenOrMake(nFolder, strName);
        const int nError = errno;
        close(nFolder);
        nFolder = nNext;
        errno = nError;
    }
    if (nFolder < 0) {
        strError = std::strerror(errno);
        return Opened::Failed;
    }
    m_nFolder = nFolder;
    // Advisory, as every batch asks for it; it goes with the descriptor when the batch ends,
    // however it ends.
    if (flock(m_nFolder, LOCK_EX | LOCK_NB) != 0) {
        const bool bLocked = errno == EWOULDBLOCK;
        strError = bLocked ? "another batch is writing this report folder" : std::strerror(errno);
        return bLocked ? Opened::Locked : Opened::Failed;
    }
    RemoveLeftTemporaries(m_nFolder, std::nullopt);
    m_pCloser = std::make_unique<BackgroundCloser>(kCloserThreads);
    return Opened::Yes;
}

bool ReportFolder::Write(const std::string& strName, std::string_view content) const {
    bool bCreated = false;
    const bool bWritten = WriteInFolder(m_nFolder, strName, content, m_pCloser.get(), &bCreated);
    if (bCreated && m_bRemember) {
        const std::lock_guard lock(m_newMutex);
        m_newReports.push_back(strName);
    }
    return bWritten;
}

void ReportFolder::RemoveNewReports() {
    const std::lock_guard lock(m_newMutex);
    for (const std::string& strName : m_newReports) unlinkat(m_nFolder, strName.c_str(), 0);
    m_newReports.clear();
}

std::optional<FileId> ReportFolder::Id() const { return IdOfOpenFile(m_nFolder); }

bool ReportFolder::Sync(std::string& strError) const {
    if (syncfs(m_nFolder) != 0) {
        strError = std::strerror(errno);
        return false;
    }
    return true;
}
