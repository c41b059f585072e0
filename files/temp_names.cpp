#include "temp_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

constexpr std::string_view kPrefix = ".quenmar-";
constexpr std::string_view kSuffix = ".tmp";

// FNV-1a, folded to 32 bits: the same name gives the same tag in every run and on every machine.
unsigned TagOf(std::string_view strName) {
    std::uint64_t nHash = 14695981039346656037ull;
    for (const char ch : strName) {
        nHash ^= static_cast<unsigned char>(ch);
        nHash *= 1099511628211ull;
    }
    return static_cast<unsigned>(nHash ^ (nHash >> 32));
}

bool IsHex8(std::string_view text) {
    if (text.size() != 8) return false;
    for (const char ch : text) {
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
    }
    return true;
}

// The tag and the process of a temporary name of ours; none for any other name.
struct TempNameParts {
    unsigned nTag = 0;
    pid_t nProcess = 0;
};
std::optional<TempNameParts> PartsOf(std::string_view strName) {
    if (!strName.starts_with(kPrefix) || !strName.ends_with(kSuffix)) return std::nullopt;
    strName.remove_prefix(kPrefix.size());
    strName.remove_suffix(kSuffix.size());
    const std::size_t nFirst = strName.find('-');
    const std::size_t nLast = strName.rfind('-');
    if (nFirst == std::string_view::npos || nFirst == nLast) return std::nullopt;
    const std::string_view strTag = strName.substr(0, nFirst);
    const std::string_view strProcess = strName.substr(nFirst + 1, nLast - nFirst - 1);
    if (!IsHex8(strTag) || !IsHex8(strName.substr(nLast + 1))) return std::nullopt;
    TempNameParts parts;
    std::from_chars(strTag.data(), strTag.data() + strTag.size(), parts.nTag, 16);
    const auto [end, ec] =
        std::from_chars(strProcess.data(), strProcess.data() + strProcess.size(), parts.nProcess);
    if (ec != std::errc() || end != strProcess.data() + strProcess.size() || parts.nProcess <= 0) {
        return std::nullopt;
    }
    return parts;
}

}  // namespace

std::string TemporaryNameFor(std::string_view strTargetName) {
    // Seeded once a thread: a batch names many temporary files, and a fresh seed costs more.
    thread_local std::mt19937 random{std::random_device{}()};
    char szName[48];
    std::snprintf(szName, sizeof szName, ".quenmar-%08x-%ld-%08x.tmp", TagOf(strTargetName),
                  static_cast<long>(getpid()), static_cast<unsigned>(random()));
    return szName;
}

void RemoveLeftTemporaries(int nFolder, std::optional<std::string_view> strTargetName) {
    // The listing gets a descriptor of its own: closing it must not close the caller's folder.
    const int nListing = openat(nFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nListing < 0) return;
    DIR* folder = fdopendir(nListing);
    if (folder == nullptr) {
        close(nListing);
        return;
    }
    const std::optional<unsigned> nTag =
        strTargetName ? std::optional(TagOf(*strTargetName)) : std::nullopt;
    const pid_t nSelf = getpid();
    const uid_t nUser = geteuid();
    while (const dirent* entry = readdir(folder)) {
        const auto parts = PartsOf(entry->d_name);
        if (!parts || (nTag && parts->nTag != *nTag) || parts->nProcess == nSelf) continue;
        // A process that still runs may be writing it (or has taken the number over): it stays.
        if (kill(parts->nProcess, 0) == 0 || errno != ESRCH) continue;
        struct stat status {};
        if (fstatat(nFolder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != nUser) {
            continue;
        }
        unlinkat(nFolder, entry->d_name, 0);
    }
    closedir(folder);
}
