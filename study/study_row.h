#pragma once
// One row of a study (a load case of a pump) as every output of the study reads it: the summary,
// the envelope and the page. Made once a row, on the thread that checked it.

#include <array>
#include <cstddef>
#include <string>

#include "criteria.h"
#include "evaluation.h"

enum class CaseStatus { Passed, Failed, Refused, Invalid };
inline constexpr std::size_t kCaseStatusCount = 4;

// "passed", "failed", "refused", "invalid", as the summary prints them.
const char* StatusName(CaseStatus status);

// The status's place in counts by status: passed, failed, refused, invalid.
std::size_t StatusSlot(CaseStatus status);

struct StudyRow {
    std::string strCase;
    std::string strPump;  // the pump tag, or the case name where none was given
    CaseStatus status = CaseStatus::Invalid;
    // The closing message of a checked row, the refusal, or the invalid row's reason.
    std::string strMessage;
    std::string strReport;  // the report's path as the summary prints it; empty = no report
    // The case chose Table 4's printed resultants ("resultants": "table"); false for the
    // root-sum-square and for an invalid row, whose choice is unknown.
    bool bTableResultants = false;
    // Passed and failed rows only:
    int nFail = 0;
    std::array<double, kCriterionCount> dUtil{};
    std::array<bool, kCriterionCount> bFailed{};
    int nGoverning = 0;  // the row's own governing criterion
    bool bWithinTable4 = false;

    bool IsChecked() const { return status == CaseStatus::Passed || status == CaseStatus::Failed; }
    double GoverningUtilisation() const { return dUtil[static_cast<std::size_t>(nGoverning)]; }
};

// Fills the status and the checked fields of `row` from the evaluation of its case.
void SetChecked(StudyRow& row, const NozzleCheckResult& result);

// Marks `row` refused or invalid, with its reason; the checked fields go back to none.
void SetUnchecked(StudyRow& row, CaseStatus status, std::string strMessage);
