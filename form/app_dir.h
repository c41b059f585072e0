#pragma once
// The folder of the running executable, where the output folder "QuenmarOutp" lives.

#include <string>
#include <string_view>

// The executable's folder, ending with its separator; found anew on every call.
std::wstring GetAppDir();

// The output folder "QuenmarOutp" of this program and user, without a trailing separator: beside
// the program, or in the user's documents folder for an installed program (output_folder.h).
std::wstring GetRunOutputFolder();

// strModulePath up to and including its last '/': the folder whatever the length of the path.
// A path without a separator gives an empty text.
std::wstring AppDirOfModulePath(std::wstring_view strModulePath);
