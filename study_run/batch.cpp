#include "batch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "case_csv.h"
#include "case_json.h"
#include "case_name.h"
#include "case_source.h"
#include "check_pool.h"
#include "exit_codes.h"
#include "input_file.h"
#include "line_reader.h"
#include "output_clash.h"
#include "output_file.h"
#include "quenmar_version.h"
#include "report_folder.h"
#include "study_fold.h"
#include "study_output.h"
#include "study_watch.h"

namespace fs = std::filesystem;

namespace {

// Cases a chunk holds, and chunks on their way through the threads at a time: together they
// bound the memory of a batch of any length.
constexpr std::size_t kChunkCases = 256;
constexpr std::size_t kMaxChunksInFlight = 8;

// One output of the study that the run writes: its file, and what goes into it.
struct RunOutput {
    const StudyOutputKind* kind = nullptr;
    std::string strPath;  // as the user gave it; empty for stdout
    std::unique_ptr<StudyOutput> output;
    OutputFile file;

    // The name error lines give it.
    std::string Name() const { return strPath.empty() ? "stdout" : strPath; }
};
using RunOutputs = std::vector<std::unique_ptr<RunOutput>>;

// Collects cases into chunks, names their reports in file order, hands the chunks to the pool
// and writes their rows in file order.
class BatchRun {
  public:
    BatchRun(const BatchOptions& options, const ReportFolder& folder, RunOutputs& outputs,
             StudyFold* fold, StudyWatch& watch, unsigned nWorkers)
        : m_options(options),
          m_outputs(outputs),
          m_fold(fold),
          m_watch(watch),
          m_context(ContextOf(options, folder, outputs)),
          m_pool(m_context, nWorkers) {
        for (const auto& output : m_outputs) {
            const std::string strHead = output->output->Head();
            std::fwrite(strHead.data(), 1, strHead.size(), output->file.Stream());
            if (output->output->WritesRowsAsTheyCome()) m_rowWriters.push_back(output.get());
        }
    }

    // A job slot for the next case, to be filled by the reader and then passed to Commit.
    BatchJob& NextJob() {
        if (!m_filling) m_filling = TakeChunk();
        if (m_filling->jobs.size() == m_nFilled) m_filling->jobs.emplace_back();
        BatchJob& job = m_filling->jobs[m_nFilled];
        job.error.reset();
        job.strReportName.clear();
        job.strJsonLine.clear();
        return job;
    }

    void Commit(BatchJob& job) {
        // Invalid rows take their name too, so that mending one leaves the other names as they
        // were.
        if (m_options.strOutDir) {
            job.strReportName = m_names.Claim(
                SanitiseCaseName(job.checkCase.strName, "case-" + std::to_string(job.nLine)));
        }
        if (++m_nFilled == kChunkCases) SubmitFilling();
    }

    // A name that a file of the run other than a report holds in the report folder.
    void ReserveReportName(const std::string& strName) { m_names.Claim(strName); }

    int Finish() {
        if (m_filling) SubmitFilling();
        while (!m_inFlight.empty()) WriteOldest();
        m_watch.Progress(m_counts, true);
        if (m_counts.nRefused > 0 || m_counts.nInvalid > 0) return kExitRefused;
        return m_counts.nFailed > 0 ? kExitFailed : kExitPassed;
    }

    // Ends the run at once: the chunks no thread has started are dropped, and the outputs get
    // no more rows. The chunks being checked finish as the pool ends.
    int Cancel() {
        m_pool.DropPending();
        return kExitCancelled;
    }

  private:
    static ChunkContext ContextOf(const BatchOptions& options, const ReportFolder& folder,
                                  const RunOutputs& outputs) {
        ChunkContext context;
        if (folder.IsOpen()) context.reportFolder = &folder;
        context.strOutDir = options.strOutDir.value_or("");
        for (const auto& output : outputs) {
            if (output->output->WritesRowsAsTheyCome()) {
                context.rowWriters.push_back(output->output.get());
            }
        }
        return context;
    }

    std::unique_ptr<BatchChunk> TakeChunk() {
        if (m_spare.empty()) return std::make_unique<BatchChunk>();
        auto chunk = std::move(m_spare.back());
        m_spare.pop_back();
        return chunk;
    }

    void SubmitFilling() {
        m_filling->jobs.resize(m_nFilled);
        m_nFilled = 0;
        m_pool.Submit(*m_filling);
        m_inFlight.push_back(std::move(m_filling));
        if (m_inFlight.size() >= kMaxChunksInFlight) WriteOldest();
    }

    void WriteOldest() {
        std::unique_ptr<BatchChunk> chunk = std::move(m_inFlight.front());
        m_inFlight.pop_front();
        m_pool.WaitDone(*chunk);
        for (std::size_t k = 0; k < m_rowWriters.size(); ++k) {
            const std::string& strText = chunk->texts[k];
            std::fwrite(strText.data(), 1, strText.size(), m_rowWriters[k]->file.Stream());
        }
        if (m_fold) {
            for (const StudyRow& row : chunk->rows) m_fold->Add(row);
        }
        for (std::size_t i = 0; i < chunk->jobs.size(); ++i) {
            m_watch.Checked(chunk->jobs[i], chunk->rows[i]);
        }
        m_counts.nFailed += chunk->nFailed;
        m_counts.nRefused += chunk->nRefused;
        m_counts.nInvalid += chunk->nInvalid;
        m_counts.nCases += chunk->jobs.size();
        m_watch.Progress(m_counts, false);
        m_spare.push_back(std::move(chunk));
    }

    const BatchOptions& m_options;
    RunOutputs& m_outputs;
    std::vector<RunOutput*> m_rowWriters;  // in the order of m_context.rowWriters
    StudyFold* m_fold;                     // none when no output reads the fold
    StudyWatch& m_watch;
    UniqueNames m_names;
    std::unique_ptr<BatchChunk> m_filling;
    std::size_t m_nFilled = 0;
    std::deque<std::unique_ptr<BatchChunk>> m_inFlight;
    std::vector<std::unique_ptr<BatchChunk>> m_spare;
    StudyCounts m_counts;
    const ChunkContext m_context;
    // Last, so that it is destroyed first: its threads may still hold chunks owned above.
    CheckPool m_pool;
};

// A line or record past the reader's bound: the reader stopped there, and so does the batch.
// what() names the line and the bound.
class OverlongRecord : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The cases of a batch file, one at a time; blank rows and lines are skipped. A line or record
// longer than its reader's bound throws OverlongRecord.
class CsvCases : public CaseSource {
  public:
    explicit CsvCases(std::istream& in) : m_reader(in) {}

    // The header row; an error line when there is none or it cannot be read.
    std::optional<std::string> ReadHeader() {
        if (!m_reader.Next(m_record)) return "no header row";
        if (auto error = CaseCsvHeader::Read(m_record, m_header)) {
            return "line " + std::to_string(m_record.nLine) + ": " + error->Describe();
        }
        return std::nullopt;
    }

    bool NextCase() override {
        while (m_reader.Next(m_record)) {
            if (m_reader.StoppedAtLimit()) {
                throw OverlongRecord(m_reader.StopReason());
            }
            if (!IsBlankRecord(m_record)) return true;
        }
        return false;
    }

    void Fill(BatchJob& job) override {
        job.nLine = m_record.nLine;
        job.error = m_header.ReadRow(m_record, job.checkCase);
    }

  private:
    CsvReader m_reader;
    CsvRecord m_record;
    CaseCsvHeader m_header;
};

class JsonLineCases : public CaseSource {
  public:
    // bNamesNeeded: report names are given in file order, so the case name is needed while
    // reading; without reports the parsing moves to the workers.
    JsonLineCases(std::istream& in, bool bNamesNeeded)
        : m_reader(in), m_bNamesNeeded(bNamesNeeded) {}

    bool NextCase() override {
        bool bTooLong = false;
        while (m_reader.Next(m_strLine, bTooLong)) {
            if (bTooLong) {
                throw OverlongRecord(m_reader.StopReason());
            }
            if (m_strLine.find_first_not_of(" \t") != std::string::npos) return true;
        }
        return false;
    }

    void Fill(BatchJob& job) override {
        job.nLine = m_reader.LineNumber();
        job.checkCase = CheckCase{};
        if (m_bNamesNeeded) {
            job.error = ParseCaseJson(m_strLine, CaseJsonUse::BatchLine, job.checkCase);
        } else {
            job.strJsonLine.swap(m_strLine);
        }
    }

  private:
    LineReader m_reader;
    bool m_bNamesNeeded;
    std::string m_strLine;
};

unsigned WorkerCount(unsigned nJobs) {
    if (nJobs == 0) nJobs = std::max(1u, std::thread::hardware_concurrency());
    // One thread checks on the reading thread itself; more hand the checks to workers.
    return nJobs == 1 ? 0 : nJobs;
}

// The batch file, open, with its header read.
struct BatchInput {
    InputFile file;
    FileId id;
    std::unique_ptr<CaseSource> cases;
};

// The steps of a batch, in order. Each returns 0 to go on, or the exit code that ends the batch
// (its error line told to the watch).

int OpenBatchFile(const BatchOptions& options, BatchInput& input, StudyWatch& watch) {
    const std::string& strPath = options.strCasesPath;
    const std::string strExt = fs::path(strPath).extension().string();
    const bool bCsv = strExt == ".csv" || strExt == ".CSV";
    const bool bJsonLines = strExt == ".jsonl" || strExt == ".ndjson";
    if (!bCsv && !bJsonLines) {
        watch.Error(strPath + ": unknown batch file type (.csv, .jsonl or .ndjson)");
        return kExitUsage;
    }
    std::error_code ec;
    if (fs::is_directory(strPath, ec)) {
        watch.Error(strPath + ": is a folder, not a batch file");
        return kExitUsage;
    }
    std::string strError;
    if (!input.file.Open(strPath, strError)) {
        watch.Error(strPath + ": " + strError);
        return kExitUsage;
    }
    const auto id = input.file.Id();
    if (!id) {
        watch.Error(strPath + ": cannot open: " + std::strerror(errno));
        return kExitUsage;
    }
    input.id = *id;
    if (bJsonLines) {
        input.cases =
            std::make_unique<JsonLineCases>(input.file.Stream(), options.strOutDir.has_value());
        return 0;
    }
    // A CSV header that cannot be read stops the batch before anything is created.
    auto csv = std::make_unique<CsvCases>(input.file.Stream());
    if (const auto strError = csv->ReadHeader()) {
        watch.Error(strPath + ": " + *strError);
        return kExitUsage;
    }
    input.cases = std::move(csv);
    return 0;
}

// The outputs the user named, in the list's order; the summary on stdout when it is not named.
std::vector<NamedOutput> OutputsOf(const BatchOptions& options) {
    std::vector<NamedOutput> outputs;
    for (const StudyOutputKind& kind : StudyOutputKinds()) {
        const auto it = options.outputPaths.find(kind.szOption);
        if (it != options.outputPaths.end()) outputs.push_back({kind.szOption, it->second});
    }
    return outputs;
}

int RefuseOutputOverInputs(const BatchOptions& options, const std::vector<StudyInput>& inputs,
                           const std::vector<ExtraOutput*>& extras, StudyWatch& watch) {
    std::vector<NamedOutput> outputs = OutputsOf(options);
    for (const ExtraOutput* extra : extras) outputs.push_back({extra->strOption, extra->strPath});
    for (const StudyInput& input : inputs) {
        if (const auto strClash = OutputClash(input.strPath, input.id, outputs)) {
            watch.Error(*strClash);
            return kExitUsage;
        }
    }
    return 0;
}

// The local date and time the batch started, as the page's head shows it.
std::string RunTime(std::time_t started) {
    std::tm local{};
    char szTime[32] = "";
    if (localtime_r(&started, &local) != nullptr) {
        std::strftime(szTime, sizeof szTime, "%Y-%m-%d %H:%M:%S %z", &local);
    }
    return szTime;
}

// Every output, opened before the first case is checked so that one that cannot be created stops
// the batch before any report is written.
int OpenOutputs(const BatchOptions& options, std::time_t started, RunOutputs& outputs,
                StudyWatch& watch) {
    StudyRunInfo run;
    run.strBatchName = fs::path(options.strCasesPath).filename().string();
    run.strRunTime = RunTime(started);
    run.strVersion = kQuenmarVersion;
    run.strReportFolder = options.strOutDir;
    for (const StudyOutputKind& kind : StudyOutputKinds()) {
        const auto it = options.outputPaths.find(kind.szOption);
        if (it == options.outputPaths.end() &&
            (!kind.bStdoutWithoutPath || !options.bSummaryOnStdout)) {
            continue;
        }
        auto output = std::make_unique<RunOutput>();
        output->kind = &kind;
        if (it == options.outputPaths.end()) {
            output->file.OpenStdout();
        } else if (std::string strError; !output->file.Open(it->second, strError)) {
            watch.Error(it->second + ": cannot create: " + strError);
            return kExitIoError;
        } else {
            output->strPath = it->second;
        }
        output->output = kind.make(run, output->strPath);
        // Rows arrive a chunk at a time; a large buffer keeps the write calls few.
        if (output->output->WritesRowsAsTheyCome()) {
            std::setvbuf(output->file.Stream(), nullptr, _IOFBF, 1 << 16);
        }
        outputs.push_back(std::move(output));
    }
    return 0;
}

int CreateReportFolder(const BatchOptions& options, ReportFolder& folder, StudyWatch& watch) {
    if (!options.strOutDir) return 0;
    std::string strError;
    switch (folder.Open(*options.strOutDir, strError)) {
        case ReportFolder::Opened::Yes:
            return 0;
        case ReportFolder::Opened::Locked:
            watch.Error(*options.strOutDir + ": " + strError);
            return kExitLocked;
        case ReportFolder::Opened::Failed:
            break;
    }
    watch.Error(*options.strOutDir + ": cannot create the report folder: " + strError);
    return kExitUsage;
}

// An output written into the report folder keeps its name: a case that would take it gets "~2".
void ReserveOutputNames(const ReportFolder& reports, const RunOutputs& outputs, BatchRun& run) {
    const auto reportFolder = reports.Id();
    if (!reportFolder) return;
    for (const auto& output : outputs) {
        const auto folder = output->file.Folder();
        if (!folder || folder != reportFolder) continue;
        if (const auto strName = ReportNameOf(output->file.FileName())) {
            run.ReserveReportName(*strName);
        }
    }
}

int CheckCases(const BatchOptions& options, const ReportFolder& folder, CaseSource& cases,
               RunOutputs& outputs, StudyFold* fold, StudyWatch& watch) {
    BatchRun run(options, folder, outputs, fold, watch, WorkerCount(options.nJobs));
    ReserveOutputNames(folder, outputs, run);
    do {
        if (watch.Cancelled()) return run.Cancel();
        BatchJob& job = run.NextJob();
        cases.Fill(job);
        run.Commit(job);
    } while (cases.NextCase());
    return run.Finish();
}

// The texts written at the end go into their temporary files before any output of the batch is
// renamed into place, so that a full disk stops the batch with every earlier output as it was.
int WriteTails(RunOutputs& outputs, const StudyFold& fold, StudyWatch& watch) {
    for (const auto& output : outputs) {
        std::FILE* stream = output->file.Stream();
        bool bWritten = true;
        output->output->WriteTail(fold, [&](std::string_view text) {
            // After the first failure the rest of the text has nowhere to go.
            bWritten = bWritten && std::fwrite(text.data(), 1, text.size(), stream) == text.size();
        });
        if (!bWritten || std::fflush(stream) != 0) {
            watch.Error(output->Name() + ": " + output->kind->szErrorNoun +
                        "could not be written completely: " + std::strerror(errno));
            return kExitIoError;
        }
    }
    return 0;
}

// The reports that the outputs count are on the disk before the outputs are.
int SyncReports(const BatchOptions& options, const ReportFolder& folder, StudyWatch& watch) {
    if (!options.strOutDir) return 0;
    if (std::string strError; !folder.Sync(strError)) {
        watch.Error(*options.strOutDir + ": the reports could not be synced to disk: " + strError);
        return kExitIoError;
    }
    return 0;
}

int CommitOutputs(RunOutputs& outputs, StudyWatch& watch) {
    for (const auto& output : outputs) {
        if (std::string strError; !output->file.Commit(strError)) {
            watch.Error(output->Name() + ": " + output->kind->szErrorNoun +
                        "could not be written completely: " + strError);
            return kExitIoError;
        }
    }
    return 0;
}

}  // namespace

int RunStudy(const BatchOptions& options, CaseSource& cases, const std::vector<StudyInput>& inputs,
             const std::vector<ExtraOutput*>& extras, StudyWatch& watch) {
    const std::time_t started = std::time(nullptr);
    ReportFolder folder;
    RunOutputs outputs;
    try {
        if (const int nExit = RefuseOutputOverInputs(options, inputs, extras, watch)) return nExit;
        // An empty batch would pass without a check; it is more likely the wrong file.
        if (!cases.NextCase()) {
            watch.Error("no cases in " + options.strCasesPath);
            return kExitUsage;
        }
        // An output may go into the report folder, so the folder comes first.
        if (const int nExit = CreateReportFolder(options, folder, watch)) return nExit;
        if (watch.CanCancel()) folder.RememberNewReports();
        if (const int nExit = OpenOutputs(options, started, outputs, watch)) return nExit;
        for (ExtraOutput* extra : extras) {
            if (std::string strError; !extra->file.Open(extra->strPath, strError)) {
                watch.Error(extra->strPath + ": cannot create: " + strError);
                return kExitIoError;
            }
        }
        bool bFolds = false, bKeepsCases = false;
        for (const auto& output : outputs) {
            bFolds |= !output->output->WritesRowsAsTheyCome();
            bKeepsCases |= output->output->NeedsCasesKept();
        }
        std::optional<StudyFold> fold;
        if (bFolds) fold.emplace(bKeepsCases);
        const int nExit =
            CheckCases(options, folder, cases, outputs, fold ? &*fold : nullptr, watch);
        if (nExit == kExitCancelled) {
            // The outputs are discarded as they go out of scope.
            folder.RemoveNewReports();
            return nExit;
        }
        if (fold) {
            if (const int nWriteExit = WriteTails(outputs, *fold, watch)) return nWriteExit;
        }
        if (const int nSyncExit = SyncReports(options, folder, watch)) return nSyncExit;
        if (const int nCommitExit = CommitOutputs(outputs, watch)) return nCommitExit;
        for (ExtraOutput* extra : extras) {
            if (std::string strError; !extra->file.Commit(strError)) {
                watch.Error(extra->strPath + ": could not be written completely: " + strError);
                return kExitIoError;
            }
        }
        return nExit;
    } catch (const std::ios_base::failure& e) {
        // The stream buffer throws when the file fails under it (a lost device, say); the
        // outputs of a batch read in part do not replace the earlier ones.
        watch.Error(options.strCasesPath + ": cannot read: " + e.what());
        return kExitUsage;
    } catch (const OverlongRecord& e) {
        // As a file that cannot be read: the reports written stay, the summary is not replaced.
        watch.Error(options.strCasesPath + ": " + e.what());
        return kExitUsage;
    }
}

bool CountCases(CaseSource& cases, StudyWatch& watch) {
    std::size_t nCases = 0;
    while (cases.NextCase()) {
        if (watch.Cancelled()) return false;
        ++nCases;
    }
    watch.Total(nCases);
    return true;
}

int RunBatch(const BatchOptions& options, StudyWatch& watch) {
    BatchInput input;
    try {
        if (const int nExit = OpenBatchFile(options, input, watch)) return nExit;
        // Counted from a second reading, which only a regular file gives; a batch that cannot
        // be counted runs without a total.
        std::error_code ec;
        BatchInput counted;
        if (watch.WantsTotal() && fs::is_regular_file(options.strCasesPath, ec) &&
            OpenBatchFile(options, counted, watch) == 0 && !CountCases(*counted.cases, watch)) {
            return kExitCancelled;
        }
    } catch (const std::ios_base::failure& e) {
        watch.Error(options.strCasesPath + ": cannot read: " + e.what());
        return kExitUsage;
    }
    return RunStudy(options, *input.cases, {{options.strCasesPath, input.id}}, {}, watch);
}
