#pragma once
// Many cases in one run: a CSV or JSON Lines file in, a report file a case and a summary out.

#include <optional>
#include <string>

struct BatchOptions {
    std::string strCasesPath;                    // .csv, or .jsonl / .ndjson for JSON Lines
    std::optional<std::string> strOutDir;        // report folder; none = summary only, no reports
    std::optional<std::string> strSummaryPath;   // none = stdout
    unsigned nJobs = 0;                          // threads that check cases; 0 = one a core
    std::optional<std::string> strEnvelopePath;  // one CSV row a pump; none = no envelope
    std::optional<std::string> strHtmlPath;      // the study as one web page; none = no page

    // The envelope and the page take every row, in file order, once it was checked.
    bool FoldsRows() const { return strEnvelopePath || strHtmlPath; }
};

// Runs the batch, holding only a bounded window of cases in memory however long the file. Cases
// are checked on several threads; the summary keeps the order of the file and report names do
// not depend on the number of threads. A summary file takes the place of an earlier one only when
// the batch ends (see OutputFile). Returns the exit code: 0 all passed, 1 any failed, 2 any
// refused or invalid; 64 when the batch cannot start (an unknown file type, a file that cannot
// be opened, a bad CSV header, no case at all, an output that is the batch file itself, a report
// folder that cannot be created), 74 when the summary cannot be created or written or the reports
// cannot be synced to the disk, and 75 when another batch is writing the report folder. Exit 0
// and 1 mean that every report counted and the summary are on the disk. Errors that stop the
// batch go to stderr as one line.
int RunBatch(const BatchOptions& options);
