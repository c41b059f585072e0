#pragma once
// Closes the last descriptors of replaced reports on threads of its own, so that a batch run
// again over its reports does not wait while the file system frees the earlier ones.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "folder_writer.h"

class BackgroundCloser : public ReplacedReportCloser {
  public:
    explicit BackgroundCloser(unsigned nThreads);
    ~BackgroundCloser() override;  // closes what is still waiting, then ends its threads
    BackgroundCloser(const BackgroundCloser&) = delete;
    BackgroundCloser& operator=(const BackgroundCloser&) = delete;

    // Never waits on the disk itself unless many descriptors are waiting already: each one holds
    // a freed report's blocks, and the batch does not run ahead of the disk without a bound.
    void Close(int nFile) override;

  private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<int> m_waiting;
    bool m_bEnding = false;
    std::vector<std::thread> m_threads;
};
