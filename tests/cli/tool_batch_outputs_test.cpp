// What a batch writes besides its reports: never over its own input, never a half summary.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tool_runner.h"

namespace fs = std::filesystem;

namespace {

// This is the CSV batch header, with one column per field that PassingRow fills, in the same
// order.
const std::string kHeader = "case,unit,suc_size,dis_size,xSuc,zDis,FxSA,MxSA,FzDA,MzDA\n";

std::string PassingRow(const std::string& strName) {
    // Every case gets unit N, suction size 6, discharge size 4, and the same positions and loads.
    // The tests treat the row as passing; for example, the test that uses the summary path expects
    // exit 0.
    return strName + ",N,6,4,-450,420,100,900,1000,-650\n";
}

std::string JsonLine(const std::string& strName) {
    // These are PassingRow's numbers in JSON Lines form. xSuc -450 becomes the suction position's
    // x and zDis 420 the discharge position's z. In the six-element applied arrays, FxSA 100 is
    // index 0, MxSA 900 index 3, FzDA 1000 index 2 and MzDA -650 index 5.
    return "{\"case\": \"" + strName +
           "\", \"unit\": \"N\", \"suction\": {\"size\": 6, \"position_mm\": [-450, 0, 0], "
           "\"applied\": [100, 0, 0, 900, 0, 0]}, \"discharge\": {\"size\": 4, "
           "\"position_mm\": [0, 0, 420], \"applied\": [0, 0, 1000, 0, 0, -650]}}\n";
}

std::size_t LineCount(const std::string& text) {
    // Only newline characters are counted, so a last line without one does not count.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Only the top level of dir is listed. The tool's temporary files are recognised by their name
// prefix, so an empty result means none was left behind.
std::vector<std::string> TemporaryFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const std::string& name : ListDir(dir)) {
        if (name.starts_with(".quenmar-")) names.push_back(name);
    }
    return names;
}

// Each row names the batch file again by another route: the same name, a leading "./", a detour
// through "sub/..", a symbolic link, or a hard link with another extension. The last row also
// reaches the batch through "sub/..". Each row expects the exact refusal, both files unchanged, no
// report folder and no temporary file.
TEST(batch_outputs_test, output_that_is_the_batch_file_is_refused_before_anything_is_written) {
    struct Row {
        std::string strBatch, strSummary;
    };
    const Row rows[] = {
        {"b.jsonl", "b.jsonl"},       {"b.jsonl", "./b.jsonl"}, {"b.jsonl", "sub/../b.jsonl"},
        {"b.jsonl", "link.jsonl"},    {"b.jsonl", "hard.csv"},  {"b.csv", "b.csv"},
        {"sub/../b.csv", "link.csv"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strBatch + " " + row.strSummary);
        TempDir dir;
        fs::create_directory(dir / "sub");
        // b.jsonl and b.csv both get the text that suits the batch's extension, so whichever of
        // them the row reads parses as a case.
        const std::string strBatch =
            row.strBatch.ends_with(".csv") ? kHeader + PassingRow("P-1") : JsonLine("P-1");
        WriteFile(dir / "b.jsonl", strBatch);
        WriteFile(dir / "b.csv", strBatch);
        fs::create_symlink("b.jsonl", dir / "link.jsonl");
        fs::create_symlink("b.csv", dir / "link.csv");
        // hard.csv shares b.jsonl's data but not its name or extension, so only the file's
        // identity connects the two.
        fs::create_hard_link(dir / "b.jsonl", dir / "hard.csv");
        const ToolRun run = RunTool(
            {"--batch", row.strBatch, "--summary", row.strSummary, "--out-dir", "out"}, dir.path());
        EXPECT_EQ(run.nExit, 64);
        EXPECT_EQ(run.strErr, "quenmar-check: --summary " + row.strSummary +
                                  " would overwrite the batch file " + row.strBatch +
                                  "; nothing was written\n");
        EXPECT_EQ(ReadFile(dir / "b.jsonl"), strBatch);
        EXPECT_EQ(ReadFile(dir / "b.csv"), strBatch);
        EXPECT_FALSE(fs::exists(dir / "out"));
        EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
    }
}

// The summary path is the name the "P-201A operating" report would get. The summary keeps that
// name and the report moves to "~2". The variant written with other letter case and a "rep/.."
// detour must clash too, so the name comparison ignores case and path detours.
TEST(batch_outputs_test, summary_in_the_report_folder_keeps_its_name_from_the_reports) {
    const std::string rows[] = {"rep/P-201A_operating.txt", "rep/../rep/p-201a_OPERATING.TXT",
                                "./rep/P-201A_operating.txt"};
    for (const std::string& strSummary : rows) {
        SCOPED_TRACE(strSummary);
        TempDir dir;
        WriteFile(dir / "b.csv", kHeader + PassingRow("P-201A operating") + PassingRow("other"));
        const ToolRun run =
            RunTool({"--batch", "b.csv", "--summary", strSummary, "--out-dir", "rep"}, dir.path());
        EXPECT_EQ(run.nExit, 0) << run.strErr;
        const std::string strText = ReadFile(dir / strSummary);
        EXPECT_TRUE(strText.starts_with("case,status,")) << strText.substr(0, 100);
        // Three lines are the header plus one row for each of the two cases.
        EXPECT_EQ(LineCount(strText), 3u);
        EXPECT_NE(strText.find(",rep/P-201A_operating~2.txt,"), std::string::npos) << strText;
        EXPECT_TRUE(fs::exists(dir / "rep/P-201A_operating~2.txt"));
        EXPECT_TRUE(fs::exists(dir / "rep/other.txt"));
    }
}

// These files hold no case: an empty JSON Lines file, one with only whitespace lines, a CSV with
// only its header, and one with the header followed by blank lines. Each expects exit 64, the
// earlier summary untouched, and no report folder.
TEST(batch_outputs_test, batch_without_cases_exits_64_and_writes_nothing) {
    struct Row {
        std::string strFile, strText;
    };
    const Row rows[] = {
        {"b.jsonl", ""},
        {"b.jsonl", "\n  \n\t\r\n"},
        {"b.csv", kHeader},
        {"b.csv", kHeader + "\n\r\n\n"},
    };
    for (const Row& row : rows) {
        // Most of the texts are invisible whitespace, so the trace carries their size to tell the
        // rows apart.
        SCOPED_TRACE(row.strFile + " " + std::to_string(row.strText.size()));
        TempDir dir;
        WriteFile(dir / row.strFile, row.strText);
        WriteFile(dir / "s.csv", "earlier summary\n");
        const ToolRun run =
            RunTool({"--batch", row.strFile, "--summary", "s.csv", "--out-dir", "out"}, dir.path());
        EXPECT_EQ(run.nExit, 64);
        EXPECT_EQ(run.strErr, "quenmar-check: no cases in " + row.strFile + "\n");
        EXPECT_EQ(ReadFile(dir / "s.csv"), "earlier summary\n");
        EXPECT_FALSE(fs::exists(dir / "out"));
        EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
    }
}

// The summary fails in several ways: in a folder that does not exist, at a folder named with and
// without a trailing slash, at a FIFO that nothing reads, at /dev/full where opening works but
// writing fails, and in a read-only folder. Each expects exit 74 and a one-line message.
TEST(batch_outputs_test, summary_that_cannot_be_written_exits_74) {
    struct Row {
        std::string strSummary, strErrStart;
    };
    const Row rows[] = {
        {"missing/s.csv", "quenmar-check: missing/s.csv: cannot create: "},
        {"sub", "quenmar-check: sub: cannot create: is a folder"},
        {"sub/", "quenmar-check: sub/: cannot create: is a folder"},
        {"fifo", "quenmar-check: fifo: cannot create: a pipe that nobody reads"},
        {"/dev/full", "quenmar-check: /dev/full: the summary could not be written completely"},
        {"ro/s.csv", "quenmar-check: ro/s.csv: cannot create: Permission denied"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strSummary);
        // The superuser writes into a read-only folder all the same.
        if (row.strSummary.starts_with("ro/") && geteuid() == 0) continue;
        TempDir dir;
        WriteFile(dir / "b.csv", kHeader + PassingRow("P-1"));
        fs::create_directory(dir / "sub");
        fs::create_directory(dir / "ro");
        // Without write permission on ro, the owner cannot create s.csv there.
        fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        // The FIFO is made in every row, although only the "fifo" row names it.
        ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
        const ToolRun run = RunTool({"--batch", "b.csv", "--summary", row.strSummary}, dir.path());
        EXPECT_EQ(run.nExit, 74);
        EXPECT_TRUE(run.strErr.starts_with(row.strErrStart)) << run.strErr;
        EXPECT_EQ(LineCount(run.strErr), 1u);
        EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
        // Full owner rights on ro are restored at the end of each row.
        fs::permissions(dir / "ro", fs::perms::owner_all);
    }
}

// s.csv is a symbolic link to keep/s.csv with mode 0640. After the run the link is still a link,
// and its target holds the new summary with the same mode. Neither folder holds a temporary file.
TEST(batch_outputs_test, summary_replaces_the_file_a_link_names_and_keeps_its_permissions) {
    TempDir dir;
    WriteFile(dir / "b.csv", kHeader + PassingRow("P-1"));
    fs::create_directory(dir / "keep");
    WriteFile(dir / "keep/s.csv", "earlier summary\n");
    fs::permissions(dir / "keep/s.csv",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("keep/s.csv", dir / "s.csv");
    const ToolRun run = RunTool({"--batch", "b.csv", "--summary", "s.csv"}, dir.path());
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    EXPECT_TRUE(fs::is_symlink(dir / "s.csv"));
    EXPECT_TRUE(ReadFile(dir / "keep/s.csv").starts_with("case,status,"));
    EXPECT_EQ(fs::status(dir / "keep/s.csv").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(TemporaryFiles(dir / "keep").empty());
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
}

TEST(batch_outputs_test, summary_to_dev_stdout_is_written_to_stdout) {
    TempDir dir;
    WriteFile(dir / "b.csv", kHeader + PassingRow("P-1"));
    // The summary to /dev/stdout ends up in the captured stdout: the header and one case row, so
    // two lines.
    const ToolRun run = RunTool({"--batch", "b.csv", "--summary", "/dev/stdout"}, dir.path());
    EXPECT_EQ(run.nExit, 0) << run.strErr;
    EXPECT_TRUE(run.strOut.starts_with("case,status,")) << run.strOut;
    EXPECT_EQ(LineCount(run.strOut), 2u);
}

TEST(batch_outputs_test, summary_with_the_longest_name_can_be_replaced) {
    TempDir dir;
    WriteFile(dir / "b.csv", kHeader + PassingRow("P-1"));
    // The summary name is 255 bytes long. The loop runs twice, so the second run replaces a
    // summary that already exists. Afterwards the folder must hold only the batch and the summary,
    // with no temporary file left.
    const std::string strSummary = std::string(251, 's') + ".csv";  // 255 bytes, NAME_MAX
    for (int nRun = 0; nRun < 2; ++nRun) {
        const ToolRun run = RunTool({"--batch", "b.csv", "--summary", strSummary}, dir.path());
        EXPECT_EQ(run.nExit, 0) << run.strErr;
        EXPECT_TRUE(ReadFile(dir / strSummary).starts_with("case,status,"));
    }
    EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"b.csv", strSummary}));
}

// For each signal, three outputs hold earlier text. The tool is started with two jobs on a batch
// it reads from a FIFO, and the test waits until one temporary file per output exists. It then
// sends the signal and expects the signal as the cause of exit, with every output unchanged.
TEST(batch_outputs_test, interrupted_batch_leaves_every_earlier_output_as_it_was) {
    const std::vector<std::string> outputs = {"s.csv", "e.csv", "p.html"};
    for (const int nSignal : {SIGINT, SIGTERM, SIGKILL}) {
        SCOPED_TRACE(nSignal);
        TempDir dir;
        for (const std::string& strName : outputs) WriteFile(dir / strName, "earlier " + strName);
        // The batch comes through a pipe that the test keeps open, so the tool is surely in the
        // middle of it when the signal arrives.
        ASSERT_EQ(mkfifo((dir / "b.csv").c_str(), 0600), 0);
        const std::vector<std::string> args = {"--batch",    "b.csv", "--summary", "s.csv",
                                               "--envelope", "e.csv", "--html",    "p.html",
                                               "-j",         "2"};
        StartedTool tool(args, dir.path());
        // Opening a FIFO for writing blocks until a reader opens it, so this returns only once the
        // tool has opened the batch.
        const int nPipe = open((dir / "b.csv").c_str(), O_WRONLY);
        ASSERT_GE(nPipe, 0);
        std::string strRows = kHeader;
        // The test writes 5000 rows plus the header in one write. The pipe stays open afterwards,
        // so the tool never sees the end of its input.
        for (int i = 0; i < 5000; ++i) strRows += PassingRow("pump-" + std::to_string(i));
        ASSERT_EQ(write(nPipe, strRows.data(), strRows.size()),
                  static_cast<ssize_t>(strRows.size()));
        // The poll checks every 5 ms for at most 20 s. The extra 50 ms after it lets the tool get
        // further into writing before the signal.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (TemporaryFiles(dir.path()).size() < outputs.size() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(TemporaryFiles(dir.path()).size(), outputs.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        tool.Signal(nSignal);
        const ToolRun run = tool.Wait();
        // The writing end is closed only after the tool has ended, so the tool could not have
        // reached the end of the batch on its own.
        close(nPipe);
        EXPECT_EQ(run.nSignal, nSignal);
        for (const std::string& strName : outputs) {
            EXPECT_EQ(ReadFile(dir / strName), "earlier " + strName);
        }
        // A signal that can be caught also takes the temporary files away; what SIGKILL left,
        // the next run over the same outputs removes.
        EXPECT_EQ(TemporaryFiles(dir.path()).size(), nSignal == SIGKILL ? outputs.size() : 0u);
        // A regular one-case batch replaces the FIFO, so the same arguments now finish. Exit 0
        // with no temporary files shows that this run also removes what SIGKILL left.
        fs::remove(dir / "b.csv");
        WriteFile(dir / "b.csv", kHeader + PassingRow("P-1"));
        EXPECT_EQ(RunTool(args, dir.path()).nExit, 0);
        EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
    }
}

}  // namespace
