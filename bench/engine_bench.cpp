// Time per evaluation, per report composed in memory, per check run written to a file and for
// putting a batch's reports on the disk.
// Run: cmake --preset bench && cmake --build --preset bench && build/bench/bench/engine_bench
// (QUENMAR_BENCH_DIR chooses the folder of the report files: by default /dev/shm, a tmpfs, for
// the check run, and the system's temporary folder for BM_SyncReports, whose syncs cost nothing
// on a tmpfs.)

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "check_run.h"
#include "evaluation.h"
#include "folder_writer.h"
#include "output_file.h"
#include "report.h"
#include "sample_inputs.h"
#include "utf8.h"

namespace {
// The report example: End-Top, N and N-m, one F.1.2-a component failing.
NozzleCheckInput sampleInput() { return endTopNewtonInput(); }

void BM_EvaluateNozzleLoads(benchmark::State& state) {
    NozzleCheckInput in = sampleInput();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        NozzleCheckResult r = EvaluateNozzleLoads(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_EvaluateNozzleLoads);

void BM_ComposeCheckReport(benchmark::State& state) {
    const NozzleCheckInput in = sampleInput();
    const NozzleCheckResult r = EvaluateNozzleLoads(in);
    for (auto _ : state) {
        std::string text = ComposeCheckReport(in, r);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ComposeCheckReport);

void BM_RunNozzleCheckToFile(benchmark::State& state) {
    const char* szDir = std::getenv("QUENMAR_BENCH_DIR");
    const std::string dir = szDir ? szDir : "/dev/shm";
    NozzleCheckInput in = sampleInput();
    in.strOutFileName = L"bench.txt";
    in.strOutFile = fromUtf8(dir) + L"/quenmar-bench.txt";
    for (auto _ : state) {
        NozzleCheckOutcome outcome = RunNozzleCheck(in, WriteUserFile);
        if (!outcome.bCompleted) state.SkipWithError("the report could not be written");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_RunNozzleCheckToFile);

// 100 reports rewritten in one folder, as a batch run again over its reports: 0 leaves them in
// the page cache, 1 syncs the file system once at the end, as a batch does, 2 syncs each file and
// its folder, as a single case does.
void BM_SyncReports(benchmark::State& state) {
    constexpr int kReports = 100;
    namespace fs = std::filesystem;
    const char* szDir = std::getenv("QUENMAR_BENCH_DIR");
    const fs::path dir = (szDir ? fs::path(szDir) : fs::temp_directory_path()) /
                         ("quenmar-sync-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const int nFolder = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const NozzleCheckInput in = sampleInput();
    const std::string strReport = ComposeCheckReport(in, EvaluateNozzleLoads(in));
    std::vector<std::string> names;
    for (int i = 0; i < kReports; ++i) names.push_back("report-" + std::to_string(i) + ".txt");
    const auto nMode = state.range(0);
    state.SetLabel(nMode == 0 ? "no sync" : nMode == 1 ? "one syncfs at the end" : "fsync each");
    for (auto _ : state) {
        bool bOk = true;
        for (const std::string& strName : names) {
            bOk = (nMode == 2 ? WriteUserFile((dir / strName).string(), strReport)
                              : WriteInFolder(nFolder, strName, strReport, nullptr)) &&
                  bOk;
        }
        if (nMode == 1) bOk = syncfs(nFolder) == 0 && bOk;
        if (!bOk) state.SkipWithError("a report could not be written");
    }
    state.SetItemsProcessed(state.iterations() * kReports);
    close(nFolder);
    fs::remove_all(dir);
}
BENCHMARK(BM_SyncReports)->ArgName("sync")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}  // namespace
