#pragma once
// Putting a finished report on disk without ever leaving half of one behind.

#include <string>
#include <string_view>

// Takes the last descriptor of a report that was just replaced, to close it when it suits the
// owner of the folder. Closing it frees the old report's blocks, and on a file system mounted
// with "discard" that waits for the disk (about 150 us a report here, five times the writing of a
// new one); a batch that replaces its reports closes them on threads of their own.
class ReplacedReportCloser {
  public:
    virtual ~ReplacedReportCloser() = default;
    virtual void Close(int nFile) = 0;
};

// Where a report goes: a path that the user named, or a name that the program chose inside a
// folder that it holds open.
class ReportDestination {
  public:
    // A path the user chose. A symbolic link there is followed: the file it names is replaced
    // and the link stays. A device, or a pipe that someone reads, is written in place; a pipe
    // that nobody reads is refused at once, never waited on. The report, and the folder entry
    // that names it, are synced to the disk before the write counts as done.
    static ReportDestination UserPath(std::string strPath);

    // strName inside the open folder nFolder, which stays the caller's. Nothing there is
    // followed: a symbolic link, pipe, device or folder under that name refuses the report and
    // is left as it is. Nothing is synced; the owner of the folder syncs it once for all its
    // reports (syncfs), which costs far less than a sync a file. A report replaced there leaves
    // its last descriptor to pCloser, when one is given.
    static ReportDestination InFolder(int nFolder, std::string strName,
                                      ReplacedReportCloser* pCloser = nullptr);

    bool IsInFolder() const { return m_nFolder >= 0; }
    int Folder() const { return m_nFolder; }               // -1 for a user's path
    const std::string& Path() const { return m_strPath; }  // the path, or the name in the folder
    ReplacedReportCloser* Closer() const { return m_pCloser; }

  private:
    ReportDestination(int nFolder, std::string strPath, ReplacedReportCloser* pCloser)
        : m_nFolder(nFolder), m_strPath(std::move(strPath)), m_pCloser(pCloser) {}
    int m_nFolder;
    std::string m_strPath;
    ReplacedReportCloser* m_pCloser;
};

// Writes `content` to `destination`, creating the file or replacing what was there. A new file
// that cannot be written whole is removed again. An existing regular file is replaced only once
// the whole text is in a temporary file beside it (a short name of its own, so that it fits the
// file system's name limit whenever the report's name does), which then takes the report's name
// with the permissions of the file it replaces; on any failure the earlier file stays exactly as
// it was and no temporary file is left. A file the user may not write is refused, as opening it
// for writing would be. Returns false when the text could not be written completely.
bool WriteWholeFile(const ReportDestination& destination, std::string_view content);

// The same for a path the user named (ReportDestination::UserPath), in UTF-8 or any bytes.
bool WriteWholeFile(const std::string& path, std::string_view content);
