/*
 * Names case statuses and gives each a slot in the per-status counts: passed 0, failed 1, refused
 * 2, invalid 3. It fills a study row either from a nozzle check or as unchecked with a message.
 */
#include "study_row.h"

const char* StatusName(CaseStatus status) {
    switch (status) {
        case CaseStatus::Passed:
            return "passed";
        case CaseStatus::Failed:
            return "failed";
        case CaseStatus::Refused:
            return "refused";
        case CaseStatus::Invalid:
            return "invalid";
    }
    // A value outside the four statuses gets an empty name.
    return "";
}

std::size_t StatusSlot(CaseStatus status) {
    switch (status) {
        case CaseStatus::Passed:
            return 0;
        case CaseStatus::Failed:
            return 1;
        case CaseStatus::Refused:
            return 2;
        case CaseStatus::Invalid:
            return 3;
    }
    // A value outside the four is counted with invalid.
    return 3;
}

void SetChecked(StudyRow& row, const NozzleCheckResult& result) {
    // A single failed criterion fails the whole case.
    row.status = result.nFail == 0 ? CaseStatus::Passed : CaseStatus::Failed;
    row.nFail = result.nFail;
    for (std::size_t i = 0; i < result.criteria.size(); ++i) {
        row.dUtil[i] = result.criteria[i].dUtilisation;
        row.bFailed[i] = !result.criteria[i].bPassed;
    }
    row.nGoverning = GoverningCriterion(result.criteria);
    row.bWithinTable4 = WithinTable4(result.criteria);
}

void SetUnchecked(StudyRow& row, CaseStatus status, std::string strMessage) {
    row.status = status;
    row.strMessage = std::move(strMessage);
    row.strReport.clear();
    row.nFail = 0;
    // Cleared so that no utilisation, failure or report from an earlier fill of this row remains.
    row.dUtil.fill(0);
    row.bFailed.fill(false);
    row.nGoverning = 0;
    row.bWithinTable4 = false;
}
