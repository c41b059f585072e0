#include "batch.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "case_csv.h"
#include "case_json.h"
#include "case_name.h"
#include "check_pool.h"
#include "exit_codes.h"
#include "line_reader.h"
#include "output_clash.h"
#include "output_file.h"
#include "quenmar_version.h"
#include "report_folder.h"
#include "study_fold.h"
#include "summary.h"
#include "user_text.h"

namespace fs = std::filesystem;

namespace {

// Cases a chunk holds, and chunks on their way through the threads at a time: together they
// bound the memory of a batch of any length.
constexpr std::size_t kChunkCases = 256;
constexpr std::size_t kMaxChunksInFlight = 8;
constexpr std::chrono::milliseconds kProgressEvery{200};

void PrintError(const std::string& strWhat) {
    std::fprintf(stderr, "quenmar-check: %s\n", EscapeForLine(strWhat).c_str());
}

// Collects cases into chunks, names their reports in file order, hands the chunks to the pool
// and writes their rows in file order.
class BatchRun {
  public:
    BatchRun(const BatchOptions& options, const ReportFolder& folder, std::FILE* out,
             StudyFold* fold, unsigned nWorkers)
        : m_options(options),
          m_out(out),
          m_fold(fold),
          m_pool(options, folder.Descriptor(), folder.Closer(), nWorkers) {
        // A progress line only helps a person watching; it would garble a log file, and rows
        // printed to the same terminal show the progress themselves.
        m_bProgress = isatty(STDERR_FILENO) && (options.strSummaryPath || !isatty(STDOUT_FILENO));
        const std::string strHeader = SummaryRows::Header();
        std::fwrite(strHeader.data(), 1, strHeader.size(), m_out);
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
        if (m_bProgress && m_nCases > 0) {
            ShowProgress();
            std::fputc('\n', stderr);
        }
        if (m_nRefused > 0 || m_nInvalid > 0) return kExitRefused;
        return m_nFailed > 0 ? kExitFailed : kExitPassed;
    }

  private:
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
        std::fwrite(chunk->strRows.data(), 1, chunk->strRows.size(), m_out);
        if (m_fold) {
            for (const BatchJob& job : chunk->jobs) m_fold->Add(job);
        }
        m_nFailed += chunk->nFailed;
        m_nRefused += chunk->nRefused;
        m_nInvalid += chunk->nInvalid;
        m_nCases += chunk->jobs.size();
        // A few updates a second are all a person can read.
        if (m_bProgress && std::chrono::steady_clock::now() - m_lastProgress > kProgressEvery) {
            ShowProgress();
            m_lastProgress = std::chrono::steady_clock::now();
        }
        m_spare.push_back(std::move(chunk));
    }

    void ShowProgress() {
        std::fprintf(stderr, "\rquenmar-check: %zu cases, %zu failed, %zu refused, %zu invalid",
                     m_nCases, m_nFailed, m_nRefused, m_nInvalid);
    }

    const BatchOptions& m_options;
    std::FILE* m_out;
    StudyFold* m_fold;  // none when the batch writes neither an envelope nor a page
    UniqueNames m_names;
    std::unique_ptr<BatchChunk> m_filling;
    std::size_t m_nFilled = 0;
    std::deque<std::unique_ptr<BatchChunk>> m_inFlight;
    std::vector<std::unique_ptr<BatchChunk>> m_spare;
    bool m_bProgress = false;
    std::chrono::steady_clock::time_point m_lastProgress;
    std::size_t m_nCases = 0;
    std::size_t m_nFailed = 0;
    std::size_t m_nRefused = 0;
    std::size_t m_nInvalid = 0;
    // Last, so that it is destroyed first: its threads may still hold chunks owned above.
    CheckPool m_pool;
};

// The cases of a batch file, one at a time; blank rows and lines are skipped.
class CaseSource {
  public:
    virtual ~CaseSource() = default;
    // Moves to the next case; false at the end of the file.
    virtual bool NextCase() = 0;
    // Fills a job from the case NextCase moved to.
    virtual void Fill(BatchJob& job) = 0;
};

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
        while (m_reader.Next(m_strLine, m_bTooLong)) {
            if (m_bTooLong || m_strLine.find_first_not_of(" \t") != std::string::npos) return true;
        }
        return false;
    }

    void Fill(BatchJob& job) override {
        job.nLine = m_reader.LineNumber();
        job.checkCase = CheckCase{};
        if (m_bTooLong) {
            job.error = CaseError{"", "line too long"};
        } else if (m_bNamesNeeded) {
            job.error = ParseCaseJson(m_strLine, CaseJsonUse::BatchLine, job.checkCase);
        } else {
            job.strJsonLine.swap(m_strLine);
        }
    }

  private:
    LineReader m_reader;
    bool m_bNamesNeeded;
    std::string m_strLine;
    bool m_bTooLong = false;
};

unsigned WorkerCount(unsigned nJobs) {
    if (nJobs == 0) nJobs = std::max(1u, std::thread::hardware_concurrency());
    // One thread checks on the reading thread itself; more hand the checks to workers.
    return nJobs == 1 ? 0 : nJobs;
}

// The batch file, open, with its header read.
struct BatchInput {
    std::ifstream in;
    FileId id;
    std::unique_ptr<CaseSource> cases;
};

// The steps of a batch, in order. Each returns 0 to go on, or the exit code that ends the batch
// (its error line printed).

int OpenBatchFile(const BatchOptions& options, BatchInput& input) {
    const std::string& strPath = options.strCasesPath;
    const std::string strExt = fs::path(strPath).extension().string();
    const bool bCsv = strExt == ".csv" || strExt == ".CSV";
    const bool bJsonLines = strExt == ".jsonl" || strExt == ".ndjson";
    if (!bCsv && !bJsonLines) {
        PrintError(strPath + ": unknown batch file type (.csv, .jsonl or .ndjson)");
        return kExitUsage;
    }
    std::error_code ec;
    if (fs::is_directory(strPath, ec)) {
        PrintError(strPath + ": is a folder, not a batch file");
        return kExitUsage;
    }
    input.in.open(strPath, std::ios::binary);
    const auto id = input.in ? IdOfFile(strPath) : std::nullopt;
    if (!id) {
        PrintError(strPath + ": cannot open: " + std::strerror(errno));
        return kExitUsage;
    }
    input.id = *id;
    if (bJsonLines) {
        input.cases = std::make_unique<JsonLineCases>(input.in, options.strOutDir.has_value());
        return 0;
    }
    // A CSV header that cannot be read stops the batch before anything is created.
    auto csv = std::make_unique<CsvCases>(input.in);
    if (const auto strError = csv->ReadHeader()) {
        PrintError(strPath + ": " + *strError);
        return kExitUsage;
    }
    input.cases = std::move(csv);
    return 0;
}

// The outputs beside the reports.
std::vector<NamedOutput> OutputsOf(const BatchOptions& options) {
    std::vector<NamedOutput> outputs;
    if (options.strSummaryPath) outputs.push_back({"--summary", *options.strSummaryPath});
    if (options.strEnvelopePath) outputs.push_back({"--envelope", *options.strEnvelopePath});
    if (options.strHtmlPath) outputs.push_back({"--html", *options.strHtmlPath});
    return outputs;
}

int RefuseOutputOverInput(const BatchOptions& options, const BatchInput& input) {
    if (const auto strClash = OutputClash(options.strCasesPath, input.id, OutputsOf(options))) {
        PrintError(*strClash);
        return kExitUsage;
    }
    return 0;
}

int OpenSummary(const BatchOptions& options, OutputFile& summary) {
    if (!options.strSummaryPath) {
        summary.OpenStdout();
    } else if (std::string strError; !summary.Open(*options.strSummaryPath, strError)) {
        PrintError(*options.strSummaryPath + ": cannot create: " + strError);
        return kExitIoError;
    }
    // Rows arrive a chunk at a time; a large buffer keeps the write calls few.
    std::setvbuf(summary.Stream(), nullptr, _IOFBF, 1 << 16);
    return 0;
}

// The envelope and the page, opened before the first case is checked so that an output that
// cannot be created stops the batch before any report is written.
struct StudyOutputs {
    OutputFile envelope;
    OutputFile page;
};

int OpenStudyOutput(const std::optional<std::string>& strPath, OutputFile& output) {
    if (!strPath) return 0;
    if (std::string strError; !output.Open(*strPath, strError)) {
        PrintError(*strPath + ": cannot create: " + strError);
        return kExitIoError;
    }
    return 0;
}

int OpenStudyOutputs(const BatchOptions& options, StudyOutputs& outputs) {
    if (const int nExit = OpenStudyOutput(options.strEnvelopePath, outputs.envelope)) return nExit;
    return OpenStudyOutput(options.strHtmlPath, outputs.page);
}

int CreateReportFolder(const BatchOptions& options, ReportFolder& folder) {
    if (!options.strOutDir) return 0;
    std::string strError;
    switch (folder.Open(*options.strOutDir, strError)) {
        case ReportFolder::Opened::Yes:
            return 0;
        case ReportFolder::Opened::Locked:
            PrintError(*options.strOutDir + ": " + strError);
            return kExitLocked;
        case ReportFolder::Opened::Failed:
            break;
    }
    PrintError(*options.strOutDir + ": cannot create the report folder: " + strError);
    return kExitUsage;
}

// An output written into the report folder keeps its name: a case that would take it gets "~2".
void ReserveOutputNames(const ReportFolder& reports,
                        std::initializer_list<const OutputFile*> outputs, BatchRun& run) {
    const auto reportFolder = reports.Id();
    if (!reportFolder) return;
    for (const OutputFile* output : outputs) {
        const auto folder = output->Folder();
        if (!folder || folder != reportFolder) continue;
        if (const auto strName = ReportNameOf(output->FileName())) run.ReserveReportName(*strName);
    }
}

int CheckCases(const BatchOptions& options, const ReportFolder& folder, CaseSource& cases,
               OutputFile& summary, StudyOutputs& outputs, StudyFold* fold) {
    BatchRun run(options, folder, summary.Stream(), fold, WorkerCount(options.nJobs));
    ReserveOutputNames(folder, {&summary, &outputs.envelope, &outputs.page}, run);
    do {
        BatchJob& job = run.NextJob();
        cases.Fill(job);
        run.Commit(job);
    } while (cases.NextCase());
    return run.Finish();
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

// The text goes into the temporary file before any output of the batch is renamed into place, so
// that a full disk stops the batch with every earlier output as it was.
int WriteStudyText(const std::optional<std::string>& strPath, OutputFile& output,
                   const std::string& strText) {
    if (!strPath) return 0;
    if (std::fwrite(strText.data(), 1, strText.size(), output.Stream()) != strText.size() ||
        std::fflush(output.Stream()) != 0) {
        PrintError(*strPath + ": could not be written completely: " + std::strerror(errno));
        return kExitIoError;
    }
    return 0;
}

int WriteStudyTexts(const BatchOptions& options, StudyOutputs& outputs, const StudyFold& fold,
                    std::time_t started) {
    if (const int nExit =
            WriteStudyText(options.strEnvelopePath, outputs.envelope, fold.EnvelopeCsv())) {
        return nExit;
    }
    if (!options.strHtmlPath) return 0;
    StudyPageHead head;
    head.strBatchName = fs::path(options.strCasesPath).filename().string();
    head.strRunTime = RunTime(started);
    head.strVersion = kQuenmarVersion;
    return WriteStudyText(options.strHtmlPath, outputs.page, fold.PageHtml(head));
}

int CommitStudyOutput(const std::optional<std::string>& strPath, OutputFile& output) {
    if (!strPath) return 0;
    if (std::string strError; !output.Commit(strError)) {
        PrintError(*strPath + ": could not be written completely: " + strError);
        return kExitIoError;
    }
    return 0;
}

// The reports that the summary counts are on the disk before the summary is.
int SyncReports(const BatchOptions& options, const ReportFolder& folder) {
    if (!options.strOutDir) return 0;
    if (std::string strError; !folder.Sync(strError)) {
        PrintError(*options.strOutDir + ": the reports could not be synced to disk: " + strError);
        return kExitIoError;
    }
    return 0;
}

int CommitSummary(const BatchOptions& options, OutputFile& summary) {
    if (std::string strError; !summary.Commit(strError)) {
        PrintError((options.strSummaryPath ? *options.strSummaryPath : "stdout") +
                   ": the summary could not be written completely: " + strError);
        return kExitIoError;
    }
    return 0;
}

}  // namespace

int RunBatch(const BatchOptions& options) {
    const std::time_t started = std::time(nullptr);
    BatchInput input;
    ReportFolder folder;
    OutputFile summary;
    StudyOutputs outputs;
    try {
        if (const int nExit = OpenBatchFile(options, input)) return nExit;
        if (const int nExit = RefuseOutputOverInput(options, input)) return nExit;
        // An empty batch would pass without a check; it is more likely the wrong file.
        if (!input.cases->NextCase()) {
            PrintError("no cases in " + options.strCasesPath);
            return kExitUsage;
        }
        // The summary may go into the report folder, so the folder comes first.
        if (const int nExit = CreateReportFolder(options, folder)) return nExit;
        if (const int nExit = OpenSummary(options, summary)) return nExit;
        if (const int nExit = OpenStudyOutputs(options, outputs)) return nExit;
        std::optional<StudyFold> fold;
        if (options.FoldsRows()) {
            std::optional<std::string> strHrefFolder;
            if (options.strOutDir && options.strHtmlPath) {
                strHrefFolder =
                    RelativeFolder(*options.strOutDir, SplitPath(*options.strHtmlPath).strFolder);
            }
            fold.emplace(options.strEnvelopePath.has_value(), options.strHtmlPath.has_value(),
                         std::move(strHrefFolder));
        }
        const int nExit =
            CheckCases(options, folder, *input.cases, summary, outputs, fold ? &*fold : nullptr);
        if (fold) {
            if (const int nWriteExit = WriteStudyTexts(options, outputs, *fold, started)) {
                return nWriteExit;
            }
        }
        if (const int nSyncExit = SyncReports(options, folder)) return nSyncExit;
        if (const int nCommitExit = CommitSummary(options, summary)) return nCommitExit;
        if (const int nCommitExit = CommitStudyOutput(options.strEnvelopePath, outputs.envelope)) {
            return nCommitExit;
        }
        if (const int nCommitExit = CommitStudyOutput(options.strHtmlPath, outputs.page)) {
            return nCommitExit;
        }
        return nExit;
    } catch (const std::ios_base::failure& e) {
        // The stream buffer throws when the file fails under it (a lost device, say); the
        // summary of a batch read in part does not replace the earlier one.
        PrintError(options.strCasesPath + ": cannot read: " + e.what());
        return kExitUsage;
    }
}
