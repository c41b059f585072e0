#pragma once
// Many cases in one run: a CSV or JSON Lines file in, a report file a case and the study's
// outputs (summary, envelope, page) out.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_id.h"
#include "output_file.h"

class CaseSource;
class StudyWatch;

struct BatchOptions {
    std::string strCasesPath;              // .csv, or .jsonl / .ndjson for JSON Lines
    std::optional<std::string> strOutDir;  // report folder; none = summary only, no reports
    unsigned nJobs = 0;                    // threads that check cases; 0 = one a core
    // The study's outputs the user named: option ("--summary", as StudyOutputKinds lists them)
    // to path. An output that is not named is not written, but for the summary: stdout.
    std::map<std::string, std::string> outputPaths;
    // The tool's summary goes to stdout when no file is named; the window's run writes none.
    bool bSummaryOnStdout = true;
};

// Runs the batch, holding only a bounded window of cases in memory however long the file. Cases
// are checked on several threads; the summary keeps the order of the file and report names do
// not depend on the number of threads. Each output takes the place of an earlier file only when
// the batch ends (see OutputFile). Returns the exit code: 0 all passed, 1 any failed, 2 any
// refused or invalid; 64 when the batch cannot start (an unknown file type, a file that cannot
// be opened, a bad CSV header, no case at all, an output that is the batch file itself, a report
// folder that cannot be created) or a line or CSV record runs past 65536 bytes (the batch stops
// there, the rest of the file unread), 74 when an output cannot be created or written or the
// reports cannot be synced to the disk, and 75 when another batch is writing the report folder.
// Exit 0 and 1 mean that every report counted and every output are on the disk. Errors that stop
// the batch go to the watch as one line; a watch that cancels ends the run with kExitCancelled.
int RunBatch(const BatchOptions& options, StudyWatch& watch);

// A file a study reads, which no output may overwrite.
struct StudyInput {
    std::string strPath;
    FileId id;
};

// An output of the run besides the study's own (the joined rows of a pump study): opened with
// them before the first case and committed after them when the run ends with 0, 1 or 2.
struct ExtraOutput {
    std::string strOption;  // "--write-batch"
    std::string strPath;
    OutputFile file;
};

// The run of RunBatch on cases from any source: the same checks, reports and outputs, the same
// exit statuses. options.strCasesPath names the study in messages and on the page.
int RunStudy(const BatchOptions& options, CaseSource& cases, const std::vector<StudyInput>& inputs,
             const std::vector<ExtraOutput*>& extras, StudyWatch& watch);

// Tells the watch how many cases are left in `cases`, read to their end; false when the watch
// cancelled meanwhile.
bool CountCases(CaseSource& cases, StudyWatch& watch);
