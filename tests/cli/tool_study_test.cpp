// The pump study end to end: the envelope and the web page that a batch writes beside its summary.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "csv_reader.h"
#include "tool_runner.h"

namespace fs = std::filesystem;

namespace {

const fs::path kStudy = fs::path(QUENMAR_EXAMPLES_DIR) / "unit-300-study.csv";
const fs::path kGoldenStudy = fs::path(QUENMAR_FIXTURES_DIR) / "study";

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    CsvRecord record;
    std::vector<std::vector<std::string>> rows;
    while (reader.Next(record)) rows.push_back(record.fields);
    return rows;
}

std::size_t Column(const std::vector<std::string>& header, const std::string& strName) {
    const auto it = std::find(header.begin(), header.end(), strName);
    return static_cast<std::size_t>(it - header.begin());
}

// What a shell command prints, and its exit status.
std::pair<int, std::string> Shell(const std::string& strCommand) {
    std::string strOut;
    FILE* pipe = popen((strCommand + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    char szBuff[4096];
    while (const std::size_t n = std::fread(szBuff, 1, sizeof szBuff, pipe))
        strOut.append(szBuff, n);
    const int nStatus = pclose(pipe);
    return {WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1, strOut};
}

// The example: four pumps of a Y-up model with loads on the pipe; P-302 fails only in its seismic
// case. The envelope was checked once by hand against the summary's rows.
TEST(study_test, example_envelope_and_summary_columns) {
    TempDir dir;
    const ToolRun run = RunTool({"--batch", kStudy.string(), "--out-dir", "rep", "--summary",
                                 "summary.csv", "--envelope", "envelope.csv"},
                                dir.path());
    ASSERT_EQ(run.nExit, 1) << run.strErr;
    EXPECT_EQ(run.strErr, "");
    const std::string strEnvelope = ReadFile(dir / "envelope.csv");
    EXPECT_EQ(strEnvelope, ReadFile(kGoldenStudy / "unit-300-envelope.csv"));

    const auto envelope = CsvRows(strEnvelope);
    ASSERT_EQ(envelope.size(), 5u);
    const std::size_t nStatus = Column(envelope[0], "status");
    const std::size_t nCase = Column(envelope[0], "governing_case");
    const std::vector<std::string> kPumps = {"P-301A", "P-301B", "P-302", "P-303"};
    for (std::size_t i = 0; i < kPumps.size(); ++i) {
        EXPECT_EQ(envelope[i + 1][0], kPumps[i]);
        EXPECT_EQ(envelope[i + 1][nStatus], kPumps[i] == "P-302" ? "failed" : "passed");
    }
    EXPECT_EQ(envelope[3][nCase], "P-302 occasional seismic");

    // Each summary row names its pump; a row is within Table 4 when each of its twelve component
    // ratios is at most 1, a utilisation of at most 0.5 of the F.1.2-a limit of 2.
    const auto summary = CsvRows(ReadFile(dir / "summary.csv"));
    const std::size_t nPump = Column(summary[0], "pump");
    const std::size_t nWithin = Column(summary[0], "within_table4");
    ASSERT_EQ(nWithin, summary[0].size() - 1);
    for (std::size_t i = 1; i < summary.size(); ++i) {
        EXPECT_TRUE(summary[i][0].starts_with(summary[i][nPump] + " ")) << summary[i][0];
        bool bWithin = true;
        for (std::size_t nCell = 5; nCell < 5 + 12; ++nCell) {
            bWithin = bWithin && std::stod(summary[i][nCell]) <= 0.5;
        }
        EXPECT_EQ(summary[i][nWithin], bWithin ? "yes" : "no") << summary[i][0];
    }
}

TEST(study_test, page_validates_stands_alone_and_links_the_reports) {
    TempDir dir;
    fs::create_directory(dir / "page");
    const ToolRun run = RunTool(
        {"--batch", kStudy.string(), "--out-dir", "rep", "--html", "page/study.html"}, dir.path());
    ASSERT_EQ(run.nExit, 1) << run.strErr;
    EXPECT_EQ(run.strErr, "");
    const fs::path page = dir / "page" / "study.html";
    const std::string strPage = ReadFile(page);
    for (const char* szOutside :
         {"http:", "https:", "src=", "url(", "@import", "<link", "<script"}) {
        EXPECT_EQ(strPage.find(szOutside), std::string::npos) << szOutside;
    }
    EXPECT_NE(strPage.find("unit-300-study.csv"), std::string::npos);

    // Every link is an anchor of the page or a report the batch wrote, relative to the page.
    const std::regex href("href=\"([^\"]*)\"");
    std::size_t nReports = 0;
    for (auto it = std::sregex_iterator(strPage.begin(), strPage.end(), href);
         it != std::sregex_iterator(); ++it) {
        const std::string strHref = (*it)[1];
        if (strHref.starts_with("#")) continue;
        EXPECT_TRUE(strHref.starts_with("../rep/")) << strHref;
        // The study's case names hold blanks, written as %20.
        const std::string strPath = std::regex_replace(strHref, std::regex("%20"), " ");
        EXPECT_TRUE(fs::is_regular_file(page.parent_path() / strPath)) << strHref;
        ++nReports;
    }
    EXPECT_EQ(nReports, 16u);

    const auto [nTidy, strTidy] = Shell("tidy -q -e " + page.string());
    if (nTidy == 127) GTEST_SKIP() << "tidy is not installed (scripts/setup.sh installs it)";
    EXPECT_LT(nTidy, 2) << strTidy;  // 1: warnings only
    EXPECT_EQ(strTidy.find("Error:"), std::string::npos) << strTidy;
}

TEST(study_test, hostile_names_are_text_and_worst_pumps_come_first) {
    TempDir dir;
    const std::string kPassing =
        "\"unit\": \"N\", \"suction\": {\"size\": 6, \"position_mm\": [-450, 0, 0], "
        "\"applied\": [100, 0, 0, 900, 0, 0]}, \"discharge\": {\"size\": 4, "
        "\"position_mm\": [0, 0, 420], \"applied\": [0, 0, 1000, 0, 0, -650]}";
    const std::string kFailing =
        "\"unit\": \"N\", \"suction\": {\"size\": 6, \"position_mm\": [-450, 0, 0], "
        "\"applied\": [9000, 0, 0, 900, 0, 0]}, \"discharge\": {\"size\": 4, "
        "\"position_mm\": [0, 0, 420], \"applied\": [0, 0, 1000, 0, 0, -650]}";
    WriteFile(dir / "b.jsonl", "{\"case\": \"ok\", \"pump\": \"P-A\", " + kPassing + "}\n" +
                                   "{\"case\": \"<script>alert(1)</script>\", \"pump\": \"P-B\", " +
                                   kFailing + "}\n" +
                                   "{\"case\": \"bad\", \"pump\": \"P-C\", \"unit\": \"x\"}\n");
    const ToolRun run =
        RunTool({"--batch", "b.jsonl", "--html", "p.html", "--envelope", "e.csv"}, dir.path());
    EXPECT_EQ(run.nExit, 2) << run.strErr;
    const std::string strPage = ReadFile(dir / "p.html");
    EXPECT_EQ(strPage.find("<script>"), std::string::npos);
    EXPECT_NE(strPage.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    // The overview: the invalid pump, then the failing one, then the one that passed.
    const std::size_t nC = strPage.find(">P-C</a>");
    const std::size_t nB = strPage.find(">P-B</a>");
    const std::size_t nA = strPage.find(">P-A</a>");
    ASSERT_NE(nA, std::string::npos);
    EXPECT_LT(nC, nB);
    EXPECT_LT(nB, nA);
    // Without reports, no links to them; the envelope keeps the batch's order.
    EXPECT_EQ(strPage.find(".txt\""), std::string::npos);
    const auto envelope = CsvRows(ReadFile(dir / "e.csv"));
    ASSERT_EQ(envelope.size(), 4u);
    EXPECT_EQ(envelope[1][0], "P-A");
    EXPECT_EQ(envelope[3][0], "P-C");
}

// The choice of resultants is a column of the batch; a resultant sum between the two limits
// passes with one and fails with the other (6 inch in lb: the printed FR is the greater; 16 inch:
// the root-sum-square). The summary and the envelope keep their columns; the page names the
// choice when a case made it.
TEST(study_test, resultants_column_turns_verdicts_and_the_page_names_it) {
    TempDir dir;
    const std::string strHeader =
        "case,pump,unit,resultants,suc_size,dis_size,xSuc,zDis,FxSA,MxSA,MzSA,FzDA,MxDA\n";
    const auto row = [](const std::string& strCase, const std::string& strResultants, bool b16) {
        return strCase + (b16 ? ",P-16,lb," : ",P-6,lb,") + strResultants +
               (b16 ? ",16,16,-450,420,4600,9000,7270,100,100\n"
                    : ",6,6,-450,420,1400,3000,2210,100,100\n");
    };
    WriteFile(dir / "b.csv", strHeader + row("6 rss", "", false) + row("6 table", "table", false) +
                                 row("16 rss", "rss", true) + row("16 table", "table", true));
    const ToolRun run =
        RunTool({"--batch", "b.csv", "--envelope", "e.csv", "--html", "p.html"}, dir.path());
    EXPECT_EQ(run.nExit, 1) << run.strErr;
    const auto summary = CsvRows(run.strOut);
    ASSERT_EQ(summary.size(), 5u);
    const std::vector<std::string> kStatus = {"failed", "passed", "passed", "failed"};
    for (std::size_t i = 0; i < kStatus.size(); ++i) {
        const auto& cells = summary[i + 1];
        EXPECT_EQ(cells[1], kStatus[i]) << cells[0];
        if (kStatus[i] == "failed") {
            EXPECT_EQ(cells[3], "SumS") << cells[0];
        }
    }
    for (const auto& header : {summary[0], CsvRows(ReadFile(dir / "e.csv"))[0]}) {
        EXPECT_EQ(std::find(header.begin(), header.end(), "resultants"), header.end());
    }
    EXPECT_NE(ReadFile(dir / "p.html").find("Resultants &quot;table&quot; in 2 of 4 load cases"),
              std::string::npos);

    WriteFile(dir / "b.csv", strHeader + row("6 rss", "rss", false));
    ASSERT_EQ(RunTool({"--batch", "b.csv", "--html", "p.html"}, dir.path()).nExit, 1);
    EXPECT_EQ(ReadFile(dir / "p.html").find("Resultants"), std::string::npos);
}

TEST(study_test, study_outputs_never_replace_an_input_or_each_other) {
    struct Row {
        std::vector<std::string> args;
        std::string strErr;
    };
    const Row rows[] = {
        {{"--envelope", "b.csv"},
         "--envelope b.csv would overwrite the batch file b.csv; nothing was written"},
        {{"--html", "./b.csv"},
         "--html ./b.csv would overwrite the batch file b.csv; nothing was written"},
        {{"--summary", "s.csv", "--envelope", "s.csv"},
         "--summary s.csv and --envelope s.csv name one file; nothing was written"},
        {{"--envelope", "e.csv", "--html", "link.html"},
         "--envelope e.csv and --html link.html name one file; nothing was written"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strErr);
        TempDir dir;
        const std::string strBatch = ReadFile(kStudy);
        WriteFile(dir / "b.csv", strBatch);
        WriteFile(dir / "e.csv", "earlier");
        WriteFile(dir / "s.csv", "earlier");
        fs::create_symlink("e.csv", dir / "link.html");
        std::vector<std::string> args = {"--batch", "b.csv", "--out-dir", "rep"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const ToolRun run = RunTool(args, dir.path());
        EXPECT_EQ(run.nExit, 64);
        EXPECT_EQ(run.strErr, "quenmar-check: " + row.strErr + "\n");
        EXPECT_EQ(ReadFile(dir / "b.csv"), strBatch);
        EXPECT_EQ(ReadFile(dir / "e.csv"), "earlier");
        EXPECT_EQ(ReadFile(dir / "s.csv"), "earlier");
        EXPECT_FALSE(fs::exists(dir / "rep"));
    }
}

// An envelope that cannot be created stops the batch before a report or the summary is written.
TEST(study_test, envelope_that_cannot_be_created_exits_74_before_any_report) {
    TempDir dir;
    WriteFile(dir / "s.csv", "earlier");
    const ToolRun run = RunTool({"--batch", kStudy.string(), "--out-dir", "rep", "--summary",
                                 "s.csv", "--envelope", "missing/e.csv"},
                                dir.path());
    EXPECT_EQ(run.nExit, 74);
    EXPECT_TRUE(run.strErr.starts_with("quenmar-check: missing/e.csv: cannot create: "))
        << run.strErr;
    EXPECT_EQ(ReadFile(dir / "s.csv"), "earlier");
    EXPECT_TRUE(ListDir(dir / "rep").empty());
}

}  // namespace
