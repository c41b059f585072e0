// quenmar-check --allowable, run as a subprocess.

#include <gtest/gtest.h>

#include "tool_runner.h"

namespace {

// Each row runs the tool once with the shared temporary folder and expects exit 0, nothing on
// stderr, and the six allowable values on one line in the order the tool prints them. The rows for
// end sizes 2 and 0 in kg expect the same six values, so both sizes read from one column.
TEST(allowable_test, prints_the_six_table_values) {
    struct Row {
        std::string strNozzle, strSize, strUnit, strOut;
    };
    // The rows under the existing comment trace how the size text is read. "010" gives the values
    // of size 10, so a leading zero does not switch to octal. "08" is accepted as 8. "0x10" stops
    // at the x and reads as 0, matching the "0" row. " 6in" skips the leading space and stops at
    // the letters, giving 6.
    const Row rows[] = {
        {"side", "6", "lb", "560 700 460 1700 870 1300\n"},
        {"end", "10", "N", "6670 5340 4450 5020 2440 3800\n"},
        {"top", "16", "N", "8450 6670 10230 7320 3660 5420\n"},
        {"end", "2", "kg", "91 73 59 47 24 36\n"},
        {"end", "0", "kg", "91 73 59 47 24 36\n"},
        {"top", "17", "lb", "1900 1500 2300 5400 2700 4000\n"},
        // Read as the form's size field reads its text: the leading decimal integer.
        {"end", "010", "kg", "680 544 454 512 249 387\n"},
        {"end", "08", "kg", "499 386 318 359 180 263\n"},
        {"end", "0x10", "kg", "91 73 59 47 24 36\n"},
        {"end", " 6in", "kg", "318 254 209 235 120 180\n"},
    };
    TempDir dir;
    for (const Row& row : rows) {
        // All rows share one test, so the trace labels any failed expectation with the row's
        // nozzle, size and unit.
        SCOPED_TRACE(row.strNozzle + " " + row.strSize + " " + row.strUnit);
        const ToolRun run = RunTool({"--allowable", "--nozzle", row.strNozzle, "--size",
                                     row.strSize, "--unit", row.strUnit},
                                    dir.path());
        EXPECT_EQ(run.nExit, 0);
        EXPECT_EQ(run.strOut, row.strOut);
        EXPECT_EQ(run.strErr, "");
    }
}

// Asked for, FR and MR follow the six: Table 4's printed ones or the root-sum-square that the
// report prints.
TEST(allowable_test, prints_the_resultants_after_the_six_when_asked) {
    struct Row {
        std::string strNozzle, strSize, strUnit, strResultants, strOut;
    };
    // The "table" and "rss" rows for side 6 lb differ only in FR. For rss, FR is sqrt(560² + 700²
    // + 460²) = sqrt(1015200) ≈ 1007.6, printed as 1008, while the table prints 1010. MR is
    // sqrt(1700² + 870² + 1300²) = sqrt(5336900) ≈ 2310.2, printed as 2310 by both.
    const Row rows[] = {
        {"side", "6", "lb", "table", "560 700 460 1700 870 1300 1010 2310\n"},
        {"side", "6", "lb", "rss", "560 700 460 1700 870 1300 1008 2310\n"},
        {"top", "16", "N", "table", "8450 6670 10230 7320 3660 5420 14850 9820\n"},
        {"end", "2", "kg", "table", "91 73 59 47 24 36 132 64\n"},
        {"end", "20", "kg", "table", "1043 862 680 747 373 553 1497 995\n"},
    };
    TempDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strNozzle + " " + row.strSize + " " + row.strUnit + " " +
                     row.strResultants);
        const ToolRun run =
            RunTool({"--allowable", "--nozzle", row.strNozzle, "--size", row.strSize, "--unit",
                     row.strUnit, "--resultants", row.strResultants},
                    dir.path());
        EXPECT_EQ(run.nExit, 0);
        EXPECT_EQ(run.strOut, row.strOut);
        EXPECT_EQ(run.strErr, "");
    }
}

// Size 7 is a number the end nozzle has no column for. This is a data error, not a usage error:
// exit 2, nothing on stdout, and the message names the size.
TEST(allowable_test, size_without_a_column_exits_2) {
    TempDir dir;
    const ToolRun run =
        RunTool({"--allowable", "--nozzle", "end", "--size", "7", "--unit", "N"}, dir.path());
    EXPECT_EQ(run.nExit, 2);
    EXPECT_EQ(run.strOut, "");
    EXPECT_NE(run.strErr.find("size 7 has no column"), std::string::npos) << run.strErr;
}

TEST(allowable_test, incomplete_or_unknown_arguments_exit_64) {
    // In order, the lists lack --unit, name an unknown nozzle, give a size that is a word, give an
    // empty size, give an unknown unit, omit --allowable, give an unknown --resultants value, and
    // use --resultants with a case file instead of --allowable.
    const std::vector<std::vector<std::string>> argLists = {
        {"--allowable", "--nozzle", "end", "--size", "6"},
        {"--allowable", "--nozzle", "front", "--size", "6", "--unit", "N"},
        {"--allowable", "--nozzle", "end", "--size", "six", "--unit", "N"},
        {"--allowable", "--nozzle", "end", "--size", "", "--unit", "N"},
        {"--allowable", "--nozzle", "end", "--size", "6", "--unit", "kN"},
        {"--nozzle", "end", "--size", "6", "--unit", "N"},
        {"--allowable", "--nozzle", "end", "--size", "6", "--unit", "N", "--resultants", "api"},
        {"case.json", "--resultants", "table"},
    };
    TempDir dir;
    for (const auto& args : argLists) {
        SCOPED_TRACE(args[1]);
        const ToolRun run = RunTool(args, dir.path());
        EXPECT_EQ(run.nExit, 64);
        EXPECT_EQ(run.strOut, "");
        EXPECT_TRUE(run.strErr.starts_with("quenmar-check: ")) << run.strErr;
        // The error is a single line, so exactly one newline may appear on stderr.
        EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1) << run.strErr;
    }
}

}  // namespace
