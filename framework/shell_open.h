#pragma once
// A file opened by the desktop in the program it keeps for its type: a web page in the browser.

#include <QString>

// False when the desktop has no program for it, or could not start one.
bool ShellOpenDocument(const QString& strPath);
