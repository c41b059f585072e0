/*
 * Checks one case file from the command line and prints its result. It reads the case, lets a
 * given output name replace the case's own, and refuses to run when that report would land on the
 * case file itself. It then runs the check, with WriteUserFile writing the report, and prints the
 * Result line and the message on stdout. Each stage that stops the run has its own exit code.
 */
#include "single_case.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "case_file.h"
#include "check_case.h"
#include "check_run.h"
#include "exit_codes.h"
#include "file_id.h"
#include "output_clash.h"
#include "output_file.h"
#include "user_text.h"
#include "utf8.h"

namespace {

void PrintError(const std::string& strPath, const std::string& strWhat) {
    std::fprintf(stderr, "quenmar-check: %s\n", EscapeForLine(strPath + ": " + strWhat).c_str());
}

// The report's path when it is the case file itself under another name; the check run adds
// ".txt" to a name without it, as it does here.
std::optional<std::string> ReportOverCaseFile(const std::string& strCasePath,
                                              const CheckCase& checkCase) {
    // A case with no output names no report, so it cannot clash.
    if (!checkCase.strOutput) return std::nullopt;
    std::string strReport = toUtf8(*checkCase.strOutput);
    // "run1" becomes "run1.txt", while "run1.txt" and "run1.TXT" are kept as they are; a mixed
    // case such as ".Txt" still gets ".txt" added.
    if (!strReport.ends_with(".txt") && !strReport.ends_with(".TXT")) strReport += ".txt";
    const auto report = IdOfFile(strReport);
    // The names are compared by file identity, so a link or another spelling of the case path is
    // caught. A report that does not exist yet has no identity and cannot be the case file.
    if (!report || report != IdOfFile(strCasePath)) return std::nullopt;
    return strReport;
}

}  // namespace

int RunSingleCase(const std::string& strCasePath, const std::optional<std::string>& strOutput) {
    CheckCase checkCase;
    if (const auto strError = ReadCaseFile(strCasePath, checkCase)) {
        PrintError(strCasePath, *strError);
        return kExitUsage;
    }
    // The clash check below runs on this replacement name, not on the name inside the file.
    if (strOutput) checkCase.strOutput = fromUtf8(*strOutput);
    if (const auto strReport = ReportOverCaseFile(strCasePath, checkCase)) {
        PrintError(*strReport,
                   "would overwrite the case file " + strCasePath + "; nothing was written");
        return kExitUsage;
    }

    NozzleCheckInput input = ToNozzleCheckInput(checkCase);
    const NozzleCheckOutcome outcome = RunNozzleCheck(input, WriteUserFile);
    if (!outcome.bCompleted) {
        std::fprintf(stderr, "%s\n", toUtf8(outcome.strMessage).c_str());
        return kExitRefused;
    }
    // The Result line names the report file, which may hold any byte but '/'.
    std::printf("%s\n%s\n", EscapeForLine(toUtf8(input.strResultLine)).c_str(),
                toUtf8(outcome.strMessage).c_str());
    // The flush is checked so that a closed or full stdout ends with kExitIoError instead of
    // passed or failed.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintError("stdout", std::string("cannot write the result: ") + std::strerror(errno));
        return kExitIoError;
    }
    // One failing criterion or more makes the run failed.
    return outcome.result.nFail == 0 ? kExitPassed : kExitFailed;
}
