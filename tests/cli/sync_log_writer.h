#pragma once
// Writes the lines of the sync log (sync_log.cpp) to the file that QUENMAR_SYNC_LOG names.

// "WHAT PATH", the path of the open file nFile.
void LogSync(const char* szWhat, int nFile);
// "rename OLD NEW".
void LogRename(const char* szOld, const char* szNew);
