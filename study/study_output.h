#pragma once
// The files a study writes beside its reports, behind one interface and listed once. A batch
// opens every output the user named before the first check, hands each the rows in file order,
// and commits them all once the last row was checked. Adding an output is a class of its own and
// one row of StudyOutputKinds(); the options, the help, the clash checks, the name reservations
// in the report folder and the clean-up on a signal all follow the list.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "study_fold.h"
#include "study_row.h"

// What every output may need to know of the run.
struct StudyRunInfo {
    std::string strBatchName;                    // the batch file's name, without its folder
    std::string strRunTime;                      // local date and time the run started, as shown
    std::string strVersion;                      // the tool's version
    std::optional<std::string> strReportFolder;  // as given; none when no reports are written
};

// Takes an output's text written at the end, a piece at a time: the page of a million cases is
// larger than what a run may hold at once.
using TextSink = std::function<void(std::string_view)>;

class StudyOutput {
  public:
    virtual ~StudyOutput() = default;

    // The text before the first row (a CSV header); empty for none.
    virtual std::string Head() const { return {}; }

    // An output that writes each chunk's rows as they come formats them here, on the worker
    // thread that checked them, appending to strOut; the batch writes the texts in file order.
    virtual bool WritesRowsAsTheyCome() const { return false; }
    virtual void FormatRows(std::span<const StudyRow> rows, std::string& strOut) const {
        (void)rows;
        (void)strOut;
    }

    // An output written at the end reads the fold: whether it needs every case kept there.
    virtual bool NeedsCasesKept() const { return false; }
    // The text after the last row, from the fold of every row, handed to write in pieces; none
    // for an output that wrote its rows as they came.
    virtual void WriteTail(const StudyFold& fold, const TextSink& write) const {
        (void)fold;
        (void)write;
    }
};

struct StudyOutputKind {
    const char* szOption;     // "--summary"
    const char* szHelp;       // the option's line of --help
    bool bStdoutWithoutPath;  // written to stdout when the option is not given
    const char* szErrorNoun;  // what an error line calls it before "could not be written"
    const char* szFileName;   // its name in the folder the study window writes: "summary.csv"
    // The output for the path the user gave (strPath; empty for stdout).
    std::unique_ptr<StudyOutput> (*make)(const StudyRunInfo& run, const std::string& strPath);
};

// Every output a study can write, in the order they are committed.
std::span<const StudyOutputKind> StudyOutputKinds();

// The folder strFolder as a relative path from the folder strFrom, for links between files of
// one run; empty when they are the same folder.
std::string RelativeFolder(const std::string& strFolder, const std::string& strFrom);
