#pragma once
// A load case kept in a few bytes. The study window keeps every case of a study, so that a double
// click opens it in the check form exactly as it was read, from whichever file it came. A batch
// row of CSV would not do: it cannot tell an allowable typed as an empty text from none, and a
// whole CheckCase costs six times the bytes of its line in the file.

#include <string>
#include <string_view>

#include "check_case.h"

// Appends the case to strOut, every field as it stands.
void AppendKeptCase(const CheckCase& checkCase, std::string& strOut);

// The case that AppendKeptCase wrote as `kept`.
CheckCase KeptCaseOf(std::string_view kept);
