// The study as the window holds it: the rows, pumps and order that the tool's summary, envelope
// and page give, and each case as it was read.

#include "opened_study.h"

#include <gtest/gtest.h>

#include <sstream>

#include "case_file.h"
#include "case_json.h"
#include "csv_cell.h"
#include "csv_reader.h"
#include "exit_codes.h"
#include "study_run_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    CsvRecord record;
    std::vector<std::vector<std::string>> rows;
    while (reader.Next(record)) rows.push_back(record.fields);
    return rows;
}

std::unique_ptr<OpenedStudy> Opened(const StudyFiles& files, int nExpectedExit) {
    auto run = BackgroundStudy::Open(files);
    WaitDone(*run);
    EXPECT_EQ(run->ExitStatus(), nExpectedExit);
    EXPECT_TRUE(run->Errors().empty());
    return run->TakeStudy();
}

std::string Utilisation(double dVal) {
    std::string str;
    AppendUtilisation(str, dVal);
    return str;
}

// A text as a summary's cell reads back: shown visibly, kept from running as a formula.
std::string AsCell(const std::string& text) {
    std::string strCell;
    AppendTextCell(strCell, text);
    const auto rows = CsvRows(strCell + "\n");
    return rows.empty() ? std::string() : rows[0][0];
}

struct Example {
    const char* szName;
    StudyFiles files;
    std::vector<std::string> toolArgs;  // how quenmar-check is given the same study
    int nExit;
    friend void PrintTo(const Example& example, std::ostream* pOut) { *pOut << example.szName; }
};

class OpenedStudyExamples : public ::testing::TestWithParam<Example> {};

// Case by case, pump by pump, what the window holds is what the tool's summary and envelope say.
TEST_P(OpenedStudyExamples, rows_and_pumps_are_the_tools) {
    const Example& example = GetParam();
    TempDir dir;
    std::vector<std::string> args = example.toolArgs;
    args.insert(args.end(), {"--summary", "summary.csv", "--envelope", "envelope.csv"});
    const ToolRun tool = RunTool(args, dir.path());
    ASSERT_EQ(tool.nExit, example.nExit) << tool.strErr;
    const auto summary = CsvRows(ReadFile(dir / "summary.csv"));
    const auto envelope = CsvRows(ReadFile(dir / "envelope.csv"));

    const auto study = Opened(example.files, example.nExit);
    ASSERT_TRUE(study);
    const auto& pumps = study->Envelope().Pumps();
    ASSERT_EQ(pumps.size() + 1, envelope.size());
    ASSERT_EQ(study->CaseCount() + 1, summary.size());
    // The summary's rows of each pump, in its order; the window's cases of that pump alike.
    std::size_t nMatched = 0;
    for (std::size_t nPump = 0; nPump < pumps.size(); ++nPump) {
        const auto& pumpRow = envelope[nPump + 1];
        EXPECT_EQ(pumpRow[0], AsCell(pumps[nPump].strPump));
        EXPECT_EQ(pumpRow[1], std::to_string(study->CasesOfPump(nPump)));
        EXPECT_EQ(pumpRow[2], StatusName(pumps[nPump].WorstStatus()));
        std::size_t nCase = 0;
        for (std::size_t i = 1; i < summary.size(); ++i) {
            const auto& cells = summary[i];
            // case, status, fails, governing, utilisation, the 17 criteria, report, message,
            // pump, within_table4
            if (cells[24] != AsCell(pumps[nPump].strPump)) continue;
            const StudyRow& row = study->Row(nPump, nCase++);
            EXPECT_EQ(cells[0], AsCell(row.strCase));
            EXPECT_EQ(cells[1], StatusName(row.status));
            if (row.IsChecked()) {
                EXPECT_EQ(cells[3], CriterionName(row.nGoverning));
                for (int k = 0; k < kCriterionCount; ++k)
                    EXPECT_EQ(cells[5 + k], Utilisation(row.dUtil[static_cast<std::size_t>(k)]));
            } else {
                EXPECT_EQ(cells[23], AsCell(row.strMessage));
            }
            ++nMatched;
        }
        EXPECT_EQ(nCase, study->CasesOfPump(nPump));
    }
    EXPECT_EQ(nMatched, study->CaseCount());
}

INSTANTIATE_TEST_SUITE_P(
    examples, OpenedStudyExamples,
    ::testing::Values(Example{"study_csv",
                              {(kExamples / "unit-300-study.csv").string(), std::nullopt},
                              {"--batch", (kExamples / "unit-300-study.csv").string()},
                              1},
                      Example{"batch_json_lines",
                              {(kExamples / "unit-200-batch.jsonl").string(), std::nullopt},
                              {"--batch", (kExamples / "unit-200-batch.jsonl").string()},
                              0},
                      Example{"pump_list_and_node_loads",
                              {(kExamples / "unit-400-pumps.csv").string(),
                               (kExamples / "unit-400-node-loads.csv").string()},
                              {"--pumps", (kExamples / "unit-400-pumps.csv").string(),
                               "--node-loads", (kExamples / "unit-400-node-loads.csv").string()},
                              1},
                      Example{"invalid_and_refused_rows",
                              {QUENMAR_CLI_FIXTURES_DIR "/mixed-batch.csv", std::nullopt},
                              {"--batch", QUENMAR_CLI_FIXTURES_DIR "/mixed-batch.csv"},
                              2}),
    [](const auto& info) { return std::string(info.param.szName); });

// Cases that a batch row of CSV could not carry whole: quotes, commas and a line break in names,
// blanks around sizes, allowables typed as empty texts, a contract factor, model axes and loads
// on the pipe.
const char* const kTrickyLines[] = {
    R"({"case": "P-1 \"hot\", seismic", "pump": " P-1 ", "unit": "N", "suction": {"size": " 6", "position_mm": [-450, 0, 0], "applied": [1200, -800, 950, 1500, -600, 900], "allowable": ["3110", " 2490", 2050, "", "1180", "17 60"]}, "discharge": {"size": "4", "position_mm": [0, 300, 420], "applied": [-700, 500, 3600, 800, 400, -650]}})",
    R"({"case": "line\nbreak", "pump": "=P-2", "pump_type": "side-side", "unit": "lb", "axes": {"shaft": "-Z", "up": "+Y"}, "loads_on": "pipe", "allowable_factor": 1.2345678901234567, "suction": {"size": 10, "position_mm": [0, -420, -300], "applied": [850, -1400, 600, 2900, -1300, 1800]}, "discharge": {"size": 8, "position_mm": [0, 380, 300], "applied": [-620, 1100, -480, 2100, 900, -1500]}})",
    R"({"case": "no sizes", "unit": "kg"})",
    R"({"case": "not a case", "unit": "mm"})",
};

TEST(opened_study_test, each_case_opens_as_it_was_read_and_keeps_its_line) {
    TempDir dir;
    std::string strBatch;
    for (const char* szLine : kTrickyLines) strBatch += std::string(szLine) + "\n\n";
    WriteFile(dir / "tricky.jsonl", strBatch);
    const auto study = Opened({(dir / "tricky.jsonl").string(), std::nullopt}, kExitRefused);
    ASSERT_TRUE(study);
    // Pumps in order of their first row: " P-1 ", "=P-2", then the two named by their cases.
    ASSERT_EQ(study->Envelope().Pumps().size(), 4u);
    std::size_t nLine = 1;
    for (std::size_t nPump = 0; nPump < 4; ++nPump, nLine += 2) {
        ASSERT_EQ(study->CasesOfPump(nPump), 1u);
        EXPECT_EQ(study->Line(nPump, 0), nLine);
        CheckCase read;
        const auto error = ParseCaseJson(kTrickyLines[nPump], CaseJsonUse::BatchLine, read);
        const std::optional<CheckCase> kept = study->Case(nPump, 0);
        if (error) {
            EXPECT_FALSE(kept) << "an invalid row has no case";
            continue;
        }
        ASSERT_TRUE(kept) << nPump;
        EXPECT_EQ(kept->strName, read.strName);
        EXPECT_EQ(kept->PumpTag(), read.PumpTag());
        // The record the form fills itself with, field by field, as a saved case shows it.
        EXPECT_EQ(FormCaseJson(ToNozzleCheckInput(*kept)), FormCaseJson(ToNozzleCheckInput(read)));
        EXPECT_EQ(kept->dAllowableFactor, read.dAllowableFactor);
    }
    // "no sizes" is refused, "not a case" invalid: both listed, in the study's order.
    ASSERT_EQ(study->Unchecked().size(), 2u);
    EXPECT_EQ(study->Unchecked()[0].nPump, 2u);
    EXPECT_EQ(study->Row(2, 0).status, CaseStatus::Refused);
    EXPECT_EQ(study->Unchecked()[1].nPump, 3u);
    EXPECT_EQ(study->Row(3, 0).strMessage.rfind("line 7: unit: ", 0), 0u);
}

TEST(opened_study_test, pumps_worst_first_as_the_page_lists_them) {
    const auto study = Opened({QUENMAR_CLI_FIXTURES_DIR "/mixed-batch.csv", std::nullopt}, 2);
    ASSERT_TRUE(study);
    EXPECT_EQ(study->PumpOrder(), PumpsWorstFirst(study->Envelope()));
    // Invalid before refused before checked.
    std::vector<int> ranks;
    for (const std::size_t nPump : study->PumpOrder()) {
        const CaseStatus status = study->Envelope().Pumps()[nPump].WorstStatus();
        ranks.push_back(status == CaseStatus::Invalid ? 2 : status == CaseStatus::Refused ? 1 : 0);
    }
    EXPECT_TRUE(std::is_sorted(ranks.rbegin(), ranks.rend()));
    EXPECT_EQ(ranks.front(), 2);
    EXPECT_EQ(ranks.back(), 0);
}

TEST(opened_study_test, pump_list_is_told_from_a_batch) {
    TempDir dir;
    WriteFile(dir / "pumps.jsonl",
              "\n{\"pump\": \"P-1\", \"suction_node\": 10, \"discharge_node\": \"20\"}\n");
    WriteFile(dir / "headless.csv", "");
    EXPECT_TRUE(IsPumpList((kExamples / "unit-400-pumps.csv").string()));
    EXPECT_TRUE(IsPumpList((dir / "pumps.jsonl").string()));
    EXPECT_FALSE(IsPumpList((kExamples / "unit-300-study.csv").string()));
    EXPECT_FALSE(IsPumpList((kExamples / "unit-200-batch.jsonl").string()));
    EXPECT_FALSE(IsPumpList((kExamples / "unit-400-node-loads.csv").string()));
    EXPECT_FALSE(IsPumpList((dir / "headless.csv").string()));
    EXPECT_FALSE(IsPumpList((dir / "missing.csv").string()));
}

}  // namespace
