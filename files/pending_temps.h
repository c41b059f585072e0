#pragma once
// The temporary files that wait to be renamed over their targets, known to the handler of
// SIGINT, SIGTERM and SIGHUP, which removes them before the program ends: an interrupted run
// leaves every target as it was and no temporary file behind.

#include <string>

// Registers the temporary file strName in the open folder nFolder; the handlers are installed
// with the first. Returns its slot, or -1 when every slot is taken (the caller refuses the
// output rather than leave a file that a signal would not remove).
int ArmPendingTemp(int nFolder, const std::string& strName);

// The file of the slot was renamed or removed: the handler forgets it. -1 is ignored.
void DisarmPendingTemp(int nSlot);

// Outputs that one run can have open at a time.
inline constexpr int kMaxPendingTemps = 16;
