// Every file in examples/ goes through the tool the way examples/README.md says to run it.

#include <gtest/gtest.h>

#include <map>

#include "evaluation.h"
#include "n_example.h"
#include "report.h"
#include "tool_runner.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = QUENMAR_EXAMPLES_DIR;
const fs::path kGoldenReports = fs::path(QUENMAR_FIXTURES_DIR) / "reports";

// A node-load table runs with the pump list of its name.
constexpr int kReadWithItsPumps = -1;

// Exit codes the examples are meant to show; an example missing here fails the test, so that
// a new example is looked at once.
const std::map<std::string, int> kExpectedExit = {
    {"end-top-n.json", 1},       {"top-top-kg-passed.json", 0},
    {"side-side-lb.json", 0},    {"unit-200-batch.csv", 1},
    {"unit-200-batch.jsonl", 0}, {"unit-300-study.csv", 1},
    {"unit-400-pumps.csv", 1},   {"unit-400-node-loads.csv", kReadWithItsPumps},
};

std::size_t CountLines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(examples_test, every_example_runs_with_its_exit_code) {
    std::size_t nRun = 0;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        const fs::path path = entry.path();
        const std::string strName = path.filename().string();
        const std::string strExt = path.extension().string();
        if (strExt != ".json" && strExt != ".csv" && strExt != ".jsonl") continue;
        SCOPED_TRACE(strName);
        ASSERT_TRUE(kExpectedExit.contains(strName)) << "add the new example to kExpectedExit";
        TempDir dir;
        if (strExt == ".json") {
            const ToolRun run = RunTool({path.string()}, dir.path());
            EXPECT_EQ(run.nExit, kExpectedExit.at(strName)) << run.strErr;
            EXPECT_EQ(run.strErr, "");
            // Each example's report is kept byte for byte, checked once by hand.
            const std::string strReport = path.stem().string() + ".txt";
            const fs::path golden = kGoldenReports / strReport;
            ASSERT_TRUE(fs::exists(golden)) << "add the golden report " << golden;
            EXPECT_EQ(ReadFile(dir / strReport), ReadFile(golden));
        } else if (kExpectedExit.at(strName) == kReadWithItsPumps) {
            EXPECT_TRUE(fs::exists(kExamples /
                                   (strName.substr(0, strName.find("node-loads")) + "pumps.csv")));
        } else if (strName.ends_with("-pumps.csv")) {
            const std::string strLoads =
                strName.substr(0, strName.size() - std::string("pumps.csv").size()) +
                "node-loads.csv";
            const ToolRun run = RunTool({"--pumps", path.string(), "--node-loads",
                                         (kExamples / strLoads).string(), "--out-dir", "reports"},
                                        dir.path());
            EXPECT_EQ(run.nExit, kExpectedExit.at(strName)) << run.strErr;
            EXPECT_EQ(run.strErr, "");
            EXPECT_EQ(ListDir(dir / "reports").size(), CountLines(run.strOut) - 1);
        } else {
            const ToolRun run =
                RunTool({"--batch", path.string(), "--out-dir", "reports"}, dir.path());
            EXPECT_EQ(run.nExit, kExpectedExit.at(strName)) << run.strErr;
            EXPECT_EQ(run.strErr, "");
            // A header and one row a case; every case wrote its report.
            const std::size_t nCases = CountLines(ReadFile(path)) - (strExt == ".csv" ? 1 : 0);
            EXPECT_EQ(CountLines(run.strOut), nCases + 1);
            EXPECT_EQ(ListDir(dir / "reports").size(), nCases);
        }
        ++nRun;
    }
    EXPECT_EQ(nRun, kExpectedExit.size());
}

TEST(examples_test, n_example_file_is_the_report_example_record) {
    TempDir dir;
    const ToolRun run = RunTool({(kExamples / "end-top-n.json").string()}, dir.path());
    ASSERT_EQ(run.nExit, 1);
    EXPECT_EQ(ReadFile(dir / "end-top-n.txt"), ReadFile(kGoldenReports / "end-top-n.txt"));
    const NozzleCheckInput input = NExampleInput();
    EXPECT_EQ(ReadFile(dir / "end-top-n.txt"),
              ComposeCheckReport(input, EvaluateNozzleLoads(input)));
}

// The README shows the report of the worked example in full; it must be that report.
TEST(examples_test, readme_worked_example_is_the_golden_report) {
    const std::string strReadme = ReadFile(fs::path(QUENMAR_SOURCE_DIR) / "README.md");
    const std::size_t nSection = strReadme.find("## A worked example");
    ASSERT_NE(nSection, std::string::npos);
    const std::string strFence = "```text\n";
    const std::size_t nStart = strReadme.find(strFence, nSection);
    ASSERT_NE(nStart, std::string::npos);
    const std::size_t nEnd = strReadme.find("```", nStart + strFence.size());
    ASSERT_NE(nEnd, std::string::npos);
    std::string strShown;
    for (const char ch :
         strReadme.substr(nStart + strFence.size(), nEnd - nStart - strFence.size())) {
        if (ch == '\n') strShown += '\r';
        strShown += ch;
    }
    EXPECT_EQ(strShown, ReadFile(kGoldenReports / "end-top-n.txt"));
}

}  // namespace
