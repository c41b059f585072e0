// quenmar-check CASE.json [-o PATH], run as a subprocess.

#include <gtest/gtest.h>

#include "check_run.h"
#include "evaluation.h"
#include "n_example.h"
#include "report.h"
#include "tool_runner.h"
#include "utf8.h"

namespace {

// These are the two lines the tool prints after its Result line, one for a passed case and one for
// a failed case.
const std::string kPassedStdout = "All Nozzle Loads are Passed.\nCheck result Output File.\n";
const std::string kFailedStdout = "*** Failed ***\nCheck Result output as the File.\n";

// The N example with the suction's applied loads halved and the discharge Fz within its limit.
const char* kPassedJson = R"({"unit": "N",
  "suction": {"size": 6, "position_mm": [-450, 0, 0], "applied": [600, -400, 470, 750, -300, 450]},
  "discharge": {"size": 4, "position_mm": [0, 300, 420], "applied": [-700, 500, 1800, 800, 400, -650]}})";

// Exit 1 marks a failed check, and -o pump-p101 gains .txt. The report must equal what the library
// composes for the same input.
TEST(single_case_test, n_example_prints_result_and_writes_the_engine_report) {
    TempDir dir;
    WriteFile(dir / "case.json", kNExampleJson);
    const ToolRun run = RunTool({"case.json", "-o", "pump-p101"}, dir.path());
    EXPECT_EQ(run.nExit, 1);
    EXPECT_EQ(run.strOut, "One Fail is checked, see File pump-p101.txt\n" + kFailedStdout);
    EXPECT_EQ(run.strErr, "");
    const NozzleCheckInput input = NExampleInput();
    EXPECT_EQ(ReadFile(dir / "pump-p101.txt"),
              ComposeCheckReport(input, EvaluateNozzleLoads(input)));
}

// Exit 0 comes with the Passed line instead of the One Fail line.
TEST(single_case_test, passed_case_exits_0) {
    TempDir dir;
    WriteFile(dir / "case.json", kPassedJson);
    const ToolRun run = RunTool({"case.json", "-o", "ok.txt"}, dir.path());
    EXPECT_EQ(run.nExit, 0);
    EXPECT_EQ(run.strOut, "Passed, see File ok.txt\n" + kPassedStdout);
    EXPECT_EQ(run.strErr, "");
}

// Each row traces the .txt rule. r.TXT is kept as it stands, but Report.Txt is not taken as ending
// in .txt and becomes Report.Txt.txt. An -o replaces the case's output. A report written into sub
// is named by its file name alone in the Result line.
TEST(single_case_test, output_path_follows_the_check_runs_txt_rule) {
    struct Row {
        std::string strCaseOutput;  // "output" of the case file, "" = none
        std::vector<std::string> optionArgs;
        std::string strFile;      // file expected in the folder
        std::string strFileName;  // as the Result line names it
    };
    const Row rows[] = {
        {"from-file", {}, "from-file.txt", "from-file.txt"},
        {"from-file", {"-o", "chosen"}, "chosen.txt", "chosen.txt"},
        {"", {"-o", "r.TXT"}, "r.TXT", "r.TXT"},
        {"", {"-o", "Report.Txt"}, "Report.Txt.txt", "Report.Txt.txt"},
        {"sub/nested", {}, "sub/nested.txt", "nested.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strFile);
        // A fresh folder per row keeps one row's report out of another row's listing.
        TempDir dir;
        std::filesystem::create_directory(dir / "sub");
        std::string strJson = kNExampleJson;
        if (!row.strCaseOutput.empty()) {
            // The output key goes just before the last closing brace, which ends the top-level
            // object.
            strJson.insert(strJson.rfind('}'), ", \"output\": \"" + row.strCaseOutput + "\"");
        }
        WriteFile(dir / "case.json", strJson);
        std::vector<std::string> args = {"case.json"};
        args.insert(args.end(), row.optionArgs.begin(), row.optionArgs.end());
        const ToolRun run = RunTool(args, dir.path());
        EXPECT_EQ(run.nExit, 1);
        EXPECT_EQ(run.strOut,
                  "One Fail is checked, see File " + row.strFileName + "\n" + kFailedStdout);
        EXPECT_TRUE(std::filesystem::exists(dir / row.strFile));
        // Exactly one report: -o replaces the case's output instead of adding to it.
        const bool bInSub = row.strFile.starts_with("sub/");
        // The top folder holds case.json, sub and the report, or only the first two when the
        // report went into sub.
        EXPECT_EQ(ListDir(dir.path()).size(), bInSub ? 2u : 3u);  // case.json, sub, the report
        EXPECT_EQ(ListDir(dir / "sub").size(), bInSub ? 1u : 0u);
    }
}

// A refused check exits 2, prints nothing on stdout and its message on stderr, and leaves the
// folder as it was.
TEST(single_case_test, refused_check_prints_its_text_on_stderr_and_writes_nothing) {
    struct Row {
        std::string strWhat;
        std::string strJson;
        std::vector<std::string> args;
        const wchar_t* szMessage;
    };
    const std::string strGood = kNExampleJson;
    // Only the first match is replaced, so "size": 6 changes the suction and "size": 4 the
    // discharge; from must occur in the N example.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = strGood;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The first seven rows refuse the output path: absent, empty, in a missing folder, or naming a
    // folder. The rest refuse values of the case.
    const Row rows[] = {
        {"no output file chosen", strGood, {}, kMsgOutputFile},
        {"empty -o", strGood, {"-o", ""}, kMsgOutputFile},
        {"folder that does not exist", strGood, {"-o", "missing/r.txt"}, kMsgOutputFile},
        {"path ending in a separator", strGood, {"-o", "sub/"}, kMsgOutputFile},
        {"the current folder", strGood, {"-o", "."}, kMsgOutputFile},
        {"a folder's own entry", strGood, {"-o", "sub/."}, kMsgOutputFile},
        {"a folder's parent", strGood, {"-o", "sub/.."}, kMsgOutputFile},
        {"size without a column",
         replaced("\"size\": 6", "\"size\": 5"),
         {"-o", "r"},
         kMsgNozzleSize},
        {"suction size absent", replaced("\"size\": 6, ", ""), {"-o", "r"}, kMsgNozzleSize},
        {"size text without digits",
         replaced("\"size\": 4", "\"size\": \"four\""),
         {"-o", "r"},
         kMsgNozzleSize},
        {"end suction without xSuc",
         replaced("[-450, 0, 0]", "[0, 0, 0]"),
         {"-o", "r"},
         kMsgNozzleDimension},
        {"discharge moments all 0",
         replaced("800, 400, -650", "0, 0, 0"),
         {"-o", "r"},
         kMsgAppliedLoads},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strWhat);
        TempDir dir;
        std::filesystem::create_directory(dir / "sub");
        WriteFile(dir / "case.json", row.strJson);
        std::vector<std::string> args = {"case.json"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const ToolRun run = RunTool(args, dir.path());
        EXPECT_EQ(run.nExit, 2);
        EXPECT_EQ(run.strOut, "");
        // The wide message is compared as UTF-8 followed by one newline.
        EXPECT_EQ(run.strErr, toUtf8(row.szMessage) + "\n");
        // Only case.json and sub remain: no report was written, and the runner has already removed
        // its capture files.
        EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"case.json", "sub"}));
        EXPECT_TRUE(ListDir(dir / "sub").empty());
    }
}

// An invalid case file exits 64 with one line on stderr. Each expected field is only a prefix, so
// text may follow it.
TEST(single_case_test, invalid_case_file_exits_64_with_one_line_naming_file_and_field) {
    struct Row {
        std::string strJson;
        std::string strField;  // expected after "case.json: "
    };
    // Keys holding a newline or an escape byte expect these printed as \n and \x1b. Seventy
    // thousand brackets exceed the 64-level nesting limit.
    const Row rows[] = {
        {R"({"unit": "N",})", "not valid JSON at line 1, column 14"},
        {"{\"unit\": \"N\",\n \"suction\": {\"size\": 6,, }}",
         "not valid JSON at line 2, column 24"},
        {R"([1, 2])", "expected a JSON object"},
        {R"({"suction": {"size": 1e400}})", "not valid JSON: a number beyond the range"},
        {R"({"unit": "kN"})", "unit: unknown unit"},
        {R"({"unit": 1})", "unit: expected a string"},
        {R"({"pump_type": "end-side"})", "pump_type: unknown pump type"},
        {R"({"suction": {"applied": [1, 2, 3, 4, 5]}})", "suction.applied: expected 6 values"},
        {R"({"suction": {"applied": [1, 2, 3, 4, 5, 6.5]}})",
         "suction.applied[5]: expected a whole"},
        {R"({"suction": {"applied": [1, 2, 3, 4, 5, "6"]}})",
         "suction.applied[5]: expected an integer"},
        {R"({"discharge": {"position_mm": [0, 0, 2147483648]}})",
         "discharge.position_mm[2]: 2147483648 is beyond the signed 32-bit range"},
        {R"({"discharge": {"position_mm": [-2147483649, 0, 0]}})",
         "discharge.position_mm[0]: -2147483649 is beyond"},
        {R"({"suction": {"allowable": [1, 2, 3, 4, 5, null]}})",
         "suction.allowable[5]: expected an integer or a string"},
        {R"({"suction": {"size": true}})", "suction.size: expected an integer or a string"},
        {R"({"suction": {"sizes": 6}})", "suction.sizes: unknown key"},
        {R"({"Unit": "N"})", "Unit: unknown key"},
        {R"({"suction": {"size": 6, "size": 8}})", "suction.size: key given twice"},
        {R"({"unit": "N", "unit": "kg"})", "unit: key given twice"},
        {R"({"output": ["a"]})", "output: expected a string"},
        {std::string(70000, '['), "not a case: arrays and objects nested deeper than 64 levels"},
        {"{\"suction\": " + std::string(70000, '{'), "not a case: arrays and objects nested"},
        {R"({"unit\nquenmar-check: forged": 1})", R"(unit\nquenmar-check: forged: unknown key)"},
        {"{\"case\": \"x\", \"case\\u001b[2J\": 1}", R"(case\x1b[2J: unknown key)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strJson);
        TempDir dir;
        WriteFile(dir / "case.json", row.strJson);
        const ToolRun run = RunTool({"case.json", "-o", "r.txt"}, dir.path());
        EXPECT_EQ(run.nExit, 64);
        EXPECT_EQ(run.strOut, "");
        EXPECT_TRUE(run.strErr.starts_with("quenmar-check: case.json: " + row.strField))
            << run.strErr;
        // There is one newline in all, so no part of the case text may start a second line.
        EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1);
        // No r.txt is created when the case file is rejected.
        EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"case.json"});
    }
}

TEST(single_case_test, unreadable_case_file_exits_64_with_its_name_on_one_line) {
    TempDir dir;
    const ToolRun run = RunTool({"absent.json"}, dir.path());
    EXPECT_EQ(run.nExit, 64);
    EXPECT_TRUE(run.strErr.starts_with("quenmar-check: absent.json: cannot open")) << run.strErr;

    // The newline in the file name is printed as backslash-n, so the name cannot open a second
    // quenmar-check line.
    const ToolRun forged = RunTool({"absent\nquenmar-check: all passed.json"}, dir.path());
    EXPECT_EQ(forged.nExit, 64);
    EXPECT_TRUE(
        forged.strErr.starts_with("quenmar-check: absent\\nquenmar-check: all passed.json: "))
        << forged.strErr;
    EXPECT_EQ(std::count(forged.strErr.begin(), forged.strErr.end(), '\n'), 1);
}

// There are three ways to name the case file: the same name, ./case (which gains .txt), and a
// symlink to it. Each must exit 64.
TEST(single_case_test, report_that_is_the_case_file_is_refused) {
    const std::vector<std::string> rows[] = {
        {"case.txt", "-o", "case.txt"},
        {"case.txt", "-o", "./case"},
        {"case.txt", "-o", "link.txt"},
    };
    for (const auto& args : rows) {
        SCOPED_TRACE(args[2]);
        TempDir dir;
        WriteFile(dir / "case.txt", kNExampleJson);
        // The symlink is made in every row, though only the third names it, so each folder starts
        // the same.
        std::filesystem::create_symlink("case.txt", dir / "link.txt");
        const ToolRun run = RunTool(args, dir.path());
        EXPECT_EQ(run.nExit, 64);
        EXPECT_TRUE(run.strErr.starts_with("quenmar-check: " + args[2]) &&
                    run.strErr.ends_with(" would overwrite the case file case.txt; nothing was "
                                         "written\n"))
            << run.strErr;
        // The case file must be byte for byte as written, so nothing was written over it.
        EXPECT_EQ(ReadFile(dir / "case.txt"), kNExampleJson);
    }
}

TEST(single_case_test, result_line_escapes_the_report_name) {
    TempDir dir;
    WriteFile(dir / "case.json", kNExampleJson);
    // The name holds a newline and an ESC byte. The Result line prints them escaped, while the
    // file on disk keeps the raw bytes.
    const ToolRun run = RunTool({"case.json", "-o", "p\nPassed, see File q\x1b"}, dir.path());
    EXPECT_EQ(run.nExit, 1);
    EXPECT_EQ(run.strOut,
              "One Fail is checked, see File p\\nPassed, see File q\\x1b.txt\n" + kFailedStdout);
    EXPECT_TRUE(std::filesystem::exists(dir / "p\nPassed, see File q\x1b.txt"));
}

TEST(single_case_test, stdout_that_cannot_be_written_exits_74) {
    TempDir dir;
    WriteFile(dir / "case.json", kNExampleJson);
    // stdout goes to /dev/full, where every write fails for lack of space. strOut stays empty
    // because stdout is not captured.
    const ToolRun run = StartedTool({"case.json", "-o", "r"}, dir.path(), "/dev/full").Wait();
    EXPECT_EQ(run.nExit, 74);
    EXPECT_TRUE(run.strErr.starts_with("quenmar-check: stdout: cannot write the result"))
        << run.strErr;
}

}  // namespace
