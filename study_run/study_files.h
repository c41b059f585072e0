#pragma once
// The files a study reads: a batch of cases, or a pump list with the node-load table it is joined
// with; and how the window tells the one from the other.

#include <optional>
#include <string>
#include <vector>

#include "file_id.h"

struct StudyFiles {
    std::string strCases;                     // the batch (.csv, .jsonl, .ndjson) or the pump list
    std::optional<std::string> strNodeLoads;  // with a pump list: the node-load table

    // Each file as it stands now, in the order above; none for a file that cannot be found.
    std::vector<std::optional<FileStamp>> Stamps() const;
};

// Whether the file at strPath is a pump list rather than a batch: a CSV whose header names
// suction_node or discharge_node, or JSON Lines whose first case reads as a pump of a pump list
// with a node named. False for anything else, a file that cannot be read included: its run then
// says what is wrong with it.
bool IsPumpList(const std::string& strPath);
