#pragma once
// The folder a batch writes its reports into, held open from its start to its end: reports are
// written relative to it (so its path may be longer than PATH_MAX), one batch at a time writes it,
// and one sync at the end puts every report on the disk.

#include <memory>
#include <optional>
#include <string>

#include "background_closer.h"
#include "output_file.h"

class ReportFolder {
  public:
    enum class Opened { Yes, Failed, Locked };

    ReportFolder() = default;
    ~ReportFolder();  // releases the folder and its lock
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    // Creates the folder and any missing folder above it, opens it and takes its lock. Failed,
    // with the reason in strError, when it cannot be created or opened (a file is in the way, a
    // folder above may not be written); Locked when another batch holds the lock.
    Opened Open(const std::string& strPath, std::string& strError);

    int Descriptor() const { return m_nFolder; }
    // Where the reports replaced in the folder leave their last descriptors; nullptr before Open.
    ReplacedReportCloser* Closer() const { return m_pCloser.get(); }
    std::optional<FileId> Id() const;

    // Syncs the file system that holds the folder, so that every report written into it is on
    // the disk. False, with the reason in strError, when a write could not reach the disk.
    bool Sync(std::string& strError) const;

  private:
    int m_nFolder = -1;
    std::unique_ptr<BackgroundCloser> m_pCloser;  // ends before the folder is closed
};
