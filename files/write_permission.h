#pragma once
// Whether the user may write an existing file, asked before it is replaced by a rename, which
// would otherwise succeed where opening the file for writing would be refused.

#include <sys/stat.h>

// szName relative to the open folder nFolder (AT_FDCWD for a path), `status` its lstat or stat.
bool MayWrite(int nFolder, const char* szName, const struct stat& status);
