// The study window at plant size: the time from choosing a study of 100,000 load cases over 10,000
// pumps to the filled window, and the memory the window takes for it, beside quenmar-check's
// summary-only run of the same file. The window is the program's own (the form's "Open study..."
// without its chooser), offscreen.
//
//   study_window_bench [--cases N] [--pumps N] [--keep DIR] [--study FILE]
//
// --study times a study of your own (a batch file) instead of the generated one.
//
// Targets on the 2-core reference machine: the window filled within 3 seconds, and holding the
// study in at most 4 times the bytes of the study's file. Most of what it holds is the fold's kept
// rows, the same that quenmar-check keeps to write the study's page; that run is measured too.

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "measured_run.h"
#include "quenmar_dlg.h"
#include "study_cases.h"
#include "study_wnd.h"

namespace fs = std::filesystem;

namespace {

constexpr double kTargetSeconds = 3.0;
constexpr double kTargetTimesFile = 4.0;

// A figure of /proc/self/status in MB: VmRSS now, VmHWM the peak.
double StatusMegabytes(const std::string& strKey) {
    std::ifstream status("/proc/self/status");
    std::string strLine;
    while (std::getline(status, strLine)) {
        if (strLine.rfind(strKey + ":", 0) == 0)
            return std::stod(strLine.substr(strKey.size() + 1)) / 1024.0;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    std::size_t nCases = 100000;
    std::size_t nPumps = 10000;
    fs::path keep;
    fs::path study;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string strArg = argv[i];
        if (strArg == "--cases") nCases = std::stoul(argv[i + 1]);
        if (strArg == "--pumps") nPumps = std::stoul(argv[i + 1]);
        if (strArg == "--keep") keep = argv[i + 1];
        if (strArg == "--study") study = argv[i + 1];
    }
    const fs::path dir = keep.empty() ? fs::temp_directory_path() /
                                            ("quenmar-window-bench-" + std::to_string(getpid()))
                                      : keep;
    fs::create_directories(dir);
    if (study.empty()) {
        study = dir / "study.csv";
        WriteStudyCases(study, nCases, nPumps);
    }
    const double dFileMegabytes = static_cast<double>(fs::file_size(study)) / (1024.0 * 1024.0);

    std::printf("The study window, %s (%.1f MB)\n", study.filename().c_str(), dFileMegabytes);
    const Measured tool =
        RunTool({"--batch", study.string(), "--summary", (dir / "summary.csv").string()});
    std::printf("quenmar-check, summary only:   %7.3f s   peak %7.1f MB%s\n", tool.dSeconds,
                tool.dPeakMegabytes, tool.nExit < 0 || tool.nExit > 2 ? "  (the tool failed)" : "");
    const Measured page =
        RunTool({"--batch", study.string(), "--summary", (dir / "summary.csv").string(), "--html",
                 (dir / "study.html").string()});
    std::printf("quenmar-check with the page:   %7.3f s   peak %7.1f MB\n", page.dSeconds,
                page.dPeakMegabytes);

    QApplication app(argc, argv);
    CQuenmarDlg form;
    form.Create();
    form.show();
    QTest::qWait(200);
    const double dBefore = StatusMegabytes("VmRSS");

    QElapsedTimer clock;
    clock.start();
    form.OpenStudyFiles(QString::fromStdString(study.string()));
    const bool bOpened = QTest::qWaitFor(
        [&] {
            const auto windows = form.StudyWindows();
            return !windows.empty() && windows.back()->isVisible();
        },
        600000);
    // Filled: the window has laid out and painted its tables once.
    QApplication::processEvents();
    const double dSeconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const double dAfter = StatusMegabytes("VmRSS");
    const double dPeak = StatusMegabytes("VmHWM");
    if (!bOpened) {
        std::printf("the study window did not open\n");
        return 1;
    }
    const double dWindow = dAfter - dBefore;
    std::printf(
        "study window, filled:          %7.3f s   %7.1f MB held, the process's peak %.1f MB\n",
        dSeconds, dWindow, dPeak);
    std::printf("time: %.1f times the tool's summary-only run (target within %.0f s: %s)\n",
                dSeconds / tool.dSeconds, kTargetSeconds,
                dSeconds <= kTargetSeconds ? "met" : "MISSED");
    std::printf(
        "memory: %.1f times the study's file, %.1f times the tool's peak (target at most %.0f "
        "times the file: %s)\n",
        dWindow / dFileMegabytes, dWindow / tool.dPeakMegabytes, kTargetTimesFile,
        dWindow <= kTargetTimesFile * dFileMegabytes ? "met" : "MISSED");

    if (keep.empty()) fs::remove_all(dir);
    return 0;
}
