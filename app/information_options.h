#pragma once
// `quenmar --help` and `quenmar --version` answer on the terminal, without a window and without
// a display: they are asked from a shell, often to see how to start the program at all.

#include <cstdio>

// The usage text that --help prints.
inline constexpr char kQuenmarUsage[] =
    "Usage: quenmar [CASE.json | --study FILE [--node-loads LOADS]]\n"
    "Opens the nozzle load check form (API 610 Table 4 allowables, the criteria of F.1.2).\n"
    "With CASE.json, a case file as quenmar-check reads it, the form opens with the case entered;\n"
    "\"Nozzle Load Check\" then writes the report quenmar-check writes for it.\n"
    "With --study FILE, a study batch (CSV or JSON Lines) as quenmar-check --batch reads it, or a\n"
    "pump list joined with its node-load table LOADS (asked for when not given), the study opens\n"
    "in a window of its own beside the form.\n"
    "\n"
    "  -h, --help     print this text and exit\n"
    "      --version  print the version and exit\n";

// For --help or --version as the only argument: prints the answer to `out` and returns true.
bool AnswerInformationOption(int argc, char* argv[], std::FILE* out);
