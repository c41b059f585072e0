#pragma once
// What quenmar-check shows of a run of many cases: each error as one line on stderr, and, for a
// person at a terminal, a progress line rewritten a few times a second.

#include <chrono>

#include "batch.h"
#include "study_watch.h"

class ToolWatch : public StudyWatch {
  public:
    explicit ToolWatch(const BatchOptions& options);

    void Error(const std::string& strLine) override;
    void Progress(const StudyCounts& counts, bool bEnd) override;

  private:
    void ShowProgress(const StudyCounts& counts) const;

    bool m_bProgress;
    std::chrono::steady_clock::time_point m_lastProgress;
};
