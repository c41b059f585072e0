// quenmar-check --pumps --node-loads: the join of a pump list with a stress program's node-load
// table gives exactly what a batch of the joined cases gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tool_runner.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = QUENMAR_EXAMPLES_DIR;
const fs::path kGoldenStudy = fs::path(QUENMAR_FIXTURES_DIR) / "study";

// The rows of the summary after its header, each as its first cells up to the message.
std::vector<std::string> SummaryLines(const std::string& strSummary) {
    std::vector<std::string> lines;
    std::size_t nStart = strSummary.find('\n') + 1;
    while (nStart < strSummary.size()) {
        const std::size_t nEnd = strSummary.find('\n', nStart);
        lines.push_back(strSummary.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return lines;
}

// The join is run once with --write-batch. Its joined cases are then run again as a plain batch
// from a subfolder, and both runs must give the same summary, envelope and reports.
TEST(pump_study_test, the_example_unit_gives_its_golden_outputs_and_runs_again_as_a_batch) {
    TempDir dir;
    const std::vector<std::string> outputs = {"--out-dir", "rep",        "--summary",
                                              "s.csv",     "--envelope", "e.csv"};
    std::vector<std::string> args = {
        "--pumps",       (kExamples / "unit-400-pumps.csv").string(),
        "--node-loads",  (kExamples / "unit-400-node-loads.csv").string(),
        "--write-batch", "joined.csv"};
    // Both runs name the same relative outputs, so each run's files land in its own working
    // folder: rep, s.csv and e.csv in the test folder, and the same names under again/.
    args.insert(args.end(), outputs.begin(), outputs.end());
    const ToolRun run = RunTool(args, dir.path());
    ASSERT_EQ(run.nExit, 1) << run.strErr;  // P-402 fails in its seismic case
    EXPECT_EQ(ReadFile(dir / "s.csv"), ReadFile(kGoldenStudy / "unit-400-summary.csv"));
    EXPECT_EQ(ReadFile(dir / "e.csv"), ReadFile(kGoldenStudy / "unit-400-envelope.csv"));

    fs::create_directory(dir / "again");
    // The second run works in again/, while joined.csv was written one folder up.
    std::vector<std::string> batch = {"--batch", "../joined.csv"};
    batch.insert(batch.end(), outputs.begin(), outputs.end());
    ASSERT_EQ(RunTool(batch, dir / "again").nExit, 1);
    EXPECT_EQ(ReadFile(dir / "again/s.csv"), ReadFile(dir / "s.csv"));
    EXPECT_EQ(ReadFile(dir / "again/e.csv"), ReadFile(dir / "e.csv"));
    // The count is asserted first so that an empty report folder cannot pass the loop below. Each
    // report of the join must then match the rerun's report of the same name byte for byte.
    ASSERT_EQ(ListDir(dir / "rep").size(), 16u);
    for (const std::string& strReport : ListDir(dir / "rep")) {
        EXPECT_EQ(ReadFile(dir / "again/rep" / strReport), ReadFile(dir / "rep" / strReport))
            << strReport;
    }
}

// Each rule of the join once: what makes a case invalid, and what never does.
TEST(pump_study_test, each_join_rule_names_the_pump_the_load_case_and_the_node) {
    TempDir dir;
    WriteFile(dir / "pumps.csv",
              "pump,unit,suc_size,dis_size,xSuc,zDis,suction_node,discharge_node\n"
              "P-1,N,6,4,-450,420,10,20\n"   // SUS fine; OPE lacks node 20
              "P-2,N,6,4,-450,420,30,40\n"   // in no row of the table
              "P-3,N,6,4,-450,420,50,60\n"   // node 50 twice in SUS
              "P-4,N,6,4,-450,420,70,80\n"   // a cell that is no number
              "P-5,lb,6,4,-450,420,10,20\n"  // the table is in N
              ",N,6,4,-450,420,10,20\n");    // no pump tag
    WriteFile(dir / "loads.csv",
              "Title of the job\n"
              "Node,Load Case,Fx [N],Fy [N],Fz [N],Mx [N.m],My [N.m],Mz [N.m]\n"
              "99,XTRA,1;2,oops,,,,\n"  // a node no pump uses: never invalid, yet its case counts
              "10,SUS,100,0,0,900,0,0\n"
              "20,SUS,0,0,1000,0,0,-650\n"
              "10,OPE,100,0,0,900,0,0\n"
              "50,SUS,100,0,0,900,0,0\n"
              "60,SUS,0,0,1000,0,0,-650\n"
              "50,SUS,100,0,0,900,0,0\n"
              "70,SUS,1 000,0,0,900,0,0\n"
              "80,SUS,0,0,1000,0,0,-650\n");
    const ToolRun run =
        RunTool({"--pumps", "pumps.csv", "--node-loads", "loads.csv", "-j", "1"}, dir.path());
    // Exit 2 here, where only P-1 SUS is valid and every other row is invalid.
    EXPECT_EQ(run.nExit, 2) << run.strErr;
    const std::vector<std::string> lines = SummaryLines(run.strOut);
    // A pump gets one row per load case in which one of its nodes has a row, named by the pump and
    // the case. P-3 has rows only in SUS, so it gets no OPE row. A pump with neither node in the
    // table, or with no tag, gets a single row named without a case. Quotes inside messages are
    // doubled, as the summary is CSV.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"P-1 SUS,passed,", ""},
        {"P-1 OPE,invalid,", "discharge_node: load case \"\"OPE\"\" has no row of node \"\"20\"\""},
        {"P-2,invalid,", "neither node \"\"30\"\" nor node \"\"40\"\" has a row"},
        {"P-3 SUS,invalid,",
         "node \"\"50\"\" has two rows in load case \"\"SUS\"\" (lines 7 and 9"},
        {"P-4 SUS,invalid,",
         "line 10 of the node-load table, column \"\"Fx [N]\"\": expected a "
         "number, found \"\"1 000\"\""},
        {"P-5 SUS,invalid,",
         "unit: node-load column \"\"Fx [N]\"\" is in \"\"N\"\", not in the "
         "pump's unit system lb"},
        {"P-5 OPE,invalid,", "discharge_node: load case"},
        {",invalid,", "pump: empty: a pump list names each pump"},
    };
    // The count must match exactly, since rows are compared in order below.
    ASSERT_EQ(lines.size(), expected.size()) << run.strOut;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The prefix checks the case name and its status. The message is checked only for the part
        // given.
        EXPECT_TRUE(lines[i].starts_with(expected[i].first)) << lines[i];
        EXPECT_NE(lines[i].find(expected[i].second), std::string::npos) << lines[i];
    }
}

// A node-load record may run to 64 KiB: its cell is echoed cut short, as a batch's cells are.
TEST(pump_study_test, a_long_bad_cell_is_echoed_short) {
    TempDir dir;
    WriteFile(dir / "pumps.csv",
              "pump,unit,suc_size,dis_size,xSuc,zDis,suction_node,discharge_node\n"
              "P-1,N,6,4,-450,420,10,20\n");
    // This header uses short lower-case names (node, case, fx … mz), which the join takes as well
    // as the long ones above. The suction node's fx cell is 5000 letters long.
    WriteFile(dir / "loads.csv", "node,case,fx,fy,fz,mx,my,mz\n10,S," + std::string(5000, 'x') +
                                     ",0,0,0,0,0\n20,S,0,0,0,0,0,0\n");
    const ToolRun run = RunTool({"--pumps", "pumps.csv", "--node-loads", "loads.csv"}, dir.path());
    EXPECT_EQ(run.nExit, 2) << run.strErr;
    const std::vector<std::string> lines = SummaryLines(run.strOut);
    ASSERT_EQ(lines.size(), 1u);
    // The 5000-letter cell is echoed as its first 37 letters followed by "...".
    EXPECT_NE(lines[0].find("found \"\"" + std::string(37, 'x') + "...\"\""), std::string::npos)
        << lines[0].substr(0, 300);
    // The whole row stays under 400 bytes, although the cell alone is 5000.
    EXPECT_LT(lines[0].size(), 400u);
}

TEST(pump_study_test, a_table_without_the_needed_columns_exits_64_naming_what_is_missing) {
    TempDir dir;
    // The table header stops at my, so no line of the table can serve as its header.
    WriteFile(dir / "pumps.csv", "pump,suction_node,discharge_node\nP-1,1,2\n");
    WriteFile(dir / "loads.csv", "node,case,fx,fy,fz,mx,my\n1,S,1,2,3,4,5\n");
    const ToolRun run = RunTool(
        {"--pumps", "pumps.csv", "--node-loads", "loads.csv", "--summary", "s.csv"}, dir.path());
    EXPECT_EQ(run.nExit, 64);
    EXPECT_EQ(run.strErr,
              "quenmar-check: loads.csv: no header line names the node, the load case and fx fy fz "
              "mx my mz (line 1 lacks mz)\n");
    // The tool exits before writing: s.csv is not created, and only the two inputs remain.
    EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"loads.csv", "pumps.csv"}));
}

// A random unit: pumps with random nodes, sizes, axes and units, a node table in a random column
// order with extra nodes and decimals; the join's outputs are those of the same cases written as
// a batch by hand.
TEST(pump_study_test, the_join_gives_what_the_same_cases_give_as_a_batch) {
    // A fixed seed makes all six rounds the same on every run.
    std::mt19937 rng(21);
    const auto pick = [&](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
    };
    for (int nRound = 0; nRound < 6; ++nRound) {
        SCOPED_TRACE(nRound);
        TempDir dir;
        const char* kUnits[] = {"N", "lb", "kg"};
        const char* kAxes[] = {"+X", "-Z", "+Y", "-X"};
        // One unit per round is shared by every pump and by the unit in the table's MZ header.
        const std::string strUnit = kUnits[pick(0, 2)];
        const int nPumps = pick(1, 6);
        const int nCases = pick(1, 5);
        std::string strPumps =
            "pump,pump_type,unit,suc_size,dis_size,xSuc,ySuc,zSuc,xDis,yDis,zDis,shaft_axis,"
            "up_axis,loads_on,suction_node,discharge_node\n";
        std::string strBatch =
            "case,pump,pump_type,unit,suc_size,dis_size,xSuc,ySuc,zSuc,xDis,yDis,zDis,shaft_axis,"
            "up_axis,loads_on,FxSA,FySA,FzSA,MxSA,MySA,MzSA,FxDA,FyDA,FzDA,MxDA,MyDA,MzDA\n";
        std::vector<std::string> pumpRows;
        // node -> case -> six values
        std::vector<std::vector<std::vector<int>>> loads(static_cast<std::size_t>(2 * nPumps));
        for (auto& node : loads) {
            for (int c = 0; c < nCases; ++c) {
                std::vector<int> values;
                for (int k = 0; k < 6; ++k) values.push_back(pick(-3000, 3000));
                node.push_back(values);
            }
        }
        for (int p = 0; p < nPumps; ++p) {
            const bool bTop = pick(0, 1) == 1;
            // The shaft axis is kAxes[0] or kAxes[1], that is +X or -Z. The up axis is always +Y.
            const int nShaft = pick(0, 1);  // +X/+Y up, or -Z/+Y up
            // The cells, in header order: type, unit, a suction size from {2,3,4,6,8}, a discharge
            // size of 4, xSuc, ySuc, zSuc, xDis of 0, yDis, zDis, the shaft axis, +Y, and pipe or
            // nozzle.
            std::string strCells =
                std::string(bTop ? "top-top" : "end-top") + "," + strUnit + "," +
                std::to_string(std::vector<int>{2, 3, 4, 6, 8}[pick(0, 4)]) + ",4," +
                std::to_string(pick(200, 600)) + "," + std::to_string(pick(100, 500)) + "," +
                std::to_string(pick(-300, 300)) + ",0," + std::to_string(pick(300, 600)) + "," +
                std::to_string(pick(-300, 300)) + "," + kAxes[nShaft] + ",+Y," +
                (pick(0, 1) ? "pipe" : "nozzle");
            const std::string strPump = "P-" + std::to_string(100 + p);
            // Node names carry an N prefix. For example, p = 1 gives pump P-101 with suction node
            // N2 and discharge node N3.
            strPumps += strPump + "," + strCells + ",N" + std::to_string(2 * p) + ",N" +
                        std::to_string(2 * p + 1) + "\n";
            for (int c = 0; c < nCases; ++c) {
                // The batch names each case "<pump> LC<c>", as the join names its cases. The six
                // suction values follow, then the six discharge values, in the order FxSA … MzDA.
                std::string strRow =
                    strPump + " LC" + std::to_string(c) + "," + strPump + "," + strCells;
                for (const int n : {2 * p, 2 * p + 1}) {
                    for (const int v :
                         loads[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)]) {
                        strRow += "," + std::to_string(v);
                    }
                }
                strBatch += strRow + "\n";
            }
        }
        // The table: columns in another order, rows shuffled, an unused node, values with
        // decimals that round to the batch's integers.
        std::string strLoads = "MZ [" +
                               std::string(strUnit == "N"    ? "N.m"
                                           : strUnit == "lb" ? "ft-lb"
                                                             : "kg-m") +
                               "],Load Case,FX,FY,FZ,MX,MY,Node No.\n";
        std::vector<std::string> loadRows;
        for (int c = 0; c < nCases; ++c) {
            // The unused node's cells are not numbers. A node no pump names is never read as a
            // load, so these rows make no case invalid.
            loadRows.push_back("1,LC" + std::to_string(c) + ",x,x,x,x,x,UNUSED\n");
        }
        for (std::size_t n = 0; n < loads.size(); ++n) {
            for (int c = 0; c < nCases; ++c) {
                const auto& v = loads[n][static_cast<std::size_t>(c)];
                // Positive values and zero gain ".4" and negatives gain ".49", so each rounds to
                // the batch's integer. For example, 1200 is written as "1200.4" and -75 as
                // "-75.49".
                const auto dec = [&](int nVal) {
                    return std::to_string(nVal) + (nVal < 0 ? ".49" : ".4");
                };
                // The cells follow the table header: Mz (v[5]) first, then Fx to My (v[0] to
                // v[4]), then the node.
                loadRows.push_back(dec(v[5]) + ",LC" + std::to_string(c) + "," + dec(v[0]) + "," +
                                   dec(v[1]) + "," + dec(v[2]) + "," + dec(v[3]) + "," + dec(v[4]) +
                                   ",N" + std::to_string(n) + "\n");
            }
        }
        // Only the rows after the nCases unused-node rows are shuffled, using the seeded engine.
        std::shuffle(loadRows.begin() + nCases, loadRows.end(), rng);
        for (const std::string& strRow : loadRows) strLoads += strRow;
        WriteFile(dir / "pumps.csv", strPumps);
        WriteFile(dir / "loads.csv", strLoads);
        WriteFile(dir / "batch.csv", strBatch);
        const ToolRun joined =
            RunTool({"--pumps", "pumps.csv", "--node-loads", "loads.csv", "--summary", "s1.csv",
                     "--envelope", "e1.csv", "--write-batch", "w.csv"},
                    dir.path());
        // An exit of 0 or 1 means every case was valid, whether it passed or failed.
        ASSERT_LE(joined.nExit, 1) << joined.strErr;
        // The unused node's rows come first, so the load cases stand in the batch's order.
        const ToolRun byHand = RunTool(
            {"--batch", "batch.csv", "--summary", "s2.csv", "--envelope", "e2.csv"}, dir.path());
        ASSERT_EQ(byHand.nExit, joined.nExit) << byHand.strErr;
        EXPECT_EQ(ReadFile(dir / "s1.csv"), ReadFile(dir / "s2.csv"));
        EXPECT_EQ(ReadFile(dir / "e1.csv"), ReadFile(dir / "e2.csv"));
        // The batch the join wrote, run as a batch, must reproduce the join's own summary and
        // envelope.
        const ToolRun again = RunTool(
            {"--batch", "w.csv", "--summary", "s3.csv", "--envelope", "e3.csv"}, dir.path());
        EXPECT_EQ(ReadFile(dir / "s3.csv"), ReadFile(dir / "s1.csv"));
        EXPECT_EQ(ReadFile(dir / "e3.csv"), ReadFile(dir / "e1.csv"));
    }
}

}  // namespace
