#pragma once
// Which file a path names, and how a path splits into its folder and its name.

#include <sys/types.h>

#include <optional>
#include <string>

// A file's identity on the machine: names that lead to one file (links, "./" spellings) share it.
struct FileId {
    dev_t nDevice = 0;
    ino_t nInode = 0;
    bool operator==(const FileId&) const = default;
};

// The identity of the file at strPath, links followed; none when there is no such file.
std::optional<FileId> IdOfFile(const std::string& strPath);

// The identity of the open file nFile; none when it cannot be asked.
std::optional<FileId> IdOfOpenFile(int nFile);

// A file as it stands: which file, how long, and when it was last changed. Two stamps of one path
// differ once the file was written or replaced in between.
struct FileStamp {
    FileId id;
    off_t nSize = 0;
    long long nModifiedNs = 0;  // since the epoch
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at strPath, links followed; none when there is no such file.
std::optional<FileStamp> StampOfFile(const std::string& strPath);

// A path as its folder ("." for a bare name, "/" at the root) and the name in that folder.
struct FolderAndName {
    std::string strFolder;
    std::string strName;
};
FolderAndName SplitPath(const std::string& strPath);
