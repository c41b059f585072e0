#pragma once
// Where "..." keeps the reports: the folder "QuenmarOutp". A program run from a folder of the
// user's own (a build tree, a copied binary) keeps it beside itself. An installed program lives
// where its users must not write: under /usr or /opt, or in any folder the user cannot write. It
// keeps the folder in the user's documents folder instead, so that nothing is created beside the
// program that no package owns, and every user gets a folder of their own.

#include <string>

// strAppDir and strDocumentsDir end with or without '/'; the result has no trailing '/'.
std::wstring OutputFolderFor(const std::wstring& strAppDir, const std::wstring& strDocumentsDir);

// True for an installed program's folder: under /usr or /opt, or not writable by the user.
bool IsInstalledProgramFolder(const std::wstring& strAppDir);
