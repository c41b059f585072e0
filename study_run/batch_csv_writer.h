#pragma once
// Cases written back as a study batch in CSV, with every batch column, so that a run of the
// written file with --batch reads exactly the cases that were written.

#include <string>

#include "check_case.h"

// The header row: every column of a batch, in the usual order.
std::string BatchCsvHeader();

// One case as a row. Cells keep their bytes (quoted where RFC 4180 needs it, with no apostrophe
// before a leading '=': the file is read back by the tool, not shown), so that reading the row
// gives the case again.
std::string BatchCsvRow(const CheckCase& checkCase);
