/*
 * Checks the cases of a batch in chunks, either on the calling thread or on a pool of worker
 * threads that each own a ChunkChecker. Submit queues a pointer to the chunk under the mutex. A
 * worker takes it off the queue, runs Check outside the lock, then sets bDone under the lock and
 * wakes the waiters. WaitDone blocks until that flag is set, so a chunk must stay alive and
 * untouched from Submit until WaitDone returns. Check parses any deferred JSON line and checks
 * each case, with or without a report. It formats the case's summary row into the checker's own
 * buffer and fills the row's outcome only when the batch folds rows.
 */
#include "check_pool.h"

#include <filesystem>

#include "case_json.h"
#include "check_run.h"
#include "evaluation.h"
#include "utf8.h"

namespace fs = std::filesystem;

ChunkChecker::ChunkChecker(const BatchOptions& options, int nReportFolder,
                           ReplacedReportCloser* pCloser)
    : m_options(options),
      m_nReportFolder(nReportFolder),
      m_pCloser(pCloser),
      m_strPassed(toUtf8(kMsgAllPassed)),
      m_strFailed(toUtf8(kMsgFailed)) {}

void ChunkChecker::Check(BatchChunk& chunk) {
    // Clearing the text and the counts lets a chunk object be reused without carrying the rows or
    // totals of its last run.
    m_rows.Text().clear();
    chunk.nFailed = chunk.nRefused = chunk.nInvalid = 0;
    for (BatchJob& job : chunk.jobs) {
        // A non-empty line means the parsing was left to the worker. Other jobs come with
        // checkCase or error already set. The reset makes the parser fill a fresh case, not one
        // left in this job.
        if (!job.strJsonLine.empty()) {
            job.checkCase = CheckCase{};
            job.error = ParseCaseJson(job.strJsonLine, CaseJsonUse::BatchLine, job.checkCase);
        }
        if (job.error) {
            ++chunk.nInvalid;
            AddUnchecked(job, CaseStatus::Invalid,
                         "line " + std::to_string(job.nLine) + ": " + job.error->Describe());
            continue;
        }
        NozzleCheckInput input = ToNozzleCheckInput(job.checkCase);
        // With a report folder the check writes DIR/<name>.txt; without one the loads are only
        // evaluated.
        if (m_options.strOutDir) {
            CheckWithReport(job, input, chunk);
        } else {
            CheckSummaryOnly(job, input, chunk);
        }
    }
    // Hand the rows over and keep a buffer of the same size for the next chunk.
    const std::size_t nCapacity = m_rows.Text().capacity();
    chunk.strRows.swap(m_rows.Text());
    m_rows.Text().reserve(nCapacity);
}

void ChunkChecker::AddChecked(BatchJob& job, const NozzleCheckResult& result,
                              std::string_view strReport) {
    // The passed and failed messages were converted to UTF-8 once, in the constructor, instead of
    // once a row.
    m_rows.AddChecked(job.checkCase.strName, job.checkCase.PumpTag(), result, strReport,
                      result.nFail == 0 ? m_strPassed : m_strFailed);
    // Without an envelope or a page nothing reads the outcome, so it is not filled.
    if (!m_options.FoldsRows()) return;
    RowOutcome& outcome = job.outcome;
    outcome.status = result.nFail == 0 ? CaseStatus::Passed : CaseStatus::Failed;
    outcome.strMessage.clear();
    // Each criterion keeps its index, so slot i of dUtil and bFailed belongs to
    // result.criteria[i].
    for (std::size_t i = 0; i < result.criteria.size(); ++i) {
        outcome.dUtil[i] = result.criteria[i].dUtilisation;
        outcome.bFailed[i] = !result.criteria[i].bPassed;
    }
    outcome.nGoverning = GoverningCriterion(result.criteria);
    outcome.bWithinTable4 = WithinTable4(result.criteria);
}

// The message is taken by value so that it can be moved into the outcome once the row has been
// formatted from it.
void ChunkChecker::AddUnchecked(BatchJob& job, CaseStatus status, std::string strMessage) {
    m_rows.AddUnchecked(job.checkCase.strName, job.checkCase.PumpTag(), status, strMessage);
    if (!m_options.FoldsRows()) return;
    job.outcome.status = status;
    job.outcome.strMessage = std::move(strMessage);
}

void ChunkChecker::CheckWithReport(BatchJob& job, NozzleCheckInput& input, BatchChunk& chunk) {
    // The name was chosen on the calling thread in file order, so which worker writes the report
    // changes nothing. For example, "P-101 lc3" becomes "P-101 lc3.txt" in the folder.
    const std::string strFile = job.strReportName + ".txt";
    const std::string strPath = (fs::path(*m_options.strOutDir) / strFile).string();
    input.strOutFile = fromUtf8(strPath);
    input.strOutFileName = fromUtf8(strFile);
    // The tool names the files in the folder, so it follows nothing there.
    const NozzleCheckOutcome outcome =
        RunNozzleCheck(input, ReportDestination::InFolder(m_nReportFolder, strFile, m_pCloser));
    // A check that did not complete is refused, with its own message converted to UTF-8; no
    // failure is counted for it.
    if (!outcome.bCompleted) {
        ++chunk.nRefused;
        AddUnchecked(job, CaseStatus::Refused, toUtf8(outcome.strMessage));
        return;
    }
    if (outcome.result.nFail > 0) ++chunk.nFailed;
    // The summary gets the folder joined with the file name, as built above.
    AddChecked(job, outcome.result, strPath);
}

void ChunkChecker::CheckSummaryOnly(BatchJob& job, const NozzleCheckInput& input,
                                    BatchChunk& chunk) {
    const NozzleCheckResult result = EvaluateNozzleLoads(input);
    // A non-empty refusal text refuses the case even though it was evaluated; its report column
    // stays empty.
    if (const std::wstring strRefusal = RefusalBeforeOutput(input, result); !strRefusal.empty()) {
        ++chunk.nRefused;
        AddUnchecked(job, CaseStatus::Refused, toUtf8(strRefusal));
        return;
    }
    if (result.nFail > 0) ++chunk.nFailed;
    AddChecked(job, result, "");
}

CheckPool::CheckPool(const BatchOptions& options, int nReportFolder, ReplacedReportCloser* pCloser,
                     unsigned nWorkers)
    : m_options(options), m_nReportFolder(nReportFolder), m_pCloser(pCloser) {
    // Without workers, no thread starts, and Submit checks each chunk before it returns.
    if (nWorkers == 0) {
        m_inline.emplace(options, nReportFolder, pCloser);
        return;
    }
    // The threads start in the body, after every member that Work uses, the mutex and the queue
    // included, has been constructed.
    for (unsigned i = 0; i < nWorkers; ++i) m_threads.emplace_back(&CheckPool::Work, this);
}

CheckPool::~CheckPool() {
    {
        std::lock_guard lock(m_mutex);
        // Setting the flag under the mutex keeps a worker from checking the predicate and then
        // missing the wake-up.
        m_bStop = true;
    }
    m_workReady.notify_all();
    // A stopping worker first empties the queue, so chunks already submitted are still checked
    // before the joins return.
    for (auto& thread : m_threads) thread.join();
}

void CheckPool::Submit(BatchChunk& chunk) {
    if (m_inline) {
        m_inline->Check(chunk);
        // The chunk is finished on return, so WaitDone does not block.
        chunk.bDone = true;
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // bDone is reset under the same mutex that WaitDone reads it with.
        chunk.bDone = false;
        m_pending.push_back(&chunk);
    }
    m_workReady.notify_one();
}

void CheckPool::WaitDone(BatchChunk& chunk) {
    std::unique_lock lock(m_mutex);
    // The predicate covers a chunk that finished before the wait began, and spurious wake-ups.
    m_chunkDone.wait(lock, [&] { return chunk.bDone; });
}

void CheckPool::Work() {
    ChunkChecker checker(m_options, m_nReportFolder, m_pCloser);
    for (;;) {
        BatchChunk* chunk = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_workReady.wait(lock, [&] { return m_bStop || !m_pending.empty(); });
            if (m_pending.empty()) return;  // stopping, and nothing left to check
            chunk = m_pending.front();
            m_pending.pop_front();
        }
        checker.Check(*chunk);
        {
            std::lock_guard lock(m_mutex);
            chunk->bDone = true;
        }
        // All chunks share this one condition. A waiter for another chunk wakes, finds its flag
        // still false and waits again.
        m_chunkDone.notify_all();
    }
}
