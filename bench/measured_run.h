#pragma once
// The built quenmar-check run as a user runs it, timed as a whole process with its peak memory.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

struct Measured {
    double dSeconds = 0;
    double dPeakMegabytes = 0;
    int nExit = -1;
};

inline Measured RunTool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {QUENMAR_CHECK_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& arg : argv) cargv.push_back(arg.data());
    cargv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(cargv[0], cargv.data());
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
