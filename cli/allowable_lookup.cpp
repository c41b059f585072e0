/*
 * Looks up one nozzle's Table 4 allowables and prints them on stdout as integers, or prints a
 * message on stderr and refuses a size that has no column.
 */
#include "allowable_lookup.h"

#include <cstdio>

#include "allowable_loads.h"
#include "exit_codes.h"

int PrintAllowableLoads(NozzleType nozzType, int nSize, LoadUnit unit,
                        std::optional<Resultants> resultants) {
    int nF[3];
    int nM[3];
    if (!GetNozzAllowLoads(nozzType, nSize, unit, nF, nM)) {
        std::fprintf(stderr,
                     "quenmar-check: size %d has no column in API STD 610 Table 4 "
                     "(columns: 2, 3, 4, 6, 8, 10, 12, 14, 16 inch)\n",
                     nSize);
        return kExitRefused;
    }
    std::printf("%d %d %d %d %d %d", nF[0], nF[1], nF[2], nM[0], nM[1], nM[2]);
    int nFr = 0;
    int nMr = 0;
    // The two resultants are printed only when they are asked for and the lookup finds them.
    // Otherwise the line ends after the six values and the exit code is still kExitPassed.
    if (resultants && GetNozzAllowResultants(nozzType, nSize, unit, *resultants, nFr, nMr)) {
        std::printf(" %d %d", nFr, nMr);
    }
    std::printf("\n");
    return kExitPassed;
}
