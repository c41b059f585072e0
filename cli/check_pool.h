#pragma once
// The part of a batch that runs on several threads: checking chunks of cases and formatting their
// summary rows. Reading the cases, naming the reports and writing the summary stay on the
// calling thread, so the result does not depend on the number of threads.

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch.h"
#include "case_error.h"
#include "check_case.h"
#include "report_file.h"
#include "summary.h"

// What the envelope and the study page take from a row once it was checked.
struct RowOutcome {
    CaseStatus status = CaseStatus::Invalid;
    std::string strMessage;  // the refusal or the invalid row's reason; empty for checked rows
    // Passed and failed rows only:
    std::array<double, kCriterionCount> dUtil{};
    std::array<bool, kCriterionCount> bFailed{};
    int nGoverning = 0;
    bool bWithinTable4 = false;
};

struct BatchJob {
    std::size_t nLine = 0;           // where the case starts in the batch file
    CheckCase checkCase;             // the case, when it could be read
    std::optional<CaseError> error;  // why it could not
    std::string strReportName;       // its report file name without ".txt"; empty = no report
    // A JSON line still to be parsed into checkCase and error. Without reports no name is needed
    // in file order, so the parsing, the costliest step of such a batch, moves to the workers.
    std::string strJsonLine;
    RowOutcome outcome;  // filled by the check when the batch folds its rows (FoldsRows)
};

struct BatchChunk {
    std::vector<BatchJob> jobs;
    // Filled by the check:
    std::string strRows;  // summary rows, in the order of the jobs
    std::size_t nFailed = 0;
    std::size_t nRefused = 0;
    std::size_t nInvalid = 0;
    bool bDone = false;  // guarded by the pool
};

// Checks the cases of one chunk and formats their rows. One per thread: it keeps a row formatter.
class ChunkChecker {
  public:
    // nReportFolder: the open report folder, -1 without reports; pCloser takes the descriptors
    // of the reports replaced there.
    ChunkChecker(const BatchOptions& options, int nReportFolder, ReplacedReportCloser* pCloser);
    void Check(BatchChunk& chunk);

  private:
    void AddChecked(BatchJob& job, const NozzleCheckResult& result, std::string_view strReport);
    void AddUnchecked(BatchJob& job, CaseStatus status, std::string strMessage);
    void CheckWithReport(BatchJob& job, NozzleCheckInput& input, BatchChunk& chunk);
    void CheckSummaryOnly(BatchJob& job, const NozzleCheckInput& input, BatchChunk& chunk);

    const BatchOptions& m_options;
    int m_nReportFolder;
    ReplacedReportCloser* m_pCloser;
    SummaryRows m_rows;
    std::string m_strPassed;
    std::string m_strFailed;
};

class CheckPool {
  public:
    // nWorkers 0 checks each chunk on the calling thread as it is submitted. nReportFolder: the
    // open report folder, -1 without reports; pCloser as for ChunkChecker.
    CheckPool(const BatchOptions& options, int nReportFolder, ReplacedReportCloser* pCloser,
              unsigned nWorkers);
    ~CheckPool();
    CheckPool(const CheckPool&) = delete;
    CheckPool& operator=(const CheckPool&) = delete;

    void Submit(BatchChunk& chunk);
    void WaitDone(BatchChunk& chunk);

  private:
    void Work();

    const BatchOptions& m_options;
    int m_nReportFolder;
    ReplacedReportCloser* m_pCloser;
    std::optional<ChunkChecker> m_inline;
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_chunkDone;
    std::deque<BatchChunk*> m_pending;
    bool m_bStop = false;
    std::vector<std::thread> m_threads;
};
