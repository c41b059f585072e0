#pragma once
// The folder a batch writes its reports into, held open from its start to its end: reports are
// written relative to it (so its path may be longer than PATH_MAX), one batch at a time writes it,
// and one sync at the end puts every report on the disk.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "background_closer.h"
#include "file_id.h"

class ReportFolder {
  public:
    enum class Opened { Yes, Failed, Locked };

    ReportFolder() = default;
    ~ReportFolder();  // releases the folder and its lock
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    // Creates the folder and any missing folder above it, opens it and takes its lock, and removes
    // the temporary files that a killed batch left in it. Failed,
    // with the reason in strError, when it cannot be created or opened (a file is in the way, a
    // folder above may not be written); Locked when another batch holds the lock.
    Opened Open(const std::string& strPath, std::string& strError);

    bool IsOpen() const { return m_nFolder >= 0; }
    std::optional<FileId> Id() const;

    // Writes a report named strName (a name the program chose) into the open folder, as
    // WriteInFolder does; the replaced reports are closed on threads of the folder's own. Safe to
    // call from several threads. False when it could not be written whole.
    bool Write(const std::string& strName, std::string_view content) const;

    // Syncs the file system that holds the folder, so that every report written into it is on
    // the disk. False, with the reason in strError, when a write could not reach the disk.
    bool Sync(std::string& strError) const;

    // A run that may be cancelled remembers the reports it writes as new files, and removes them
    // again when it is: the folder is left as it was, but for the reports that the run replaced,
    // each of which is complete. Remembering costs a name a report, so a run that cannot be
    // cancelled (quenmar-check's) does not.
    void RememberNewReports() { m_bRemember = true; }
    void RemoveNewReports();

  private:
    int m_nFolder = -1;
    std::unique_ptr<BackgroundCloser> m_pCloser;  // ends before the folder is closed
    bool m_bRemember = false;
    // Written from the threads that write the reports.
    mutable std::mutex m_newMutex;
    mutable std::vector<std::string> m_newReports;
};
