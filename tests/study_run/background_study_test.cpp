// The study run in the background, as the window drives it: what it writes is what quenmar-check
// writes, byte for byte and refusal for refusal, and a cancelled run leaves no file.

#include "background_study.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "exit_codes.h"
#include "study_run_support.h"

namespace fs = std::filesystem;

namespace {

// Every file of a folder, by name, with its bytes; the page's time of the run left out.
std::map<std::string, std::string> Files(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const std::string& strName : ListDir(dir)) {
        std::string text = ReadFile(dir / strName);
        // Replaces the run time on the page, so two runs at different moments compare equal.
        if (strName == "study.html")
            text = std::regex_replace(text, std::regex("Run [^<]* by "), "Run by ");
        files[strName] = text;
    }
    return files;
}

// The tool's arguments for the outputs that "Write reports..." writes into dir.
std::vector<std::string> ToolOutputs(const fs::path& dir) {
    // The same four outputs are handed to the tool and, through dir, to the window, so both write
    // identical file sets.
    return {"--out-dir",  dir.string(),
            "--summary",  (dir / "summary.csv").string(),
            "--envelope", (dir / "envelope.csv").string(),
            "--html",     (dir / "study.html").string()};
}

// One study given two ways: as files for the window and as arguments for the tool. PrintTo makes
// gtest show only the name.
struct Written {
    const char* szName;
    StudyFiles files;
    std::vector<std::string> toolArgs;
    friend void PrintTo(const Written& written, std::ostream* pOut) { *pOut << written.szName; }
};

class WrittenStudies : public ::testing::TestWithParam<Written> {};

TEST_P(WrittenStudies, reports_and_outputs_are_quenmar_checks_bytes) {
    const Written& study = GetParam();
    TempDir work;
    const fs::path dir = work / "reports";
    std::vector<std::string> args = study.toolArgs;
    const auto outputs = ToolOutputs(dir);
    args.insert(args.end(), outputs.begin(), outputs.end());
    const ToolRun tool = RunTool(args, work.path());
    // Any exit above kExitRefused stops the comparison, since such a run is not expected to write
    // comparable reports.
    ASSERT_LE(tool.nExit, kExitRefused) << tool.strErr;
    const auto toolFiles = Files(dir);
    // More than three files means at least one file beyond the summary, envelope and page.
    ASSERT_GT(toolFiles.size(), 3u);
    // The tool's output is removed, so the window writes into the same, now empty, folder and its
    // paths match the tool's.
    fs::remove_all(dir);
    fs::create_directory(dir);

    auto run = BackgroundStudy::WriteReports(study.files, dir.string());
    WaitDone(*run);
    EXPECT_EQ(run->ExitStatus(), tool.nExit);
    EXPECT_TRUE(run->Errors().empty());
    // A run that writes reports hands no study back.
    EXPECT_FALSE(run->TakeStudy());
    const auto windowFiles = Files(dir);
    // Same names, same count, and then the same bytes for each file.
    ASSERT_EQ(windowFiles.size(), toolFiles.size());
    for (const auto& [strName, text] : toolFiles)
        EXPECT_EQ(windowFiles.at(strName), text) << strName;
}

INSTANTIATE_TEST_SUITE_P(
    examples, WrittenStudies,
    ::testing::Values(Written{"study_csv",
                              {(kExamples / "unit-300-study.csv").string(), std::nullopt},
                              {"--batch", (kExamples / "unit-300-study.csv").string()}},
                      Written{"batch_json_lines",
                              {(kExamples / "unit-200-batch.jsonl").string(), std::nullopt},
                              {"--batch", (kExamples / "unit-200-batch.jsonl").string()}},
                      Written{"pump_list_and_node_loads",
                              {(kExamples / "unit-400-pumps.csv").string(),
                               (kExamples / "unit-400-node-loads.csv").string()},
                              {"--pumps", (kExamples / "unit-400-pumps.csv").string(),
                               "--node-loads", (kExamples / "unit-400-node-loads.csv").string()}},
                      Written{"hostile_names",
                              {QUENMAR_CLI_FIXTURES_DIR "/mixed-batch.csv", std::nullopt},
                              {"--batch", QUENMAR_CLI_FIXTURES_DIR "/mixed-batch.csv"}}),
    [](const auto& info) { return std::string(info.param.szName); });

// What the tool refuses, the window refuses with the same line (the tool's without its name).
TEST(background_study_test, refusals_are_the_tools) {
    TempDir work;
    const fs::path batch = work / "batch.csv";
    // The batch is copied so the refused runs cannot touch the example.
    fs::copy_file(kExamples / "unit-300-study.csv", batch);
    // The batch itself where the summary would go; a file where the report folder would be.
    fs::create_directory(work / "over-batch");
    fs::copy_file(batch, work / "over-batch" / "summary.csv");
    WriteFile(work / "a-file", "x");
    for (const fs::path& dir : {work / "over-batch", work / "a-file"}) {
        // For over-batch the cases file is the very summary.csv the run would write; for a-file
        // the report folder path is a regular file.
        const fs::path cases = dir.filename() == "over-batch" ? dir / "summary.csv" : batch;
        std::vector<std::string> args = {"--batch", cases.string()};
        const auto outputs = ToolOutputs(dir);
        args.insert(args.end(), outputs.begin(), outputs.end());
        const ToolRun tool = RunTool(args, work.path());
        // The tool must refuse both with a usage exit before the window's run is compared.
        ASSERT_EQ(tool.nExit, kExitUsage) << tool.strErr;

        auto run = BackgroundStudy::WriteReports({cases.string(), std::nullopt}, dir.string());
        WaitDone(*run);
        EXPECT_EQ(run->ExitStatus(), kExitUsage);
        // The expected line is the tool's error text without its first 15 characters and its last
        // one.
        EXPECT_EQ(run->Errors(),
                  std::vector<std::string>{tool.strErr.substr(15, tool.strErr.size() - 16)});
    }
    // Neither refusal overwrote the batch that stood where the summary would go.
    EXPECT_EQ(ListDir(work / "over-batch"), std::vector<std::string>{"summary.csv"});
}

TEST(background_study_test, file_that_is_no_study_ends_the_run_with_one_line) {
    TempDir work;
    WriteFile(work / "notes.csv", "name,value\nx,1\n");
    // Three inputs: a CSV whose columns are no study, a file that does not exist, and JSON lines
    // holding only a blank line.
    for (const fs::path& path : {work / "notes.csv", work / "absent.csv", work / "empty.jsonl"}) {
        if (path.filename() == "empty.jsonl") WriteFile(path, "\n");
        auto run = BackgroundStudy::Open({path.string(), std::nullopt});
        WaitDone(*run);
        EXPECT_EQ(run->ExitStatus(), kExitUsage) << path;
        ASSERT_EQ(run->Errors().size(), 1u) << path;
        // The one error line must name the file that was opened.
        EXPECT_NE(run->Errors()[0].find(path.string()), std::string::npos);
        EXPECT_FALSE(run->TakeStudy());
    }
}

// Cancelled once reports are being written: the run ends at once, the reports it made are
// removed again and no output appears. Opening a study cancels alike, and keeps nothing.
TEST(background_study_test, cancel_leaves_no_file) {
    TempDir work;
    WriteManyCases(work / "many.csv", 20000);
    const fs::path dir = work / "reports";
    fs::create_directory(dir);
    auto run =
        BackgroundStudy::WriteReports({(work / "many.csv").string(), std::nullopt}, dir.string());
    // Polls until the first case is counted, so Cancel lands while reports are being written.
    while (!run->Done() && run->Now().nCases == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(run->Done()) << "the run ended before it could be cancelled";
    // The total is already known while cases are still being checked.
    EXPECT_EQ(run->Now().nTotal, 20000u);
    run->Cancel();
    const auto cancelled = std::chrono::steady_clock::now();
    WaitDone(*run);
    // Cancel must end the run within two seconds, not after the remaining cases.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(2));
    EXPECT_EQ(run->ExitStatus(), kExitCancelled);
    EXPECT_TRUE(run->Errors().empty());
    EXPECT_EQ(ListDir(dir), std::vector<std::string>{});

    for (const StudyFiles& files : {StudyFiles{(work / "many.csv").string(), std::nullopt},
                                    StudyFiles{(kExamples / "unit-400-pumps.csv").string(),
                                               (kExamples / "unit-400-node-loads.csv").string()}}) {
        // Cancelled straight after Open, for a batch and for a pump list with node loads.
        auto opening = BackgroundStudy::Open(files);
        opening->Cancel();
        WaitDone(*opening);
        EXPECT_EQ(opening->ExitStatus(), kExitCancelled);
        EXPECT_FALSE(opening->TakeStudy());
    }
    // The work folder holds only what the test made, so neither cancelled open left a file.
    EXPECT_EQ(ListDir(work.path()), std::vector<std::string>({"many.csv", "reports"}));
}

// Open counts the cases first, so that the window shows how many are left.
TEST(background_study_test, opening_counts_cases_and_pumps) {
    TempDir work;
    WriteManyCases(work / "many.csv", 1000);
    auto run = BackgroundStudy::Open({(work / "many.csv").string(), std::nullopt});
    WaitDone(*run);
    // The run exits as refused, yet the opened study can still be taken.
    EXPECT_EQ(run->ExitStatus(), kExitRefused);
    const auto progress = run->Now();
    EXPECT_EQ(progress.nCases, 1000u);
    EXPECT_EQ(progress.nTotal, 1000u);
    EXPECT_EQ(progress.nPumps, 100u);
    const auto study = run->TakeStudy();
    ASSERT_TRUE(study);
    // There are 100 unchecked rows, one per pump counted above.
    EXPECT_EQ(study->Unchecked().size(), 100u);
}

}  // namespace
