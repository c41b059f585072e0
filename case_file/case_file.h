#pragma once
// A single case file as a whole: read from the disk for quenmar-check and the form's
// "Open case...", and the form's own case written in the same format by "Save case...".

#include <optional>
#include <string>

#include "check_case.h"
#include "nozzle_check_input.h"

// A case is a few hundred bytes; anything far larger is not a case file, and is not read whole.
inline constexpr std::size_t kMaxCaseFileBytes = 1 << 20;

// Reads and parses the case file at strPath (any bytes). On failure the one-line reason, without
// the path: "cannot open: No such file or directory", "suction.applied[2]: expected ...".
std::optional<std::string> ReadCaseFile(const std::string& strPath, CheckCase& out);

// What the check form holds, as a case file (UTF-8 JSON, two-space indent, a final newline): the
// pump type, the unit, the choice of resultants, for each nozzle its size text as it stands (left
// out when empty), its position, its applied loads and all six allowable texts (so that a vendor's
// typed values survive), and the report path when one has been chosen. Reading it back gives the
// same record for everything a check reads.
std::string FormCaseJson(const NozzleCheckInput& input);
