// One rule for every file a user names as an output: the single case's report and the batch's
// summary, envelope and page meet each thing planted at the path alike.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "n_example.h"
#include "tool_runner.h"

namespace fs = std::filesystem;

namespace {

struct Output {
    const char* szName;
    std::vector<std::string> (*args)(const std::string& strPath);
    int nWritten;  // exit status when the output was written
    int nRefused;  // exit status when it was refused
};

const Output kOutputs[] = {
    {"report",
     [](const std::string& p) {
         return std::vector<std::string>{"case.json", "-o", p};
     },
     1, 2},
    {"summary",
     [](const std::string& p) {
         return std::vector<std::string>{"--batch", "b.csv", "--summary", p};
     },
     0, 74},
    {"envelope",
     [](const std::string& p) {
         return std::vector<std::string>{"--batch", "b.csv", "--envelope", p};
     },
     0, 74},
    {"page",
     [](const std::string& p) {
         return std::vector<std::string>{"--batch", "b.csv", "--html", p};
     },
     0, 74},
};

enum class Expect { Written, Refused };

struct Planted {
    const char* szWhat;
    void (*plant)(const TempDir& dir);  // puts it at out.txt
    std::string strPath;                // the path named
    Expect expect;
    // Where the text lands when written; empty for a device.
    std::string strLandsIn;
};

const Planted kPlanted[] = {
    {"nothing", [](const TempDir&) {}, "out.txt", Expect::Written, "out.txt"},
    {"a file", [](const TempDir& dir) { WriteFile(dir / "out.txt", "earlier"); }, "out.txt",
     Expect::Written, "out.txt"},
    {"a link to a file",
     [](const TempDir& dir) {
         WriteFile(dir / "real.txt", "earlier");
         fs::create_symlink("real.txt", dir / "out.txt");
     },
     "out.txt", Expect::Written, "real.txt"},
    {"a link to nothing",
     [](const TempDir& dir) { fs::create_symlink("missing.txt", dir / "out.txt"); }, "out.txt",
     Expect::Refused, ""},
    {"a folder", [](const TempDir& dir) { fs::create_directory(dir / "out.txt"); }, "out.txt",
     Expect::Refused, ""},
    {"a pipe nobody reads",
     [](const TempDir& dir) { ASSERT_EQ(mkfifo((dir / "out.txt").c_str(), 0600), 0); }, "out.txt",
     Expect::Refused, ""},
    // Devices through a link, since the report adds ".txt" to a name without it.
    {"a full disk", [](const TempDir& dir) { fs::create_symlink("/dev/full", dir / "out.txt"); },
     "out.txt", Expect::Refused, ""},
    {"a device", [](const TempDir& dir) { fs::create_symlink("/dev/null", dir / "out.txt"); },
     "out.txt", Expect::Written, ""},
};

TEST(output_rule_test, every_output_meets_what_is_planted_at_its_path_alike) {
    for (const Output& output : kOutputs) {
        for (const Planted& planted : kPlanted) {
            SCOPED_TRACE(std::string(output.szName) + " over " + planted.szWhat);
            TempDir dir;
            WriteFile(dir / "case.json", kNExampleJson);
            WriteFile(dir / "b.csv",
                      "case,unit,suc_size,dis_size,xSuc,zDis,FxSA,MxSA,FzDA,MzDA\n"
                      "P-1,N,6,4,-450,420,100,900,1000,-650\n");
            planted.plant(dir);
            const auto started = std::chrono::steady_clock::now();
            const ToolRun run = RunTool(output.args(planted.strPath), dir.path());
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20))
                << "never waits on a pipe";
            const bool bWritten = planted.expect == Expect::Written;
            EXPECT_EQ(run.nExit, bWritten ? output.nWritten : output.nRefused) << run.strErr;
            if (!planted.strLandsIn.empty()) {
                EXPECT_NE(ReadFile(dir / planted.strLandsIn), "earlier");
                EXPECT_FALSE(ReadFile(dir / planted.strLandsIn).empty());
            }
            if (std::string(planted.szWhat) == "a link to a file") {
                EXPECT_TRUE(fs::is_symlink(dir / "out.txt"));
            }
            if (std::string(planted.szWhat) == "a link to nothing") {
                EXPECT_TRUE(fs::is_symlink(dir / "out.txt"));
                EXPECT_FALSE(fs::exists(dir / "missing.txt"));
            }
            // Nothing half-written, and no temporary file, is left in any case.
            for (const std::string& strName : ListDir(dir.path())) {
                EXPECT_FALSE(strName.starts_with(".quenmar-")) << strName;
            }
        }
    }
}

// A file the user may not write is refused by every output; the superuser may write any file,
// as opening it would show.
TEST(output_rule_test, a_file_the_user_may_not_write_is_refused_by_every_output) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    for (const Output& output : kOutputs) {
        SCOPED_TRACE(output.szName);
        TempDir dir;
        WriteFile(dir / "case.json", kNExampleJson);
        WriteFile(dir / "b.csv",
                  "case,unit,suc_size,dis_size,xSuc,zDis,FxSA,MxSA,FzDA,MzDA\n"
                  "P-1,N,6,4,-450,420,100,900,1000,-650\n");
        WriteFile(dir / "out.txt", "earlier");
        fs::permissions(dir / "out.txt", fs::perms::owner_read);
        const ToolRun run = RunTool(output.args("out.txt"), dir.path());
        EXPECT_EQ(run.nExit, output.nRefused) << run.strErr;
        EXPECT_EQ(ReadFile(dir / "out.txt"), "earlier");
    }
}

}  // namespace
