#pragma once
// The pump study as one self-contained HTML page: every pump and load case with its
// utilisations, worst pumps first, a pump that passed every case folded. No script and nothing
// from elsewhere, so that it opens the same on a plant's offline network and travels as an
// e-mail attachment; a whole unit's page opens about as fast as a small one.

#include <optional>
#include <string>
#include <string_view>

#include "study_fold.h"
#include "study_output.h"

struct StudyPageHead {
    std::string strBatchName;  // the batch file's name
    std::string strRunTime;    // date and time of the run, as it is to be shown
    std::string strVersion;    // the tool's version
    // The report folder as a path relative to the page's folder, for the links to the reports;
    // none when the batch writes no reports, empty when they are beside the page.
    std::optional<std::string> strReportHrefFolder;
};

// The page of a study folded with its cases kept, handed to write a piece at a time.
void WriteStudyPage(const StudyFold& fold, const StudyPageHead& head, const TextSink& write);

// The same page as one text.
std::string StudyPageHtml(const StudyFold& fold, const StudyPageHead& head);

// The text as visible, valid UTF-8 (VisibleText) with &, <, >, " and ' written as character
// references.
std::string HtmlEscaped(std::string_view text);

// A relative path as an href: bytes outside the unreserved set, and '%', written as %XX.
std::string HrefOfPath(std::string_view path);
