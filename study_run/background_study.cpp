/*
 * Runs a study on its own thread so that a window can poll its progress and cancel it. Start
 * launches Run on that thread, and Run calls RunBatch or RunPumpStudy through a Watch. The Watch
 * copies counts into atomics that Now reads, and collects errors and the opened study. Those
 * errors, the exit status and the study are set only by the run's thread. They are published
 * through m_bDone, so the window reads them only after Done.
 */
#include "background_study.h"

#include <filesystem>
#include <new>

#include "batch.h"
#include "exit_codes.h"
#include "pump_study.h"
#include "study_output.h"
#include "study_watch.h"

namespace fs = std::filesystem;

// Hands what the run tells on to the members that the window's thread reads.
class BackgroundStudy::Watch : public StudyWatch {
  public:
    explicit Watch(BackgroundStudy& study) : m_study(study) {}

    void Error(const std::string& strLine) override { m_study.m_errors.push_back(strLine); }
    bool WantsTotal() const override { return true; }
    void Total(std::size_t nCases) override {
        // The total is stored before the flag that says it is known. Now reads the flag first, so
        // it never reports a total that has not been set yet.
        m_study.m_nTotal.store(nCases);
        m_study.m_bTotalKnown.store(true);
    }
    void Progress(const StudyCounts& counts, bool) override {
        m_study.m_nCases.store(counts.nCases);
    }
    void Checked(const BatchJob& job, const StudyRow& row) override {
        // WriteReports creates no study, so its rows are only counted and not kept.
        if (!m_study.m_pStudy) return;
        m_study.m_pStudy->Add(job, row);
        // A relaxed store is enough because this value is only a display count.
        m_study.m_nPumps.store(m_study.m_pStudy->Envelope().Pumps().size(),
                               std::memory_order_relaxed);
    }
    bool CanCancel() const override { return true; }
    bool Cancelled() override { return m_study.m_bCancel.load(std::memory_order_relaxed); }

  private:
    BackgroundStudy& m_study;
};

std::unique_ptr<BackgroundStudy> BackgroundStudy::Open(const StudyFiles& files) {
    std::unique_ptr<BackgroundStudy> study(new BackgroundStudy);
    study->m_pStudy = std::make_unique<OpenedStudy>();
    // No folder is given, so only the kept study results and no file is written.
    study->Start(files, std::nullopt);
    return study;
}

std::unique_ptr<BackgroundStudy> BackgroundStudy::WriteReports(const StudyFiles& files,
                                                               const std::string& strFolder) {
    std::unique_ptr<BackgroundStudy> study(new BackgroundStudy);
    study->Start(files, strFolder);
    return study;
}

BackgroundStudy::~BackgroundStudy() {
    // Cancelling first makes the join wait at most until the run next checks for cancellation.
    Cancel();
    if (m_thread.joinable()) m_thread.join();
}

BackgroundStudy::Progress BackgroundStudy::Now() const {
    Progress progress;
    progress.nCases = m_nCases.load();
    if (m_bTotalKnown.load()) progress.nTotal = m_nTotal.load();
    progress.nPumps = m_nPumps.load();
    return progress;
}

void BackgroundStudy::Start(const StudyFiles& files, std::optional<std::string> strFolder) {
    m_thread = std::thread([this, files, strFolder = std::move(strFolder)] {
        m_nExit = Run(files, strFolder);
        // A cancelled run, or one ending with a status beyond kExitRefused, drops the partly built
        // study, so TakeStudy returns none.
        if (m_nExit == kExitCancelled || m_nExit > kExitRefused) {
            m_pStudy.reset();
        } else if (m_pStudy) {
            m_pStudy->Finish();
        }
        // The release store pairs with Done's acquire load. It makes m_nExit, m_errors and
        // m_pStudy visible to the thread that sees Done.
        m_bDone.store(true, std::memory_order_release);
    });
}

int BackgroundStudy::Run(const StudyFiles& files, const std::optional<std::string>& strFolder) {
    BatchOptions options;
    options.strCasesPath = files.strCases;
    // Without this, the summary would be printed on stdout when no path is given for it; the
    // window has nowhere to show that.
    options.bSummaryOnStdout = false;
    if (strFolder) {
        options.strOutDir = *strFolder;
        for (const StudyOutputKind& kind : StudyOutputKinds()) {
            // Each kind of output goes into the folder under its own file name, as the tool's
            // output options would place it.
            options.outputPaths[kind.szOption] = (fs::path(*strFolder) / kind.szFileName).string();
        }
    }
    Watch watch(*this);
    try {
        // When node loads are given, the run is a pump study; otherwise it is a plain batch of
        // cases.
        if (files.strNodeLoads) return RunPumpStudy({options, *files.strNodeLoads, {}}, watch);
        return RunBatch(options, watch);
    } catch (const std::bad_alloc&) {
        // A window that runs out of memory says so and goes on; the tool's run would end here.
        m_errors.push_back(files.strCases + ": too large to open in the window");
        return kExitIoError;
    }
}
