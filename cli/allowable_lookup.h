#pragma once
// The Table 4 allowables of one nozzle, for a person who wants the numbers without a case.

#include <optional>

#include "nozzle_check_input.h"

// Prints "Fx Fy Fz Mx My Mz" for the nozzle type, size (inch) and unit on one line, followed by
// " FR MR" when resultants are asked for; a size without a Table 4 column prints a message on
// stderr and returns 2.
int PrintAllowableLoads(NozzleType nozzType, int nSize, LoadUnit unit,
                        std::optional<Resultants> resultants);
