#include "write_permission.h"

#include <fcntl.h>
#include <unistd.h>

bool MayWrite(int nFolder, const char* szName, const struct stat& status) {
    // For the file's owner its owner bits decide and the superuser may write any file, so only
    // someone else's file needs the kernel's answer (a batch asks for every report it replaces).
    static const uid_t kUser = geteuid();
    if (kUser == 0) return true;
    if (status.st_uid == kUser) return (status.st_mode & S_IWUSR) != 0;
    return faccessat(nFolder, szName, W_OK, AT_EACCESS) == 0;
}
