/*
 * Tests the hidden temporary names that TemporaryNameFor makes and the cleanup that
 * RemoveLeftTemporaries does in a folder given by descriptor. Folder gives each test a fresh
 * directory under the system temp path, with an open descriptor to it, and removes both when it is
 * destroyed. EndedProcess and NameOf forge names as another process would have made them. The
 * cleanup can then be shown to remove only what runs that have ended left behind.
 */
#include "temp_names.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

class Folder {
  public:
    Folder() {
        m_path = fs::temp_directory_path() /
                 ("quenmar-temp-names-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_path);
        // A directory descriptor is opened because RemoveLeftTemporaries takes a descriptor, not a
        // path; it stays open until the destructor closes it.
        m_nFolder = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~Folder() {
        close(m_nFolder);
        fs::remove_all(m_path);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int Descriptor() const { return m_nFolder; }
    void Touch(const std::string& strName) const { std::ofstream(m_path / strName) << "x"; }
    bool Has(const std::string& strName) const {
        // symlink_status does not follow links, so a link whose target is missing still counts as
        // present.
        return fs::exists(fs::symlink_status(m_path / strName));
    }
    const fs::path& Path() const { return m_path; }

  private:
    fs::path m_path;
    int m_nFolder = -1;
};

// The number of a process that has ended.
pid_t EndedProcess() {
    const pid_t nChild = fork();
    if (nChild == 0) _exit(0);
    // Reaping the child means the returned number names no running process when the caller uses
    // it.
    waitpid(nChild, nullptr, 0);
    return nChild;
}

// A temporary name for strTarget as the process nProcess would have made it.
std::string NameOf(const std::string& strTarget, pid_t nProcess) {
    std::string strName = TemporaryNameFor(strTarget);
    // Searching from index 9 skips the dash that ends ".quenmar-". So nFirst is the dash after the
    // target's hash and nLast is the dash before the final hex, and only the number between them
    // is swapped: ".quenmar-aaaaaaaa-123-bbbbbbbb.tmp" with 77 gives
    // ".quenmar-aaaaaaaa-77-bbbbbbbb.tmp".
    const std::size_t nFirst = strName.find('-', 9), nLast = strName.rfind('-');
    return strName.substr(0, nFirst + 1) + std::to_string(nProcess) + strName.substr(nLast);
}

TEST(temp_names_test, names_are_short_and_tell_their_target_and_process) {
    const std::string strName = TemporaryNameFor(std::string(255, 'x'));
    EXPECT_TRUE(
        std::regex_match(strName, std::regex(R"(\.quenmar-[0-9a-f]{8}-[0-9]+-[0-9a-f]{8}\.tmp)")))
        << strName;
    EXPECT_LE(strName.size(), 40u);
    // The first 17 characters are ".quenmar-" plus the 8 hex digits taken from the target. They
    // are equal for the same 255-character target and differ for another target.
    EXPECT_EQ(strName.substr(0, 17), TemporaryNameFor(std::string(255, 'x')).substr(0, 17));
    EXPECT_NE(strName.substr(0, 17), TemporaryNameFor("other.csv").substr(0, 17));
    EXPECT_NE(strName.find("-" + std::to_string(getpid()) + "-"), std::string::npos);
}

TEST(temp_names_test, only_what_an_ended_run_left_beside_the_same_target_is_removed) {
    Folder folder;
    const pid_t nEnded = EndedProcess();
    const std::string strLeft = NameOf("s.csv", nEnded);
    const std::string strLive = NameOf("s.csv", getppid());      // a run that still goes on
    const std::string strOwn = NameOf("s.csv", getpid());        // this run's own
    const std::string strOtherTarget = NameOf("e.csv", nEnded);  // beside another output
    const std::string strOldStyle = ".quenmar-0123456789ab.tmp";
    const std::string strForeign = ".quenmar-notes.tmp";
    for (const std::string& strName :
         {strLeft, strLive, strOwn, strOtherTarget, strOldStyle, strForeign}) {
        folder.Touch(strName);
    }
    // A link under such a name is not a file of ours.
    const std::string strLink = NameOf("s.csv", EndedProcess());
    fs::create_symlink("s.csv", folder.Path() / strLink);

    RemoveLeftTemporaries(folder.Descriptor(), "s.csv");
    EXPECT_FALSE(folder.Has(strLeft));
    for (const std::string& strName :
         {strLive, strOwn, strOtherTarget, strOldStyle, strForeign, strLink}) {
        EXPECT_TRUE(folder.Has(strName)) << strName;
    }
    // A report folder: every target's leftovers.
    RemoveLeftTemporaries(folder.Descriptor(), std::nullopt);
    EXPECT_FALSE(folder.Has(strOtherTarget));
    EXPECT_TRUE(folder.Has(strLive));
}

}  // namespace
