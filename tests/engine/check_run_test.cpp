/*
 * Tests RunNozzleCheck end to end on real files in a fresh temporary folder. A completed run
 * writes the text ComposeCheckReport gives for the evaluated record, adds ".txt" to a name that
 * lacks it, sets the record's result line and returns the closing message. A refused run returns a
 * message that has its own English line, writes no file and leaves the result line as it was.
 * SetUp creates a separate folder for each test and TearDown removes it, and chosen() places the
 * record's name and path inside that folder. A write goes through a temporary file, so a failed
 * write keeps any earlier report whole and leaves no partial file behind.
 */
#include "check_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "allowable_loads.h"
#include "evaluation.h"
#include "output_file.h"
#include "report.h"
#include "sample_inputs.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps "\r\n" as it is, so comparisons are byte for byte.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CheckRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        // The random suffix gives each test its own folder, so filesInDir counts only what this
        // test wrote.
        m_dir = fs::temp_directory_path() / ("quenmar-run-" + std::to_string(seed()));
        fs::create_directories(m_dir);
    }
    // Deletes the folder together with every report and leftover file in it.
    void TearDown() override { fs::remove_all(m_dir); }

    // The record as the form holds it after "..." chose `name` in the test folder.
    NozzleCheckInput chosen(const std::wstring& name, NozzleCheckInput in = endTopNewtonInput()) {
        // strOutFileName is the name that the suffix rule and the refusal checks look at;
        // strOutFile is the path that is actually written.
        in.strOutFileName = name;
        in.strOutFile = m_dir.wstring() + L"/" + name;  // the name may hold any character
        return in;
    }

    // Counts the entries directly in the folder, including any leftover temporary file; this is
    // how the tests show that none remains.
    std::size_t filesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};
}  // namespace

TEST_F(CheckRunTest, completed_run_writes_the_report_and_the_result_line) {
    NozzleCheckInput in = chosen(L"pump101");
    const NozzleCheckOutcome outcome = RunNozzleCheck(in, WriteUserFile);
    ASSERT_TRUE(outcome.bCompleted);
    // The sample record has exactly one failing criterion, so it gets the failed message.
    EXPECT_EQ(outcome.strMessage, L"*** Failed ***\nCheck Result output as the File.");
    // The result line is ResultLinePrefix(1) followed by "see File" and the name after the suffix
    // was added.
    EXPECT_EQ(in.strResultLine, L"One Fail is checked, see File pump101.txt");
    EXPECT_EQ(in.strOutFileName, L"pump101.txt");
    EXPECT_EQ(fs::path(in.strOutFile), m_dir / "pump101.txt");
    // The expected text is composed from the record after the run, whose name already ends in
    // ".txt".
    EXPECT_EQ(readFile(m_dir / "pump101.txt"), ComposeCheckReport(in, EvaluateNozzleLoads(in)));
    EXPECT_EQ(filesInDir(), 1u) << "no temporary file may stay behind";

    // A second run finds the suffix and writes the same report over the first.
    ASSERT_TRUE(RunNozzleCheck(in, WriteUserFile).bCompleted);
    // The name already ends in ".txt", so the second run adds no second suffix.
    EXPECT_EQ(in.strOutFileName, L"pump101.txt");
    EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(CheckRunTest, passed_run_gives_the_passed_texts) {
    NozzleCheckInput in = chosen(L"PumpANozz.txt", endTopNewtonPassedInput());
    const NozzleCheckOutcome outcome = RunNozzleCheck(in, WriteUserFile);
    ASSERT_TRUE(outcome.bCompleted);
    EXPECT_EQ(outcome.strMessage, L"All Nozzle Loads are Passed.\nCheck result Output File.");
    EXPECT_EQ(in.strResultLine, L"Passed, see File PumpANozz.txt");
    EXPECT_TRUE(EnglishLineOf(outcome.strMessage).empty()) << "a closing text is English already";
    EXPECT_TRUE(EnglishLineOf(kMsgFailed).empty());
}

// 0 gives the passed wording, 1 the singular wording, and any other count the number followed by
// the plural wording.
TEST(check_run_test, result_line_prefix_by_fail_count) {
    EXPECT_EQ(ResultLinePrefix(0), L"Passed, ");
    EXPECT_EQ(ResultLinePrefix(1), L"One Fail is checked, ");
    EXPECT_EQ(ResultLinePrefix(3), L"3 Fails are checked, ");
    EXPECT_EQ(ResultLinePrefix(17), L"17 Fails are checked, ");
}

// Each case changes one field of an otherwise valid record. The run must stop before any file is
// created, return the case's message and its English line, and keep the earlier result line.
TEST_F(CheckRunTest, refusals_touch_no_file_and_keep_the_result_line) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer.
        void (*change)(NozzleCheckInput&);
        const wchar_t* message;
        const wchar_t* english;  // the line shown under the message
    };
    const Case cases[] = {
        {"end suction without xSuc", [](NozzleCheckInput& in) { in.nXSuc = 0; },
         kMsgNozzleDimension, kMsgNozzleDimensionEnglish},
        {"top discharge without zDis", [](NozzleCheckInput& in) { in.nZDis = 0; },
         kMsgNozzleDimension, kMsgNozzleDimensionEnglish},
        {"top-top suction without zSuc", [](NozzleCheckInput& in) { in.nSucNozzType = TopNozzle; },
         kMsgNozzleDimension, kMsgNozzleDimensionEnglish},
        {"no suction size", [](NozzleCheckInput& in) { in.nSucSize = 0; }, kMsgNozzleSize,
         kMsgNozzleSizeEnglish},
        {"no discharge size", [](NozzleCheckInput& in) { in.nDisSize = 0; }, kMsgNozzleSize,
         kMsgNozzleSizeEnglish},
        {"no suction forces",
         [](NozzleCheckInput& in) {
             // All three suction forces at zero count as no applied forces, even though the
             // moments are set.
             in.nAppliedSuc[0] = in.nAppliedSuc[1] = in.nAppliedSuc[2] = 0;
         },
         kMsgAppliedLoads, kMsgAppliedLoadsEnglish},
        {"no discharge moments",
         [](NozzleCheckInput& in) {
             in.nAppliedDis[3] = in.nAppliedDis[4] = in.nAppliedDis[5] = 0;
         },
         kMsgAppliedLoads, kMsgAppliedLoadsEnglish},
        {"no file chosen", [](NozzleCheckInput& in) { in.strOutFileName.clear(); }, kMsgOutputFile,
         kMsgOutputFileEnglish},
        {"the current folder as the name", [](NozzleCheckInput& in) { in.strOutFileName = L"."; },
         kMsgOutputFile, kMsgOutputFileEnglish},
        {"the parent folder as the name", [](NozzleCheckInput& in) { in.strOutFileName = L".."; },
         kMsgOutputFile, kMsgOutputFileEnglish},
    };
    for (const auto& c : cases) {
        NozzleCheckInput in = chosen(L"pump.txt");
        // A refused run must leave this line unchanged.
        in.strResultLine = L"earlier line";
        c.change(in);
        const NozzleCheckOutcome outcome = RunNozzleCheck(in, WriteUserFile);
        EXPECT_FALSE(outcome.bCompleted) << c.what;
        EXPECT_EQ(outcome.strMessage, c.message) << c.what;
        EXPECT_EQ(EnglishLineOf(outcome.strMessage), c.english) << c.what;
        EXPECT_EQ(in.strResultLine, L"earlier line") << c.what;
        EXPECT_EQ(filesInDir(), 0u) << c.what;
    }
}

// With both nozzles of Side type, the coordinates xSuc, yDis and zDis are not required, so zeros
// still complete the run.
TEST_F(CheckRunTest, side_side_pump_needs_no_coordinates) {
    NozzleCheckInput in = chosen(L"side.txt");
    in.nSucNozzType = in.nDisNozzType = SideNozzle;
    in.nXSuc = in.nYDis = in.nZDis = 0;
    EXPECT_TRUE(RunNozzleCheck(in, WriteUserFile).bCompleted);
}

// Only an exact ".txt" or ".TXT" ending is kept; "Report.Txt" gets another ".txt", and a
// one-letter name is extended as usual.
TEST_F(CheckRunTest, txt_suffix_rules) {
    struct Case {
        std::wstring name;
        std::wstring expectedName;
    };
    const Case cases[] = {
        {L"report", L"report.txt"},         {L"Report.TXT", L"Report.TXT"},
        {L"Report.Txt", L"Report.Txt.txt"}, {L"a", L"a.txt"},
        {L"pump.txt", L"pump.txt"},
    };
    for (const auto& c : cases) {
        NozzleCheckInput in = chosen(c.name);
        EXPECT_TRUE(RunNozzleCheck(in, WriteUserFile).bCompleted)
            << std::string(c.name.begin(), c.name.end());
        EXPECT_EQ(in.strOutFileName, c.expectedName);
        EXPECT_EQ(fs::path(in.strOutFile), m_dir / c.expectedName);
        EXPECT_TRUE(fs::is_regular_file(m_dir / c.expectedName));
    }
}

TEST_F(CheckRunTest, name_is_tested_never_the_path) {
    NozzleCheckInput in = chosen(L"pump.txt");
    // The file appears at strOutFile exactly as given, while the ".txt" check looks only at the
    // name.
    in.strOutFile = (m_dir / "pump-path").wstring();
    ASSERT_TRUE(RunNozzleCheck(in, WriteUserFile).bCompleted);
    EXPECT_TRUE(fs::is_regular_file(m_dir / "pump-path"));

    // An empty name is refused even with a usable path, and the path keeps the ".txt".
    in.strOutFileName.clear();
    // The suffix is added to both name and path before the name is checked, so the empty name
    // becomes ".txt", is still refused, and the path now ends in "other.txt".
    in.strOutFile = (m_dir / "other").wstring();
    EXPECT_FALSE(RunNozzleCheck(in, WriteUserFile).bCompleted);
    EXPECT_EQ(in.strOutFileName, L".txt");
    EXPECT_EQ(fs::path(in.strOutFile), m_dir / "other.txt");
}

TEST_F(CheckRunTest, korean_file_name_arrives_as_utf8) {
    NozzleCheckInput in = chosen(L"펌프-노즐");
    ASSERT_TRUE(RunNozzleCheck(in, WriteUserFile).bCompleted);
    // The u8 literal names the file that the wide Korean name should become once it is encoded as
    // UTF-8.
    EXPECT_TRUE(fs::is_regular_file(m_dir / fs::path(u8"펌프-노즐.txt")));
}

TEST_F(CheckRunTest, report_whose_name_fills_the_name_limit_can_be_replaced) {
    for (const std::size_t nBytes : {240u, 255u}) {  // 255: NAME_MAX of the usual file systems
        SCOPED_TRACE(nBytes);
        // nBytes - 4 ASCII letters plus ".txt" give a name of exactly nBytes bytes.
        NozzleCheckInput in = chosen(std::wstring(nBytes - 4, L'p') + L".txt");
        ASSERT_TRUE(RunNozzleCheck(in, WriteUserFile).bCompleted);
        ASSERT_TRUE(RunNozzleCheck(in, WriteUserFile).bCompleted)
            << "the rewrite's temporary name must fit too";
        EXPECT_EQ(filesInDir(), 1u);
        // Removing the report lets the next size start from an empty folder, so its count of 1
        // holds.
        fs::remove(fs::path(in.strOutFile));
    }
}

// Every such path fails at open or at write and gives kMsgOutputFile, and the test folder stays
// empty.
TEST_F(CheckRunTest, unwritable_destinations_are_refused) {
    const std::wstring paths[] = {
        (m_dir / "missing-folder" / "pump.txt").wstring(),
        L"/proc/quenmar-pump.txt",                        // a folder nobody can create files in
        L"/dev/full",                                     // every write fails
        m_dir.wstring(),                                  // a folder, not a file
        (m_dir / "pump.txt").wstring() + L'\0' + L"cut",  // would open another file
    };
    for (const auto& path : paths) {
        NozzleCheckInput in = chosen(L"pump.txt");
        in.strOutFile = path;
        in.strResultLine = L"earlier line";
        const NozzleCheckOutcome outcome = RunNozzleCheck(in, WriteUserFile);
        EXPECT_FALSE(outcome.bCompleted) << std::string(path.begin(), path.end());
        EXPECT_EQ(outcome.strMessage, kMsgOutputFile);
        EXPECT_EQ(in.strResultLine, L"earlier line");
    }
    EXPECT_EQ(filesInDir(), 0u);
}

namespace {
// Runs the check with every write past 64 bytes failing (a file size limit, which holds for root
// as for anyone), as on a full disk.
NozzleCheckOutcome runWithTinyFileSizeLimit(NozzleCheckInput& in) {
    struct rlimit saved {};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // The callers expect the run to fail, which relies on the report being longer than 64 bytes.
    tiny.rlim_cur = 64;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const NozzleCheckOutcome outcome = RunNozzleCheck(in, WriteUserFile);
    // Restores the limit and the handler so that later writes in this process are not cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    return outcome;
}
}  // namespace

TEST_F(CheckRunTest, failed_rewrite_keeps_the_earlier_report_whole) {
    // The earlier report is written in its own block, so the stream is closed and flushed before
    // the run.
    const fs::path target = m_dir / "pump.txt";
    { std::ofstream(target, std::ios::binary) << "earlier report\r\n"; }
    NozzleCheckInput in = chosen(L"pump.txt");
    in.strResultLine = L"earlier line";
    const NozzleCheckOutcome outcome = runWithTinyFileSizeLimit(in);
    EXPECT_FALSE(outcome.bCompleted);
    EXPECT_EQ(outcome.strMessage, kMsgOutputFile);
    EXPECT_EQ(in.strResultLine, L"earlier line");
    EXPECT_EQ(readFile(target), "earlier report\r\n");
    EXPECT_EQ(filesInDir(), 1u) << "the partial temporary file must be gone";
}

// A failed first write must leave no file at all, neither the report nor a temporary file.
TEST_F(CheckRunTest, failed_new_report_leaves_no_partial_file) {
    NozzleCheckInput in = chosen(L"pump.txt");
    const NozzleCheckOutcome outcome = runWithTinyFileSizeLimit(in);
    EXPECT_FALSE(outcome.bCompleted);
    EXPECT_EQ(outcome.strMessage, kMsgOutputFile);
    EXPECT_EQ(filesInDir(), 0u);
}

// Writing to a name that is a symbolic link keeps the link and puts the report into the file it
// points to.
TEST_F(CheckRunTest, rewrite_through_a_link_replaces_the_linked_file) {
    const fs::path real = m_dir / "real.txt";
    // The temporary stream flushes and closes at the end of this statement, before the link is
    // made.
    std::ofstream(real) << "old";
    fs::create_symlink(real, m_dir / "link.txt");
    NozzleCheckInput in = chosen(L"link.txt");
    ASSERT_TRUE(RunNozzleCheck(in, WriteUserFile).bCompleted);
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.txt"));
    EXPECT_EQ(readFile(real), ComposeCheckReport(in, EvaluateNozzleLoads(in)));
}

// A unit, arrangement, nozzle type or resultant source outside the enums is refused with its own
// message, and no report is written: it is never checked as lb or as an end-top pump.
TEST_F(CheckRunTest, record_with_an_unknown_choice_is_refused_not_read_as_another) {
    struct Case {
        const char* szWhat;
        void (*spoil)(NozzleCheckInput&);
    };
    // Units 3 and -1, pump type 3, nozzle types 7 and -2, and resultant source 2 all lie outside
    // their enums.
    const Case cases[] = {
        {"unit 3", [](NozzleCheckInput& in) { in.nUnit = 3; }},
        {"unit -1", [](NozzleCheckInput& in) { in.nUnit = -1; }},
        {"pump type 3", [](NozzleCheckInput& in) { in.nPumpType = 3; }},
        {"suction nozzle type 7", [](NozzleCheckInput& in) { in.nSucNozzType = 7; }},
        {"discharge nozzle type -2", [](NozzleCheckInput& in) { in.nDisNozzType = -2; }},
        {"resultants 2", [](NozzleCheckInput& in) { in.nResultants = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        NozzleCheckInput in = chosen(L"pump");
        c.spoil(in);
        const NozzleCheckOutcome outcome = RunNozzleCheck(in, WriteUserFile);
        EXPECT_FALSE(outcome.bCompleted);
        EXPECT_EQ(outcome.strMessage, kMsgUnknownChoice);
        // RefusalBeforeOutput gives the same refusal from the record and its evaluation alone,
        // with no file step.
        EXPECT_EQ(RefusalBeforeOutput(in, EvaluateNozzleLoads(in)), kMsgUnknownChoice);
        EXPECT_EQ(filesInDir(), 0u);
    }
    // An unknown pump type maps to a suction nozzle type of -1.
    EXPECT_EQ(NozzleTypesOfPumpType(5).nSucNozzType, -1);
    int nF[3], nM[3];
    // Lookups also return false for nozzle type 3 or unit 3 rather than choosing a row.
    EXPECT_FALSE(GetNozzAllowLoads(static_cast<NozzleType>(3), 6, UnitSI, nF, nM));
    EXPECT_FALSE(GetNozzAllowLoads(EndNozzle, 6, static_cast<LoadUnit>(3), nF, nM));
}
