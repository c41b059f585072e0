#pragma once
// The part of a batch that runs on several threads: checking chunks of cases, making their study
// rows and formatting the rows of the outputs that write them as they come. Reading the cases,
// naming the reports and writing the outputs stay on the calling thread, so the result does not
// depend on the number of threads.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "case_error.h"
#include "check_case.h"
#include "report_folder.h"
#include "study_output.h"
#include "study_row.h"

struct BatchJob {
    std::size_t nLine = 0;           // where the case starts in the batch file
    CheckCase checkCase;             // the case, when it could be read
    std::optional<CaseError> error;  // why it could not
    std::string strReportName;       // its report file name without ".txt"; empty = no report
    // A JSON line still to be parsed into checkCase and error. Without reports no name is needed
    // in file order, so the parsing, the costliest step of such a batch, moves to the workers.
    std::string strJsonLine;
};

struct BatchChunk {
    std::vector<BatchJob> jobs;
    // Filled by the check, in the order of the jobs:
    std::vector<StudyRow> rows;
    std::vector<std::string> texts;  // one a row-writing output, in the order the check got them
    std::size_t nFailed = 0;
    std::size_t nRefused = 0;
    std::size_t nInvalid = 0;
    bool bDone = false;  // guarded by the pool
};

// What the check of a chunk needs of the run.
struct ChunkContext {
    const ReportFolder* reportFolder = nullptr;  // the open report folder; none without reports
    std::string strOutDir;                       // its path as given, for the rows' report paths
    std::vector<const StudyOutput*> rowWriters;  // the outputs that write rows as they come
};

// Checks the cases of one chunk and formats their rows.
class ChunkChecker {
  public:
    explicit ChunkChecker(const ChunkContext& context);
    void Check(BatchChunk& chunk) const;

  private:
    void CheckWithReport(const BatchJob& job, NozzleCheckInput& input, StudyRow& row) const;
    void CheckSummaryOnly(const NozzleCheckInput& input, StudyRow& row) const;

    const ChunkContext& m_context;
    std::string m_strPassed;
    std::string m_strFailed;
};

class CheckPool {
  public:
    // nWorkers 0 checks each chunk on the calling thread as it is submitted.
    CheckPool(const ChunkContext& context, unsigned nWorkers);
    ~CheckPool();
    CheckPool(const CheckPool&) = delete;
    CheckPool& operator=(const CheckPool&) = delete;

    void Submit(BatchChunk& chunk);
    void WaitDone(BatchChunk& chunk);
    // A cancelled run: the chunks no thread has started count as done, unchecked.
    void DropPending();

  private:
    void Work();

    ChunkChecker m_checker;
    bool m_bInline;
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_chunkDone;
    std::deque<BatchChunk*> m_pending;
    bool m_bStop = false;
    std::vector<std::thread> m_threads;
};
