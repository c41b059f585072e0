/*
 * Feeds each finished batch row to whichever of the two collectors, the pump envelope and the
 * study page, was asked for at construction. A collector that was not asked for stays an empty
 * optional, and its output text is an empty string. Add copies the utilisation figures only for
 * passed and failed rows. RelativeFolder computes the link prefix that callers pass in as
 * strReportHrefFolder.
 */
#include "study_fold.h"

#include <filesystem>

namespace fs = std::filesystem;

StudyFold::StudyFold(bool bEnvelope, bool bPage, std::optional<std::string> strReportHrefFolder)
    : m_strReportHrefFolder(std::move(strReportHrefFolder)) {
    if (bEnvelope) m_envelope.emplace();
    if (bPage) m_page.emplace();
}

void StudyFold::Add(const BatchJob& job) {
    const RowOutcome& outcome = job.outcome;
    // Only checked rows carry figures; refused and invalid rows keep the rows' default zeros.
    const bool bChecked =
        outcome.status == CaseStatus::Passed || outcome.status == CaseStatus::Failed;
    if (m_envelope) {
        EnvelopeCase row;
        row.strPump = job.checkCase.PumpTag();
        row.strCase = job.checkCase.strName;
        row.status = outcome.status;
        if (bChecked) {
            row.dUtil = outcome.dUtil;
            row.nGoverning = outcome.nGoverning;
            row.bWithinTable4 = outcome.bWithinTable4;
        }
        m_envelope->Add(row);
    }
    if (m_page) {
        StudyPageCase row;
        row.strCase = job.checkCase.strName;
        row.strPump = job.checkCase.PumpTag();
        row.status = outcome.status;
        row.strMessage = outcome.strMessage;
        // Refused and invalid rows write no report: only checked rows link to theirs.
        if (bChecked && m_strReportHrefFolder && !job.strReportName.empty()) {
            // The report name gets ".txt", is joined to the folder, and is then encoded by
            // HrefOfPath. With an empty folder, as RelativeFolder gives for reports beside the
            // page, "P1" links as "P1.txt".
            row.strReportHref = HrefOfPath(
                (fs::path(*m_strReportHrefFolder) / (job.strReportName + ".txt")).string());
        }
        if (bChecked) {
            row.dUtil = outcome.dUtil;
            row.bFailed = outcome.bFailed;
            row.nGoverning = outcome.nGoverning;
            row.bWithinTable4 = outcome.bWithinTable4;
        }
        m_page->Add(std::move(row));
    }
}

std::string StudyFold::EnvelopeCsv() const {
    // The header is written only with the envelope, so an unrequested envelope yields no text at
    // all.
    return m_envelope ? PumpEnvelope::Header() + m_envelope->Rows() : std::string();
}

std::string StudyFold::PageHtml(const StudyPageHead& head) const {
    return m_page ? m_page->Html(head) : std::string();
}

std::string RelativeFolder(const std::string& strFolder, const std::string& strFrom) {
    std::error_code ec;
    // Both paths are made absolute and canonical where they exist, so "./" spellings and links
    // resolve before comparing. Errors are left in ec and not reported.
    const fs::path folder = fs::weakly_canonical(fs::absolute(strFolder), ec);
    const fs::path from = fs::weakly_canonical(fs::absolute(strFrom), ec);
    // Folder /data/run/reports from /data/run gives "reports"; an empty result means no relative
    // path exists, and the absolute folder is used instead.
    fs::path relative = folder.lexically_relative(from);
    if (relative.empty()) relative = folder;
    // Reports beside the page are linked by their bare names.
    return relative == "." ? std::string() : relative.string();
}
