#pragma once
// The check report: plain ASCII text, CR LF after every line.

#include <string>

#include "evaluation.h"
#include "nozzle_check_input.h"

// The whole report as one string; the check run puts it on disk in one piece.
std::string ComposeCheckReport(const NozzleCheckInput& input, const NozzleCheckResult& result);
