#pragma once
// The names of the temporary files that a write keeps beside its target until the text is whole:
// ".quenmar-TTTTTTTT-PID-RRRRRRRR.tmp", with TTTTTTTT a hash of the target's name and PID the
// writing process. Short whatever the target's name, so that it fits the file system's name limit
// whenever the target's name does; and readable again, so that a later run can tell its own
// program's leftovers beside the same target from anything else.

#include <optional>
#include <string>
#include <string_view>

// A fresh temporary name for the target strTargetName (a name in a folder, not a path).
std::string TemporaryNameFor(std::string_view strTargetName);

// Removes from the open folder nFolder the temporary files that a run of this program left when
// it was killed (SIGKILL cannot be caught): names of the form above whose process is gone, that
// are regular files of this user. With strTargetName only those beside that target; without it,
// all of them (a report folder, which one batch at a time holds). Another program's files, and a
// live run's, stay.
void RemoveLeftTemporaries(int nFolder, std::optional<std::string_view> strTargetName);
