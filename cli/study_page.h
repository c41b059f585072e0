#pragma once
// The pump study as one self-contained HTML page: every pump and load case with its
// utilisations, worst pumps first. No script and nothing from elsewhere, so that it opens the
// same on a plant's offline network and travels as an e-mail attachment.

#include <array>
#include <string>
#include <vector>

#include "envelope.h"

// One row of the batch as the page shows it.
struct StudyPageCase {
    std::string strCase;
    std::string strPump;
    CaseStatus status = CaseStatus::Invalid;
    std::string strMessage;     // shown for refused and invalid rows
    std::string strReportHref;  // relative link to the row's text report; empty = none
    // Passed and failed rows only:
    std::array<double, kCriterionCount> dUtil{};
    std::array<bool, kCriterionCount> bFailed{};
    int nGoverning = 0;
    bool bWithinTable4 = false;
};

struct StudyPageHead {
    std::string strBatchName;  // the batch file's name
    std::string strRunTime;    // date and time of the run, as it is to be shown
    std::string strVersion;    // the tool's version
};

// Collects the rows of a batch in file order; the page is made once the batch has ended.
class StudyPage {
  public:
    void Add(StudyPageCase row);
    std::string Html(const StudyPageHead& head) const;

  private:
    PumpEnvelope m_envelope;
    std::vector<std::vector<StudyPageCase>> m_casesByPump;  // in the envelope's pump order
};

// The text with &, <, >, " and ' written as character references.
std::string HtmlEscaped(std::string_view text);

// A relative path as an href: bytes outside the unreserved set, and '%', written as %XX.
std::string HrefOfPath(std::string_view path);
