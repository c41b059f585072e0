// Inputs that could make the tool wait forever are refused at once.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "tool_runner.h"

namespace {

TEST(inputs_test, a_pipe_that_nobody_writes_is_refused_not_waited_on) {
    struct Row {
        const char* szFile;
        std::vector<std::string> args;
    };
    const Row rows[] = {
        {"f.json", {"f.json", "-o", "r"}},
        {"f.csv", {"--batch", "f.csv"}},
        {"f.jsonl", {"--batch", "f.jsonl", "--out-dir", "out"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.szFile);
        TempDir dir;
        // A named pipe with no writer stands where the input should be. A plain open for reading
        // would block until some writer opened the pipe, so each row shows whether the tool
        // notices this before it waits.
        ASSERT_EQ(mkfifo((dir / row.szFile).c_str(), 0600), 0);
        StartedTool tool(row.args, dir.path());
        // The 20 s bound turns a hang into a failed assertion. An empty result means the tool was
        // still running at the bound.
        const auto run = tool.WaitFor(std::chrono::seconds(20));
        ASSERT_TRUE(run.has_value()) << "the tool waited for a writer";
        EXPECT_EQ(run->nExit, 64);
        EXPECT_EQ(run->strErr,
                  "quenmar-check: " + std::string(row.szFile) + ": a pipe that nobody writes\n");
        // Only the planted pipe is left: no report, output folder or temporary file appeared
        // beside it.
        EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{row.szFile}) << "nothing written";
    }
}

}  // namespace
