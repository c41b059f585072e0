#include "tool_watch.h"

#include <unistd.h>

#include <cstdio>

#include "study_output.h"
#include "user_text.h"

namespace {
constexpr std::chrono::milliseconds kProgressEvery{200};
}  // namespace

ToolWatch::ToolWatch(const BatchOptions& options) {
    // A progress line only helps a person watching; it would garble a log file, and rows
    // printed to the same terminal show the progress themselves.
    bool bRowsOnStdout = false;
    for (const StudyOutputKind& kind : StudyOutputKinds()) {
        bRowsOnStdout |= kind.bStdoutWithoutPath && options.bSummaryOnStdout &&
                         options.outputPaths.count(kind.szOption) == 0;
    }
    m_bProgress = isatty(STDERR_FILENO) && (!bRowsOnStdout || !isatty(STDOUT_FILENO));
}

void ToolWatch::Error(const std::string& strLine) {
    std::fprintf(stderr, "quenmar-check: %s\n", EscapeForLine(strLine).c_str());
}

void ToolWatch::Progress(const StudyCounts& counts, bool bEnd) {
    if (!m_bProgress) return;
    if (bEnd) {
        if (counts.nCases == 0) return;
        ShowProgress(counts);
        std::fputc('\n', stderr);
        return;
    }
    // A few updates a second are all a person can read.
    if (std::chrono::steady_clock::now() - m_lastProgress > kProgressEvery) {
        ShowProgress(counts);
        m_lastProgress = std::chrono::steady_clock::now();
    }
}

void ToolWatch::ShowProgress(const StudyCounts& counts) const {
    std::fprintf(stderr, "\rquenmar-check: %zu cases, %zu failed, %zu refused, %zu invalid",
                 counts.nCases, counts.nFailed, counts.nRefused, counts.nInvalid);
}
