#pragma once
// What the study run's tests share: a run waited for, a study of many cases, and the tool's own
// outputs to hold the window's against.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "background_study.h"
#include "tool_runner.h"

inline const std::filesystem::path kExamples = QUENMAR_EXAMPLES_DIR;

// Waits for the run's end, as the window's timer does.
inline void WaitDone(const BackgroundStudy& study) {
    while (!study.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// A batch of nCases load cases over nCases / 10 pumps: the example study's first case again and
// again under new names, every tenth case refused (a size without a Table 4 column).
inline void WriteManyCases(const std::filesystem::path& path, std::size_t nCases) {
    std::ofstream out(path, std::ios::binary);
    out << "case,pump,pump_type,unit,suc_size,dis_size,xSuc,ySuc,zSuc,xDis,yDis,zDis,"
           "FxSA,FySA,FzSA,MxSA,MySA,MzSA,FxDA,FyDA,FzDA,MxDA,MyDA,MzDA\n";
    for (std::size_t i = 0; i < nCases; ++i) {
        out << "P-" << i / 10 << " case " << i % 10 << ",P-" << i / 10 << ",end-top,N,"
            << (i % 10 == 9 ? 5 : 6) << ",4,-450,0,0,0,300,420,1200,-800,950,1500,-600,900,-700,"
            << 500 + static_cast<int>(i % 1000) << ",1600,800,400,-650\n";
    }
}
