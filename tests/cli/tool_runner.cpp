/*
 * Starts quenmar-check as a child process with its stderr, and its stdout unless a stdoutPath is
 * given, written to files in the work folder. It then reaps the child and reads those files back
 * into a ToolRun. RunTool blocks until the tool ends; tests that interrupt the tool keep a
 * StartedTool, call Signal, then Wait or WaitFor. Reaped sets m_pid to -1, which stops the
 * destructor from killing the child again.
 */
#include "tool_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

ToolRun RunTool(const std::vector<std::string>& args, const fs::path& workDir) {
    return StartedTool(args, workDir).Wait();
}

StartedTool::StartedTool(const std::vector<std::string>& args, const fs::path& workDir,
                         const fs::path& stdoutPath, const ToolSetting& setting)
    : m_outPath(stdoutPath.empty() ? workDir / ".tool-stdout" : stdoutPath),
      m_errPath(workDir / ".tool-stderr"),
      m_bCaptureOut(stdoutPath.empty()) {
    std::vector<std::string> argv = {QUENMAR_CHECK_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& arg : argv) cargv.push_back(arg.data());
    cargv.push_back(nullptr);
    // The test's environment, with the entries of `setting` in place of those of the same name.
    std::vector<std::string> environment = setting.environment;
    for (char** pEntry = environ; *pEntry != nullptr; ++pEntry) {
        const std::string strEntry = *pEntry;
        // The name keeps its '=', so an entry PATH=... is replaced only by a setting starting
        // PATH=, not by one starting PATHX=.
        const std::string strName = strEntry.substr(0, strEntry.find('=') + 1);
        const bool bReplaced =
            std::any_of(environment.begin(), environment.end(),
                        [&](const auto& strSet) { return strSet.starts_with(strName); });
        if (!bReplaced) environment.push_back(strEntry);
    }
    std::vector<char*> cenv;
    for (auto& entry : environment) cenv.push_back(entry.data());
    cenv.push_back(nullptr);
    const long nFileSizeLimit = setting.nFileSizeLimit;

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int out = open(m_outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(m_errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Any setup failure exits 127, which the parent sees as nExit 127 with no output from the
        // tool.
        if (out < 0 || err < 0 || chdir(workDir.c_str()) != 0) _exit(127);
        if (nFileSizeLimit > 0) {
            // The soft and hard limits are equal, so the tool cannot raise its own limit; a write
            // past it raises SIGXFSZ.
            const rlimit limit{static_cast<rlim_t>(nFileSizeLimit),
                               static_cast<rlim_t>(nFileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // execve does no PATH search, so argv[0] must be a path to the executable, and the child's
        // environment is exactly cenv.
        execve(cargv[0], cargv.data(), cenv.data());
        _exit(127);
    }
    m_pid = pid;
}

StartedTool::~StartedTool() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        Wait();
    }
}

void StartedTool::Signal(int nSignal) const { kill(m_pid, nSignal); }

ToolRun StartedTool::Wait() {
    int status = 0;
    waitpid(m_pid, &status, 0);
    return Reaped(status);
}

std::optional<ToolRun> StartedTool::WaitFor(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) return Reaped(status);
        // This polls every 5 ms, so a 100 ms limit gives about 20 tries. A miss leaves m_pid set,
        // and the destructor later kills and reaps the tool.
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

ToolRun StartedTool::Reaped(int status) {
    m_pid = -1;
    ToolRun run;
    // A SIGKILL gives nExit -1 and nSignal 9; exit(3) gives nExit 3 and nSignal 0.
    run.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.nSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (m_bCaptureOut) {
        run.strOut = ReadFile(m_outPath);
        // The capture files are deleted so that a listing of workDir shows only what the tool
        // wrote.
        fs::remove(m_outPath);
    }
    run.strErr = ReadFile(m_errPath);
    fs::remove(m_errPath);
    return run;
}

TempDir::TempDir() {
    std::string strTemplate = (fs::temp_directory_path() / "quenmar-cli-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder, so strTemplate then holds its
    // path.
    if (mkdtemp(strTemplate.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_path = strTemplate;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing.
    fs::remove_all(m_path, ec);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::vector<std::string> ListDir(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator order is unspecified, so sorting lets tests compare a listing with a
    // fixed vector.
    std::sort(names.begin(), names.end());
    return names;
}
