// Case files as a whole: what the form saves reads back as the same check, and a file that is
// no case says why in one line.

#include "case_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "case_json.h"
#include "evaluation.h"
#include "report.h"
#include "sample_inputs.h"

namespace fs = std::filesystem;

namespace {

std::string ReportOf(const NozzleCheckInput& input) {
    return ComposeCheckReport(input, EvaluateNozzleLoads(input));
}

NozzleCheckInput ReadBack(const std::string& strJson) {
    CheckCase checkCase;
    const auto error = ParseCaseJson(strJson, CaseJsonUse::SingleCase, checkCase);
    EXPECT_FALSE(error) << error->Describe() << "\n" << strJson;
    return ToNozzleCheckInput(checkCase);
}

// Each example, as the form holds it after opening, saved and read back: the same record for all
// a check reads, hence the same report.
TEST(case_file_test, saved_form_reads_back_as_the_same_check) {
    for (const char* szExample :
         {"end-top-n.json", "side-side-lb.json", "top-top-kg-passed.json"}) {
        SCOPED_TRACE(szExample);
        CheckCase checkCase;
        const auto error =
            ReadCaseFile(std::string(QUENMAR_EXAMPLES_DIR "/") + szExample, checkCase);
        ASSERT_FALSE(error) << *error;
        const NozzleCheckInput opened = ToNozzleCheckInput(checkCase);
        const NozzleCheckInput saved = ReadBack(FormCaseJson(opened));
        EXPECT_EQ(ReportOf(saved), ReportOf(opened));
        EXPECT_EQ(saved.strOutFile, opened.strOutFile);
        EXPECT_EQ(saved.strOutFileName, opened.strOutFileName);
    }
}

// Written as the examples are, so that a person can read and edit a saved case.
TEST(case_file_test, saved_case_is_written_like_the_examples) {
    NozzleCheckInput in = endTopNewtonInput();
    in.strOutFile = L"/home/engineer/QuenmarOutp/P-101A \"B\".txt";
    EXPECT_EQ(FormCaseJson(in), R"({
  "pump_type": "end-top",
  "unit": "N",
  "resultants": "rss",
  "suction": {
    "size": "6",
    "position_mm": [-450, 0, 0],
    "applied": [1200, -800, 950, 1500, -600, 900],
    "allowable": ["3110", "2490", "2050", "2300", "1180", "1760"]
  },
  "discharge": {
    "size": "4",
    "position_mm": [0, 300, 420],
    "applied": [-700, 500, 3600, 800, 400, -650],
    "allowable": ["1420", "1160", "1780", "1330", "680", "1000"]
  },
  "output": "/home/engineer/QuenmarOutp/P-101A \"B\".txt"
}
)");
}

// A vendor's allowables typed over Table 4, Korean in the path, a size text with more than
// digits, a field left empty and the choice of resultants all survive as the form holds them.
TEST(case_file_test, texts_survive_as_they_stand) {
    NozzleCheckInput in = endTopNewtonInput();
    in.nPumpType = SideSide;
    in.nSucNozzType = SideNozzle;
    in.nDisNozzType = SideNozzle;
    in.strSucSize = L"6 inch";
    in.strAllowSuc = {L"9000", L"", L"12abc", L"-5", L"0", L"2300"};
    in.strDisSize.clear();
    in.strOutFile = L"/tmp/펌프/P-101A.txt";
    in.nResultants = ResultantsTable;
    const std::string strJson = FormCaseJson(in);
    EXPECT_TRUE(strJson.ends_with("}\n"));
    EXPECT_EQ(strJson.find("\"size\": \"\""), std::string::npos) << "an empty size is left out";
    const NozzleCheckInput back = ReadBack(strJson);
    EXPECT_EQ(back.nPumpType, SideSide);
    EXPECT_EQ(back.nUnit, UnitSI);
    EXPECT_EQ(back.nResultants, ResultantsTable);
    EXPECT_EQ(back.strSucSize, L"6 inch");
    EXPECT_EQ(back.nSucSize, 6);
    EXPECT_EQ(back.strAllowSuc, in.strAllowSuc);
    EXPECT_EQ(back.strAllowDis, in.strAllowDis);
    EXPECT_EQ(back.strDisSize, L"");
    EXPECT_EQ(back.nAppliedSuc, in.nAppliedSuc);
    EXPECT_EQ(back.nAppliedDis, in.nAppliedDis);
    EXPECT_EQ(back.nXSuc, in.nXSuc);
    EXPECT_EQ(back.nZDis, in.nZDis);
    EXPECT_EQ(back.strOutFile, in.strOutFile);
    EXPECT_EQ(back.strOutFileName, L"P-101A.txt");
}

TEST(case_file_test, file_that_is_no_case_gives_one_line_reason) {
    const fs::path dir = fs::temp_directory_path() / ("case-file-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const auto write = [&](const char* szName, const std::string& strText) {
        std::ofstream(dir / szName, std::ios::binary) << strText;
        return (dir / szName).string();
    };
    const auto pipe = [&](const char* szName) {
        EXPECT_EQ(mkfifo((dir / szName).c_str(), 0600), 0);
        return (dir / szName).string();
    };
    struct Row {
        std::string strPath;
        std::string strReason;
    };
    const Row rows[] = {
        {(dir / "absent.json").string(), "cannot open: No such file or directory"},
        {dir.string(), "cannot read"},
        // The form opens such a case from its command line: refused, never waited on.
        {pipe("pipe.json"), "a pipe that nobody writes"},
        {write("big.json", std::string(kMaxCaseFileBytes + 1, ' ')),
         "larger than 1 MiB; not a case file"},
        {write("report.txt", "1. Pump Nozzle Load Check\r\n"),
         "not valid JSON at line 1, column 3"},
        {write("bad.json", "{\"unit\": \"N\",\n \"suction\": {\"applied\": [1, 2]}}"),
         "suction.applied: expected 6 values, found 2"},
    };
    for (const Row& row : rows) {
        CheckCase checkCase;
        const auto error = ReadCaseFile(row.strPath, checkCase);
        ASSERT_TRUE(error) << row.strPath;
        EXPECT_EQ(*error, row.strReason);
    }
    fs::remove_all(dir);
}

}  // namespace
