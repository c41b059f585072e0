// Report files under pressure: a file size limit, long names and deep folders, things planted
// in the report folder, paths that are not UTF-8, two batches at once, and what reaches the disk
// before the tool says it is done.

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <regex>

#include "check_run.h"
#include "n_example.h"
#include "tool_runner.h"
#include "utf8.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

const std::string kHeader = "case,unit,suc_size,dis_size,xSuc,zDis,FxSA,MxSA,FzDA,MzDA\n";
const std::string kEarlier = "earlier report\r\n";
// The single message the tool gives for every refused output file. Tests compare whole cells and
// stderr lines against it.
const std::string kOutputFileMessage = toUtf8(kMsgOutputFile);

// Loads that pass: a batch made only of such rows exits 0 elsewhere in this file.
std::string PassingRow(const std::string& strName) {
    return strName + ",N,6,4,-450,420,100,900,1000,-650\n";
}

// The tool's temporary files start with ".quenmar-" (".quenmar-<hex>.tmp" in the sync log), so any
// such name left behind is a leftover.
std::vector<std::string> TemporaryFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const std::string& name : ListDir(dir)) {
        if (name.starts_with(".quenmar-")) names.push_back(name);
    }
    return names;
}

// The summary row of a case, from the summary text.
std::string RowOf(const std::string& strSummary, const std::string& strCase) {
    // The search includes the leading newline and the trailing comma, so the header never matches.
    // A case such as "P-10" cannot answer for "P-1". An absent case gives "", which fails every
    // starts_with check.
    const std::size_t nStart = strSummary.find("\n" + strCase + ",");
    if (nStart == std::string::npos) return "";
    return strSummary.substr(nStart + 1, strSummary.find('\n', nStart + 1) - nStart - 1);
}

// The tool, ended when it takes longer than any run here should: a run that waits on a pipe
// fails the test instead of hanging it.
ToolRun RunWithin(const std::vector<std::string>& args, const fs::path& dir,
                  const ToolSetting& setting = {}) {
    // On timeout the failure is recorded and an empty ToolRun returned. The caller's checks then
    // fail against it instead of the test hanging.
    StartedTool tool(args, dir, {}, setting);
    if (auto run = tool.WaitFor(20s)) return *run;
    ADD_FAILURE() << "the tool was still running after 20 s";
    return {};
}

TEST(report_files_test, file_size_limit_refuses_the_report_and_leaves_no_part_of_it) {
    struct Row {
        std::string strWhat;
        std::vector<std::string> args;
        std::string strReport;  // relative to the test folder
        bool bEarlier;          // an earlier report is there to be replaced
    };
    const Row rows[] = {
        {"new report", {"case.json", "-o", "r.txt"}, "r.txt", false},
        {"replaced report", {"case.json", "-o", "r.txt"}, "r.txt", true},
        {"new report of a batch", {"--batch", "b.csv", "--out-dir", "out"}, "out/r.txt", false},
        {"replaced report of a batch", {"--batch", "b.csv", "--out-dir", "out"}, "out/r.txt", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strWhat);
        TempDir dir;
        WriteFile(dir / "case.json", kNExampleJson);
        WriteFile(dir / "b.csv", kHeader + PassingRow("r"));
        fs::create_directory(dir / "out");
        // The earlier text lets the replaced-report rows show that a refused write leaves the old
        // report whole.
        if (row.bEarlier) WriteFile(dir / row.strReport, kEarlier);
        // A report is about 3 KB; the summary row and the messages fit.
        ToolSetting limited;
        limited.nFileSizeLimit = 1024;
        const ToolRun run = RunWithin(row.args, dir.path(), limited);
        // A write past a file size limit raises SIGXFSZ, which by default kills the process. The
        // tool must end by its own exit code instead.
        EXPECT_EQ(run.nSignal, 0);
        EXPECT_EQ(run.nExit, 2);
        // A batch marks the refusal in the case's summary row, with the message as a cell. A
        // single case prints the message on stderr.
        if (row.args[0] == "--batch") {
            const std::string strRow = RowOf(run.strOut, "r");
            EXPECT_TRUE(strRow.starts_with("r,refused,")) << run.strOut;
            EXPECT_NE(strRow.find("," + kOutputFileMessage + ","), std::string::npos) << strRow;
        } else {
            EXPECT_EQ(run.strErr, kOutputFileMessage + "\n");
        }
        if (row.bEarlier) {
            EXPECT_EQ(ReadFile(dir / row.strReport), kEarlier);
        } else {
            EXPECT_FALSE(fs::exists(dir / row.strReport));
        }
        EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
        EXPECT_TRUE(TemporaryFiles(dir / "out").empty());
    }
}

// Removes a tree of any depth, one folder at a time (a path to its bottom is too long to use).
void RemoveTree(int nParent, const char* szName) {
    // O_NOFOLLOW with O_DIRECTORY makes the open fail for a file or a link. Such an entry is then
    // unlinked as a name and never followed.
    const int nFolder = openat(nParent, szName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (nFolder < 0) {
        unlinkat(nParent, szName, 0);
        return;
    }
    DIR* folder = fdopendir(nFolder);
    // All names are read before any removal, so readdir never runs over a folder that is changing.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder)) {
        const std::string strName = entry->d_name;
        if (strName != "." && strName != "..") names.push_back(strName);
    }
    for (const std::string& strName : names) RemoveTree(nFolder, strName.c_str());
    // closedir also closes nFolder, which fdopendir took over. The now-empty folder is then
    // removed through its parent.
    closedir(folder);
    unlinkat(nParent, szName, AT_REMOVEDIR);
}

TEST(report_files_test, report_folder_deeper_than_path_max_is_written_and_rewritten) {
    TempDir dir;
    WriteFile(dir / "b.csv", kHeader + PassingRow("P-1"));
    std::string strDeep;
    // Twenty folders of 250 letters each make 20 × 251 = 5020 bytes, longer than PATH_MAX.
    for (int i = 0; i < 20; ++i) strDeep += std::string(250, static_cast<char>('a' + i)) + "/";
    ASSERT_GT(strDeep.size(), static_cast<std::size_t>(PATH_MAX));
    // The second run writes P-1.txt again over the report of the first run.
    for (int nRun = 0; nRun < 2; ++nRun) {
        SCOPED_TRACE(nRun);
        const ToolRun run = RunWithin({"--batch", "b.csv", "--out-dir", strDeep}, dir.path());
        EXPECT_EQ(run.nExit, 0) << run.strErr;
        EXPECT_NE(run.strOut.find("," + strDeep + "P-1.txt,"), std::string::npos);
    }
    // Down to the report, a folder at a time.
    int nFolder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The folders are opened one level at a time, relative to the last, since no single path may
    // be that long. Each descriptor is closed once the next one is open.
    for (int i = 0; i < 20 && nFolder >= 0; ++i) {
        const int nNext = openat(nFolder, std::string(250, static_cast<char>('a' + i)).c_str(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(nFolder);
        nFolder = nNext;
    }
    ASSERT_GE(nFolder, 0);
    struct stat status {};
    // With AT_SYMLINK_NOFOLLOW, P-1.txt itself must be a regular file and not a link to one.
    EXPECT_EQ(fstatat(nFolder, "P-1.txt", &status, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    close(nFolder);
    const int nTop = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The tree is cleared from its top folder, one level at a time.
    RemoveTree(nTop, std::string(250, 'a').c_str());
    close(nTop);
}

TEST(report_files_test, nothing_planted_under_a_report_name_in_the_folder_is_followed) {
    struct Row {
        std::string strWhat;
        void (*plant)(const fs::path& report);
        bool bRefused;
    };
    const Row rows[] = {
        {"link to a file outside",
         [](const fs::path& report) { fs::create_symlink("../outside.txt", report); }, true},
        {"link to a folder outside",
         [](const fs::path& report) { fs::create_symlink("../outside", report); }, true},
        {"link to nothing",
         [](const fs::path& report) { fs::create_symlink("../absent.txt", report); }, true},
        {"pipe nobody reads", [](const fs::path& report) { mkfifo(report.c_str(), 0600); }, true},
        {"folder", [](const fs::path& report) { fs::create_directory(report); }, true},
        {"device",
         [](const fs::path& report) { mknod(report.c_str(), S_IFCHR | 0600, makedev(1, 3)); },
         true},
        // Replaced by a new file: the other name keeps the old text.
        {"hard link to a file outside",
         [](const fs::path& report) {
             // The report path is dir/out/P-1.txt, so two parent_path calls reach the test folder.
             // P-1.txt and outside.txt then share one file.
             fs::create_hard_link(report.parent_path().parent_path() / "outside.txt", report);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strWhat);
        // Only the superuser makes device files.
        if (row.strWhat == "device" && geteuid() != 0) continue;
        TempDir dir;
        WriteFile(dir / "b.csv", kHeader + PassingRow("P-1") + PassingRow("P-2"));
        WriteFile(dir / "outside.txt", "precious\n");
        fs::create_directory(dir / "outside");
        fs::create_directory(dir / "out");
        const fs::path report = dir / "out/P-1.txt";
        row.plant(report);
        // The kind of the planted entry is taken before the run, so a refused row can show it
        // stands unchanged.
        const fs::file_type planted = fs::symlink_status(report).type();

        const ToolRun run = RunWithin({"--batch", "b.csv", "--out-dir", "out"}, dir.path());
        // One refused report makes the whole batch exit 2, while P-2 is still written and passes.
        EXPECT_EQ(run.nExit, row.bRefused ? 2 : 0) << run.strErr;
        const std::string strRow = RowOf(run.strOut, "P-1");
        if (row.bRefused) {
            EXPECT_TRUE(strRow.starts_with("P-1,refused,")) << run.strOut;
            EXPECT_NE(strRow.find("," + kOutputFileMessage + ","), std::string::npos) << strRow;
            EXPECT_EQ(fs::symlink_status(report).type(), planted);
        } else {
            EXPECT_TRUE(strRow.starts_with("P-1,passed,")) << run.strOut;
            EXPECT_TRUE(ReadFile(report).starts_with("1. ")) << ReadFile(report).substr(0, 40);
        }
        EXPECT_TRUE(RowOf(run.strOut, "P-2").starts_with("P-2,passed,")) << run.strOut;
        // Nothing outside the report folder is touched: the linked file keeps its text, the linked
        // folder stays empty, and the dangling link's target is never created.
        EXPECT_EQ(ReadFile(dir / "outside.txt"), "precious\n");
        EXPECT_TRUE(fs::is_empty(dir / "outside"));
        EXPECT_FALSE(fs::exists(dir / "absent.txt"));
        EXPECT_TRUE(TemporaryFiles(dir / "out").empty());
    }
}

TEST(report_files_test, report_path_that_is_a_pipe_nobody_reads_is_refused_at_once) {
    // The pipe is named directly and also through a link to it. Both must be refused without
    // waiting.
    for (const std::string strOutput : {"pipe.txt", "link.txt"}) {
        SCOPED_TRACE(strOutput);
        TempDir dir;
        WriteFile(dir / "case.json", kNExampleJson);
        ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
        fs::create_symlink("pipe.txt", dir / "link.txt");
        const ToolRun run = RunWithin({"case.json", "-o", strOutput}, dir.path());
        EXPECT_EQ(run.nExit, 2);
        EXPECT_EQ(run.strErr, kOutputFileMessage + "\n");
        // The pipe is still a pipe: the refusal did not replace it with a file.
        EXPECT_TRUE(fs::is_fifo(dir / "pipe.txt"));
    }
}

TEST(report_files_test, paths_that_are_not_utf8_reach_the_disk_as_given) {
    TempDir dir;
    WriteFile(dir / "case.json", kNExampleJson);
    // The name's bytes are not UTF-8. The file is written with exactly those bytes plus ".txt",
    // while stdout shows them escaped as \xff\xe9.
    const ToolRun single = RunWithin({"case.json", "-o", "r\xFF\xE9"}, dir.path());
    EXPECT_EQ(single.nExit, 1) << single.strErr;
    EXPECT_TRUE(fs::is_regular_file(dir / "r\xFF\xE9.txt"));
    EXPECT_TRUE(single.strOut.starts_with("One Fail is checked, see File r\\xff\\xe9.txt\n"))
        << single.strOut;

    WriteFile(dir / "b.csv", kHeader + PassingRow("P-1"));
    const ToolRun batch = RunWithin({"--batch", "b.csv", "--out-dir", "rep\xFF"}, dir.path());
    EXPECT_EQ(batch.nExit, 0) << batch.strErr;
    EXPECT_TRUE(fs::is_regular_file(dir / "rep\xFF/P-1.txt"));
    EXPECT_NE(batch.strOut.find(",rep\xFF/P-1.txt,"), std::string::npos) << batch.strOut;
    EXPECT_EQ(ListDir(dir.path()),
              (std::vector<std::string>{"b.csv", "case.json", "rep\xFF", "r\xFF\xE9.txt"}));
}

TEST(report_files_test, batch_into_a_folder_that_another_batch_writes_exits_75) {
    TempDir dir;
    WriteFile(dir / "b.csv", kHeader + PassingRow("P-1"));
    WriteFile(dir / "s.csv", "earlier summary\n");
    fs::create_directory(dir / "out");
    // The lock every batch takes on its report folder, held here as a running batch holds it.
    const int nFolder = open((dir / "out").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The flock is taken on this descriptor. Closing it further down is what frees the folder.
    ASSERT_EQ(flock(nFolder, LOCK_EX | LOCK_NB), 0);
    const std::vector<std::string> args = {"--batch", "b.csv",     "--out-dir",
                                           "out",     "--summary", "s.csv"};
    const ToolRun locked = RunWithin(args, dir.path());
    // The locked run exits 75, leaves the folder empty and the earlier summary intact, and leaves
    // no temporary file.
    EXPECT_EQ(locked.nExit, 75);
    EXPECT_EQ(locked.strErr, "quenmar-check: out: another batch is writing this report folder\n");
    EXPECT_TRUE(fs::is_empty(dir / "out"));
    EXPECT_EQ(ReadFile(dir / "s.csv"), "earlier summary\n");
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());

    close(nFolder);
    // With the lock released, the same command line runs and writes its report.
    const ToolRun after = RunWithin(args, dir.path());
    EXPECT_EQ(after.nExit, 0) << after.strErr;
    EXPECT_TRUE(fs::exists(dir / "out/P-1.txt"));
}

// The syncs and renames of a run, in order, with the test folder left out of the paths and
// temporary names written TMP.
std::vector<std::string> SyncsAndRenames(const std::vector<std::string>& args, const TempDir& dir) {
    const fs::path log = dir / "sync.log";
    std::string strAsan = "verify_asan_link_order=0";  // the logger is loaded before the sanitizer
    // Any ASAN_OPTIONS the caller set are kept, after this run's own option.
    if (const char* szAsan = std::getenv("ASAN_OPTIONS")) strAsan += std::string(":") + szAsan;
    ToolSetting logged;
    // The preloaded library writes each fsync, syncfs and rename of the run to the file named by
    // QUENMAR_SYNC_LOG.
    logged.environment = {"LD_PRELOAD=" QUENMAR_SYNC_LOG_LIB, "QUENMAR_SYNC_LOG=" + log.string(),
                          "ASAN_OPTIONS=" + strAsan};
    const ToolRun run = RunWithin(args, dir.path(), logged);
    EXPECT_LE(run.nExit, 1) << run.strErr;
    std::string strLog = ReadFile(log);
    // The log is removed so it does not stay in the test folder for the next run.
    fs::remove(log);
    strLog = std::regex_replace(strLog, std::regex(R"(\.quenmar-[0-9a-f-]+\.tmp)"), "TMP");
    const std::string strFolder = fs::canonical(dir.path()).string();
    std::vector<std::string> lines;
    for (std::size_t nStart = 0; nStart < strLog.size();) {
        const std::size_t nEnd = strLog.find('\n', nStart);
        std::string strLine = strLog.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        // For example, with the folder "/t/x", "fsync /t/x/r.txt" becomes "fsync r.txt", and
        // "fsync /t/x" at the line's end becomes "fsync .". At the end of a line, operator[] reads
        // the string's terminating '\0', not a slash.
        for (std::size_t nAt; (nAt = strLine.find(strFolder)) != std::string::npos;) {
            const std::size_t nLength = strFolder.size() + (strLine[nAt + strFolder.size()] == '/');
            strLine.replace(nAt, nLength, nAt + nLength == strLine.size() ? "." : "");
        }
        lines.push_back(strLine);
    }
    return lines;
}

TEST(report_files_test, reports_and_summary_are_on_the_disk_before_the_run_ends) {
    TempDir dir;
    WriteFile(dir / "case.json", kNExampleJson);
    WriteFile(dir / "b.csv", kHeader + PassingRow("P-1") + PassingRow("P-2"));
    using Lines = std::vector<std::string>;
    // A single report is synced, then the folder that now names it.
    EXPECT_EQ(SyncsAndRenames({"case.json", "-o", "r.txt"}, dir),
              (Lines{"fsync r.txt", "fsync ."}));
    // The second call finds r.txt already there. The new text goes to a temporary file, which is
    // synced and renamed over r.txt before the folder is synced.
    EXPECT_EQ(SyncsAndRenames({"case.json", "-o", "r.txt"}, dir),
              (Lines{"fsync TMP", "rename TMP r.txt", "fsync ."}));
    // A batch syncs its reports once, before the summary takes its place.
    const Lines args = {"--batch", "b.csv", "--out-dir", "out", "--summary", "s.csv", "-j", "1"};
    // On the first batch out/ is new, and its reports are covered by one syncfs. The summary is
    // still written to a temporary file, synced, renamed and followed by a folder sync.
    EXPECT_EQ(SyncsAndRenames(args, dir),
              (Lines{"syncfs out", "fsync TMP", "rename TMP s.csv", "fsync ."}));
    // On the second batch each existing report is replaced by a rename from a temporary file with
    // no fsync of its own. The one syncfs of out still comes before the summary.
    EXPECT_EQ(SyncsAndRenames(args, dir),
              (Lines{"rename TMP P-1.txt", "rename TMP P-2.txt", "syncfs out", "fsync TMP",
                     "rename TMP s.csv", "fsync ."}));
}

}  // namespace
