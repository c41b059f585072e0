#pragma once
// The outputs of a batch that take every row once it was checked, in file order: the pump
// envelope and the study page. Each is made in memory (the envelope grows with the pumps, the page
// with the rows) and written once the batch has ended.

#include <optional>
#include <string>

#include "check_pool.h"
#include "envelope.h"
#include "study_page.h"

class StudyFold {
  public:
    // strReportHrefFolder: the report folder as a path relative to the page's folder, for the
    // page's links to the reports; none when the batch writes no reports.
    StudyFold(bool bEnvelope, bool bPage, std::optional<std::string> strReportHrefFolder);

    void Add(const BatchJob& job);

    std::string EnvelopeCsv() const;
    std::string PageHtml(const StudyPageHead& head) const;

  private:
    std::optional<PumpEnvelope> m_envelope;
    std::optional<StudyPage> m_page;
    std::optional<std::string> m_strReportHrefFolder;
};

// The report folder as the page's links reach it from the page's own folder.
std::string RelativeFolder(const std::string& strFolder, const std::string& strFrom);
