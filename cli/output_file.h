#pragma once
// An output of a run that is not a report (the batch summary, and whatever else a run writes
// beside its reports): it appears at its path only complete. It is written under a short
// temporary name in the target's folder and renamed over the target when the run ends, after the
// file and then the folder have been synced. An interrupted run leaves the earlier file exactly as
// it was; SIGINT, SIGTERM and SIGHUP also remove the temporary file (SIGKILL cannot be caught: the
// temporary file stays, the target is still untouched).

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>

// A file's identity on the machine: names that lead to one file (links, "./" spellings) share it.
struct FileId {
    dev_t nDevice = 0;
    ino_t nInode = 0;
    bool operator==(const FileId&) const = default;
};

// A path as its folder ("." for a bare name, "/" at the root) and the name in that folder.
struct FolderAndName {
    std::string strFolder;
    std::string strName;
};
FolderAndName SplitPath(const std::string& strPath);

class OutputFile {
  public:
    OutputFile() = default;
    ~OutputFile();  // an output that was not committed is discarded
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes to standard output as the rows come; Commit only flushes.
    void OpenStdout();

    // Prepares the output at strPath: a new temporary file beside it, or, when strPath is a
    // device, a pipe (a FIFO with a reader) or a name under /dev or /proc (/dev/stdout), that
    // file itself, written directly.
    // A symbolic link is followed: the file it names is replaced, the link stays. False, with the
    // reason in strError, when the file cannot be created: its folder is missing or not writable,
    // it is a folder, it may not be written, a FIFO has no reader.
    bool Open(const std::string& strPath, std::string& strError);

    std::FILE* Stream() const { return m_stream; }

    // The folder the file will appear in; none for standard output and devices.
    std::optional<FileId> Folder() const;
    // The file's own name in that folder.
    const std::string& FileName() const { return m_strName; }

    // Flushes the text, syncs it, renames it over the target and syncs the folder. False, with
    // the reason in strError, when any step fails; the earlier file is then as it was and the
    // temporary file is gone.
    bool Commit(std::string& strError);

    // Drops what was written: the temporary file is removed, the target stays as it was.
    void Discard();

  private:
    bool OpenDirect(const std::string& strPath, std::string& strError);
    static std::string ResolvedPath(const std::string& strPath);
    bool OpenTemporary(const std::string& strTarget, std::string& strError);
    void Close();

    std::FILE* m_stream = nullptr;
    bool m_bStdout = false;
    bool m_bDirect = false;  // a device or pipe written in place
    int m_nFolder = -1;      // open folder of the target
    std::string m_strName;   // the target's name in that folder
    std::string m_strTempName;
    int m_nSlot = -1;  // where the signal handler finds the temporary name
};
