// The summary-only batch refuses exactly what the check run refuses, and both refuse what the
// form has always refused, in its order: positions, then sizes, then applied resultants of 0.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "check_run.h"
#include "n_example.h"
#include "output_file.h"

namespace {

TEST(refusal_test, agrees_with_the_check_run) {
    struct Row {
        const char* szWhat;
        void (*change)(NozzleCheckInput&);
        const wchar_t* szRefusal;  // nullptr: the check goes on and writes its report
    };
    const Row rows[] = {
        {"complete input", [](NozzleCheckInput&) {}, nullptr},
        {"end suction without xSuc", [](NozzleCheckInput& in) { in.nXSuc = 0; },
         kMsgNozzleDimension},
        {"top suction without zSuc", [](NozzleCheckInput& in) { in.nSucNozzType = TopNozzle; },
         kMsgNozzleDimension},
        {"top discharge without zDis", [](NozzleCheckInput& in) { in.nZDis = 0; },
         kMsgNozzleDimension},
        {"side nozzles at the origin",
         [](NozzleCheckInput& in) {
             in.nSucNozzType = in.nDisNozzType = SideNozzle;
             in.nXSuc = in.nYDis = in.nZDis = 0;
         },
         nullptr},
        {"no suction size", [](NozzleCheckInput& in) { in.nSucSize = 0; }, kMsgNozzleSize},
        {"no discharge size and no position",
         [](NozzleCheckInput& in) { in.nDisSize = in.nXSuc = 0; }, kMsgNozzleDimension},
        {"suction forces 0",
         [](NozzleCheckInput& in) {
             in.nAppliedSuc[0] = in.nAppliedSuc[1] = in.nAppliedSuc[2] = 0;
         },
         kMsgAppliedLoads},
        {"discharge moments 0",
         [](NozzleCheckInput& in) {
             in.nAppliedDis[3] = in.nAppliedDis[4] = in.nAppliedDis[5] = 0;
         },
         kMsgAppliedLoads},
        {"one force left", [](NozzleCheckInput& in) { in.nAppliedSuc[0] = in.nAppliedSuc[1] = 0; },
         nullptr},
        {"allowables of 0", [](NozzleCheckInput& in) { in.strAllowSuc = {}; }, nullptr},
    };
    // Named after the process: the plain and the sanitized suites may run at the same time.
    const std::string strName = "quenmar-refusal-test-" + std::to_string(getpid()) + ".txt";
    const auto report = std::filesystem::temp_directory_path() / strName;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.szWhat);
        NozzleCheckInput input = NExampleInput();
        row.change(input);
        input.strOutFile = report.wstring();
        input.strOutFileName = std::wstring(strName.begin(), strName.end());
        const std::wstring strExpected = row.szRefusal ? row.szRefusal : L"";
        EXPECT_EQ(RefusalBeforeOutput(input, EvaluateNozzleLoads(input)), strExpected);
        const NozzleCheckOutcome outcome = RunNozzleCheck(input, WriteUserFile);
        EXPECT_EQ(outcome.bCompleted, row.szRefusal == nullptr);
        if (row.szRefusal) {
            EXPECT_EQ(outcome.strMessage, strExpected);
        }
    }
    std::filesystem::remove(report);
}

}  // namespace
