#pragma once
// Runs the built quenmar-check as a subprocess, as a script or a pipeline would.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ToolRun {
    int nExit = -1;   // exit status; -1 when the process did not exit normally
    int nSignal = 0;  // the signal that ended the process; 0 when it exited
    std::string strOut;
    std::string strErr;
};

// Runs quenmar-check with `args` in the folder `workDir` (relative report paths land there).
ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& workDir);

// What the tool's process gets beyond its arguments.
struct ToolSetting {
    long nFileSizeLimit = 0;  // bytes, as `ulimit -f` sets it (stdout and stderr count too); 0 none
    std::vector<std::string> environment;  // "NAME=value" added to the test's own
};

// quenmar-check running in the background, for tests that interrupt it. Its stdout goes to
// stdoutPath when one is given (a device, say), else it is captured like stderr.
class StartedTool {
  public:
    StartedTool(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                const std::filesystem::path& stdoutPath = {}, const ToolSetting& setting = {});
    ~StartedTool();  // kills and reaps the process when Wait was not called
    StartedTool(const StartedTool&) = delete;
    StartedTool& operator=(const StartedTool&) = delete;
    void Signal(int nSignal) const;
    ToolRun Wait();
    // Waits at most `limit`; none when the tool is still running (the destructor then ends it).
    std::optional<ToolRun> WaitFor(std::chrono::milliseconds limit);

  private:
    ToolRun Reaped(int status);
    std::filesystem::path m_outPath;
    std::filesystem::path m_errPath;
    bool m_bCaptureOut = true;
    int m_pid = -1;
};

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);
// Names of the entries of a folder, sorted.
std::vector<std::string> ListDir(const std::filesystem::path& dir);
