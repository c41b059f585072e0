#pragma once
// The study straight from the stress analysis: a pump list joined with the node-load table that
// the stress program exports, one case a pump and load case, run as a batch of those cases.

#include <optional>
#include <string>

#include "batch.h"

struct PumpStudyOptions {
    BatchOptions batch;        // strCasesPath: the pump list (.csv, or .jsonl / .ndjson)
    std::string strNodeLoads;  // the node-load table (CSV, commas or semicolons)
    std::optional<std::string> strWriteBatch;  // the joined cases as a study batch in CSV
};

// Exit statuses as RunBatch's; 64 also for a node-load table without the needed columns. A
// watch that cancels stops the run in the reading of the two files too.
int RunPumpStudy(const PumpStudyOptions& options, StudyWatch& watch);
