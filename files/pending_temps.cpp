#include "pending_temps.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// Each slot is armed and disarmed under g_armMutex by the threads that open and commit outputs;
// the handler reads them on whatever thread the signal arrives, without a lock.
struct PendingTemp {
    std::atomic<int> nFolder{-1};  // -1 = slot free
    char szName[256] = {};         // NAME_MAX and its NUL
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");
std::array<PendingTemp, kMaxPendingTemps> g_pending;
std::mutex g_armMutex;
std::atomic<bool> g_bHandlersInstalled{false};

extern "C" void RemovePendingAndDie(int nSignal) {
    // Only async-signal-safe calls: unlinkat, signal, raise.
    for (PendingTemp& pending : g_pending) {
        const int nFolder = pending.nFolder.load(std::memory_order_acquire);
        if (nFolder >= 0) unlinkat(nFolder, pending.szName, 0);
    }
    // Ended by the signal as if it had not been caught, so that a shell sees the usual status.
    signal(nSignal, SIG_DFL);
    raise(nSignal);
}

void InstallHandlers() {
    if (g_bHandlersInstalled.exchange(true)) return;
    for (const int nSignal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        sigaction(nSignal, nullptr, &old);
        // nohup and a shell's background jobs ignore some of them on purpose; they stay ignored.
        if (old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemovePendingAndDie;
        sigemptyset(&action.sa_mask);
        sigaction(nSignal, &action, nullptr);
    }
}

}  // namespace

int ArmPendingTemp(int nFolder, const std::string& strName) {
    if (nFolder < 0 || strName.size() >= sizeof(PendingTemp::szName)) return -1;
    InstallHandlers();
    const std::lock_guard lock(g_armMutex);
    for (std::size_t i = 0; i < g_pending.size(); ++i) {
        PendingTemp& pending = g_pending[i];
        if (pending.nFolder.load(std::memory_order_relaxed) >= 0) continue;
        std::memcpy(pending.szName, strName.c_str(), strName.size() + 1);
        pending.nFolder.store(nFolder, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void DisarmPendingTemp(int nSlot) {
    if (nSlot < 0 || nSlot >= kMaxPendingTemps) return;
    const std::lock_guard lock(g_armMutex);
    g_pending[static_cast<std::size_t>(nSlot)].nFolder.store(-1, std::memory_order_release);
}
