#pragma once
// One complete check as the "Nozzle Load Check" button starts it, without any window.

#include <functional>
#include <string>
#include <string_view>

#include "evaluation.h"
#include "nozzle_check_input.h"

// Refusal and closing texts of the check run, as the user sees them.
inline constexpr const wchar_t* kMsgNozzleDimension = L"Pump Nozzle Dimension을 입력하세요.";
inline constexpr const wchar_t* kMsgNozzleSize = L"Pump Nozzle Size를 입력하세요.";
inline constexpr const wchar_t* kMsgAppliedLoads =
    L"Applied(Computed) Nozzle Forces & Moments를 입력하세요.";
inline constexpr const wchar_t* kMsgOutputFile = L"체크하여 결과를 출력할 파일을 입력하세요.";
// A record whose unit, pump arrangement, nozzle type or resultant source is none that the check
// knows; no form or case file makes one, but a caller that fills the record itself might.
inline constexpr const wchar_t* kMsgUnknownChoice =
    L"The check record holds an unknown unit system, pump arrangement, nozzle type or choice of "
    L"resultants.";
inline constexpr const wchar_t* kMsgAllPassed =
    L"All Nozzle Loads are Passed.\nCheck result Output File.";
inline constexpr const wchar_t* kMsgFailed = L"*** Failed ***\nCheck Result output as the File.";

// The English line shown under each refusal text, for users who read no Korean. The Korean texts
// stay as they are: engineers know them by sight.
inline constexpr const wchar_t* kMsgNozzleDimensionEnglish =
    L"Enter the nozzle positions along each nozzle's own axis.";
inline constexpr const wchar_t* kMsgNozzleSizeEnglish =
    L"Enter the suction and discharge nozzle sizes.";
inline constexpr const wchar_t* kMsgAppliedLoadsEnglish =
    L"Enter the applied (computed) nozzle forces and moments.";
inline constexpr const wchar_t* kMsgOutputFileEnglish =
    L"Choose the file to write the check report to.";

// The English line of a refusal text; empty for the closing texts, which are English already.
std::wstring_view EnglishLineOf(std::wstring_view strMessage);

struct NozzleCheckOutcome {
    bool bCompleted = false;  // true: report written and strResultLine set; false: refused
    std::wstring strMessage;  // a refusal text or a closing text
    // The evaluation of the run, so that no caller evaluates the case again or tells a pass from
    // a fail by its message. Filled on every outcome; of a refused run it is what the report
    // would have said.
    NozzleCheckResult result;
};

// The refusal text of the tests that come before the output file (a unit, arrangement, nozzle
// type or resultant source outside the enums, nozzle position, nozzle size, applied resultants of
// 0), or an empty text when the check goes on. `result` is the evaluation of `input`. A summary
// that evaluates without writing reports refuses exactly what the run refuses.
std::wstring RefusalBeforeOutput(const NozzleCheckInput& input, const NozzleCheckResult& result);

// Puts a finished report on the disk: strPath is the report's path as the record names it
// (strOutFile with its ".txt", in UTF-8), strReport its whole text. True only once all of it is
// there; on false any earlier file must be as it was. The engine writes no file itself: the
// program hands the check run its file layer (WriteUserFile for a path the user chose, a report
// folder's writer for a batch).
using ReportWriter = std::function<bool(const std::string& strPath, std::string_view strReport)>;

// Tests the input, evaluates it, has writeReport put the report at strOutFile (".txt" appended to
// it and to strOutFileName when the name lacks it) and sets strResultLine. A report that cannot
// be written completely refuses the run.
NozzleCheckOutcome RunNozzleCheck(NozzleCheckInput& input, const ReportWriter& writeReport);

// The Result line's first part for a fail count: "Passed, ", "One Fail is checked, ", ...
std::wstring ResultLinePrefix(int nFail);
