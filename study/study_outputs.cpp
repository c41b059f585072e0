// The outputs of a study, one class each, and their list.

#include <filesystem>

#include "pump_envelope.h"
#include "study_output.h"
#include "study_page.h"
#include "summary.h"

namespace fs = std::filesystem;

namespace {

// One row a case, written as the rows come (summary.h).
class SummaryOutput : public StudyOutput {
  public:
    std::string Head() const override { return SummaryRows::Header(); }
    bool WritesRowsAsTheyCome() const override { return true; }
    void FormatRows(std::span<const StudyRow> rows, std::string& strOut) const override {
        SummaryRows summary;
        summary.Text().swap(strOut);  // appended to, in the caller's buffer
        for (const StudyRow& row : rows) summary.Add(row);
        summary.Text().swap(strOut);
    }
};

// One row a pump over all its load cases (pump_envelope.h).
class EnvelopeOutput : public StudyOutput {
  public:
    void WriteTail(const StudyFold& fold, const TextSink& write) const override {
        write(PumpEnvelope::Header() + fold.Envelope().Rows());
    }
};

// The whole study as one web page (study_page.h).
class PageOutput : public StudyOutput {
  public:
    PageOutput(const StudyRunInfo& run, const std::string& strPath) {
        m_head.strBatchName = run.strBatchName;
        m_head.strRunTime = run.strRunTime;
        m_head.strVersion = run.strVersion;
        if (run.strReportFolder) {
            m_head.strReportHrefFolder =
                RelativeFolder(*run.strReportFolder, fs::path(strPath).parent_path().string());
        }
    }
    bool NeedsCasesKept() const override { return true; }
    void WriteTail(const StudyFold& fold, const TextSink& write) const override {
        WriteStudyPage(fold, m_head, write);
    }

  private:
    StudyPageHead m_head;
};

template <class Output>
std::unique_ptr<StudyOutput> Make(const StudyRunInfo&, const std::string&) {
    return std::make_unique<Output>();
}

std::unique_ptr<StudyOutput> MakePage(const StudyRunInfo& run, const std::string& strPath) {
    return std::make_unique<PageOutput>(run, strPath);
}

constexpr StudyOutputKind kKinds[] = {
    {"--summary", "Summary CSV file (default: stdout)", true, "the summary ", "summary.csv",
     Make<SummaryOutput>},
    {"--envelope", "Envelope CSV file: one row a pump", false, "", "envelope.csv",
     Make<EnvelopeOutput>},
    {"--html", "The study as one web page", false, "", "study.html", MakePage},
};

}  // namespace

std::span<const StudyOutputKind> StudyOutputKinds() { return kKinds; }

std::string RelativeFolder(const std::string& strFolder, const std::string& strFrom) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(strFolder), ec);
    const fs::path from = fs::weakly_canonical(fs::absolute(strFrom.empty() ? "." : strFrom), ec);
    fs::path relative = folder.lexically_relative(from);
    if (relative.empty()) relative = folder;
    // Reports beside the page are linked by their bare names.
    return relative == "." ? std::string() : relative.string();
}
