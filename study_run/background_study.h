#pragma once
// A run of a study on a thread of its own, for a window that stays responsive meanwhile: how far
// it has come can be asked at any time, Cancel ends it within a fraction of a second, and what it
// gave is taken once it is done. The run is the one quenmar-check makes (RunBatch,
// RunPumpStudy), so the window and the tool cannot disagree on a number or a byte.

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "opened_study.h"
#include "study_files.h"

class BackgroundStudy {
  public:
    // Checks every case of the study and keeps it for the window; writes no file.
    static std::unique_ptr<BackgroundStudy> Open(const StudyFiles& files);
    // Writes a report a case into strFolder, and beside them the study's outputs under their
    // names of StudyOutputKinds() (summary.csv, envelope.csv, study.html): the bytes quenmar-check
    // writes with --out-dir DIR --summary DIR/summary.csv --envelope DIR/envelope.csv
    // --html DIR/study.html, through the same file layer, with the same refusals.
    static std::unique_ptr<BackgroundStudy> WriteReports(const StudyFiles& files,
                                                         const std::string& strFolder);

    ~BackgroundStudy();  // a run still going is cancelled, and its end waited for
    BackgroundStudy(const BackgroundStudy&) = delete;
    BackgroundStudy& operator=(const BackgroundStudy&) = delete;

    struct Progress {
        std::size_t nCases = 0;             // checked so far
        std::optional<std::size_t> nTotal;  // the study's cases, once counted
        std::size_t nPumps = 0;             // met so far (Open only)
    };
    Progress Now() const;

    // Asks the run to stop; it ends with kExitCancelled unless it had ended already.
    void Cancel() { m_bCancel.store(true); }
    bool Done() const { return m_bDone.load(std::memory_order_acquire); }

    // Once Done: the run's exit status (RunBatch's, or kExitCancelled), the errors that ended it,
    // and (Open, with a status of 0, 1 or 2) the study.
    int ExitStatus() const { return m_nExit; }
    const std::vector<std::string>& Errors() const { return m_errors; }
    std::unique_ptr<OpenedStudy> TakeStudy() { return std::move(m_pStudy); }

  private:
    class Watch;
    BackgroundStudy() = default;
    void Start(const StudyFiles& files, std::optional<std::string> strFolder);
    int Run(const StudyFiles& files, const std::optional<std::string>& strFolder);

    std::atomic<bool> m_bCancel{false};
    std::atomic<bool> m_bDone{false};
    std::atomic<std::size_t> m_nCases{0};
    std::atomic<std::size_t> m_nTotal{0};
    std::atomic<bool> m_bTotalKnown{false};
    std::atomic<std::size_t> m_nPumps{0};
    // Written by the run's thread only, and read once Done.
    int m_nExit = 0;
    std::vector<std::string> m_errors;
    std::unique_ptr<OpenedStudy> m_pStudy;  // none when writing reports
    std::thread m_thread;                   // last: it ends before the members above
};
