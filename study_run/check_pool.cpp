/*
 * Checks batch cases in chunks, either on the caller's thread or on worker threads. ChunkChecker
 * turns each job of a chunk into a StudyRow: it parses a JSON line if there is one, checks the
 * case with or without a report, tallies the statuses and then has each row writer format the
 * rows. CheckPool queues chunks under one mutex. The caller submits a chunk and later waits for
 * it. A worker marks the chunk done and wakes every waiter.
 */
#include "check_pool.h"

#include <filesystem>

#include "case_json.h"
#include "check_run.h"
#include "evaluation.h"
#include "utf8.h"

namespace fs = std::filesystem;

ChunkChecker::ChunkChecker(const ChunkContext& context)
    : m_context(context), m_strPassed(toUtf8(kMsgAllPassed)), m_strFailed(toUtf8(kMsgFailed)) {}

void ChunkChecker::Check(BatchChunk& chunk) const {
    chunk.nFailed = chunk.nRefused = chunk.nInvalid = 0;
    chunk.rows.resize(chunk.jobs.size());
    for (std::size_t i = 0; i < chunk.jobs.size(); ++i) {
        BatchJob& job = chunk.jobs[i];
        StudyRow& row = chunk.rows[i];
        // A job with an empty strJsonLine keeps the case and error it was filled with; a JSON line
        // is parsed here, on the checking thread.
        if (!job.strJsonLine.empty()) {
            job.checkCase = CheckCase{};
            job.error = ParseCaseJson(job.strJsonLine, CaseJsonUse::BatchLine, job.checkCase);
        }
        row.strCase = job.checkCase.strName;
        row.strPump = job.checkCase.PumpTag();
        row.strReport.clear();
        row.bTableResultants = !job.error && job.checkCase.nResultants == ResultantsTable;
        if (job.error) {
            SetUnchecked(row, CaseStatus::Invalid,
                         "line " + std::to_string(job.nLine) + ": " + job.error->Describe());
        } else {
            NozzleCheckInput input = ToNozzleCheckInput(job.checkCase);
            if (m_context.reportFolder) {
                CheckWithReport(job, input, row);
            } else {
                CheckSummaryOnly(input, row);
            }
        }
        // Each bool adds 0 or 1, so a row counts toward at most one of the three totals.
        chunk.nFailed += row.status == CaseStatus::Failed;
        chunk.nRefused += row.status == CaseStatus::Refused;
        chunk.nInvalid += row.status == CaseStatus::Invalid;
    }
    // Each text is formatted into the chunk's own buffer, which keeps its size from the chunk's
    // last use: what a chunk holds stays bounded by its own rows, however long the run.
    chunk.texts.resize(m_context.rowWriters.size());
    for (std::size_t k = 0; k < m_context.rowWriters.size(); ++k) {
        chunk.texts[k].clear();
        m_context.rowWriters[k]->FormatRows(chunk.rows, chunk.texts[k]);
    }
}

void ChunkChecker::CheckWithReport(const BatchJob& job, NozzleCheckInput& input,
                                   StudyRow& row) const {
    const std::string strFile = job.strReportName + ".txt";
    const std::string strPath = (fs::path(m_context.strOutDir) / strFile).string();
    input.strOutFile = fromUtf8(strPath);
    input.strOutFileName = fromUtf8(strFile);
    // The tool names the files in the folder, so it follows nothing there.
    const NozzleCheckOutcome outcome =
        RunNozzleCheck(input, [&](const std::string&, std::string_view strReport) {
            // The report goes to the report folder under its bare file name, not under strPath.
            return m_context.reportFolder->Write(strFile, strReport);
        });
    // An incomplete run counts as Refused, and the row keeps the empty strReport set for every row
    // above.
    if (!outcome.bCompleted) {
        SetUnchecked(row, CaseStatus::Refused, toUtf8(outcome.strMessage));
        return;
    }
    SetChecked(row, outcome.result);
    row.strMessage = outcome.result.nFail == 0 ? m_strPassed : m_strFailed;
    row.strReport = strPath;
}

void ChunkChecker::CheckSummaryOnly(const NozzleCheckInput& input, StudyRow& row) const {
    const NozzleCheckResult result = EvaluateNozzleLoads(input);
    // Without a report folder, a nonempty refusal still marks the case Refused, just as an
    // incomplete report run does.
    if (const std::wstring strRefusal = RefusalBeforeOutput(input, result); !strRefusal.empty()) {
        SetUnchecked(row, CaseStatus::Refused, toUtf8(strRefusal));
        return;
    }
    SetChecked(row, result);
    row.strMessage = result.nFail == 0 ? m_strPassed : m_strFailed;
}

CheckPool::CheckPool(const ChunkContext& context, unsigned nWorkers)
    : m_checker(context), m_bInline(nWorkers == 0) {
    for (unsigned i = 0; i < nWorkers; ++i) m_threads.emplace_back(&CheckPool::Work, this);
}

CheckPool::~CheckPool() {
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_workReady.notify_all();
    for (auto& thread : m_threads) thread.join();
}

void CheckPool::Submit(BatchChunk& chunk) {
    // Inline, the chunk is done when Submit returns, so WaitDone returns at once.
    if (m_bInline) {
        m_checker.Check(chunk);
        chunk.bDone = true;
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // bDone is reset under the mutex that WaitDone reads it under.
        chunk.bDone = false;
        m_pending.push_back(&chunk);
    }
    m_workReady.notify_one();
}

void CheckPool::WaitDone(BatchChunk& chunk) {
    std::unique_lock lock(m_mutex);
    m_chunkDone.wait(lock, [&] { return chunk.bDone; });
}

void CheckPool::DropPending() {
    {
        std::lock_guard lock(m_mutex);
        // A dropped chunk is marked done without being checked, so its rows and texts are not
        // fresh; this only releases its waiters.
        for (BatchChunk* chunk : m_pending) chunk->bDone = true;
        m_pending.clear();
    }
    m_chunkDone.notify_all();
}

void CheckPool::Work() {
    for (;;) {
        BatchChunk* chunk = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_workReady.wait(lock, [&] { return m_bStop || !m_pending.empty(); });
            // Workers return only once the queue is empty, so the destructor lets queued chunks
            // finish before the joins.
            if (m_pending.empty()) return;  // stopping, and nothing left to check
            chunk = m_pending.front();
            m_pending.pop_front();
        }
        m_checker.Check(*chunk);
        {
            std::lock_guard lock(m_mutex);
            chunk->bDone = true;
        }
        // All waiters share one condition variable while each waits on its own chunk, so every one
        // must wake to test its flag.
        m_chunkDone.notify_all();
    }
}
