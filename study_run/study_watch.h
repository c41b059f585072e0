#pragma once
// What a run of a study tells whoever started it, and what it asks of them: quenmar-check prints
// the errors and a progress line on the terminal; the study window shows the progress, keeps the
// cases it is shown, and may cancel the run.

#include <cstddef>
#include <string>

struct BatchJob;
struct StudyRow;

// The cases checked so far, by their status.
struct StudyCounts {
    std::size_t nCases = 0;
    std::size_t nFailed = 0;
    std::size_t nRefused = 0;
    std::size_t nInvalid = 0;
};

// Every call comes on the thread that runs the study, one at a time.
class StudyWatch {
  public:
    virtual ~StudyWatch() = default;

    // An error that ends the run: one line, without the program's name.
    virtual void Error(const std::string& strLine) = 0;

    // A run counts its cases before the first check only for a watch that wants the total (it
    // reads a batch file twice): Total then comes once, before the first Progress.
    virtual bool WantsTotal() const { return false; }
    virtual void Total(std::size_t nCases) { (void)nCases; }

    // After each chunk of cases, and once more with bEnd after the last.
    virtual void Progress(const StudyCounts& counts, bool bEnd) {
        (void)counts;
        (void)bEnd;
    }

    // Each case once it is checked, in the study's order, with the row the outputs read. `job`
    // holds the case as it was read (checkCase, or the error that made the row invalid).
    virtual void Checked(const BatchJob& job, const StudyRow& row) {
        (void)job;
        (void)row;
    }

    // A watch that can cancel is asked between cases whether to stop. A cancelled run ends with
    // kExitCancelled: no output replaces a file, and the reports it wrote as new files are
    // removed again.
    virtual bool CanCancel() const { return false; }
    virtual bool Cancelled() { return false; }
};
