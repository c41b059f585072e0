/*
 * Hands descriptors from Close to a queue of at most kMaxWaiting entries that the worker threads
 * drain, each close happening outside the mutex. The destructor sets m_bEnding and wakes every
 * worker; a worker returns only once the queue is empty, so every queued descriptor is closed
 * before the join returns.
 */
#include "background_closer.h"

#include <unistd.h>

namespace {
// Enough to keep the disk busy with several frees at once; past it the caller closes itself.
constexpr std::size_t kMaxWaiting = 256;
}  // namespace

BackgroundCloser::BackgroundCloser(unsigned nThreads) {
    for (unsigned i = 0; i < nThreads; ++i) m_threads.emplace_back(&BackgroundCloser::Work, this);
}

BackgroundCloser::~BackgroundCloser() {
    {
        const std::lock_guard lock(m_mutex);
        m_bEnding = true;
    }
    m_ready.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void BackgroundCloser::Close(int nFile) {
    {
        const std::lock_guard lock(m_mutex);
        // With no threads nothing would drain the queue, so the caller closes the descriptor
        // itself.
        if (m_threads.empty() || m_waiting.size() >= kMaxWaiting) {
            // Closed below, outside the lock.
        } else {
            m_waiting.push_back(nFile);
            nFile = -1;
        }
    }
    if (nFile >= 0) {
        close(nFile);
    } else {
        m_ready.notify_one();
    }
}

void BackgroundCloser::Work() {
    for (;;) {
        int nFile = -1;
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return m_bEnding || !m_waiting.empty(); });
            // Reached with an empty queue only once m_bEnding is set.
            if (m_waiting.empty()) return;
            nFile = m_waiting.front();
            m_waiting.pop_front();
        }
        close(nFile);
    }
}
