// --help, --version and wrong command lines.

#include <gtest/gtest.h>

#include "quenmar_version.h"
#include "tool_runner.h"

namespace {

TEST(options_test, help_names_every_mode_and_the_exit_codes) {
    TempDir dir;
    const ToolRun run = RunTool({"--help"}, dir.path());
    EXPECT_EQ(run.nExit, 0);
    // Each exit code is padded with two spaces in front and one behind, so it matches only as an
    // entry of the exit-status list. For example, "  1 " cannot match inside "10" or "  64 ".
    for (const char* text : {"CASE.json", "--batch", "--out-dir", "--summary", "--allowable",
                             "Exit status", "  0 ", "  1 ", "  2 ", "  64 ", "  74 ", "  75 "}) {
        EXPECT_NE(run.strOut.find(text), std::string::npos) << text;
    }
}

TEST(options_test, version_prints_the_project_version) {
    TempDir dir;
    const ToolRun run = RunTool({"--version"}, dir.path());
    EXPECT_EQ(run.nExit, 0);
    EXPECT_EQ(run.strOut, std::string("quenmar-check ") + kQuenmarVersion + "\n");
}

TEST(options_test, wrong_command_lines_exit_64_with_one_line) {
    // The last list puts a newline inside the nozzle name. The one-line check below then shows the
    // name is never echoed raw, which would split the message and let a forged "quenmar-check:"
    // line appear.
    const std::vector<std::vector<std::string>> argLists = {
        {},
        {"--frobnicate"},
        {"a.json", "b.json"},
        {"a.json", "--batch", "b.csv"},
        {"--batch", "b.csv", "-o", "r.txt"},
        {"a.json", "--out-dir", "reports"},
        {"--batch"},
        {"--allowable", "--nozzle", "front\nquenmar-check: forged", "--size", "6", "--unit", "N"},
    };
    TempDir dir;
    for (const auto& args : argLists) {
        SCOPED_TRACE(args.empty() ? "(none)" : args[0]);
        const ToolRun run = RunTool(args, dir.path());
        EXPECT_EQ(run.nExit, 64);
        EXPECT_EQ(run.strOut, "");
        // Exactly one newline on stderr: every wrong command line gives a single message line and
        // nothing on stdout.
        EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1) << run.strErr;
    }
}

}  // namespace
