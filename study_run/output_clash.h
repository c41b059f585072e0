#pragma once
// A batch's outputs (the summary, and any later output beside it) checked against its input and
// against each other before anything is written: no output may truncate or replace the batch
// file, whatever name leads to it.

#include <optional>
#include <string>
#include <vector>

#include "file_id.h"

struct NamedOutput {
    std::string strOption;  // the option that names it: "--summary"
    std::string strPath;    // as given
};

// One line (without the tool's prefix) when an output is the batch file itself, or when two
// outputs name one file; none when all can be written.
std::optional<std::string> OutputClash(const std::string& strInput, const FileId& input,
                                       const std::vector<NamedOutput>& outputs);

// The report name (file name without ".txt", letter case aside) that a file called strFileName
// in the report folder would take from a case; none when it cannot be a report's name.
std::optional<std::string> ReportNameOf(const std::string& strFileName);
