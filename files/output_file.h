#pragma once
// Every file that a user names as an output (a check report, a saved case, a batch's summary,
// envelope and page) is written by one rule, here:
// - The text appears at the path only complete. It is written under a temporary name in the
//   target's folder (temp_names.h) and renamed over the target once whole, after the file and
//   then the folder have been synced; on any failure the earlier file stays exactly as it was and
//   the temporary file is removed. SIGINT, SIGTERM and SIGHUP remove it too (pending_temps.h);
//   one left by SIGKILL is removed by the next run that writes the same target.
// - A replaced file keeps its permissions. A file the user may not write is refused, as opening
//   it for writing would be.
// - A symbolic link is followed: the file it names is replaced and the link stays. A link that
//   names no file is refused (it would otherwise become a plain file, or a file somewhere else).
// - A folder, or a path that ends in '/', is refused.
// - A device, a pipe that someone reads, and a name under /dev or /proc (/dev/stdout, which a
//   rename would not reach) are written in place; a pipe that nobody reads is refused at once,
//   never waited on.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "file_id.h"

class OutputFile {
  public:
    OutputFile() = default;
    ~OutputFile();  // an output that was not committed is discarded
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes to standard output as the text comes; Commit only flushes.
    void OpenStdout();

    // Where a file that does not exist yet is written. A text written in one go may go straight
    // to its name, created there exclusively and removed again unless it is committed: a report
    // costs a rename less. A text that grows during a run goes to a temporary name.
    enum class NewFile { Temporary, AtItsName };

    // Prepares the output at strPath by the rule above. False, with the reason in strError, when
    // it is refused or cannot be created: its folder is missing or not writable, it is a folder,
    // it may not be written, a link names nothing, a pipe has no reader.
    bool Open(const std::string& strPath, std::string& strError,
              NewFile newFile = NewFile::Temporary);

    std::FILE* Stream() const { return m_stream; }

    // The folder the file will appear in; none for standard output and what is written in place.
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
    // bOpenFile: a name under /dev or /proc, whose file may be a regular one (a shell's "> file").
    bool OpenInPlace(const std::string& strPath, bool bOpenFile, std::string& strError);
    bool OpenTemporary(const std::string& strTarget, bool bAtItsName, std::string& strError);
    void CloseFolder();

    std::FILE* m_stream = nullptr;
    bool m_bStdout = false;
    bool m_bInPlace = false;    // a device or pipe written in place
    int m_nFolder = -1;         // open folder of the target
    std::string m_strName;      // the target's name in that folder
    std::string m_strTempName;  // the file written, until it has its name; removed on Discard
    int m_nSlot = -1;           // where the signal handler finds the temporary name
};

// The whole text to the path the user named, by the rule above. False when it could not be
// written completely; the earlier file at the path is then as it was.
bool WriteUserFile(const std::string& strPath, std::string_view content);
