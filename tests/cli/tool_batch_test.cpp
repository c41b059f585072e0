// quenmar-check --batch, run as a subprocess on fixture files.

#include <gtest/gtest.h>

#include <sstream>

#include "check_run.h"
#include "csv_reader.h"
#include "evaluation.h"
#include "n_example.h"
#include "report.h"
#include "tool_runner.h"
#include "utf8.h"

namespace fs = std::filesystem;

namespace {

// The fixture folder comes from a definition made at build time.
const fs::path kFixtures = QUENMAR_CLI_FIXTURES_DIR;
// These are zero-based indices into a summary row. The report path and the message sit here among
// the 26 columns that ReadSummary requires.
constexpr std::size_t kReportColumn = 22;
constexpr std::size_t kMessageColumn = 23;

// The summary is parsed with the project's CSV reader. Each record must have no error and exactly
// 26 fields, or the test fails with the record's line. The header is returned as row 0.
std::vector<std::vector<std::string>> ReadSummary(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    CsvRecord record;
    std::vector<std::vector<std::string>> rows;
    while (reader.Next(record)) {
        EXPECT_EQ(record.strError, "");
        EXPECT_EQ(record.fields.size(), 26u) << "line " << record.nLine;
        rows.push_back(record.fields);
    }
    return rows;
}

// The fixture holds nine cases. They cover a repeated name, names with path steps or characters
// unfit for file names, a refused size, a non-integer load, a short row, and a name spanning two
// lines. Reports go into a nested folder that does not exist yet.
TEST(batch_test, mixed_csv_checks_each_row_and_writes_reports_inside_the_folder) {
    TempDir dir;
    const ToolRun run =
        RunTool({"--batch", (kFixtures / "mixed-batch.csv").string(), "--out-dir", "out/reports"},
                dir.path());
    EXPECT_EQ(run.nExit, 2);  // refused and invalid rows outrank the failed one
    EXPECT_EQ(run.strErr, "");
    const auto rows = ReadSummary(run.strOut);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0][0], "case");
    EXPECT_EQ(rows[0][kReportColumn], "report");

    struct Expected {
        std::string strCase, strStatus, strReport, strMessageStart;
    };
    // The two cases whose summary name starts with an apostrophe get report names with the leading
    // characters replaced by '_'.
    const Expected expected[] = {
        {"N example", "failed", "out/reports/N_example.txt", "*** Failed *** Check Result"},
        {"N example", "passed", "out/reports/N_example~2.txt", "All Nozzle Loads are Passed."},
        {"../../escape", "passed", "out/reports/_._.__escape.txt", "All Nozzle"},
        {"'=HYPERLINK(\"http://example.invalid\")", "passed",
         "out/reports/_HYPERLINK__http___example.invalid__.txt", "All Nozzle"},
        {"odd size", "refused", "", toUtf8(kMsgNozzleSize)},
        {"bad number", "invalid", "", "line 7: FxSA: expected an integer, found \"12.5\""},
        {"short row", "invalid", "", "line 8: expected 24 fields, found 8"},
        {"two-line name, side", "passed", "out/reports/two-line_name__side.txt", "All Nozzle"},
        {"'-minus", "passed", "out/reports/_minus.txt", "All Nozzle"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // rows[0] is the header, so expected[i] is checked against summary row i + 1.
        const auto& row = rows[i + 1];
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(row[0], expected[i].strCase);
        EXPECT_EQ(row[1], expected[i].strStatus);
        EXPECT_EQ(row[kReportColumn], expected[i].strReport);
        EXPECT_TRUE(row[kMessageColumn].starts_with(expected[i].strMessageStart))
            << row[kMessageColumn];
        // Refused and invalid rows have no report path, so only rows with a path must have a file
        // behind it.
        if (!expected[i].strReport.empty()) {
            EXPECT_TRUE(fs::exists(dir / expected[i].strReport));
        }
    }
    EXPECT_EQ(rows[1][2], "1");
    EXPECT_EQ(rows[1][3], "FzDA");
    EXPECT_EQ(rows[1][4], "1.0112");  // 3600 / 1780 / 2
    EXPECT_EQ(rows[2][4], "1.0000");  // 3600 / 1800 / 2: exactly twice the allowable passes

    // Nothing but the reports, and nothing outside the report folder.
    EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"out"});
    EXPECT_EQ(ListDir(dir / "out"), std::vector<std::string>{"reports"});
    // The count is six: the one failed row plus the five passed rows, one report each.
    EXPECT_EQ(ListDir(dir / "out/reports").size(), 6u);

    // The first report must be byte for byte what the library composes for the N example input, so
    // the tool writes its reports through the same functions.
    const NozzleCheckInput input = NExampleInput();
    EXPECT_EQ(ReadFile(dir / "out/reports/N_example.txt"),
              ComposeCheckReport(input, EvaluateNozzleLoads(input)));
}

// The same batch runs twice: with reports, so the summary goes to stdout, and with only --summary,
// so it goes to s.csv and stdout stays empty. Apart from the blanked report column, the rows must
// match, and the summary-only run must create no report folder.
TEST(batch_test, summary_only_gives_the_same_rows_without_report_paths) {
    TempDir dir;
    const std::string strBatch = (kFixtures / "mixed-batch.csv").string();
    const ToolRun withReports = RunTool({"--batch", strBatch, "--out-dir", "r"}, dir.path());
    const ToolRun summaryOnly = RunTool({"--batch", strBatch, "--summary", "s.csv"}, dir.path());
    EXPECT_EQ(summaryOnly.nExit, withReports.nExit);
    EXPECT_EQ(summaryOnly.strOut, "");
    auto rowsWith = ReadSummary(withReports.strOut);
    auto rowsWithout = ReadSummary(ReadFile(dir / "s.csv"));
    ASSERT_EQ(rowsWithout.size(), rowsWith.size());
    for (std::size_t i = 1; i < rowsWith.size(); ++i) {
        EXPECT_EQ(rowsWithout[i][kReportColumn], "");
        rowsWith[i][kReportColumn] = "";
        EXPECT_EQ(rowsWithout[i], rowsWith[i]);
    }
    EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"r", "s.csv"}));
}

// Case i gets size 5 when i % 97 == 0, which is refused. It gets load "x" when i % 101 == 0, which
// is invalid. Names repeat every 1000 rows. i = 0 meets both conditions and is expected invalid,
// so an invalid row outranks a refused one.
TEST(batch_test, long_batch_keeps_file_order_whatever_the_number_of_threads) {
    // Enough cases for many chunks in flight, with repeated names, refusals and invalid rows
    // spread through them.
    TempDir dir;
    std::string strCsv = "case,unit,suc_size,dis_size,xSuc,zDis,FxSA,MxSA,FzDA,MzDA\n";
    const int nCases = 3000;
    for (int i = 0; i < nCases; ++i) {
        const std::string strSize = i % 97 == 0 ? "5" : "6";
        const std::string strLoad = i % 101 == 0 ? "x" : std::to_string(100 + i % 4000);
        strCsv += "pump-" + std::to_string(i % 1000) + ",N," + strSize + ",4,-450,420," + strLoad +
                  ",900,1000,-650\n";
    }
    WriteFile(dir / "long.csv", strCsv);
    const ToolRun oneThread =
        RunTool({"--batch", "long.csv", "--out-dir", "a", "--jobs", "1"}, dir.path());
    const ToolRun fourThreads =
        RunTool({"--batch", "long.csv", "--out-dir", "b", "--jobs", "4"}, dir.path());
    EXPECT_EQ(oneThread.nExit, 2);
    EXPECT_EQ(fourThreads.nExit, 2);
    auto rowsOne = ReadSummary(oneThread.strOut);
    auto rowsFour = ReadSummary(fourThreads.strOut);
    ASSERT_EQ(rowsOne.size(), nCases + 1u);
    ASSERT_EQ(rowsFour.size(), rowsOne.size());
    for (int i = 0; i < nCases; ++i) {
        auto& rowOne = rowsOne[i + 1];
        auto& rowFour = rowsFour[i + 1];
        ASSERT_EQ(rowOne[0], "pump-" + std::to_string(i % 1000));
        const std::string strStatus = i % 101 == 0 ? "invalid" : i % 97 == 0 ? "refused" : "passed";
        ASSERT_EQ(rowOne[1], strStatus) << i;
        if (strStatus == "passed") {
            // A repeated name takes suffix "~k" with k = i / 1000 + 1. For example, i = 2345 gives
            // "pump-345~3.txt", and i below 1000 gets no suffix.
            const std::string strSuffix = i < 1000 ? "" : "~" + std::to_string(i / 1000 + 1);
            ASSERT_EQ(rowOne[kReportColumn],
                      "a/pump-" + std::to_string(i % 1000) + strSuffix + ".txt");
            // The four-thread path must equal the one-thread path with its "a/" prefix swapped for
            // "b/".
            ASSERT_EQ(rowFour[kReportColumn], "b/" + rowOne[kReportColumn].substr(2));
        }
        rowOne[kReportColumn] = rowFour[kReportColumn] = "";
        // Once the report paths are blanked, every other column must match, so thread count
        // changes nothing in a row.
        ASSERT_EQ(rowOne, rowFour) << i;
    }
    EXPECT_EQ(ListDir(dir / "a"), ListDir(dir / "b"));
}

TEST(batch_test, json_lines_report_bad_lines_by_number_and_go_on) {
    TempDir dir;
    std::string strCase = kNExampleJson;
    strCase.erase(std::remove(strCase.begin(), strCase.end(), '\n'), strCase.end());
    // kNExampleJson with its newlines stripped becomes one line. substr(1) drops its opening brace
    // so that a "case" key can be put first.
    auto named = [&](const std::string& strName) {
        return "{\"case\": \"" + strName + "\", " + strCase.substr(1);
    };
    WriteFile(dir / "cases.jsonl", named("first") + "\n" +            // line 1: failed
                                       "\n" +                         // line 2: skipped
                                       "{\"case\": \"broken\", \n" +  // line 3: bad JSON
                                       named("second").insert(1, "\"output\": \"x.txt\", ") +
                                       "\r\n" +  // line 4: output not allowed in a batch
                                       named("third") + "\r\n");  // line 5: failed
    const ToolRun run = RunTool({"--batch", "cases.jsonl", "--out-dir", "out"}, dir.path());
    EXPECT_EQ(run.nExit, 2);
    const auto rows = ReadSummary(run.strOut);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1][0], "first");
    EXPECT_EQ(rows[1][1], "failed");
    EXPECT_EQ(rows[2][0], "");  // a line that is not JSON has no name to give
    EXPECT_EQ(rows[2][1], "invalid");
    EXPECT_TRUE(rows[2][kMessageColumn].starts_with("line 3: not valid JSON"))
        << rows[2][kMessageColumn];
    EXPECT_EQ(rows[3][1], "invalid");
    EXPECT_TRUE(rows[3][kMessageColumn].starts_with("line 4: output: ")) << rows[3][kMessageColumn];
    EXPECT_EQ(rows[4][0], "third");
    EXPECT_EQ(rows[4][1], "failed");
    EXPECT_EQ(ListDir(dir / "out"), (std::vector<std::string>{"first.txt", "third.txt"}));

    // Without reports the lines are parsed on the worker threads; the rows must not change.
    const ToolRun summaryOnly = RunTool({"--batch", "cases.jsonl", "-j", "3"}, dir.path());
    EXPECT_EQ(summaryOnly.nExit, 2);
    auto rowsSummaryOnly = ReadSummary(summaryOnly.strOut);
    ASSERT_EQ(rowsSummaryOnly.size(), rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        auto row = rows[i];
        row[kReportColumn] = "";
        EXPECT_EQ(rowsSummaryOnly[i], row);
    }
}

// The first data row is 60000 commas, 60001 fields, inside the record limit but of the wrong
// count. The rows after it have names with unusual bytes. The expected report names show how each
// is escaped, which one takes "~2" as a clash with the row before, and which gets a leading '_'.
TEST(batch_test, hostile_rows_are_invalid_and_the_batch_goes_on) {
    TempDir dir;
    const std::string strRow = ",N,6,4,-450,420,100,900,1000,-650\n";
    WriteFile(dir / "b.csv", "case,unit,suc_size,dis_size,xSuc,zDis,FxSA,MxSA,FzDA,MzDA\n" +
                                 std::string(60000, ',') + "\n" +  // within the record limit
                                 "bad\xFF\\name" + strRow + "caf\xC3\xA9" + strRow +
                                 "cafe\xCC\x81" + strRow + "COM\xC2\xB9" + strRow);
    const ToolRun csv = RunTool({"--batch", "b.csv", "--out-dir", "out"}, dir.path());
    EXPECT_EQ(csv.nExit, 2);
    auto rows = ReadSummary(csv.strOut);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1][1], "invalid");
    EXPECT_EQ(rows[1][kMessageColumn], "line 2: expected 10 fields, found 60001");
    EXPECT_EQ(rows[2][0], "bad\xEF\xBF\xBD\\name");
    EXPECT_EQ(rows[2][kReportColumn], "out/bad\xEF\xBF\xBD_name.txt");
    EXPECT_EQ(rows[3][kReportColumn], "out/caf\xC3\xA9.txt");
    EXPECT_EQ(rows[4][kReportColumn], "out/cafe\xCC\x81~2.txt");
    EXPECT_EQ(rows[5][kReportColumn], "out/_COM\xC2\xB9.txt");
    EXPECT_EQ(ListDir(dir / "out").size(), 4u);

    // The first line nests 60000 arrays, past the limit of 64 that its message states. The second
    // line's key holds an escaped newline and is reported as an unknown key together with the list
    // of keys that are accepted.
    std::string strDeep(60000, '[');
    WriteFile(dir / "b.jsonl", strDeep + "\n{\"case\": \"k\", \"x\\ny\": 1}\n");
    const ToolRun jsonLines = RunTool({"--batch", "b.jsonl"}, dir.path());
    EXPECT_EQ(jsonLines.nExit, 2);
    rows = ReadSummary(jsonLines.strOut);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][kMessageColumn],
              "line 1: not a case: arrays and objects nested deeper than 64 levels");
    EXPECT_EQ(rows[2][kMessageColumn],
              "line 2: x\\ny: unknown key (pump_type, unit, resultants, suction, discharge, "
              "case, output, pump, axes, loads_on, allowable_factor)");
}

// The file has 100000 lines of "x" read with three jobs. The signal is checked first, so a crash
// stops the test with stderr shown. Each line must then give one invalid row whose message carries
// its own line number.
TEST(batch_test, a_wrong_file_of_many_chunks_lists_every_row_invalid) {
    // Enough rows for many chunks on several threads: a file given by mistake must end in a
    // list of invalid rows, however long, and never in a crash.
    TempDir dir;
    const std::size_t nLines = 100000;
    std::string strText;
    for (std::size_t i = 0; i < nLines; ++i) strText += "x\n";
    WriteFile(dir / "wrong.jsonl", strText);
    const ToolRun run = RunTool({"--batch", "wrong.jsonl", "-j", "3"}, dir.path());
    ASSERT_EQ(run.nSignal, 0) << run.strErr;
    EXPECT_EQ(run.nExit, 2);
    EXPECT_EQ(run.strErr, "");
    const auto rows = ReadSummary(run.strOut);
    ASSERT_EQ(rows.size(), nLines + 1);
    for (std::size_t i = 1; i <= nLines; ++i) {
        ASSERT_EQ(rows[i][1], "invalid") << i;
        ASSERT_EQ(rows[i][kMessageColumn],
                  "line " + std::to_string(i) + ": not valid JSON at line 1, column 1");
    }
}

TEST(batch_test, a_line_past_the_bound_ends_the_run_there) {
    // The readers stop at the bound: an input with no line end at all (a device of zeros) ends
    // the run as soon as one whose line end is far away. Batches, pump lists and node-load
    // tables alike.
    struct Row {
        std::string strWhat;
        std::vector<std::pair<std::string, std::string>> files;  // "<zeros>": a link to /dev/zero
        std::vector<std::string> args;
        std::string strErr;
    };
    std::string strManyCases;
    for (int i = 0; i < 3000; ++i) strManyCases += "x\n";
    const std::string strPumps =
        "pump,unit,suc_size,dis_size,xSuc,zDis,suction_node,discharge_node\n"
        "P-1,N,6,4,-450,420,10,20\n";
    const std::string strLoads = "Node,Load Case,Fx,Fy,Fz,Mx,My,Mz\n10,SUS,1,2,3,4,5,6\n";
    const Row rows[] = {
        {"CSV record",
         {{"b.csv", "case,FxSA\nP-1,1\n\"" + std::string(70000, 'a') + "\"\nP-2,2\n"}},
         {"--batch", "b.csv"},
         "quenmar-check: b.csv: line 3: record longer than 65536 bytes\n"},
        {"JSON line after many chunks",
         {{"b.jsonl", strManyCases + std::string(70000, ' ') + "{}\n{}\n"}},
         {"--batch", "b.jsonl"},
         "quenmar-check: b.jsonl: line 3001: line longer than 65536 bytes\n"},
        {"JSON Lines of zeros",
         {{"zero.jsonl", "<zeros>"}},
         {"--batch", "zero.jsonl"},
         "quenmar-check: zero.jsonl: line 1: line longer than 65536 bytes\n"},
        {"CSV of zeros",
         {{"zero.csv", "<zeros>"}},
         {"--batch", "zero.csv"},
         "quenmar-check: zero.csv: line 1: header: record longer than 65536 bytes\n"},
        {"pump list of zeros",
         {{"pumps.jsonl", "<zeros>"}, {"loads.csv", strLoads}},
         {"--pumps", "pumps.jsonl", "--node-loads", "loads.csv"},
         "quenmar-check: pumps.jsonl: line 1: line longer than 65536 bytes\n"},
        {"node-load table of zeros",
         {{"pumps.csv", strPumps}, {"loads.csv", "<zeros>"}},
         {"--pumps", "pumps.csv", "--node-loads", "loads.csv"},
         "quenmar-check: loads.csv: line 1: record longer than 65536 bytes\n"},
        {"node-load row",
         {{"pumps.csv", strPumps}, {"loads.csv", strLoads + std::string(70000, ',') + "\n"}},
         {"--pumps", "pumps.csv", "--node-loads", "loads.csv"},
         "quenmar-check: loads.csv: line 3: record longer than 65536 bytes\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strWhat);
        TempDir dir;
        for (const auto& [strName, strContent] : row.files) {
            if (strContent == "<zeros>") {
                fs::create_symlink("/dev/zero", dir / strName);
            } else {
                WriteFile(dir / strName, strContent);
            }
        }
        std::vector<std::string> args = row.args;
        // Each row also asks for a summary with two jobs. That summary must never appear, because
        // the long line ends the run before anything is written.
        args.insert(args.end(), {"--summary", "s.csv", "-j", "2"});
        StartedTool tool(args, dir.path());
        // WaitFor returns an empty result if the tool is still running after the timeout, which is
        // what the assertion reports as still reading.
        const auto run = tool.WaitFor(std::chrono::seconds(60));
        ASSERT_TRUE(run) << "still reading";
        EXPECT_EQ(run->nExit, 64);
        EXPECT_EQ(run->strErr, row.strErr);
        EXPECT_FALSE(fs::exists(dir / "s.csv"));  // an earlier summary would stay as it was
    }
}

TEST(batch_test, batch_that_cannot_start_exits_64_and_creates_nothing) {
    struct Row {
        std::string strWhat;
        std::string strFile;
        std::string strContent;  // written to strFile unless empty
        std::string strErrStart;
    };
    // The unknown-column row differs from a known column only in letter case, so header names are
    // matched with case.
    const Row rows[] = {
        {"unknown file type", "cases.txt", "case\n",
         "quenmar-check: cases.txt: unknown batch file type"},
        {"missing file", "absent.csv", "", "quenmar-check: absent.csv: cannot open"},
        {"unknown column", "cases.csv", "case,FxSa\n",
         "quenmar-check: cases.csv: line 1: \"FxSa\""},
        {"repeated column", "cases.csv", "case,FxSA,FxSA\n",
         "quenmar-check: cases.csv: line 1: FxSA"},
        {"no header", "cases.csv", "", "quenmar-check: cases.csv: no header row"},
        {"folder", "cases.csv", "<folder>", "quenmar-check: cases.csv: is a folder"},
        {"semicolons", "cases.csv", "case;unit\nP-1;N\n",
         "quenmar-check: cases.csv: line 1: header: the columns must be separated by commas"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strWhat);
        TempDir dir;
        if (row.strContent == "<folder>") {
            fs::create_directory(dir / row.strFile);
        } else if (!row.strContent.empty() || row.strWhat == "no header") {
            WriteFile(dir / row.strFile, row.strContent);
        }
        const ToolRun run = RunTool({"--batch", row.strFile, "--out-dir", "out"}, dir.path());
        EXPECT_EQ(run.nExit, 64);
        EXPECT_EQ(run.strOut, "");
        EXPECT_TRUE(run.strErr.starts_with(row.strErrStart)) << run.strErr;
        EXPECT_FALSE(fs::exists(dir / "out"));
    }
}

TEST(batch_test, report_folder_that_is_a_file_exits_64) {
    TempDir dir;
    WriteFile(dir / "cases.csv", "case\nP-1\n");
    // out already exists as a regular file, so the report folder cannot be made there.
    WriteFile(dir / "out", "");
    const ToolRun run = RunTool({"--batch", "cases.csv", "--out-dir", "out"}, dir.path());
    EXPECT_EQ(run.nExit, 64);
    EXPECT_TRUE(run.strErr.starts_with("quenmar-check: out: cannot create the report folder"))
        << run.strErr;
}

}  // namespace
