/*
 * Looks files up with stat, giving no result for an empty path or a failed call, and splits paths
 * at their last slash.
 */
#include "file_id.h"

#include <sys/stat.h>

std::optional<FileId> IdOfFile(const std::string& strPath) {
    struct stat status {};
    if (strPath.empty() || stat(strPath.c_str(), &status) != 0) return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

std::optional<FileStamp> StampOfFile(const std::string& strPath) {
    struct stat status {};
    if (strPath.empty() || stat(strPath.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{FileId{status.st_dev, status.st_ino}, status.st_size,
                     status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
}

std::optional<FileId> IdOfOpenFile(int nFile) {
    struct stat status {};
    if (nFile < 0 || fstat(nFile, &status) != 0) return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

FolderAndName SplitPath(const std::string& strPath) {
    const std::size_t nSlash = strPath.rfind('/');
    // Example: "a/b" gives "a" and "b", "/x" gives "/" and "x", and "dir/" gives "dir" and an
    // empty name.
    if (nSlash == std::string::npos) return {".", strPath};
    return {nSlash == 0 ? "/" : strPath.substr(0, nSlash), strPath.substr(nSlash + 1)};
}
