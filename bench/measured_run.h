#pragma once
// A program run as a user runs it, for the benchmarks that time the built tool and a browser: its
// wall time from start to exit, its peak memory and its exit status.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

struct Measured {
    double dSeconds = 0;
    double dPeakMegabytes = 0;  // MiB, as ru_maxrss counts them
    int nExit = -1;             // -1: ended by a signal
};

// Runs argv (argv[0] looked up on PATH) and waits for it; bQuiet sends its output to /dev/null.
inline Measured RunMeasured(std::vector<std::string> argv, bool bQuiet = false) {
    std::vector<char*> cargv;
    for (auto& arg : argv) cargv.push_back(arg.data());
    cargv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (bQuiet) {
            const int nNull = open("/dev/null", O_WRONLY);
            dup2(nNull, STDOUT_FILENO);
            dup2(nNull, STDERR_FILENO);
        }
        execvp(cargv[0], cargv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Measured measured;
    measured.dSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.dPeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is KiB
    measured.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measured;
}

#ifdef QUENMAR_CHECK_EXE
// The built quenmar-check with `args`.
inline Measured RunTool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {QUENMAR_CHECK_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunMeasured(argv);
}
#endif
