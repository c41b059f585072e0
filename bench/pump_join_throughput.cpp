// The pump study straight from a node-load table, at the size of a unit's stress model: a table
// of 1,000,000 rows (10,000 nodes, 100 load cases) of which 2,000 pumps use 4,000 nodes, summary
// only. Times the join (--pumps, --node-loads) beside --batch of the joined cases it writes, and
// prints the join's peak memory, which grows with the nodes the pumps use, not with the table.
//
//   pump_join_throughput [--keep DIR]
//
// Target on the 2-core reference machine: the join at least 70% of the throughput of --batch on
// the joined rows.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "measured_run.h"

namespace fs = std::filesystem;

namespace {

constexpr int kNodes = 10000;
constexpr int kLoadCases = 100;
constexpr int kPumps = 2000;
constexpr double kTargetShareOfBatch = 0.7;

void WriteStudy(const fs::path& pumpsPath, const fs::path& loadsPath) {
    std::mt19937 rng(21);
    auto pick = [&](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
    };
    std::ofstream pumps(pumpsPath, std::ios::binary);
    pumps << "pump,pump_type,unit,suc_size,dis_size,xSuc,ySuc,zSuc,xDis,yDis,zDis,shaft_axis,"
             "up_axis,loads_on,suction_node,discharge_node\n";
    for (int p = 0; p < kPumps; ++p) {
        // Two of every five nodes are a nozzle's: the pumps' 4,000 nodes spread over the model.
        pumps << "P-" << 1000 + p << ",end-top,N," << (p % 2 ? 6 : 8) << ",4,0,0,"
              << -pick(200, 600) << ",0," << pick(300, 600) << ",0,-Z,+Y,pipe," << 5 * p << ','
              << 5 * p + 2 << '\n';
    }
    std::ofstream loads(loadsPath, std::ios::binary);
    loads << "RESTRAINT LOADS, GLOBAL AXES\nNode,Load Case,FX (N),FY (N),FZ (N),MX (N.m.),"
             "MY (N.m.),MZ (N.m.)\n";
    char szRow[160];
    for (int c = 0; c < kLoadCases; ++c) {
        for (int n = 0; n < kNodes; ++n) {
            const int nLen = std::snprintf(
                szRow, sizeof szRow, "%d,LC%03d,%d.%d,%d.%d,%d.%d,%d.%d,%d.%d,%d.%d\n", n, c,
                pick(-2500, 2500), pick(0, 9), pick(-2500, 2500), pick(0, 9), pick(-2500, 2500),
                pick(0, 9), pick(-1500, 1500), pick(0, 9), pick(-1500, 1500), pick(0, 9),
                pick(-1500, 1500), pick(0, 9));
            loads.write(szRow, nLen);
        }
    }
}

void Report(const char* szWhat, std::size_t nCases, const Measured& measured) {
    std::printf("%-34s %7zu cases %7.3f s %9.0f cases/s  peak %6.1f MB%s\n", szWhat, nCases,
                measured.dSeconds, static_cast<double>(nCases) / measured.dSeconds,
                measured.dPeakMegabytes,
                measured.nExit < 0 || measured.nExit > 2 ? "  (failed)" : "");
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir;
    const bool bKeep = argc == 3 && std::strcmp(argv[1], "--keep") == 0;
    dir = bKeep ? fs::path(argv[2]) : fs::temp_directory_path() / "quenmar-pump-join-bench";
    fs::create_directories(dir);
    const fs::path pumps = dir / "pumps.csv", loads = dir / "loads.csv",
                   joined = dir / "joined.csv";
    WriteStudy(pumps, loads);
    const std::size_t nCases = static_cast<std::size_t>(kPumps) * kLoadCases;
    std::printf("node-load table: %d rows (%d nodes, %d load cases), %.1f MB; %d pumps\n",
                kNodes * kLoadCases, kNodes, kLoadCases,
                static_cast<double>(fs::file_size(loads)) / 1e6, kPumps);
    // The joined batch is written once, outside the timed runs.
    RunTool({"--pumps", pumps.string(), "--node-loads", loads.string(), "--summary",
             (dir / "s0.csv").string(), "--write-batch", joined.string()});
    const Measured join = RunTool({"--pumps", pumps.string(), "--node-loads", loads.string(),
                                   "--summary", (dir / "s1.csv").string()});
    const Measured batch =
        RunTool({"--batch", joined.string(), "--summary", (dir / "s2.csv").string()});
    Report("--pumps --node-loads, summary only", nCases, join);
    Report("--batch of the joined cases", nCases, batch);
    const double dShare = batch.dSeconds / join.dSeconds;
    std::printf("join at %.0f%% of the batch's throughput (target %.0f%%: %s)\n", 100 * dShare,
                100 * kTargetShareOfBatch, dShare >= kTargetShareOfBatch ? "met" : "MISSED");
    if (!bKeep) fs::remove_all(dir);
    return 0;
}
