#pragma once
// A pump study of random cases, as the benchmarks of the study run and the study window write it.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <random>

// The same random cases grouped by pump, nCases / nPumps load cases a pump, in a
// Y-up model's axes with the loads on the pipe, so that the mapping and the negation are taken.
inline void WriteStudyCases(const std::filesystem::path& csvPath, std::size_t nCases,
                            std::size_t nPumps) {
    std::ofstream csv(csvPath, std::ios::binary);
    csv << "case,pump,shaft_axis,up_axis,loads_on,pump_type,unit,suc_size,dis_size,xSuc,ySuc,zSuc,"
           "xDis,yDis,zDis,FxSA,FySA,FzSA,MxSA,MySA,MzSA,FxDA,FyDA,FzDA,MxDA,MyDA,MzDA\n";
    std::mt19937 rng(20042);
    const int sizes[] = {2, 3, 4, 6, 8, 10, 12, 14, 16};
    auto pick = [&](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
    };
    const std::size_t nPerPump = std::max<std::size_t>(1, nCases / nPumps);
    for (std::size_t i = 0; i < nCases; ++i) {
        const std::size_t nPump = i / nPerPump % nPumps;
        const int nDisSize = sizes[pick(0, 8)];
        const int nScale = 3000 * std::max(nDisSize, 2) / 4;
        csv << "P-" << nPump + 1 << " case " << i % nPerPump + 1 << ",P-" << nPump + 1
            << ",-Z,+Y,pipe,end-top,N," << sizes[pick(0, 8)] << ',' << nDisSize;
        // Model positions: suction along the model's -Z (the pump's +X), discharge up (+Y).
        csv << ",0,0," << -pick(100, 900) << ",0," << pick(100, 900) << ",0";
        for (int k = 0; k < 12; ++k) csv << ',' << pick(-nScale, nScale);
        csv << '\n';
    }
}
