#pragma once
// Reports written by name into a folder that the program holds open (a batch's report folder).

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

// Writes `content` as strName inside the open folder nFolder, which stays the caller's. The
// program chose the name, so nothing there is followed: a symbolic link, pipe, device or folder
// under that name refuses the report and is left as it is. A new file that cannot be written
// whole is removed again; an existing regular file is replaced only once the whole text is in a
// temporary file beside it, which then takes the report's name with the permissions of the file
// it replaces, and on any failure the earlier file stays exactly as it was. A file the user may
// not write is refused. Nothing is synced: the owner of the folder syncs it once for all its
// reports (syncfs), which costs far less than a sync a file. A report replaced there leaves its
// last descriptor to pCloser, when one is given. False when the text could not be written whole.
// pbCreated, when given, is set to whether the report is a new file: nothing had its name.
bool WriteInFolder(int nFolder, const std::string& strName, std::string_view content,
                   ReplacedReportCloser* pCloser, bool* pbCreated = nullptr);
