// The study page of a batch: making the HTML of N load cases (ten a pump) must stay linear in N
// and take under one second for 10,000 cases on the 2-core reference machine.

#include <benchmark/benchmark.h>

#include <random>

#include "study_page.h"

namespace {

StudyFold MakePage(std::size_t nCases) {
    std::mt19937 rng(610);
    std::uniform_real_distribution<double> util(0.0, 1.3);
    StudyFold page(true);
    for (std::size_t i = 0; i < nCases; ++i) {
        StudyRow row;
        row.strPump = "P-" + std::to_string(i / 10 + 1);
        row.strCase = row.strPump + " load case " + std::to_string(i % 10 + 1);
        row.strReport = "reports/" + row.strCase + ".txt";
        for (std::size_t k = 0; k < row.dUtil.size(); ++k) {
            row.dUtil[k] = util(rng);
            row.bFailed[k] = row.dUtil[k] > 1.0;
        }
        row.status = CaseStatus::Passed;
        for (const bool bFailed : row.bFailed) {
            if (bFailed) row.status = CaseStatus::Failed;
        }
        row.nGoverning = 0;
        for (std::size_t k = 1; k < row.dUtil.size(); ++k) {
            if (row.dUtil[k] > row.dUtil[static_cast<std::size_t>(row.nGoverning)]) {
                row.nGoverning = static_cast<int>(k);
            }
        }
        page.Add(row);
    }
    return page;
}

// Folding the rows in, as the batch does while it runs.
void BM_StudyPageFold(benchmark::State& state) {
    const auto nCases = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        const StudyFold page = MakePage(nCases);
        benchmark::DoNotOptimize(&page);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StudyPageFold)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Writing the page once the batch has ended.
void BM_StudyPage(benchmark::State& state) {
    const auto nCases = static_cast<std::size_t>(state.range(0));
    const StudyPageHead head{"unit.csv", "2026-12-11 10:00:00 +0000", "1.0", "reports"};
    const StudyFold page = MakePage(nCases);
    std::size_t nBytes = 0;
    for (auto _ : state) {
        const std::string strHtml = StudyPageHtml(page, head);
        nBytes = strHtml.size();
        benchmark::DoNotOptimize(strHtml.data());
    }
    state.counters["page_MB"] = static_cast<double>(nBytes) / 1e6;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StudyPage)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
