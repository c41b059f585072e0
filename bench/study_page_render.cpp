// The study page at plant size in a browser. Builds the page of 100, 10,000 and 100,000 load cases
// (ten a pump, a report a case for the page to link) with the built tool, times headless Chromium
// from its start to the screenshot of each page, and measures the tool's peak memory on a study
// of a million cases with --html. Given another build of the tool (--before), it measures both in
// one run, the renders taken in turns, so that a busy machine weighs on both alike.
//
//   study_page_render [--before TOOL] [--runs N] [--timeout S] [--memory-cases N] [--keep DIR]
//
// Targets on the 2-core reference machine: the 10,000-case page opens within twice the time of
// the 100-case page; its bytes a case are at most a third of what the page took before its cells
// were classes (1,576 with these cases); the 100,000-case page opens; a study of a million cases
// with --html peaks under 300 MiB.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "measured_run.h"
#include "study_cases.h"

namespace fs = std::filesystem;

namespace {

constexpr double kTargetSlowdown = 2.0;             // the plant's page over the small one's
constexpr double kTargetBytesPerCase = 1576.0 / 3;  // a third of the page before classes
constexpr double kTargetPeakMebibytes = 300;        // a million cases with --html
constexpr std::size_t kCasesPerPump = 10;
constexpr std::size_t kPageCases[] = {100, 10000, 100000};

struct Tool {
    std::string strName;
    std::string strPath;
};

struct Page {
    std::size_t nTool = 0;
    std::size_t nCases = 0;
    fs::path path;
    double dMegabytes = 0;
    int nExit = -1;                                          // the tool's
    double dBest = std::numeric_limits<double>::infinity();  // seconds; inf: never opened
};

// Headless Chromium from its start to the screenshot, in a profile of its own; none when it did
// not finish within nTimeout seconds or failed.
std::optional<double> RenderSeconds(const fs::path& page, const fs::path& dir, int nTimeout) {
    const fs::path profile = dir / "profile";
    const fs::path shot = dir / "shot.png";
    fs::remove_all(profile);
    fs::remove(shot);
    const Measured run = RunMeasured(
        {"timeout", std::to_string(nTimeout), "chromium", "--headless=new", "--no-sandbox",
         "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile.string(),
         "--screenshot=" + shot.string(), "--window-size=1400,1200",
         "file://" + fs::absolute(page).string()},
        true);
    fs::remove_all(profile);
    std::error_code ec;
    if (run.nExit != 0 || fs::file_size(shot, ec) == 0 || ec) return std::nullopt;
    return run.dSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Tool> tools = {{"this build", QUENMAR_CHECK_EXE}};
    int nRuns = 2;
    int nTimeout = 120;
    std::size_t nMemoryCases = 1000000;
    fs::path keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string strArg = argv[i];
        if (strArg == "--before") tools.insert(tools.begin(), {"before", argv[i + 1]});
        if (strArg == "--runs") nRuns = std::stoi(argv[i + 1]);
        if (strArg == "--timeout") nTimeout = std::stoi(argv[i + 1]);
        if (strArg == "--memory-cases") nMemoryCases = std::stoul(argv[i + 1]);
        if (strArg == "--keep") keep = argv[i + 1];
    }
    const fs::path dir =
        keep.empty() ? fs::temp_directory_path() / ("quenmar-page-" + std::to_string(getpid()))
                     : keep;
    fs::create_directories(dir);

    // The pages, each tool's from the same cases.
    std::vector<Page> pages;
    for (const std::size_t nCases : kPageCases) {
        const fs::path cases = dir / ("study-" + std::to_string(nCases) + ".csv");
        WriteStudyCases(cases, nCases, nCases / kCasesPerPump);
        for (std::size_t nTool = 0; nTool < tools.size(); ++nTool) {
            Page page{
                nTool, nCases,
                dir / ("page-" + std::to_string(nTool) + "-" + std::to_string(nCases) + ".html")};
            const fs::path reports = dir / "reports";
            page.nExit = RunMeasured({tools[nTool].strPath, "--batch", cases.string(), "--out-dir",
                                      reports.string(), "--summary", (dir / "summary.csv").string(),
                                      "--html", page.path.string()},
                                     true)
                             .nExit;
            std::error_code ec;
            page.dMegabytes = static_cast<double>(fs::file_size(page.path, ec)) / 1e6;
            pages.push_back(page);
        }
        fs::remove_all(dir / "reports");
    }

    // The renders, in turns: each page once a round.
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        for (Page& page : pages) {
            // A page that did not open in the first round is not tried again.
            if (nRun > 0 && page.dBest == std::numeric_limits<double>::infinity()) continue;
            if (const auto dSeconds = RenderSeconds(page.path, dir, nTimeout)) {
                page.dBest = std::min(page.dBest, *dSeconds);
            }
        }
    }

    std::printf("study page in headless Chromium, load to screenshot, best of %d (%s)\n", nRuns,
                QUENMAR_CHECK_EXE);
    std::printf("%-12s %8s %9s %11s %12s\n", "tool", "cases", "page MB", "bytes/case",
                "Chromium s");
    for (const Page& page : pages) {
        std::printf("%-12s %8zu %9.2f %11.0f", tools[page.nTool].strName.c_str(), page.nCases,
                    page.dMegabytes, page.dMegabytes * 1e6 / static_cast<double>(page.nCases));
        if (page.dBest == std::numeric_limits<double>::infinity()) {
            std::printf("   not opened in %d s%s\n", nTimeout,
                        page.nExit < 0 || page.nExit > 2 ? " (the tool failed)" : "");
        } else {
            std::printf(" %12.2f\n", page.dBest);
        }
    }

    // The targets, for this build.
    const auto find = [&](std::size_t nCases, std::size_t nTool) -> const Page& {
        return *std::find_if(pages.begin(), pages.end(), [&](const Page& page) {
            return page.nTool == nTool && page.nCases == nCases;
        });
    };
    const std::size_t nThis = tools.size() - 1;
    const Page& small = find(100, nThis);
    const Page& plant = find(10000, nThis);
    const Page& large = find(100000, nThis);
    const double dSlowdown = plant.dBest / small.dBest;
    std::printf("10,000 cases take %.2f times the time of 100 (target at most %.1f: %s)\n",
                dSlowdown, kTargetSlowdown, dSlowdown <= kTargetSlowdown ? "met" : "MISSED");
    const double dBytesPerCase = plant.dMegabytes * 1e6 / 10000.0;
    // Beside the build before, a third of its bytes in this run.
    const double dTargetBytes =
        nThis > 0 ? find(10000, 0).dMegabytes * 1e6 / 10000.0 / 3 : kTargetBytesPerCase;
    std::printf("10,000 cases: %.0f bytes a case (target at most %.0f: %s)\n", dBytesPerCase,
                dTargetBytes, dBytesPerCase <= dTargetBytes ? "met" : "MISSED");
    const bool bLargeOpened = large.dBest != std::numeric_limits<double>::infinity();
    if (bLargeOpened) {
        std::printf("100,000 cases: %.1f MB, opened in %.2f s (target: opens: met)\n",
                    large.dMegabytes, large.dBest);
    } else {
        std::printf("100,000 cases: %.1f MB, not opened (target: opens: MISSED)\n",
                    large.dMegabytes);
    }

    // Memory: the page keeps every case until the batch ends.
    if (nMemoryCases > 0) {
        const fs::path cases = dir / "memory.csv";
        WriteStudyCases(cases, nMemoryCases, nMemoryCases / kCasesPerPump);
        for (const Tool& tool : tools) {
            const Measured run = RunMeasured(
                {tool.strPath, "--batch", cases.string(), "--summary",
                 (dir / "summary.csv").string(), "--html", (dir / "memory.html").string()},
                true);
            fs::remove(dir / "memory.html");
            const bool bThis = &tool == &tools.back();
            std::printf("%-12s %zu cases with --html: peak %.0f MiB in %.1f s%s\n",
                        tool.strName.c_str(), nMemoryCases, run.dPeakMegabytes, run.dSeconds,
                        run.nExit < 0 || run.nExit > 2 ? " (the tool failed)" : "");
            if (bThis) {
                std::printf("peak memory (target under %.0f MiB: %s)\n", kTargetPeakMebibytes,
                            run.dPeakMegabytes < kTargetPeakMebibytes ? "met" : "MISSED");
            }
        }
    }

    if (keep.empty()) fs::remove_all(dir);
    return 0;
}
